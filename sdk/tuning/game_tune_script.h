#pragma once
// The tuning's scene component: one per process, kept across scene loads.
#include "engine/scene/component.h"
#include "engine/scene/object.h"

namespace rs {

class AppData;

class GameTuneScript : public eng::ComponentT<GameTuneScript> {
public:
    static inline eng::Ref<GameTuneScript> instance;

    AppData* appData = nullptr;
    bool Activated() const { return m_activated; }

    void onCreate() override;

private:
    bool m_activated = false;
};

}  // namespace rs
