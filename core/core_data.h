#pragma once
// Loading the run core's authored data: data/config.json, data/levels.json,
// data/heroes.json, every file of data/assets/ and the enemies' and bosses' animator
// controllers of data/animators/.
#include <string>

namespace eng {
class AssetDb;
class Prefs;
class Clock;
}  // namespace eng

namespace rs {

// Declares the files' assets; nothing is read until AssetDb::finishLoading.
// False when a file was missing or held a bad entry (the rest still loads).
bool addCoreDataFiles(eng::AssetDb& db, const std::string& dataDir);

// Registers the core types, declares the files and finishes loading.
bool loadCoreData(eng::AssetDb& db, const std::string& dataDir, eng::Prefs* prefs, eng::Clock* clock);

}  // namespace rs
