/*
 * Converts an archive to and from a single JSON text. Reading empties the map, parses the text,
 * then checks its members one by one, so a malformed entry costs only itself while a malformed
 * document leaves the archive empty. The result tells the two cases apart: ok turns false only for
 * the document, skipped counts the entries.
 */
#include "sdk/archive/local_host_cloud_archive.h"

#include "engine/services/json.h"

namespace rs {
namespace {

bool blank(std::string_view t) {
    for (char c : t)
        if (c != ' ' && c != '\t' && c != '\r' && c != '\n') return false;
    return true;
}

// All shape checks come before the first assignment, so a false return leaves out untouched.
bool readEntry(const eng::Json& v, DataItem& out) {
    if (!v.is_object()) return false;
    auto key = v.find("Key");
    auto version = v.find("Version");
    auto content = v.find("Content");
    if (key == v.end() || !key->is_string() || content == v.end() || !content->is_string() || version == v.end())
        return false;
    // The parser types a non-negative number as unsigned, so this branch comes first.
    // 9223372036854775808 is one past INT64_MAX and is refused rather than wrapped to a negative
    // version; 3.0 is a float and is refused below.
    if (version->is_number_unsigned()) {
        if (version->get<uint64_t>() > uint64_t(INT64_MAX)) return false;
        out.Version = int64_t(version->get<uint64_t>());
    } else if (version->is_number_integer()) {
        out.Version = version->get<int64_t>();
    } else {
        return false;
    }
    out.Key = key->get<std::string>();
    out.Content = content->get<std::string>();
    return true;
}

}  // namespace

LocalHostCloudArchive::ReadResult LocalHostCloudArchive::FromJson(std::string_view text) {
    ReadResult r;
    Data.clear();
    if (blank(text)) return r;
    std::string why;
    std::optional<eng::Json> j = eng::parseJson(text, &why);
    if (!j || !j->is_object()) {
        r.ok = false;
        // why holds the parser's reason only when parsing failed, so a valid array or number gets
        // its own message.
        r.error = j ? "the archive is not a JSON object" : "the archive is not JSON: " + why;
        return r;
    }
    for (auto it = j->begin(); it != j->end(); ++it) {
        DataItem item;
        if (!readEntry(it.value(), item)) {
            ++r.skipped;
            continue;
        }
        Data[it.key()] = std::move(item);
    }
    if (r.skipped) r.error = std::to_string(r.skipped) + " archive entries are not {Key, Version, Content}";
    return r;
}

std::string LocalHostCloudArchive::ToJson() const {
    eng::Json j = eng::Json::object();
    for (const auto& [key, item] : Data)
        j[key] = eng::Json{{"Key", item.Key}, {"Version", item.Version}, {"Content", item.Content}};
    // Bytes of a content that are not UTF-8 become U+FFFD: JSON cannot hold
    // them, and one bad entry must not make the whole archive unwritable.
    return j.dump(-1, ' ', false, eng::Json::error_handler_t::replace);
}

}  // namespace rs
