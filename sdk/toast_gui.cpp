/*
 * Shows one short text at a time on a canvas of its own. ShowToast stores the text, restarts the
 * clock, sizes the panel and reveals it; onUpdate hides it once the time has run out. The panel
 * and label are built in onCreate, and layout and setVisible do nothing if those objects are gone.
 */
#include "sdk/toast_gui.h"

#include <algorithm>

#include "engine/scene/clone_map.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace rs {
namespace {
constexpr float kPadding = 36;
constexpr float kMaxWidth = 900;
constexpr float kBottomOffset = 320;
}  // namespace

ToastGUI& ToastGUI::Instance(eng::World& world) {
    // The world argument matters only when no toast is alive; otherwise the existing one is
    // returned.
    if (ToastGUI* t = instance_.get()) return *t;
    eng::SceneObject& obj = world.create("ToastGUI");
    world.dontDestroyOnLoad(obj);
    ToastGUI& t = obj.addComponent<ToastGUI>();
    instance_ = eng::Ref<ToastGUI>(&t);
    return t;
}

void ToastGUI::onCreate() {
    eng::World& w = world();
    eng::SceneObject& self = sceneObject();
    eng::ui::Canvas& canvas = self.addComponent<eng::ui::Canvas>();
    canvas.sortOrder = kSortOrder;
    // A toast never takes a touch.
    self.addComponent<eng::ui::CanvasGroup>().blocksRaycasts = false;

    eng::SceneObject& panel = w.create("ToastPanel", &self.transform());
    // The 400 by 100 size is provisional, as layout sets the real one before the panel is first
    // shown.
    panel.addComponent<eng::ui::RectTransform>().place({0.5f, 0}, {400, 100}, {0, kBottomOffset});
    eng::ui::Image& bg = panel.addComponent<eng::ui::Image>();
    bg.setColor(eng::Color(0.08f, 0.08f, 0.1f, 0.85f));
    bg.raycastTarget = false;

    eng::SceneObject& label = w.create("ToastLabel", &panel.transform());
    label.addComponent<eng::ui::RectTransform>().stretch();
    eng::ui::Text& text = label.addComponent<eng::ui::Text>();
    text.setFontSize(kFontSize);
    text.setColor(eng::Color::white());

    panel_ = eng::Ref<eng::SceneObject>(&panel);
    background_ = eng::Ref<eng::ui::Image>(&bg);
    label_ = eng::Ref<eng::ui::Text>(&text);
    setVisible(false);
}

int ToastGUI::ShowToast(const std::string& text, float duration) {
    text_ = text;
    duration_ = duration;
    // There is no queue: a call during a running toast takes over its panel and starts the time
    // afresh, under a new id.
    elapsed_ = 0;
    playing_ = true;
    layout();
    setVisible(true);
    return ++id_;
}

void ToastGUI::onUpdate() {
    if (!playing_) return;
    const float dt = world().time().unscaledDeltaTime;
    elapsed_ += dt;
    elapsed_ += dt;
    if (elapsed_ > duration_) {
        playing_ = false;
        setVisible(false);
    }
}

void ToastGUI::layout() {
    eng::ui::Text* label = label_.get();
    eng::SceneObject* panel = panel_.get();
    if (!label || !panel) return;
    label->setText(text_);
    eng::Vec2 size = label->preferredSize();
    // The label must already hold the new text when it is measured. A preferred size of 300 by 50
    // gives a panel of 372 by 86; a text 1000 wide is held at 900.
    float width = std::min(kMaxWidth, size.x + 2 * kPadding);
    if (auto* rt = panel->getComponent<eng::ui::RectTransform>()) rt->setSizeDelta({width, size.y + kPadding});
}

void ToastGUI::setVisible(bool on) {
    // Switches only the panel; the toast's own object is left as it is.
    if (eng::SceneObject* p = panel_.get()) p->setActive(on);
}

void ToastGUI::remapReferences(const eng::CloneMap& map) {
    // Covers the references set in onCreate; a new one to a child object belongs here too.
    map.remap(panel_);
    map.remap(background_);
    map.remap(label_);
}

}  // namespace rs
