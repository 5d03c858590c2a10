/*
 * Checks which receivers hear a raised event asset, in what order they run, and what reaches the
 * log. The fixture creates a plain and an int event and loads them before a test body starts.
 * Listener components and direct callbacks append to a shared vector, so one comparison after
 * Raise() proves both who ran and in what order. The later tests cover typed payloads, the hook
 * common to the events, and raising by asset name with a payload given as text.
 */
#include <string>
#include <vector>

#include "core/automation.h"
#include "core/game_event.h"
#include "core/game_event_listener.h"
#include "core/game_event_listener_t.h"
#include "core/typed_events.h"
#include "tests/core/core_test_support.h"

namespace rs::testing {
namespace {

// The two pointers refer to assets held by the base fixture's asset db, so they stay usable for
// the whole test.
struct GameEvents : AssetFixture {
    GameEvent* plain = nullptr;
    IntEvent* number = nullptr;
    std::vector<std::string> calls;

    GameEvents() {
        plain = &make<GameEvent>("onThing", {{"type", "GameEvent"}});
        number = &make<IntEvent>("onNumber", {{"type", "IntEvent"}, {"debugLog", true}});
        // Gives the raise-by-name test an upgrade that a text payload can name.
        make<UpgradeData>("someUpgrade", {{"type", "UpgradeData"}});
        finish();
    }

