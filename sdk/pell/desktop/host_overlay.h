#pragma once
// What the desktop host draws in the window: the full-screen advert (a
// product card, a countdown and a close button), the banner strip at the
// bottom and a vibration marker. Drawn with the engine's UI toolkit, over
// the game and under the toast.
#include <functional>
#include <string>

#include "engine/math/vec.h"
#include "engine/scene/object.h"

namespace eng {
class World;
class SceneObject;
class Transform;
namespace ui {
class Text;
class Image;
}  // namespace ui
}  // namespace eng

namespace rs {

struct HostOverlay {
    static constexpr int kAdvertSortOrder = 900;
    static constexpr int kBannerSortOrder = 890;
    // The close button's centre in normalised screen coordinates (0 0 top
    // left), where an input script taps it.
    static constexpr eng::Vec2 kCloseButton{0.9f, 0.06f};

    eng::Ref<eng::SceneObject> advert, banner, vibration;
    eng::Ref<eng::ui::Text> title, countdown, closeLabel, vibrationLabel, bannerLabel;
    eng::Ref<eng::SceneObject> card, closeButton;
    eng::Ref<eng::ui::Image> picture, progress;

    void build(eng::World& world, eng::Transform* parent, std::function<void()> onClose);
    // kind: "video" or "interstitial".
    void showAdvert(bool on, const char* kind = "video");
    void setCountdown(const std::string& text, bool rewardEarned);
    void setProgress(float fraction);  // the countdown's bar, 0..1
    void showBanner(bool on);
    void showVibration(bool on, int milliseconds = 0);
    // Moves the card a little on real time, so the advert is visibly playing.
    void animate(float seconds);
};

}  // namespace rs
