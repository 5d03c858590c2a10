#pragma once
// Stand-in for a power-up kind: the fields the run controller reads.
#include <string>

#include "engine/assets/asset.h"
#include "engine/services/json.h"

namespace rs::standin {

class PowerUpData : public eng::Asset {
public:
    float m_duration = 5;
    int goldDropMultiplier = 1;
    float m_timer = 0;
    bool active() const { return m_timer > 0; }

    void read(const eng::Json& fields, eng::AssetDb&) override {
        m_duration = eng::jsonGet<float>(fields, "m_duration", 5.0f);
        goldDropMultiplier = eng::jsonGet<int>(fields, "goldDropMultiplier", 1);
    }
};

}  // namespace rs::standin

namespace rs {
using PowerUpData = standin::PowerUpData;
}
