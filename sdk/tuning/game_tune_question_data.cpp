/*
 * Loads a question's alternatives from JSON and applies one by writing its override texts into the
 * shared value assets, each of which then parses its own text. On load the alternative named in
 * the preferences wins, otherwise the first one is applied and stored. Applying changes only the
 * values that alternative lists. A value's own onLoad puts its default back, so overrides hold
 * only when applied after it.
 */
#include "sdk/tuning/game_tune_question_data.h"

#include <algorithm>

#include "core/asset_refs.h"
#include "engine/assets/asset_db.h"
#include "engine/services/log.h"
#include "engine/services/prefs.h"

namespace rs {

void GameTuneQuestionData::read(const eng::Json& f, eng::AssetDb& db) {
    questionName = eng::jsonGet(f, "questionName", name());
    defaultAlternative = eng::jsonGet(f, "defaultAlternative", "");
    overriddenValues.clear();
    if (auto it = f.find("overriddenValues"); it != f.end() && it->is_array())
        for (const eng::Json& v : *it) {
            // An entry that is no string or resolves to no value asset is logged and left out, so
            // overriddenValues holds no null.
            GameTuneValue* value = v.is_string() ? db.get<GameTuneValue>(v.get<std::string>()) : nullptr;
            if (value) overriddenValues.push_back(value);
            else eng::Log::error("tuning question '" + name() + "': no tunable value " + v.dump());
        }
    alternatives.clear();
    if (auto it = f.find("alternatives"); it != f.end() && it->is_array())
        for (const eng::Json& a : *it) {
            GameTuneAlternative alt;
            alt.name = eng::jsonGet(a, "name", "");
            if (auto vs = a.find("values"); vs != a.end() && vs->is_array())
                for (const eng::Json& v : *vs) {
                    ValueOverride o;
                    o.key = readAssetRef<GameTuneValue>(v, "key", db, name());
                    o.value = eng::jsonGet(v, "value", "");
                    o.name = eng::jsonGet(v, "name", o.key ? o.key->name() + " - " + o.value : "");
                    // An override whose key does not resolve is dropped, but its alternative
                    // stays, even with no overrides left.
                    if (o.key) alt.values.push_back(std::move(o));
                }
            alternatives.push_back(std::move(alt));
        }
}

void GameTuneQuestionData::onLoad(eng::AssetContext& ctx) {
    prefs_ = ctx.prefs;
    // A stored name that matches no alternative falls through to the first one, whose name then
    // replaces it. A match is applied without saving, since the store already holds it.
    if (prefs_ && prefs_->has(PrefKey()))
        if (const GameTuneAlternative* stored = FindAlternative(prefs_->getString(PrefKey())))
            return SetAlternative(*stored, false, false);
    if (!alternatives.empty()) SetAlternative(alternatives.front(), false, true);
}

// The result points into alternatives, so it is good only until that vector changes. With
// duplicate names the first match wins.
const GameTuneAlternative* GameTuneQuestionData::FindAlternative(const std::string& altName) const {
    for (const GameTuneAlternative& a : alternatives)
        if (a.name == altName) return &a;
    return nullptr;
}

void GameTuneQuestionData::SetAlternative(const GameTuneAlternative& alternative, bool byGameTune, bool save) {
    currentAlternative = &alternative;
    setByGameTune = byGameTune;
    currentAlternativeName = alternative.name;
    for (const ValueOverride& o : alternative.values) {
        if (!o.key) continue;
        o.key->value = o.value;
        o.key->UpdateCachedValue();
    }
    if (save && prefs_) {
        prefs_->setString(PrefKey(), alternative.name);
        prefs_->flush();
    }
}

bool GameTuneQuestionData::SetAlternative(const std::string& altName, bool byGameTune, bool save) {
    const GameTuneAlternative* a = FindAlternative(altName);
    if (!a) return false;
    SetAlternative(*a, byGameTune, save);
    return true;
}

void GameTuneQuestionData::EditorValidate() {
    auto allowed = [&](const GameTuneValue* v) {
        return std::find(overriddenValues.begin(), overriddenValues.end(), v) != overriddenValues.end();
    };
    for (GameTuneAlternative& a : alternatives) {
        // Walking backwards keeps the indices still to be visited valid after an erase.
        for (size_t i = a.values.size(); i-- > 0;)
            if (!allowed(a.values[i].key)) a.values.erase(a.values.begin() + long(i));
        for (GameTuneValue* v : overriddenValues) {
            bool has = std::any_of(a.values.begin(), a.values.end(), [v](const ValueOverride& o) { return o.key == v; });
            if (!has) a.values.push_back(ValueOverride{"", v, ""});
        }
        for (ValueOverride& o : a.values) o.name = o.key->name() + " - " + o.value;
    }
    // The alternative is looked up again by the name it was applied under; if it has been renamed
    // since, the pointer becomes null.
    if (currentAlternative) currentAlternative = FindAlternative(currentAlternativeName);
}

}  // namespace rs
