#pragma once
// The stage world's scenes, in build order: the first loads the shell, the
// second is the play scene.
#include <array>
#include <string_view>

namespace sw {

enum class Scene { MainScene = 0 };

inline constexpr std::string_view kInitSceneName = "InitScene";
inline constexpr std::string_view kMainSceneName = "MainScene";
inline constexpr std::array<std::string_view, 2> kBuildScenes{kInitSceneName, kMainSceneName};

constexpr std::string_view sceneName(Scene s) {
    switch (s) {
        case Scene::MainScene: return kMainSceneName;
    }
    return kMainSceneName;
}

}  // namespace sw
