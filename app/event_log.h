#pragma once
// Every game event raised during a run, for the automation report: the
// unscaled time since launch, a name and any extra fields. Game code appends;
// the runner writes them out as the report's "events". Header-only so the
// game library can feed it without linking the app.
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/scene/world.h"
#include "engine/services/json.h"

namespace runestorm {

struct GameEvent {
    double t = 0;
    std::string name;
    eng::Json fields = eng::Json::object();
};

class EventLog {
public:
    void add(double t, std::string name, eng::Json fields = eng::Json::object()) {
        events_.push_back({t, std::move(name), fields.is_object() ? std::move(fields) : eng::Json::object()});
    }
    // Stamped with the world's unscaled time.
    void add(const eng::World& world, std::string name, eng::Json fields = eng::Json::object()) {
        add(world.time().unscaledTime, std::move(name), std::move(fields));
    }

    const std::vector<GameEvent>& events() const { return events_; }
    size_t count(std::string_view name) const {
        size_t n = 0;
        for (const GameEvent& e : events_) n += e.name == name ? 1 : 0;
        return n;
    }
    void clear() { events_.clear(); }

    // [{"t": ..., "name": ..., ...fields}], in the order they were raised.
    eng::Json toJson() const {
        eng::Json out = eng::Json::array();
        for (const GameEvent& e : events_) {
            eng::Json j = eng::Json::object();
            j["t"] = e.t;
            j["name"] = e.name;
            for (auto& [k, v] : e.fields.items())
                if (k != "t" && k != "name") j[k] = v;
            out.push_back(std::move(j));
        }
        return out;
    }

private:
    std::vector<GameEvent> events_;
};

}  // namespace runestorm
