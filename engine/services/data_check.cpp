/*
 * Collects problems found while reading JSON data and words them with the file and field they
 * belong to. Scope objects push file names and field segments onto per-thread stacks, and each
 * reported issue takes its location from whatever is open at that moment. Issues go to the
 * innermost open DataCheck, or straight to the error log when there is none. DataReader walks the
 * JSON with its own relative path, reports through the same route and falls back to a default or
 * an empty result, so reading carries on after a bad value.
 */
#include "engine/services/data_check.h"

#include "engine/services/format.h"
#include "engine/services/log.h"

namespace eng {
namespace {

struct Scopes {
    DataCheck* check = nullptr;
    std::vector<std::string> files;
    std::vector<std::string> fields;
};

// One set per thread, so a check or scope opened on one thread neither collects nor labels issues
// raised on another.
Scopes& scopes() {
    thread_local Scopes s;
    return s;
}

void appendSegment(std::string& path, std::string_view segment) {
    if (segment.empty()) return;
    // An index segment attaches without a dot: "waves", "[3]" and "hp" join as "waves[3].hp".
    if (!path.empty() && segment.front() != '[') path += '.';
    path += segment;
}

}  // namespace

// `max` counts bytes and leaves out the "...", so a cut result can be up to three bytes longer.
// With max 2, "aéb" would split the two-byte é, so `end` backs up to 1 and the result is "a...".
std::string cutText(std::string_view text, size_t max) {
    if (text.size() <= max) return std::string(text);
    size_t end = max;
    // Back up to the start of a UTF-8 sequence.
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    return std::string(text.substr(0, end)) + "...";
}

std::string DataIssue::text() const {
    std::string out;
    if (!file.empty()) out += cutText(file, 160) + ": ";
    if (!field.empty()) out += cutText(field, 120) + ": ";
    // `problem` is used only when `expected` is empty; otherwise the expected/found wording wins.
    if (expected.empty() && !problem.empty()) return out + cutText(problem, 200);
    out += "expected " + cutText(expected, 160);
    if (!found.empty()) out += ", found " + cutText(found, 60);
    return out;
}

// Checks form a chain through `outer_`, so they must be destroyed in reverse order of creation, on
// the thread that made them.
DataCheck::DataCheck() : outer_(scopes().check) { scopes().check = this; }

DataCheck::~DataCheck() {
    scopes().check = outer_;
    if (outer_) {
        // A nested check hands its issues outward; only the outermost one logs them.
        outer_->issues_.insert(outer_->issues_.end(), issues_.begin(), issues_.end());
        return;
    }
    for (const DataIssue& i : issues_) Log::error(i.text());
}

// Leaves the check empty, so its destructor neither forwards nor logs what the caller took.
std::vector<DataIssue> DataCheck::release() { return std::exchange(issues_, {}); }

DataCheck* DataCheck::current() { return scopes().check; }

// Pushes and pops are not matched by name, so these scopes must close in reverse order of opening.
DataFile::DataFile(std::string path) { scopes().files.push_back(std::move(path)); }
DataFile::~DataFile() { scopes().files.pop_back(); }

DataField::DataField(std::string segment) { scopes().fields.push_back(std::move(segment)); }
DataField::~DataField() { scopes().fields.pop_back(); }

std::string dataFilePath() { return scopes().files.empty() ? std::string() : scopes().files.back(); }

std::string dataFieldPath(std::string_view field) {
    std::string path;
    for (const std::string& s : scopes().fields) appendSegment(path, s);
    appendSegment(path, field);
    return path;
}

void dataIssue(std::string_view field, std::string expected, std::string found) {
    dataIssue(DataIssue{dataFilePath(), dataFieldPath(field), std::move(expected), std::move(found), {}});
}

void dataIssue(DataIssue issue) {
    if (DataCheck* check = scopes().check)
        check->issues_.push_back(std::move(issue));
    else
        Log::error(issue.text());
}

std::string describeJson(const Json& v) {
    switch (v.type()) {
        case Json::value_t::null: return "null";
        case Json::value_t::object: return "an object";
        case Json::value_t::array: return "a list of " + std::to_string(v.size());
        case Json::value_t::string: return "text \"" + cutText(v.get_ref<const std::string&>(), 40) + "\"";
        case Json::value_t::boolean: return v.get<bool>() ? "true" : "false";
        case Json::value_t::number_float: return formatGeneral(v.get<double>());
        default: return cutText(v.dump(), 40);
    }
}

namespace detail {

void jsonTypeMismatch(std::string_view field, const char* expected, const Json& found) {
    // Unlike dataIssue, stays silent without an open check instead of logging.
    if (!scopes().check) return;
    dataIssue(field, expected, describeJson(found));
}

}  // namespace detail

// ---- DataReader ------------------------------------------------------------------------------

std::string DataReader::fieldOf(std::string_view key) const {
    std::string out = path_;
    appendSegment(out, key);
    return out;
}

// Passes the reader's own path; dataIssue then puts any open DataField segments in front of it.
void DataReader::issue(std::string_view key, std::string expected, const Json* found) const {
    dataIssue(fieldOf(key), std::move(expected), found ? describeJson(*found) : std::string());
}

std::string DataReader::numberText(double v) { return formatGeneral(v); }

std::string DataReader::text(std::string_view key, std::string def, size_t maxLength) const {
    if (!has(key)) return def;
    const Json& v = (*json_)[std::string(key)];
    if (!v.is_string() || v.get_ref<const std::string&>().size() > maxLength) {
        issue(key, "text of at most " + std::to_string(maxLength) + " bytes", &v);
        return def;
    }
    return v.get<std::string>();
}

DataReader DataReader::object(std::string_view key) const {
    // Static because the returned reader refers to this object after the call ends.
    static const Json empty = Json::object();
    if (!has(key)) return DataReader(empty, fieldOf(key));
    const Json& v = (*json_)[std::string(key)];
    if (!v.is_object()) {
        issue(key, "an object", &v);
        return DataReader(empty, fieldOf(key));
    }
    return DataReader(v, fieldOf(key));
}

namespace {

std::vector<DataReader> checkedItems(const DataReader& owner, std::string_view key, const Json* list,
                                     size_t minCount, size_t maxCount, bool objects) {
    std::vector<DataReader> out;
    auto countText = [&] {
        std::string what = objects ? "a list of objects" : "a list";
        if (minCount == maxCount) return what + " of " + std::to_string(minCount);
        return what + " of " + std::to_string(minCount) + ".." + std::to_string(maxCount) + " entries";
    };
    if (!list) {
        if (minCount > 0) owner.issue(key, countText() + " (the field is missing)");
        return out;
    }
    // A wrong count rejects the whole list rather than trimming it.
    if (!list->is_array() || list->size() < minCount || list->size() > maxCount) {
        owner.issue(key, countText(), list);
        return out;
    }
    const std::string base = owner.fieldOf(key);
    for (size_t i = 0; i < list->size(); ++i) {
        const Json& item = (*list)[i];
        std::string path = base + "[" + std::to_string(i) + "]";
        if (objects && !item.is_object()) {
            // `path` already includes the owner's path, so owner.issue would add it twice.
            dataIssue(path, "an object", describeJson(item));
            // Skipped items make the result shorter than the list, but paths keep the original
            // index: if item 1 is bad, the readers are "[0]" and "[2]".
            continue;
        }
        out.emplace_back(item, std::move(path));
    }
    return out;
}

}  // namespace

std::vector<DataReader> DataReader::list(std::string_view key, size_t minCount, size_t maxCount,
                                         bool objects) const {
    const Json* v = has(key) ? &(*json_)[std::string(key)] : nullptr;
    return checkedItems(*this, key, v, minCount, maxCount, objects);
}

std::vector<DataReader> DataReader::items(size_t minCount, size_t maxCount, bool objects) const {
    // The temporary owner has an empty path because `path_` is passed as the key; otherwise "rows"
    // would become "rows.rows".
    return checkedItems(DataReader(*json_, {}), path_, json_, minCount, maxCount, objects);
}

}  // namespace eng
