#pragma once
// How the game plugs into the executable without touching the runner: a
// module builds a GameHooks and main.cpp hands it to runMain. `setup` builds
// the first scene once the world, art, audio and preferences exist; `report`
// adds the game's fields to the automation report after the last frame.
// Header-only, so the game library needs only these headers.
#include <functional>
#include <optional>
#include <string>

#include "app/app_options.h"
#include "app/event_log.h"
#include "engine/math/vec.h"
#include "engine/services/json.h"

namespace eng {
class World;
class AudioSystem;
class ClipLibrary;
}  // namespace eng

namespace runestorm {

struct AppContext {
    eng::World& world;
    const AppOptions& options;
    EventLog& events;
    eng::AudioSystem& audio;
    const eng::ClipLibrary& clips;  // shared by every run of the process
    std::string dataDir;  // where data/ was found
    bool quitRequested = false;  // the game asks to leave; the loop ends after this frame
    // Set by setup when an option does not fit the game's content (a hero
    // past the table): the run stops with exit 2 and this line.
    std::string badOption = {};
};

struct GameHooks {
    std::string name = "game";  // shown in the report's "build"
    std::function<void(AppContext&)> setup;
    std::function<void(AppContext&, eng::Json& report)> report;
    std::function<void(AppContext&)> shutdown;  // before the world goes
    // Headless only, after each frame: may block up to `seconds` of real time
    // while the game waits on the outside world (a network answer), and
    // returns when it moves. Headless frames run far faster than real time;
    // this keeps outside answers arriving when they would in play.
    std::function<void(AppContext&, double seconds)> waitOutside;
    // An input script's "event NAME [PAYLOAD]" line, when its time comes.
    std::function<void(AppContext&, const std::string& name, const std::string& payload)> scriptEvent;
    // An input script's "tap NAME" line: where on screen (pixels) the button
    // of that name is, or nothing (the game logs why) when it is not shown.
    std::function<std::optional<eng::Vec2>(AppContext&, const std::string& name)> scriptTap;
};

}  // namespace runestorm
