#pragma once
// How many hazards a world has spawned, by kind, for the run report. Each
// hazard template carries a HazardMarker; its copies count themselves when
// created. A tally belongs to the world whose templates were installed with
// it and ends with that world.
#include <array>
#include <memory>
#include <optional>
#include <string_view>

#include "engine/scene/component.h"

namespace eng {
class World;
}

namespace rs {

enum class HazardKind {
    Warning,
    MeteorStrike,
    RockStrike,
    LightningStrike,
    Aoe,
    Electricity,
    Grip,
    HealLine,
};
inline constexpr int kHazardKindCount = 8;

std::string_view hazardKindName(HazardKind kind);  // "meteorStrike", ...

struct HazardTally {
    int spawned = 0;
    std::array<int, kHazardKindCount> byKind{};

    void count(HazardKind kind) {
        ++spawned;
        ++byKind[size_t(kind)];
    }
    int of(HazardKind kind) const { return byKind[size_t(kind)]; }
};

// The tally of `world`, made on first use; it lives as long as the returned
// pointer is held (the world's template builders hold it).
std::shared_ptr<HazardTally> hazardTallyFor(const eng::World& world);
// The tally of `world` if it has one.
const HazardTally* findHazardTally(const eng::World& world);

class HazardMarker : public eng::ComponentT<HazardMarker> {
public:
    HazardKind kind = HazardKind::Warning;
    std::shared_ptr<HazardTally> tally;

    void onCreate() override {
        if (tally) tally->count(kind);
    }
};

}  // namespace rs
