#include "ui/ui_templates.h"

#include "engine/scene/scene_object.h"
#include "engine/scene/template_library.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "ui/ui_build.h"
#include "ui/viking_tile.h"
#include "util/sprite_renderer_extended.h"
#include "util/template_files.h"

namespace rs {
namespace {

constexpr eng::Vec2 kTileSize{240, 288};  // a shop figure at its own size (3 x the run's hero)

// A tile: the figure in the middle, the lock and the video badge over it.
void buildVikingSlot(eng::World& w, eng::SceneObject& root) {
    root.addComponent<eng::ui::RectTransform>().place(uib::kCentre, kTileSize);
    auto& tile = root.addComponent<VikingTile>();
    eng::SceneObject& figure = uib::fill(w, root, "Figure");
    tile.figureParent = &figure;
    eng::SceneObject& lock = uib::rect(w, root, "LockedBadge", uib::kCentre, {90, 90}, {0, -10});
    uib::image(w, lock, "Ring", "ui_badge_ring", uib::kCentre, {90, 90});
    uib::image(w, lock, "Lock", "icon_lock", uib::kCentre, {56, 56});
    lock.setActive(false);
    tile.lockedBadge = &lock;
    eng::SceneObject& video = uib::rect(w, root, "VideoBadge", uib::kBottomRight, {84, 84}, {6, 6});
    uib::image(w, video, "Video", "icon_video", uib::kCentre, {84, 84});
    video.setActive(false);
    tile.videoBadge = &video;
}

// A hero's figure as the menus show it: its sprite, which the extended
// renderer can turn into a silhouette.
void buildShopFigure(eng::SceneObject& root, const eng::Json& params) {
    auto& rt = root.addComponent<eng::ui::RectTransform>();
    rt.stretch();
    auto& image = root.addComponent<eng::ui::Image>();
    image.setSprite(eng::jsonGet(params, "sprite", ""));
    image.preserveAspect = true;
    image.raycastTarget = false;
    root.addComponent<SpriteRendererExtended>().m_image = &image;
}

}  // namespace

bool registerUiTemplates(eng::World& world, const std::string& dataDir) {
    eng::TemplateLibrary& lib = world.templates();
    eng::World* w = &world;
    if (!lib.hasBuilder(kVikingSlotTemplate))
        lib.registerBuilder(kVikingSlotTemplate, [w](eng::SceneObject& root, const eng::Json&) { buildVikingSlot(*w, root); });
    if (!lib.hasBuilder("shop_figure"))
        lib.registerBuilder("shop_figure", [](eng::SceneObject& root, const eng::Json& p) { buildShopFigure(root, p); });
    return dataDir.empty() || loadTemplateDirectory(lib, dataDir + "/templates", "ui");
}

}  // namespace rs
