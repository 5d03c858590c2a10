#pragma once
// One power-up kind: its duration, looks, the effect values it adds while it
// runs, and its run-time timer. The timer lives in the asset, so everyone who
// holds the asset (the hero, its weapon, the manager, the timer list) sees the
// same state.
#include <string>

#include "engine/assets/asset.h"
#include "engine/core/signal.h"

namespace rs {

class PowerUpData : public eng::Asset {
public:
    static constexpr float kDefaultDuration = 5;

    float m_duration = kDefaultDuration;  // seconds
    std::string collectibleSprite;        // look of the pickup on the ground
    std::string iconSprite;               // icon in the timer list
    std::string displayName;              // shown in the timer list
    int shootingLinesBonus = 0;
    int goldDropMultiplier = 1;
    int damageMultiplier = 1;
    bool shield = false;
    bool abilityDouble = false;
    bool pierce = false;
    bool freeze = false;
    bool conduit = false;
    bool magnet = false;
    bool hammer = false;
    float m_timer = 0;  // seconds left; running while above 0

    eng::Signal<> onBegin;  // started from inactive
    eng::Signal<> onEnd;    // ran out, finished or reset

    float duration() const { return m_duration; }
    bool active() const { return m_timer > 0; }
    // Time left over the full duration, 0..1 (0 for a zero duration).
    float Progress() const;
    // Counts `deltaTime` off a running timer; raises onEnd when it runs out.
    void Tick(float deltaTime);
    void Finish();
    void SetTimeLeft(float time) { m_timer = time; }
    void Begin() { onBegin(); }
    void End() { onEnd(); }

    void read(const eng::Json& fields, eng::AssetDb& db) override;
    // A new process starts with every power-up off.
    void onLoad(eng::AssetContext& ctx) override;
};

}  // namespace rs
