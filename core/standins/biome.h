#pragma once
// Stand-in for the map's biome asset: only its identity and name, so level
// definitions can say which landscape they use and biome changes can be told.
#include "engine/assets/asset.h"
#include "engine/services/json.h"

namespace rs::standin {

class Biome : public eng::Asset {
public:
    std::string biomeName;
    void read(const eng::Json& fields, eng::AssetDb&) override { biomeName = eng::jsonGet(fields, "biomeName", ""); }
};

}  // namespace rs::standin

namespace rs {
using Biome = standin::Biome;
}
