/*
 * Reads typed members of a parsed JSON object through one shared error slot. The readers look a
 * member up with find(), which yields nothing once an error stands, so after the first misfit a
 * chain reads no further and the first reason survives. Outputs filled before the misfit keep
 * their new values, so callers read into a scratch record and hand it over only when ok() holds at
 * the end.
 */
#include "sdk/net/json_fields.h"

#include <cmath>
#include <limits>

namespace rs {

// Keeps a reference, so the JSON must outlive this reader. A non-object sets the error here, which
// also keeps find() from searching it.
JsonFields::JsonFields(const eng::Json& object, std::string what) : j_(object), what_(std::move(what)) {
    if (!j_.is_object()) error_ = what_ + " is not a JSON object";
}

void JsonFields::refuse(const std::string& why) {
    if (error_.empty()) error_ = what_ + ": " + why;
}

void JsonFields::wrong(const char* key, const char* expected) {
    refuse(std::string("\"") + key + "\" is not " + expected);
}

const eng::Json* JsonFields::find(const char* key) {
    if (!ok()) return nullptr;
    auto it = j_.find(key);
    if (it == j_.end() || it->is_null()) return nullptr;
    return &*it;
}

JsonFields& JsonFields::text(const char* key, std::string& out) {
    if (const eng::Json* v = find(key)) {
        if (v->is_string()) out = v->get<std::string>();
        else wrong(key, "a text");
    }
    return *this;
}

JsonFields& JsonFields::boolean(const char* key, bool& out) {
    if (const eng::Json* v = find(key)) {
        if (v->is_boolean()) out = v->get<bool>();
        else wrong(key, "true or false");
    }
    return *this;
}

JsonFields& JsonFields::integer(const char* key, int64_t& out) {
    if (const eng::Json* v = find(key)) {
        // Unsigned values are tested before the cast: 9223372036854775808 is one above the int64
        // maximum and is refused instead of turning negative.
        if (v->is_number_unsigned() && v->get<uint64_t>() <= uint64_t(std::numeric_limits<int64_t>::max()))
            out = int64_t(v->get<uint64_t>());
        else if (v->is_number_integer() && !v->is_number_unsigned()) out = v->get<int64_t>();
        else wrong(key, "a whole number");
    }
    return *this;
}

JsonFields& JsonFields::integer(const char* key, int& out) {
    // Starting from the current value means a missing member or an earlier error writes the same
    // number back. 3000000000 passes the 64-bit read but fails the int range below.
    int64_t wide = out;
    const std::string before = error_;
    integer(key, wide);
    if (error_ != before) return *this;
    if (wide < std::numeric_limits<int>::min() || wide > std::numeric_limits<int>::max()) wrong(key, "a whole number");
    else out = int(wide);
    return *this;
}

JsonFields& JsonFields::wholeOrDecimal(const char* key, int64_t& out) {
    const eng::Json* v = find(key);
    if (!v) return *this;
    if (v->is_number_float()) {
        // 2.9 gives 2 and -2.9 gives -2.
        double d = std::trunc(v->get<double>());
        // 2^63 is exactly representable; anything at or beyond it is not an int64.
        if (std::isfinite(d) && d >= -9223372036854775808.0 && d < 9223372036854775808.0) out = int64_t(d);
        else wrong(key, "a time");
        return *this;
    }
    if (!v->is_number()) {
        wrong(key, "a time");
        return *this;
    }
    const std::string before = error_;
    int64_t value = out;
    integer(key, value);
    if (error_ != before) {
        // integer() has just recorded its own wording; restoring the old text empties the slot so
        // that wrong() can store this one.
        error_ = before;
        wrong(key, "a time");
    } else {
        out = value;
    }
    return *this;
}

JsonFields& JsonFields::textMap(const char* key, std::map<std::string, std::string>& out) {
    const eng::Json* v = find(key);
    if (!v) return *this;
    if (!v->is_object()) {
        wrong(key, "an object of texts");
        return *this;
    }
    // Filled aside, so one non-text member leaves `out` as it was; on success the map is replaced,
    // not merged.
    std::map<std::string, std::string> m;
    for (auto it = v->begin(); it != v->end(); ++it) {
        if (!it->is_string()) {
            wrong(key, "an object of texts");
            return *this;
        }
        m[it.key()] = it->get<std::string>();
    }
    out = std::move(m);
    return *this;
}

JsonFields& JsonFields::object(const char* key, const eng::Json*& out) {
    out = nullptr;
    if (const eng::Json* v = find(key)) {
        if (v->is_object()) out = v;
        else wrong(key, "an object");
    }
    return *this;
}

JsonFields& JsonFields::array(const char* key, const eng::Json*& out) {
    // Cleared first so no stale pointer survives. A pointer set below leads into the document and
    // lasts only as long as it.
    out = nullptr;
    if (const eng::Json* v = find(key)) {
        if (v->is_array()) out = v;
        else wrong(key, "a list");
    }
    return *this;
}

bool readJsonObject(std::string_view body, const char* what, eng::Json& out, std::string& error) {
    std::string why;
    std::optional<eng::Json> j = eng::parseJson(body, &why);
    if (!j) {
        error = std::string(what) + " is not JSON: " + why;
        return false;
    }
    if (!j->is_object()) {
        error = std::string(what) + " is not a JSON object";
        return false;
    }
    out = std::move(*j);
    return true;
}

}  // namespace rs
