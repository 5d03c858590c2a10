#pragma once
// An authored boss-side template (data/assets/boss_templates.json): a boss,
// a Kraken tentacle, a minion the bosses send, or one of the support enemies
// of boss fights (the skald healer, the brood mother). Each asset becomes a
// template of the same name; `builder` says which kind of tree it describes
// (see boss_builders.h).
#include <string>

#include "engine/assets/asset.h"
#include "engine/services/json.h"

namespace eng {
class AssetDb;
class TemplateLibrary;
}  // namespace eng

namespace rs {

class BossTemplate : public eng::Asset {
public:
    std::string builder = "boss";
    eng::Json params = eng::Json::object();

    void read(const eng::Json& fields, eng::AssetDb& db) override;
};

void registerBossAssetTypes(eng::AssetDb& db);
// A template builder for every BossTemplate asset of `db`, by asset name.
void registerBossTemplates(eng::TemplateLibrary& templates, const eng::AssetDb& db);

}  // namespace rs
