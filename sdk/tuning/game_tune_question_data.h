#pragma once
// A tuning question: alternatives that each override some tunable values.
// The chosen alternative is remembered in the preference store under
// "GameTune" + questionName, so a player keeps the same balancing across
// launches. With nothing stored the first alternative is chosen and stored.
#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "sdk/tuning/game_tune_value.h"

namespace eng {
class Prefs;
}

namespace rs {

struct ValueOverride {
    std::string name;  // display label
    GameTuneValue* key = nullptr;
    std::string value;
};

struct GameTuneAlternative {
    std::string name;
    std::vector<ValueOverride> values;
};

class GameTuneQuestionData : public eng::Asset {
public:
    static constexpr const char* kPrefPrefix = "GameTune";

    std::string questionName;
    const GameTuneAlternative* currentAlternative = nullptr;
    std::string currentAlternativeName;
    bool setByGameTune = false;
    std::vector<GameTuneValue*> overriddenValues;
    std::vector<GameTuneAlternative> alternatives;
    std::string defaultAlternative;  // not read

    std::string PrefKey() const { return kPrefPrefix + questionName; }
    // Applies the alternative's overrides in order and, with `save`, stores
    // its name and flushes.
    void SetAlternative(const GameTuneAlternative& alternative, bool byGameTune, bool save);
    // False when no alternative has that name (compared exactly).
    bool SetAlternative(const std::string& name, bool byGameTune, bool save);
    const GameTuneAlternative* FindAlternative(const std::string& name) const;
    // What an editor does after a change: overrides only of the values this
    // question may override, one for each of them, labelled "key - value".
    void EditorValidate();

    void read(const eng::Json& fields, eng::AssetDb& db) override;
    void onLoad(eng::AssetContext& ctx) override;

private:
    eng::Prefs* prefs_ = nullptr;
};

}  // namespace rs
