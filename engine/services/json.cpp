/*
 * Parses JSON from memory or from a file and turns failures into nullopt plus an optional message;
 * readJsonFile loads the whole file, hands it to parseJson and puts the path in front of the
 * parser's reason.
 */
#include "engine/services/json.h"

#include <fstream>
#include <sstream>

namespace eng {

std::optional<Json> parseJson(std::string_view text, std::string* error) {
    try {
        return Json::parse(text.begin(), text.end());
    } catch (const nlohmann::json::exception& e) {
        if (error) *error = e.what();
        return std::nullopt;
    }
}

std::optional<Json> readJsonFile(const std::string& path, std::string* error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        if (error) *error = "cannot open " + path;
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    // An empty file passes this check and is then rejected by the parser.
    if (in.bad()) {
        if (error) *error = "cannot read " + path;
        return std::nullopt;
    }
    std::string reason;
    std::optional<Json> j = parseJson(text.str(), &reason);
    if (!j && error) *error = path + ": " + reason;
    return j;
}

}  // namespace eng