    // Builds a listener whose response appends its own name to `calls`. The object stays inactive
    // until Event and Response are filled in, so the listener registers with an event already
    // chosen.
    GameEventListener& listener(const std::string& name, GameEvent* ev = nullptr) {
        eng::SceneObject& o = tw.world().create(name);
        o.setActive(false);
        auto& l = o.addComponent<GameEventListener>();
        l.Event = ev ? ev : plain;
        l.Response.Add(name, "Respond", [this, name] { calls.push_back(name); });
        o.setActive(true);
        return l;
    }
};

// The two kinds of receiver form separate groups: cb1 is registered before any listener, yet it
// runs after all three.
TEST_F(GameEvents, ListenersRunLastRegisteredFirstThenCallbacksInOrder) {
    plain->RegisterAction([this] { calls.push_back("cb1"); });
    listener("A");
    listener("B");
    listener("C");
    plain->RegisterAction([this] { calls.push_back("cb2"); });
    plain->Raise();
    EXPECT_EQ(calls, (std::vector<std::string>{"C", "B", "A", "cb1", "cb2"}));
}

TEST_F(GameEvents, RegisteringTwiceKeepsOneEntryButCallbacksMayRepeat) {
    GameEventListener& a = listener("A");
    // Activating the object has already registered this listener, so this is the second
    // registration and must leave the list at one entry.
    plain->RegisterListener(&a);
    EXPECT_EQ(plain->eventListeners.size(), 1u);
    auto id = plain->RegisterAction([this] { calls.push_back("cb"); });
    plain->RegisterAction([this] { calls.push_back("cb"); });
    plain->Raise();
    EXPECT_EQ(calls, (std::vector<std::string>{"A", "cb", "cb"}));
    // The id stands for one registration, not for the function: the second callback has the same
    // body and still runs.
    plain->UnregisterAction(id);
    calls.clear();
    plain->Raise();
    EXPECT_EQ(calls, (std::vector<std::string>{"A", "cb"}));
}

TEST_F(GameEvents, ListenersAreRegisteredExactlyWhileEnabled) {
    GameEventListener& a = listener("A");
    a.sceneObject().setActive(false);
    plain->Raise();
    a.sceneObject().setActive(true);
    // Reactivating the object registers the listener again and this takes it out, so the second
    // raise tests the component's own switch while its object is active.
    a.setEnabled(false);
    plain->Raise();
    EXPECT_TRUE(calls.empty());
    a.setEnabled(true);
    plain->Raise();
    EXPECT_EQ(calls, (std::vector<std::string>{"A"}));
}

// The listener list shrinks from four entries to one while Raise() is still walking it. C and B
// must not answer once they are disabled, and A, registered first and so reached last, must still
// get its turn.
TEST_F(GameEvents, AResponseThatDisablesListenersSkipsNoEarlierOneAndReadsNothingStale) {
    listener("A");
    GameEventListener& b = listener("B");
    GameEventListener& c = listener("C");
    GameEventListener& d = listener("D");
    // D, answering first, switches off itself and two others in one go.
    d.Response.Add("D", "Disable", [&] {
        // D's "Respond" entry was added first and has already run, which is why "D" appears in
        // `calls` although D disables itself here.
        d.setEnabled(false);
        c.setEnabled(false);
        b.setEnabled(false);
    });
    plain->Raise();
    EXPECT_EQ(calls, (std::vector<std::string>{"D", "A"}));
}

// Each entry of a response gets its own log line, made of the target name and the method name. An
// empty target name is written as "null". With debugLog off, a plain raise gives no warning.
TEST_F(GameEvents, PlainRaiseLogsEveryResponseEntry) {
    GameEventListener& a = listener("Hud");
    a.Response.Add("", "Refresh", [] {});
    eng::LogCapture log;
    plain->Raise();
    EXPECT_TRUE(log.contains(eng::LogLevel::Info, "[Tag:onThing]事件触发目标类:Hud，执行方法:Respond"));
    EXPECT_TRUE(log.contains(eng::LogLevel::Info, "[Tag:onThing]事件触发目标类:null，执行方法:Refresh"));
    EXPECT_EQ(log.count(eng::LogLevel::Warn), 0u);
}

// The int event was declared with debugLog on, while the plain one gets it here. The warning of a
// typed event ends with its payload; a plain event has none to add.
TEST_F(GameEvents, DebugLogWarnsWithThePayloadText) {
    eng::LogCapture log;
    number->Raise(42);
    EXPECT_TRUE(log.contains(eng::LogLevel::Warn, "onNumber game event raised 42"));
    plain->debugLog = true;
    plain->Raise();
    EXPECT_TRUE(log.contains(eng::LogLevel::Warn, "onThing game event raised"));
}

TEST_F(GameEvents, TypedListenerComponentsReceiveThePayload) {
    eng::SceneObject& o = tw.world().create("Counter");
    o.setActive(false);
    auto& l = o.addComponent<IntEventListener>();
    l.Event = number;
    std::vector<int> got;
    l.Response.Add("Counter", "Add", [&](const int& v) { got.push_back(v); });
    o.setActive(true);
    number->RegisterAction([&](const int& v) { got.push_back(v * 10); });
    number->Raise(3);
    EXPECT_EQ(got, (std::vector<int>{3, 30}));
    // Deactivating the object silences only the component. The callback is not tied to it, so
    // raising 4 adds just 4 * 10 = 40.
    o.setActive(false);
    number->Raise(4);
    EXPECT_EQ(got, (std::vector<int>{3, 30, 40}));
}

// The second raise is nested in a receiver of the first, so its hook entry comes after "receiver".
TEST_F(GameEvents, TheHookHearsEveryRaiseByAssetNameBeforeItsReceivers) {
    std::vector<std::string> order;
    auto id = GameEventBase::raisedHook().add([&](const GameEventBase& e) { order.push_back("hook:" + e.name()); });
    plain->RegisterAction([&] {
        order.push_back("receiver");
        number->Raise(1);
    });
    plain->Raise();
    // The hook belongs to the class and not to this fixture's assets. Left in place, it would
    // write to the dead `order` vector on a later raise.
    GameEventBase::raisedHook().remove(id);
    EXPECT_EQ(order, (std::vector<std::string>{"hook:onThing", "receiver", "hook:onNumber"}));
}

TEST_F(GameEvents, RaisingByNameParsesThePayloadForTheKind) {
    std::vector<std::string> got;
    plain->RegisterAction([&] { got.push_back("plain"); });
    number->RegisterAction([&](const int& v) { got.push_back(std::to_string(v)); });
    auto& upgrade = make<UpgradeEvent>("onUpgrade", {{"type", "UpgradeEvent"}});
    upgrade.RegisterAction([&](UpgradeData* const& u) { got.push_back(u ? u->name() : "null"); });
    auto& drop = make<CoinDropEvent>("onDrop", {{"type", "CoinDropEvent"}});
    drop.RegisterAction([&](const CoinDropData& d) {
        got.push_back(std::to_string(d.value) + "/" + std::to_string(d.coinsAmount) + "@" + std::to_string(d.position.y));
    });
    struct Case {
        const char* name;
        const char* payload;
        RaiseResult result;
    };
    // A bad payload must not reach the receivers: nine cases run, but `got` ends with just the
    // four raised ones. The int event refuses a fraction and an empty text, the upgrade event
    // refuses a name with no asset, and the coin drop refuses a lone value. In "150 3 0 10" the
    // value is 150, the icon count 3 and the height 10.
    const std::vector<Case> cases = {
        {"onThing", "", RaiseResult::Raised},          {"onNumber", "-17", RaiseResult::Raised},
        {"onNumber", "1.5", RaiseResult::BadPayload},  {"onNumber", "", RaiseResult::BadPayload},
        {"onUpgrade", "someUpgrade", RaiseResult::Raised}, {"onUpgrade", "nothing", RaiseResult::BadPayload},
        {"onDrop", "150 3 0 10", RaiseResult::Raised}, {"onDrop", "150", RaiseResult::BadPayload},
        {"noSuchEvent", "", RaiseResult::NoSuchEvent},
    };
    for (const Case& c : cases)
        EXPECT_EQ(raiseGameEventByName(tw.assets(), c.name, c.payload), c.result) << c.name << " " << c.payload;
    EXPECT_EQ(got, (std::vector<std::string>{"plain", "-17", "someUpgrade", "150/3@10.000000"}));
}

}  // namespace
}  // namespace rs::testing
