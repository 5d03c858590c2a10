#pragma once
// The overlay of a paused run (the finger lifted, the game in slow motion):
// the screen dims and a hand invites the player to drag again. Fades on real
// time, since the game itself crawls underneath.
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace eng::ui {
class CanvasGroup;
}

namespace rs {

class PauseScreen : public eng::ComponentT<PauseScreen> {
public:
    static constexpr float kBackgroundAlpha = 0.4f;
    static constexpr float kFadeSeconds = 0.3f;

    eng::Ref<eng::ui::Text> text_dragPlay;
    eng::Ref<eng::ui::Image> bg;
    eng::Ref<eng::ui::CanvasGroup> handBarMotion;

    void ShowScreen();
    void HideScreen();
    bool shown() const { return shown_; }

    void remapReferences(const eng::CloneMap& map) override;

private:
    bool shown_ = false;
};

}  // namespace rs
