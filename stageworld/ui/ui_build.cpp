/*
 * Creates scene objects under a parent, gives them a RectTransform and puts a picture, text or
 * touch target on them. The builders stack: pictures and labels start from a placed element, and a
 * button starts from a picture and holds its label as a child. The component comes back by
 * reference, so a caller can adjust what the builder chose.
 */
#include "stageworld/ui/ui_build.h"

#include "engine/render/sprite.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace sw::ui {

eng::SceneObject& element(eng::SceneObject& parent, const std::string& name, Place p) {
    eng::SceneObject& o = parent.world().create(name, &parent.transform());
    // The position is the element's centre from the anchor point.
    eng::ui::RectTransform& rt = o.addComponent<eng::ui::RectTransform>();
    rt.place(p.anchor, p.size, p.position);
    rt.setPivot({0.5f, 0.5f});
    return o;
}

eng::SceneObject& stretched(eng::SceneObject& parent, const std::string& name) {
    eng::SceneObject& o = parent.world().create(name, &parent.transform());
    o.addComponent<eng::ui::RectTransform>().stretch();
    return o;
}

eng::ui::Image& image(eng::SceneObject& parent, const std::string& name, const std::string& sprite, Place p,
                      eng::Color color) {
    eng::ui::Image& i = element(parent, name, p).addComponent<eng::ui::Image>();
    i.setSprite(sprite);
    i.setColor(color);
    // Pictures let touches through to the slide area underneath; buttons take them.
    i.raycastTarget = false;
    // A sprite with a border is drawn sliced, so its corners keep their shape at p.size. An
    // unresolved or borderless sprite leaves the default type.
    if (const eng::Sprite* s = i.resolvedSprite(); s && s->border.any()) i.type = eng::ui::Image::Type::Sliced;
    return i;
}

eng::ui::Text& label(eng::SceneObject& parent, const std::string& name, const std::string& text, float fontSize,
                     Place p, eng::Color color, eng::ui::Text::Align align) {
    eng::ui::Text& t = element(parent, name, p).addComponent<eng::ui::Text>();
    t.setText(text);
    t.setFontSize(fontSize);
    t.setColor(color);
    t.alignment = align;
    t.wrap = false;
    return t;
}

eng::ui::Button& button(eng::SceneObject& parent, const std::string& name, const std::string& sprite,
                        const std::string& text, float fontSize, Place p) {
    eng::ui::Image& img = image(parent, name, sprite, p);
    // image() has just turned this off; without it the button would let touches through.
    img.raycastTarget = true;
    eng::ui::Button& b = img.sceneObject().addComponent<eng::ui::Button>();
    if (!text.empty()) {
        // The child's name is the key buttonLabel() searches for, so the two must change together.
        eng::ui::Text& t = label(img.sceneObject(), "Label", text, fontSize, {kCentre, p.size, {0, 0}});
        t.raycastTarget = false;
    }
    return b;
}

// Null for a button built with empty text, as no label child was made.
eng::ui::Text* buttonLabel(eng::ui::Button& b) {
    eng::Transform* t = b.transform().find("Label");
    return t ? t->sceneObject().getComponent<eng::ui::Text>() : nullptr;
}

}  // namespace sw::ui
