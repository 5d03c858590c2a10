#pragma once
// Plays one effect, without a position, when its object is first activated.
#include "engine/scene/component.h"
#include "util/sfx_type.h"

namespace rs {

class PlaySoundOnStart : public eng::ComponentT<PlaySoundOnStart> {
public:
    SFXType m_soundType = SFXType::None;

    void onStart() override;
};

}  // namespace rs
