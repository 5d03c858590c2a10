#pragma once
// An authored enemy-side template (data/assets/enemy_templates.json): an
// enemy kind, a telegraphed charger, an enemy shot or a death effect. Each
// asset becomes a template of the same name; `builder` says which kind of
// object tree it describes, the other fields tune it (see enemy_builders.h).
#include <string>

#include "engine/assets/asset.h"
#include "engine/services/json.h"

namespace eng {
class AssetDb;
class TemplateLibrary;
}  // namespace eng

namespace rs {

class EnemyTemplate : public eng::Asset {
public:
    std::string builder = "enemy";
    eng::Json params = eng::Json::object();

    void read(const eng::Json& fields, eng::AssetDb& db) override;
};

void registerEnemyAssetTypes(eng::AssetDb& db);
// A template builder for every EnemyTemplate asset of `db`, by asset name.
void registerEnemyTemplates(eng::TemplateLibrary& templates, const eng::AssetDb& db);

}  // namespace rs
