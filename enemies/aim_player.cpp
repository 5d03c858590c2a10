/*
 * Closes a share of the sideways gap to the hero each frame; the share ramps up over the first
 * half second with a target.
 */
#include "enemies/aim_player.h"

#include <algorithm>

#include "enemies/run_links.h"
#include "engine/scene/world.h"

namespace rs {

void AimPlayer::onCreate() {
    if (!playerScript) playerScript = runPlayer();
}

void AimPlayer::onUpdate() {
    const PlayerScript* p = playerScript.get();
    if (!p) return;
    const float dt = world().time().deltaTime;
    alpha = std::min(1.0f, alpha + kGripPerSecond * dt);
    eng::Vec3 pos = transform().position();
    // With alpha at 1 and a dt of 0.02, a gap of 3 shrinks by 0.12.
    pos.x += (p->transform().position().x - pos.x) * kGain * dt * alpha;
    transform().setPosition(pos);
}

}  // namespace rs
