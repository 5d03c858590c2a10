/*
 * Loads named UI poses from JSON and looks them up by element. load() passes the file's text to
 * parse(), which passes the document to read(), the one place that fills byElement. Checking is
 * strict and stops at the first fault with a message naming the spot. A document that fails leaves
 * the table empty, not half filled.
 */
#include "ui/ui_poses.h"

#include <cmath>
#include <fstream>
#include <sstream>

namespace rs {
namespace {

// Both bounds are allowed. The range is checked on the double before narrowing, and out is
// untouched on failure.
bool number(const eng::Json& v, float lo, float hi, float& out) {
    if (!v.is_number()) return false;
    const double d = v.get<double>();
    if (!std::isfinite(d) || d < lo || d > hi) return false;
    out = static_cast<float>(d);
    return true;
}

// Keys left out keep the defaults of UiPose; an unknown key is an error, so a misspelt one does
// not pass silently.
bool readPose(const eng::Json& j, UiPose& pose, std::string& field) {
    if (!j.is_object()) {
        field = ": expected an object";
        return false;
    }
    for (const auto& [key, v] : j.items()) {
        if (key == "offset") {
            if (!v.is_array() || v.size() != 2 || !number(v[0], -UiPoses::kMaxOffset, UiPoses::kMaxOffset, pose.offset.x) ||
                !number(v[1], -UiPoses::kMaxOffset, UiPoses::kMaxOffset, pose.offset.y)) {
                field = ".offset: expected [x, y] within 5000";
                return false;
            }
        } else if (key == "alpha") {
            if (!number(v, 0, 1, pose.alpha)) {
                field = ".alpha: expected a number in 0..1";
                return false;
            }
        } else if (key == "scale") {
            if (!number(v, 0, UiPoses::kMaxScale, pose.scale)) {
                field = ".scale: expected a number in 0..4";
                return false;
            }
        } else {
            field = "." + key + ": expected offset, alpha or scale";
            return false;
        }
    }
    return true;
}

}  // namespace

bool UiPoses::read(const eng::Json& doc, std::string& error) {
    byElement.clear();
    if (!doc.is_object()) {
        error = "expected an object of elements";
        return false;
    }
    if (doc.size() > kMaxEntries) {
        error = "expected at most 512 elements";
        return false;
    }
    for (const auto& [element, states] : doc.items()) {
        if (!states.is_object() || states.empty() || states.size() > 16) {
            error = element + ": expected an object of 1 to 16 states";
            byElement.clear();
            return false;
        }
        UiPoseList list;
        for (const auto& [state, j] : states.items()) {
            UiPose pose;
            std::string field;
            if (!readPose(j, pose, field)) {
                // field brings its own "." or ":", giving for example "title.hidden.alpha:
                // expected a number in 0..1".
                error = element + "." + state + field;
                byElement.clear();
                return false;
            }
            list.emplace_back(state, pose);
        }
        byElement.emplace(element, std::move(list));
    }
    return true;
}

bool UiPoses::parse(std::string_view text, std::string& error) {
    auto doc = eng::parseJson(text);
    if (!doc) {
        error = "expected JSON";
        byElement.clear();
        return false;
    }
    return read(*doc, error);
}

bool UiPoses::load(const std::string& path, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    // Returns before parse() clears anything, so poses loaded earlier stay in use.
    if (!in) {
        error = "cannot be read";
        return false;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return parse(text.str(), error);
}

// The pointer leads into byElement and is good only until the next read() or failed parse(), which
// clear it.
const UiPoseList* UiPoses::find(std::string_view element) const {
    auto it = byElement.find(element);
    return it == byElement.end() ? nullptr : &it->second;
}

}  // namespace rs
