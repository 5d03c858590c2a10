#pragma once
// The stage world's touch input: a full-screen slide area under every panel
// that counts the pointers it pressed and hands out, once per frame, how far
// they moved; the movement scaled by the stored sensitivity.
#include <array>

#include "engine/math/vec.h"
#include "engine/scene/component.h"
#include "engine/ui/pointer_handler.h"

namespace sw {

class SlideArea : public eng::ComponentT<SlideArea>, public eng::ui::PointerHandler {
public:
    bool horizontalOnly = false;

    eng::Vec2 delta() const { return m_delta; }  // canvas units, this frame
    int touchCount() const { return m_touchCount; }

    uint32_t handledPointerEvents() const override { return eng::ui::kPointerDown | eng::ui::kPointerUp; }
    void onPointerDown(eng::ui::PointerEventData& e) override;
    void onPointerUp(eng::ui::PointerEventData& e) override;
    void onDisable() override;
    void onUpdate() override;

private:
    std::array<bool, 10> m_pressed{};
    int m_touchCount = 0;
    eng::Vec2 m_delta;
};

class InputManager : public eng::ComponentT<InputManager> {
public:
    static inline eng::Ref<InputManager> singleton;
    static InputManager* instance() { return singleton.get(); }
    // Set from the stored setting.
    static float sensitivity();
    static void setSensitivity(float s);

    eng::Ref<SlideArea> m_slideArea;
    float m_sensitivity = 1;

    eng::Vec2 moveDelta() const;
    bool isMoving() const;

    void onCreate() override;
    void onStart() override;
    void remapReferences(const eng::CloneMap& map) override;
};

}  // namespace sw
