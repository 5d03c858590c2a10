#include "enemies/hazards/hazard_tally.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace rs {

namespace {

struct Entry {
    const eng::World* world;
    std::weak_ptr<HazardTally> tally;
};

// A world freed and another made at the same address finds the old entry
// expired: the old world's builders, and with them its tally, are gone.
std::vector<Entry>& entries() {
    static std::vector<Entry> all;
    return all;
}

}  // namespace

std::string_view hazardKindName(HazardKind kind) {
    switch (kind) {
        case HazardKind::Warning: return "warning";
        case HazardKind::MeteorStrike: return "meteorStrike";
        case HazardKind::RockStrike: return "rockStrike";
        case HazardKind::LightningStrike: return "lightningStrike";
        case HazardKind::Aoe: return "aoe";
        case HazardKind::Electricity: return "electricity";
        case HazardKind::Grip: return "grip";
        case HazardKind::HealLine: return "healLine";
    }
    return "unknown";
}

std::shared_ptr<HazardTally> hazardTallyFor(const eng::World& world) {
    auto& all = entries();
    std::erase_if(all, [](const Entry& e) { return e.tally.expired(); });
    for (const Entry& e : all)
        if (e.world == &world)
            if (auto t = e.tally.lock()) return t;
    auto t = std::make_shared<HazardTally>();
    all.push_back({&world, t});
    return t;
}

const HazardTally* findHazardTally(const eng::World& world) {
    for (const Entry& e : entries())
        if (e.world == &world)
            if (auto t = e.tally.lock()) return t.get();
    return nullptr;
}

}  // namespace rs
