#pragma once
// Reading the members of a JSON object that came from outside: each reader
// keeps the default for a missing or null member and records the first one
// of the wrong type, so a reply is either read whole or refused with a reason.
//
//   JsonFields f(reply, "GetCloudArchiveDataRsp");
//   f.boolean("success", r.success).text("err", r.err);
//   if (!f.ok()) return fail(f.error());
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <utility>

#include "engine/services/json.h"

namespace rs {

class JsonFields {
public:
    // `what` names the record in the reasons ("X: \"key\" is not a text").
    JsonFields(const eng::Json& object, std::string what);

    JsonFields& text(const char* key, std::string& out);
    JsonFields& boolean(const char* key, bool& out);
    JsonFields& integer(const char* key, int& out);
    JsonFields& integer(const char* key, int64_t& out);
    // An integer, or a decimal truncated toward zero, that fits 64 bits.
    JsonFields& wholeOrDecimal(const char* key, int64_t& out);
    // An object whose members are all texts.
    JsonFields& textMap(const char* key, std::map<std::string, std::string>& out);
    // The member itself when it is an object (else `out` stays null and
    // ok() is false unless it is missing or null).
    JsonFields& object(const char* key, const eng::Json*& out);
    JsonFields& array(const char* key, const eng::Json*& out);

    bool ok() const { return error_.empty(); }
    const std::string& error() const { return error_; }
    // Records a reason of the caller's (the first one wins).
    void refuse(const std::string& why);

private:
    const eng::Json* find(const char* key);
    void wrong(const char* key, const char* expected);

    const eng::Json& j_;
    std::string what_;
    std::string error_;
};

// Ends a read: `out` := `record` when every member fitted, else `error` :=
// the reason and `out` untouched.
template <class R>
bool finishRead(const JsonFields& f, R record, R& out, std::string& error) {
    if (!f.ok()) {
        error = f.error();
        return false;
    }
    out = std::move(record);
    return true;
}

// The JSON object in `body`, or false with a reason naming `what`.
bool readJsonObject(std::string_view body, const char* what, eng::Json& out, std::string& error);

}  // namespace rs
