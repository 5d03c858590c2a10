#pragma once
// The play scene's interface: one canvas with the interface manager and
// every panel (main, character, upgrades, shop, game) and the pause popup.
namespace eng {
class World;
}

namespace sw {

struct StageContent;
class UIManager;

UIManager& buildStageUi(eng::World& world, StageContent& content);

}  // namespace sw
