#pragma once
// The level table import, an authoring step the running game never takes:
// each line of the comma-separated table fills one level definition.
//
//   level, base health, drop chance %, waves, enemies per wave, name, name, ...
//   7, 3, 27.5%, 4, 5, Barbarian, Bug, Dvergar, Huskarl, WolfCharger
//
// Column 0 picks definition N - 1 of the configuration's list (and sets its
// startingLevel to N); 1 is baseHealth; 2 the power-up drop chance in percent
// (the '%' is optional, the decimal point is '.', whatever the machine's
// locale; empty is 0); 3 numberOfWaves and 4 both bounds of enemiesPerWave
// (empty is 0); 5..10 up to six enemy names, looked up in `enemies`. When any
// of columns 5..7 names an enemy the list is replaced, else names are added.
// Blank lines and lines starting with '#' are skipped. The first bad line
// stops the import with an error; the lines before it stay applied, and the
// bad line changes nothing.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/services/json.h"

namespace rs {

struct EnemyPair {
    std::string name;  // as the table writes it
    std::string obj;   // the enemy template it stands for
};

struct LevelImportResult {
    int linesApplied = 0;
    bool complete = true;  // false: stopped at `failedLine` (1-based)
    int failedLine = 0;
    std::string error;
};

class LevelDataImporter {
public:
    static constexpr int kFirstNameColumn = 5;
    static constexpr int kNameColumns = 6;
    static constexpr int kReplacingColumns = 3;  // a name in 5..7 replaces the list
    // The bounds the level definitions accept.
    static constexpr int kMaxWaves = 100000;
    static constexpr int kMaxPerWave = 1000;
    static constexpr int kMaxBaseHealth = 1'000'000'000;

    std::vector<EnemyPair> enemies;

    // `levelDefinitions`: the configuration's level definitions in order, as
    // their authored JSON objects.
    LevelImportResult ImportLevelData(std::string_view text, const std::vector<eng::Json*>& levelDefinitions) const;

    // "27.5%" -> 0.275; "" -> 0; none when it is not a finite number.
    static std::optional<float> ParseDropChance(std::string_view field);
    // The enemy pairs of an authored list: [{"name": ..., "obj": ...}].
    static std::vector<EnemyPair> ReadPairs(const eng::Json& list);
};

}  // namespace rs
