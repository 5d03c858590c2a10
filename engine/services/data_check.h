#pragma once
// Checking authored data as it loads. A value that does not fit its schema
// is an issue naming the file, the field and what was expected there, so a
// malformed file is refused instead of half-read:
//
//     eng::DataCheck check;                      // collects this load's issues
//     {
//         eng::DataFile file("data/config.json");  // names the file
//         eng::DataReader config(json);
//         eng::DataReader energy = config.object("energyConfig");
//         cost = energy.get<int>("energyCostPerRun", 5, 0, 1000);
//     }
//     if (!check.ok()) ... check.issues()[0].text()
//     // "data/config.json: energyConfig.energyCostPerRun: expected a whole
//     //  number in 0..1000, found -2147483648"
//
// While a check is open on the thread, jsonGet also records a field that is
// present with the wrong type (a missing field still reads its default), so
// every loader checks types; DataReader adds ranges, list sizes and required
// fields. DataFile and DataField scopes name the file and the field path.
// Checks nest: a closing check hands its issues to the enclosing one, and
// the outermost logs them as errors unless they were taken with release().
// Without any open check an issue is logged at once.
#include <cstddef>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/services/json.h"

namespace eng {

struct DataIssue {
    std::string file;      // empty when no DataFile was open
    std::string field;     // "levelConfig.levelDefinitions[2]"; empty for the whole file
    std::string expected;  // "a whole number in 0..1000"
    std::string found;     // what is there, cut short; may be empty
    // Loaders whose messages already say what is wrong set this instead of
    // expected ("a polygon needs three or more points").
    std::string problem;
    // "file: field: expected E, found F" (or "file: field: problem"), each
    // part cut to a readable length.
    std::string text() const;
};

class DataCheck {
public:
    DataCheck();
    ~DataCheck();
    DataCheck(const DataCheck&) = delete;
    DataCheck& operator=(const DataCheck&) = delete;

    bool ok() const { return issues_.empty(); }
    const std::vector<DataIssue>& issues() const { return issues_; }
    // Hands the issues over; the check then reports nothing when it closes.
    std::vector<DataIssue> release();

    // The innermost open check of this thread, or null.
    static DataCheck* current();

private:
    friend void dataIssue(DataIssue);
    std::vector<DataIssue> issues_;
    DataCheck* outer_;
};

// Names the file being read while it lives; the innermost wins.
class DataFile {
public:
    explicit DataFile(std::string path);
    ~DataFile();
    DataFile(const DataFile&) = delete;
    DataFile& operator=(const DataFile&) = delete;
};

// Adds a segment to the field path while it lives ("level03", "[2]").
class DataField {
public:
    explicit DataField(std::string segment);
    ~DataField();
    DataField(const DataField&) = delete;
    DataField& operator=(const DataField&) = delete;
};

// The current file and field path, with `field` appended.
std::string dataFilePath();
std::string dataFieldPath(std::string_view field = {});

// Records an issue at the current file and at the field path + `field`.
void dataIssue(std::string_view field, std::string expected, std::string found = {});
// Records an issue as it is (an issue found earlier, told again).
void dataIssue(DataIssue issue);
// A JSON value as an issue shows it: "-5", "text \"abc\"", "an object".
std::string describeJson(const Json& value);
// `text` cut to `max` bytes with "..." when longer (never inside a UTF-8 sequence).
std::string cutText(std::string_view text, size_t max = 48);

// Reads fields of one JSON value, recording what does not fit. Readers of
// nested values carry their path: object("a").list(...)[2] reads as "a[2]".
class DataReader {
public:
    explicit DataReader(const Json& value, std::string path = {}) : json_(&value), path_(std::move(path)) {}

    const Json& json() const { return *json_; }
    bool has(std::string_view key) const { return json_->is_object() && json_->contains(std::string(key)); }

    // Absent: `def`. Present with another type: an issue and `def`.
    template <class T>
    T get(std::string_view key, T def) const {
        return jsonGetAs<T>(*json_, key, def, fieldOf(key));
    }
    // Also an issue and `def` outside [min, max] (floats must be finite).
    template <class T>
    T get(std::string_view key, T def, T min, T max) const {
        static_assert(std::is_arithmetic_v<T> && !std::is_same_v<T, bool>);
        if (!has(key)) return def;
        const Json& v = (*json_)[std::string(key)];
        T out = def;
        if (!readNumber(v, out) || !(out >= min && out <= max)) {
            issue(key, rangeText<T>(min, max), &v);
            return def;
        }
        return out;
    }
    // Like get<T>, and required: absent is an issue too.
    template <class T>
    T require(std::string_view key, T def) const {
        if (!has(key)) {
            issue(key, "a value (the field is missing)");
            return def;
        }
        return get<T>(key, def);
    }
    template <class T>
    T require(std::string_view key, T def, T min, T max) const {
        if (!has(key)) {
            issue(key, rangeText<T>(min, max) + " (the field is missing)");
            return def;
        }
        return get<T>(key, def, min, max);
    }
    // Text of at most `maxLength` bytes.
    std::string text(std::string_view key, std::string def, size_t maxLength = 256) const;

    // The object at `key`: absent reads as an empty object, another type is
    // an issue (and reads as empty).
    DataReader object(std::string_view key) const;
    // The list at `key` with [minCount, maxCount] entries; absent is an empty
    // list (an issue when minCount > 0), anything else an issue and empty.
    // With `objects`, every entry must be an object too; those that are not
    // are issues and left out.
    std::vector<DataReader> list(std::string_view key, size_t minCount, size_t maxCount, bool objects = false) const;
    // This value itself as a list, checked the same way.
    std::vector<DataReader> items(size_t minCount, size_t maxCount, bool objects = false) const;

    // Records an issue at this reader's path + `key`.
    void issue(std::string_view key, std::string expected, const Json* found = nullptr) const;
    std::string fieldOf(std::string_view key) const;
    const std::string& path() const { return path_; }

private:
    template <class T>
    static bool readNumber(const Json& v, T& out) {
        if constexpr (std::is_integral_v<T>) {
            if (v.is_number_unsigned()) {
                auto u = v.get<uint64_t>();
                if (u > uint64_t(std::numeric_limits<T>::max())) return false;
                out = T(u);
                return true;
            }
            if (!v.is_number_integer()) return false;
            auto s = v.get<int64_t>();
            if constexpr (std::is_unsigned_v<T>) {
                if (s < 0) return false;
            } else {
                if (s < int64_t(std::numeric_limits<T>::min())) return false;
            }
            if (s > 0 && uint64_t(s) > uint64_t(std::numeric_limits<T>::max())) return false;
            out = T(s);
            return true;
        } else {
            if (!v.is_number()) return false;
            const double d = v.get<double>();
            if (!(d >= -double(std::numeric_limits<T>::max()) && d <= double(std::numeric_limits<T>::max())))
                return false;
            out = T(d);
            return true;
        }
    }
    template <class T>
    static std::string rangeText(T min, T max) {
        return std::string(std::is_integral_v<T> ? "a whole number" : "a number") + " in " + numberText(double(min)) +
               ".." + numberText(double(max));
    }
    static std::string numberText(double v);

    const Json* json_;
    std::string path_;
};

}  // namespace eng
