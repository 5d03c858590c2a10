#pragma once
// The authored wiring of the run scene that is not a reference to another
// asset: music clip names (from the clip library) and the slow-motion scale.
#include <string>
#include <vector>

#include "core/asset_refs.h"
#include "engine/assets/asset.h"

namespace rs {

class RunSceneSetup : public eng::Asset {
public:
    std::string mainMenuClip;
    std::vector<std::string> ingameClips;
    std::string bossBattleClip;
    float slowTimeScale = 0.1f;

    void read(const eng::Json& f, eng::AssetDb&) override {
        mainMenuClip = eng::jsonGet(f, "mainMenuClip", "");
        ingameClips = readStringList(f, "ingameClips");
        bossBattleClip = eng::jsonGet(f, "bossBattleClip", "");
        slowTimeScale = eng::jsonGet<float>(f, "slowTimeScale", 0.1f);
    }
};

}  // namespace rs
