/*
 * Creates scene objects with their RectTransform and UI components, so that builders pass only
 * geometry and look. rect is the base for anchored pieces: image, label and button add their
 * components to it, panel restyles an image, and fillBar stacks two panels. fill is the base for
 * full-size pieces such as backdrop. The helpers hand back the object or its main component by
 * reference for further wiring.
 */
#include "ui/ui_build.h"

#include "engine/render/hex_color.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "ui/custom_button.h"

namespace rs::uib {

eng::SceneObject& canvas(eng::World& w, eng::SceneObject* parent, const std::string& name, int sortOrder) {
    eng::SceneObject& o = w.create(name, parent ? &parent->transform() : nullptr);
    // Switched off before any component is added, and nothing here switches it on again: the
    // caller activates the canvas once its contents are in place.
    o.setActive(false);
    auto& c = o.addComponent<eng::ui::Canvas>();
    c.referenceResolution = kDesign;
    c.screenMatchMode = eng::ui::Canvas::ScreenMatchMode::Expand;
    c.sortOrder = sortOrder;
    o.addComponent<eng::ui::RectTransform>();
    return o;
}

eng::SceneObject& rect(eng::World& w, eng::SceneObject& parent, const std::string& name, eng::Vec2 anchor,
                       eng::Vec2 size, eng::Vec2 position) {
    eng::SceneObject& o = w.create(name, &parent.transform());
    o.addComponent<eng::ui::RectTransform>().place(anchor, size, position);
    return o;
}

eng::SceneObject& fill(eng::World& w, eng::SceneObject& parent, const std::string& name) {
    eng::SceneObject& o = w.create(name, &parent.transform());
    o.addComponent<eng::ui::RectTransform>().stretch();
    return o;
}

// Anchors and pivot sit on the same edge, so a positive offset moves the band inwards from either
// side: 40 gives y -40 at the top and 40 at the bottom. A width delta of 0 keeps it as wide as the
// parent.
eng::SceneObject& band(eng::World& w, eng::SceneObject& parent, const std::string& name, bool top, float height,
                       float offset) {
    eng::SceneObject& o = w.create(name, &parent.transform());
    auto& rt = o.addComponent<eng::ui::RectTransform>();
    const float y = top ? 1.0f : 0.0f;
    rt.setAnchors({0, y}, {1, y});
    rt.setPivot({0.5f, y});
    rt.setSizeDelta({0, height});
    rt.setAnchoredPosition({0, top ? -offset : offset});
    return o;
}

// Reuses the group the object already has, so repeated calls do not add a second one.
eng::ui::CanvasGroup& group(eng::SceneObject& o) {
    if (auto* g = o.getComponent<eng::ui::CanvasGroup>()) return *g;
    return o.addComponent<eng::ui::CanvasGroup>();
}

eng::ui::Image& image(eng::World& w, eng::SceneObject& parent, const std::string& name, const std::string& sprite,
                      eng::Vec2 anchor, eng::Vec2 size, eng::Vec2 position, eng::Color color) {
    eng::SceneObject& o = rect(w, parent, name, anchor, size, position);
    auto& img = o.addComponent<eng::ui::Image>();
    img.setSprite(sprite);
    img.setColor(color);
    // Without a sprite there is no shape to keep, so the flat colour may fill the whole rect.
    img.preserveAspect = !sprite.empty();
    // Decoration must not catch pointers meant for a button beneath it; a caller that wants hits
    // turns this on.
    img.raycastTarget = false;
    return img;
}

eng::ui::Image& panel(eng::World& w, eng::SceneObject& parent, const std::string& name, const std::string& sprite,
                      eng::Vec2 anchor, eng::Vec2 size, eng::Vec2 position, eng::Color color) {
    eng::ui::Image& img = image(w, parent, name, sprite, anchor, size, position, color);
    img.type = eng::ui::Image::Type::Sliced;
    // Nine-slicing is meant to stretch to any size, so the aspect that image() may have locked is
    // released.
    img.preserveAspect = false;
    return img;
}

FillBar fillBar(eng::World& w, eng::SceneObject& parent, const std::string& name, eng::Vec2 anchor,
                        eng::Vec2 size, eng::Vec2 position, float shrink, const std::string& fillSprite) {
    eng::SceneObject& o = rect(w, parent, name, anchor, size, position);
    panel(w, o, "Track", "ui_bar_back", kCentre, size);
    // Centred, so shrink is split over both sides: a 600 x 40 bar with shrink 8 gets a 592 x 32
    // fill, 4 units in from each edge.
    eng::ui::Image& f = panel(w, o, "Fill", fillSprite, kCentre, {size.x - shrink, size.y - shrink});
    // Replaces the sliced type that panel() set, since the bar is shown by filling and not by
    // resizing.
    f.type = eng::ui::Image::Type::Filled;
    f.fillMethod = eng::ui::FillMethod::Horizontal;
    f.fillOrigin = eng::ui::FillOrigin::Left;
    return {o, f};
}

eng::ui::Image& backdrop(eng::World& w, eng::SceneObject& parent, const std::string& name, eng::Color color,
                         bool blocks) {
    eng::SceneObject& o = fill(w, parent, name);
    auto& img = o.addComponent<eng::ui::Image>();
    img.setColor(color);
    img.raycastTarget = blocks;
    return img;
}

eng::ui::Text& label(eng::World& w, eng::SceneObject& parent, const std::string& name, const std::string& text,
                     eng::Vec2 anchor, eng::Vec2 size, eng::Vec2 position, const LabelStyle& s) {
    eng::SceneObject& o = rect(w, parent, name, anchor, size, position);
    auto& t = o.addComponent<eng::ui::Text>();
    t.setText(text);
    t.setFontSize(s.size);
    t.setColor(s.color);
    t.alignment = s.align;
    // Without the flag the shadow colour stays at the Text default.
    if (s.shadow) t.shadowColor = {0, 0, 0, 0.55f};
    return t;
}

CustomButton& button(eng::World& w, eng::SceneObject& parent, const std::string& name, const std::string& sprite,
                     eng::Vec2 anchor, eng::Vec2 size, eng::Vec2 position, bool sliced, bool repeat) {
    eng::SceneObject& o = rect(w, parent, name, anchor, size, position);
    // Built here and not through image(), which would switch raycastTarget off and leave the
    // button without a hit area.
    auto& img = o.addComponent<eng::ui::Image>();
    img.setSprite(sprite);
    if (sliced) img.type = eng::ui::Image::Type::Sliced;
    else img.preserveAspect = true;
    auto& b = o.addComponent<CustomButton>();
    b.scaleOnPressed = true;
    b.isRepeatable = repeat;
    return b;
}

// Text that does not parse gives white, so a typo shows up as a colour and not as an error.
eng::Color hex(const char* rgb) { return eng::parseHexColor(rgb).value_or(eng::Color::white()); }

}  // namespace rs::uib
