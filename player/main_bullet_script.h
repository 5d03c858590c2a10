#pragma once
// The main weapon's pooled shot: it flies like any shot and slides sideways
// into its line, so a volley leaves one point and fans into parallel lines
// within a few frames. Its look tells which power-ups shaped it.
#include "engine/scene/object.h"
#include "player/bullet_script.h"

namespace eng {
class SpriteRenderer;
struct Sprite;
}  // namespace eng

namespace rs {

class MainBulletScript : public eng::ComponentT<MainBulletScript, BulletScript> {
public:
    static constexpr float kLineSettleRate = 12;  // share of the sideways gap closed per second

    struct Looks {
        bool fire = false, frost = false, pierce = false;
    };

    float targetShiftX = 0;
    const eng::Sprite* normalSkin = nullptr;
    const eng::Sprite* orangeSkin = nullptr;
    const eng::Sprite* pierceSkin = nullptr;
    const eng::Sprite* frostSkin = nullptr;
    const eng::Sprite* pierceFireSkin = nullptr;
    const eng::Sprite* frostPierceSkin = nullptr;
    const eng::Sprite* fireFrostSkin = nullptr;
    const eng::Sprite* fireFrostPierceSkin = nullptr;
    eng::Ref<eng::SpriteRenderer> sr;  // taken when created

    // The skin for a combination of fire (damage bonus above 1), frost and pierce.
    const eng::Sprite* SkinFor(Looks looks) const;
    void ApplySkin(Looks looks);

    void onCreate() override;
    void UpdateMovement() override;
};

}  // namespace rs
