/*
 * Turns the text of a level table into changes on level definitions that the caller owns.
 * ImportLevelData cuts the text into lines and each line into trimmed fields, checks the fields
 * into a LevelLine, and only then writes that line into its JSON object. The helpers signal bad
 * input with an empty optional, which the import turns into a logged error and an early return.
 * The `enemies` list has to be filled before the import, for instance from ReadPairs, because
 * names in the table are looked up there.
 */
#include "enemies/level_data_importer.h"

#include <charconv>
#include <cstdint>
#include <cmath>

#include "engine/services/data_check.h"
#include "engine/services/format.h"
#include "engine/services/log.h"

namespace rs {
namespace {

// The result is a view into the same characters, so the source text must outlive it. Removing '\r'
// lets tables with CRLF line ends parse like those with plain '\n'.
std::string_view trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\r')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

// Empty fields are kept so that columns hold their positions: "7,,5" gives "7", "" and "5". A
// trailing comma adds one empty field, and an empty line would give one.
std::vector<std::string_view> splitFields(std::string_view line) {
    std::vector<std::string_view> out;
    size_t start = 0;
    for (;;) {
        const size_t comma = line.find(',', start);
        out.push_back(trim(line.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start)));
        if (comma == std::string_view::npos) return out;
        start = comma + 1;
    }
}

// A column past the end of a short line reads as empty, so trailing columns can be left off.
std::string_view field(const std::vector<std::string_view>& f, size_t i) { return i < f.size() ? f[i] : ""; }

std::optional<int> parseInt(std::string_view s) {
    auto v = eng::parseIntStrict(s);
    // The range is tested on the wider value before the cast; 3000000000 gives none instead of a
    // changed number.
    if (!v || *v < INT32_MIN || *v > INT32_MAX) return std::nullopt;
    return static_cast<int>(*v);
}

// Empty is 0.
std::optional<int> parseCount(std::string_view s) { return s.empty() ? std::optional<int>(0) : parseInt(s); }

// The float as the double its shortest text means, so the file shows 0.275
// rather than the float's binary expansion.
double asWritten(float v) {
    const std::string text = eng::formatGeneral(v);
    // Starts as the plain widened value, which from_chars leaves untouched if it cannot parse the
    // text.
    double d = v;
    std::from_chars(text.data(), text.data() + text.size(), d);
    return d;
}

// What one line writes, checked in full before anything is written.
struct LevelLine {
    int level = 0;
    int baseHealth = 0;
    // A fraction, not a percentage: 27.5% is held as 0.275.
    float dropChance = 0;
    int waves = 0;
    int perWave = 0;
    bool replaceEnemies = false;
    std::vector<std::string> enemies;
};

}  // namespace

std::optional<float> LevelDataImporter::ParseDropChance(std::string_view f) {
    f = trim(f);
    // This test has to precede back(), which is undefined on an empty view.
    if (f.empty()) return 0.0f;
    if (f.back() == '%') f.remove_suffix(1);
    auto v = eng::parseFloatInvariant(f);
    // JSON has no notation for infinity or NaN, so neither may get through to a definition.
    if (!v || !std::isfinite(*v)) return std::nullopt;
    return *v / 100;
}

std::vector<EnemyPair> LevelDataImporter::ReadPairs(const eng::Json& list) {
    std::vector<EnemyPair> out;
    if (!list.is_array()) return out;
    for (const eng::Json& e : list) {
        EnemyPair p{eng::jsonGet(e, "name", ""), eng::jsonGet(e, "obj", "")};
        // An entry without "obj" uses its name as the template: {"name": "Bug"} gives Bug for
        // both. Entries without a name are dropped.
        if (p.obj.empty()) p.obj = p.name;
        if (!p.name.empty()) out.push_back(std::move(p));
    }
    return out;
}

