/*
 * Adds up scaled time and sets a new sprite only when the frame index changes. Frame 0 counts as
 * already shown at the start.
 */
#include "stageworld/common/sprite_cycle.h"

#include <cmath>

#include "engine/render/sprite_renderer.h"
#include "engine/scene/clone_map.h"
#include "engine/scene/world.h"

namespace sw {

void SpriteCycle::onUpdate() {
    if (frames.size() < 2 || fps <= 0) return;
    eng::SpriteRenderer* r = renderer.get();
    if (!r) return;
    m_time += world().time().deltaTime;
    // Wraps round: at 6 fps with 4 frames, 1.5 seconds give 9, and 9 % 4 is frame 1.
    int f = int(std::floor(m_time * fps)) % int(frames.size());
    if (f != m_frame) {
        m_frame = f;
        r->setSprite(frames[size_t(f)]);
    }
}

void SpriteCycle::remapReferences(const eng::CloneMap& map) { map.remap(renderer); }

}  // namespace sw
