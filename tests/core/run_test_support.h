#pragma once
// Run-controller test helpers: an event recorder and the run fixture's usual moves.
#include <algorithm>
#include <string>
#include <vector>

#include "core/game_event_base.h"
#include "tests/core/core_test_support.h"

namespace rs::testing {

// Every raised event by asset name, in order, while it lives.
class EventLog {
public:
    EventLog() {
        id_ = GameEventBase::raisedHook().add([this](const GameEventBase& e) { names.push_back(e.name()); });
    }
    ~EventLog() { GameEventBase::raisedHook().remove(id_); }
    EventLog(const EventLog&) = delete;
    EventLog& operator=(const EventLog&) = delete;

    int count(const std::string& name) const {
        return static_cast<int>(std::count(names.begin(), names.end(), name));
    }
    std::vector<std::string> names;

private:
    eng::Signal<const GameEventBase&>::Id id_ = 0;
};

struct Run : RunFixture {
    EventLog log;

    IntVariable& value(const std::string& name) { return asset<IntVariable>(name); }
    // The hero neither shoots nor dies: for tests about what comes down the map.
    void heroStandsAside() { game().player->setEnabled(false); }
    void holdFinger() {
        tw.touchDown(0, {0.5f, 0.5f});
        tw.frame();
    }
    void liftFinger() {
        tw.touchUp(0);
        tw.frame();
    }
    // A normal paid start as the play button makes it.
    void start() { events().onUIStartGame->Raise(); }
    void playLevel(int level) { value("currentLevel").Value = level; }
};

}  // namespace rs::testing