// Changes the pointed-to definitions in place, so the pointers must be valid and non-null. Two
// lines for one level are both applied in order: the later one overwrites the numbers and then
// replaces or extends the enemies.
LevelImportResult LevelDataImporter::ImportLevelData(std::string_view text,
                                                     const std::vector<eng::Json*>& levelDefinitions) const {
    LevelImportResult result;
    int lineNumber = 0;
    // Captures by reference, so it sees the line number current at the time of the call and keeps
    // the count of lines already applied. The message is logged before it is moved into the
    // result.
    auto fail = [&](std::string message) {
        eng::Log::error(message);
        result.complete = false;
        result.failedLine = lineNumber;
        result.error = std::move(message);
        return result;
    };
    size_t start = 0;
    while (start <= text.size()) {
        const size_t end = text.find('\n', start);
        std::string_view raw = text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
        // After the last line, start becomes size + 1 and ends the loop. For "a\nb" (size 3) it
        // goes 0, 2, 4.
        start = end == std::string_view::npos ? text.size() + 1 : end + 1;
        // Counted before blank and '#' lines are skipped, so the number matches the one an editor
        // shows.
        ++lineNumber;
        const std::string_view line = trim(raw);
        if (line.empty() || line.front() == '#') continue;
        const std::vector<std::string_view> f = splitFields(line);
        const std::string where = "Level table line " + std::to_string(lineNumber) + ": ";

        LevelLine l;
        auto level = parseInt(field(f, 0));
        if (!level) return fail(where + "level number '" + eng::cutText(field(f, 0)) + "' is not a whole number");
        // Keeps the index level - 1 used below inside the list.
        if (*level < 1 || *level > static_cast<int>(levelDefinitions.size()))
            return fail(where + "level " + std::to_string(*level) + " has no definition (1.." +
                        std::to_string(levelDefinitions.size()) + ")");
        l.level = *level;
        auto health = parseInt(field(f, 1));
        if (!health) return fail(where + "base health '" + eng::cutText(field(f, 1)) + "' is not a whole number");
        if (*health < 0 || *health > kMaxBaseHealth)
            return fail(where + "base health " + std::to_string(*health) + " is outside 0.." +
                        std::to_string(kMaxBaseHealth));
        l.baseHealth = *health;
        auto chance = ParseDropChance(field(f, 2));
        if (!chance) return fail(where + "drop chance '" + eng::cutText(field(f, 2)) + "' is not a number");
        l.dropChance = *chance;
        auto waves = parseCount(field(f, 3));
        if (!waves) return fail(where + "number of waves '" + eng::cutText(field(f, 3)) + "' is not a whole number");
        if (*waves < 0 || *waves > kMaxWaves)
            return fail(where + "number of waves " + std::to_string(*waves) + " is outside 0.." +
                        std::to_string(kMaxWaves));
        l.waves = *waves;
        auto perWave = parseCount(field(f, 4));
        if (!perWave)
            return fail(where + "enemies per wave '" + eng::cutText(field(f, 4)) + "' is not a whole number");
        if (*perWave < 0 || *perWave > kMaxPerWave)
            return fail(where + "enemies per wave " + std::to_string(*perWave) + " is outside 0.." +
                        std::to_string(kMaxPerWave));
        l.perWave = *perWave;
        for (int c = kFirstNameColumn; c < kFirstNameColumn + kNameColumns; ++c) {
            const std::string_view name = field(f, static_cast<size_t>(c));
            if (name.empty()) continue;
            // The column decides, not the order of the names: a line whose only name stands in
            // column 8 adds to the list, while one in column 6 replaces it.
            if (c < kFirstNameColumn + kReplacingColumns) l.replaceEnemies = true;
            const EnemyPair* pair = nullptr;
            // The search runs to the end, so with duplicate names the last pair wins.
            for (const EnemyPair& p : enemies)
                if (p.name == name) pair = &p;
            if (!pair) return fail("Enemy: " + eng::cutText(name) + " not found!");
            l.enemies.push_back(pair->obj);
        }

        // Writing starts here, after the last check that can reject the line; a new check belongs
        // above this point, or a bad line could be half applied.
        eng::Json& def = *levelDefinitions[static_cast<size_t>(l.level - 1)];
        def["startingLevel"] = l.level;
        def["baseHealth"] = l.baseHealth;
        def["enemyPowerupDropChance"] = asWritten(l.dropChance);
        def["numberOfWaves"] = l.waves;
        def["enemiesPerWave"] = eng::Json::array({l.perWave, l.perWave});
        // Indexing a missing key creates a null entry, which this turns into an array so that the
        // push_back calls below append to a list.
        if (l.replaceEnemies || !def["enemies"].is_array()) def["enemies"] = eng::Json::array();
        for (const std::string& e : l.enemies) def["enemies"].push_back(e);
        ++result.linesApplied;
    }
    return result;
}

}  // namespace rs
