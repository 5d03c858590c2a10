#pragma once
// A headless UI scene for tests: a 1080 x 1920 canvas (match width), an event
// system, helpers to place elements by canvas rect and to touch points given
// in canvas units.
#include <gtest/gtest.h>

#include "engine/scene/world.h"
#include "engine/testing/test_world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace eng::ui::test {

struct UiTestScene : ::testing::Test {
    eng::testing::TestWorld tw;
    SceneObject* root = nullptr;
    Canvas* canvas = nullptr;

    explicit UiTestScene(Vec2 screen = {1080, 1920}) {
        tw.world().input().setScreenSize(screen);
        root = &tw.world().create("canvas");
        canvas = &root->addComponent<Canvas>();
        root->addComponent<RectTransform>();
        tw.world().create("events").addComponent<EventSystem>();
        tw.frame();
    }

    World& world() { return tw.world(); }

    // An element whose rect is `r` in its parent's units (bottom-left anchored).
    SceneObject& element(const char* name, Rect r, SceneObject* parent = nullptr) {
        SceneObject& o = world().create(name, &(parent ? *parent : *root).transform());
        RectTransform& rt = o.addComponent<RectTransform>();
        rt.setAnchors({0, 0}, {0, 0});
        rt.setPivot({0, 0});
        rt.setAnchoredPosition({r.x, r.y});
        rt.setSizeDelta({r.width, r.height});
        return o;
    }
    Image& image(const char* name, Rect r, SceneObject* parent = nullptr) {
        return element(name, r, parent).addComponent<Image>();
    }

    struct Counts {
        int down = 0, up = 0, click = 0;
    };
    Button& button(const char* name, Rect r, Counts& counts, SceneObject* parent = nullptr) {
        SceneObject& o = element(name, r, parent);
        o.addComponent<Image>();
        Button& b = o.addComponent<Button>();
        b.onDown += [&counts] { ++counts.down; };
        b.onUp += [&counts] { ++counts.up; };
        b.onClick += [&counts] { ++counts.click; };
        return b;
    }

    // Canvas point to the normalised screen point TestWorld takes.
    Vec2 at(Vec2 c) {
        const Vec2 s = tw.world().input().screenSize();
        const float f = canvas->scaleFactor();
        return {c.x * f / s.x, (s.y - c.y * f) / s.y};
    }
    void down(int id, Vec2 c) { tw.touchDown(id, at(c)); tw.frame(); }
    void moveTo(int id, Vec2 c) { tw.touchMove(id, at(c)); tw.frame(); }
    void up(int id) { tw.touchUp(id); tw.frame(); }
    void tap(Vec2 c, int id = 0) { down(id, c); up(id); }
};

}  // namespace eng::ui::test
