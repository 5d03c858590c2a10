#pragma once
// The hero carousel: one tile per hero of the table, the shown one large in
// the middle with its neighbours small at the sides, arrows that stop at the
// first and the last hero, the play button disabled for a hero the player
// cannot play yet, and the hero panel under it following the shown hero.
#include <array>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/object.h"

namespace eng::ui {
class CanvasGroup;
class RectTransform;
}  // namespace eng::ui

namespace rs {

class AppData;
class BottomMenu;
class IntVariable;
class VikingTile;

class VikingSlideshow : public eng::ComponentT<VikingSlideshow> {
public:
    enum Marker { FarLeft, Left, Centre, Right, FarRight, kMarkers };
    static constexpr float kTileSpacing = 600;  // where a new tile is placed, times its index
    static constexpr float kTileY = -80;
    static constexpr float kShownScale = 2;
    static constexpr float kDisabledAlpha = 0.3f;
    static constexpr float kSlideSeconds = 0.25f;

    int currentIndex = 0;
    std::vector<eng::Ref<VikingTile>> tilesArray;
    IntVariable* currentVikingData = nullptr;
    eng::Ref<BottomMenu> bottomDetails;
    eng::Ref<eng::ui::CanvasGroup> playButtonCanvasGroup;
    eng::Ref<eng::ui::CanvasGroup> InfiniteButtonCanvasGroup;
    std::array<eng::Ref<eng::ui::RectTransform>, kMarkers> positionMarkers;
    eng::Ref<eng::ui::CanvasGroup> leftButton, rightButton;
    eng::Ref<eng::SceneObject> rightButtonTooltipNew;
    int howManyCharactersWeHave = 0;

    AppData* appData = nullptr;                    // the hero table, the level, the video keys
    int sessionHero = -1;  // a hero this session plays even while locked (automation's --hero); -1 none
    const eng::SceneObject* vikingSlot = nullptr;  // tile template

    void Init();
    void PlaceVikings();
    // By -1 or +1 (the arrows); beyond the first or last hero nothing happens.
    void ChangeViking(int howMuch);
    void UpdateUpgradeDataTo(int index);
    bool IsCurCharacterUnlocked() const;
    // The play button's state after the last placement.
    bool playAllowed() const { return playAllowed_; }

    void remapReferences(const eng::CloneMap& map) override;

private:
    int level() const;
    void setArrow(eng::ui::CanvasGroup* arrow, bool on);
    void placeTile(VikingTile& tile, Marker marker, float scale, bool shown, bool animate);
    bool playAllowed_ = true;
    bool placed_ = false;
};

}  // namespace rs
