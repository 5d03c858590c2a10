// Loading animator controllers from JSON, and the library of them.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/anim/animator_controller.h"
#include "engine/anim/animator_library.h"
#include "engine/services/log.h"
#include "tests/test_dir.h"

namespace eng {
namespace {

// Builds a fresh document on each call, so a caller can edit its own without disturbing other
// tests. The cases below address its parts by position: state 0 is Idle and state 1 Attack,
// parameter 1 is Hp and parameter 2 Level, and transitions run from 0 to 3. Inserting or
// reordering entries shifts those positions and also the paths in the expected messages. Attack's
// events are deliberately out of time order, with two at 0.3, to exercise the sort.
Json validController() {
    return Json::parse(R"({
      "parameters": [{"name": "Attack", "type": "trigger"}, {"name": "Hp", "type": "float", "default": 3.5},
                     {"name": "Level", "type": "int", "default": -2}, {"name": "Grounded", "type": "bool", "default": true}],
      "layers": [{"name": "Base", "defaultState": "Idle",
        "states": [{"name": "Idle", "length": 1.0, "loop": true},
                   {"name": "Attack", "length": 0.5, "speed": 1.5, "events": [
                      {"time": 0.3, "function": "Hit", "int": 2},
                      {"time": 0.1, "function": "Whoosh", "string": "big"},
                      {"time": 0.3, "function": "Shake", "float": 0.25},
                      {"time": 0.5, "function": "Hit"}]}],
        "transitions": [
          {"from": "Idle", "to": "Attack", "conditions": [{"parameter": "Attack", "mode": "if"}]},
          {"from": "Attack", "to": "Idle", "hasExitTime": true, "exitTime": 0.9},
          {"from": "Any", "to": "Idle", "conditions": [{"parameter": "Hp", "mode": "less", "threshold": 1}]},
          {"from": "Attack", "to": "Idle", "conditions": [{"parameter": "Grounded", "mode": "ifNot"}]}]}]})");
}

TEST(AnimController, LoadsWhatTheFileSays) {
    std::string error;
    auto c = AnimatorController::fromJson(validController(), &error);
    // Stops here on failure because the checks below dereference the controller; the loader's
    // message is printed as the reason.
    ASSERT_TRUE(c) << error;
    ASSERT_EQ(c->parameters().size(), 4u);
    // A default is read from the member that matches the parameter's type: f for float, i for int,
    // b for bool.
    EXPECT_EQ(c->parameters()[1].defaultValue.f, 3.5f);
    EXPECT_EQ(c->parameters()[2].defaultValue.i, -2);
    EXPECT_TRUE(c->parameters()[3].defaultValue.b);
    EXPECT_EQ(c->parameterIndex("Level"), 2);
    // Names are matched case-sensitively, and an unknown one gives -1.
    EXPECT_EQ(c->parameterIndex("level"), -1);

    ASSERT_EQ(c->layers().size(), 1u);
    const AnimLayer& layer = c->layers()[0];
    EXPECT_EQ(c->stateIndex(0, "Attack"), 1);
    // A layer index past the end also gives -1, although the state name exists in layer 0.
    EXPECT_EQ(c->stateIndex(1, "Attack"), -1);
    const AnimState& attack = layer.states[1];
    EXPECT_DOUBLE_EQ(attack.speed, 1.5);
    // The file leaves out "loop" for Attack, so this checks the default.
    EXPECT_FALSE(attack.loop);

    // Events in time order; equal times keep file order. Names are shared.
    std::vector<std::string> order;
    // An event stores an index into the controller's table of function names, not the name itself.
    for (const AnimEventDef& e : attack.events) order.push_back(c->eventFunctions()[size_t(e.function)]);
    // File times are 0.3, 0.1, 0.3 and 0.5. Sorting moves Whoosh to the front, leaves Hit before
    // Shake at 0.3, and puts the second Hit last.
    EXPECT_EQ(order, (std::vector<std::string>{"Whoosh", "Hit", "Shake", "Hit"}));
    // The table follows first appearance in the file, not time order, so Hit comes before Whoosh,
    // and the second Hit reuses entry 0.
    EXPECT_EQ(c->eventFunctions(), (std::vector<std::string>{"Hit", "Whoosh", "Shake"}));
    // Positions here are those after sorting: the Hit carrying 2 was first in the file and is now
    // at 1, behind Whoosh.
    EXPECT_EQ(attack.events[1].intArg, 2);
    EXPECT_EQ(attack.events[0].stringArg, "big");
    EXPECT_EQ(attack.events[2].floatArg, 0.25f);

    // Transitions sorted into the lists they are checked from, file order kept.
    EXPECT_EQ(layer.anyTransitions, (std::vector<int>{2}));
    // The lists hold indices into the layer's transitions. Attack leaves by two of them: 1 waits
    // for an exit time and 3 for a condition, so each lands in a different list.
    EXPECT_EQ(layer.states[0].conditionTransitions, (std::vector<int>{0}));
    EXPECT_EQ(attack.exitTransitions, (std::vector<int>{1}));
    EXPECT_EQ(attack.conditionTransitions, (std::vector<int>{3}));
    EXPECT_DOUBLE_EQ(layer.transitions[2].conditions[0].threshold, 1.0);
}

// One way to spoil the valid document. The name becomes part of the GoogleTest test name, so it
// must be unique and made of letters, digits or underscores. The edit changes the document in
// place, and the error is the complete expected message, not a fragment.
struct MalformedCase {
    const char* name;
    std::function<void(Json&)> edit;
    const char* error;
    // GoogleTest uses this to print the parameter; otherwise it would dump the raw bytes of the
    // struct.
    friend std::ostream& operator<<(std::ostream& os, const MalformedCase& c) { return os << c.name; }
};

class AnimControllerMalformed : public ::testing::TestWithParam<MalformedCase> {};

// Starts from a document known to load and applies a single edit, so the rejection can be traced
// to that edit. The message is compared in full, which pins both the path and the wording.
TEST_P(AnimControllerMalformed, IsRejectedWithAReason) {
    Json j = validController();
    GetParam().edit(j);
    std::string error;
    auto c = AnimatorController::fromJson(j, &error);
    EXPECT_EQ(c, nullptr);
    EXPECT_EQ(error, GetParam().error);
}

// These helpers return references into the caller's document, so assigning to or erasing from the
// result changes what is later loaded.
Json& layer0(Json& j) { return j["layers"][0]; }
Json& state(Json& j, int i) { return j["layers"][0]["states"][size_t(i)]; }
Json& transition(Json& j, int i) { return j["layers"][0]["transitions"][size_t(i)]; }

// A missing key is reported at the object that lacks it, a bad value at the field's own path. Some
// edits break several things, and the expected message then fixes the order of checks: renaming
// Idle to "Any" also orphans defaultState, yet the state's name is reported; renaming Hp to
// "Attack" also orphans a condition, yet the duplicate is reported. Event indices in messages
// follow the file, not the sorted order. The default 1ll << 40 is whole but too big for a 32-bit
// int, and shares its message with 2.5. The closing lambda turns each name into the test's suffix.
INSTANTIATE_TEST_SUITE_P(
    Cases, AnimControllerMalformed,
    ::testing::Values(
        MalformedCase{"NotAnObject", [](Json& j) { j = Json::array(); }, "animator: must be a JSON object"},
        MalformedCase{"NoLayers", [](Json& j) { j.erase("layers"); }, "animator: missing \"layers\""},
        MalformedCase{"EmptyLayers", [](Json& j) { j["layers"] = Json::array(); }, "layers: must be a non-empty list"},
        MalformedCase{"NoDefaultState", [](Json& j) { layer0(j).erase("defaultState"); },
                      "layers[0]: missing \"defaultState\""},
        MalformedCase{"UnknownDefaultState", [](Json& j) { layer0(j)["defaultState"] = "Sleep"; },
                      "layers[0].defaultState: no state named \"Sleep\""},
        MalformedCase{"StatesNotAList", [](Json& j) { layer0(j)["states"] = 5; },
                      "layers[0].states: must be a non-empty list"},
        MalformedCase{"ZeroLength", [](Json& j) { state(j, 1)["length"] = 0; },
                      "layers[0].states[1].length: must be above 0 seconds"},
        MalformedCase{"NegativeLength", [](Json& j) { state(j, 0)["length"] = -1; },
                      "layers[0].states[0].length: must be above 0 seconds"},
        MalformedCase{"MissingLength", [](Json& j) { state(j, 0).erase("length"); },
                      "layers[0].states[0]: missing \"length\""},
        MalformedCase{"NegativeSpeed", [](Json& j) { state(j, 1)["speed"] = -1; },
                      "layers[0].states[1].speed: must not be negative"},
        MalformedCase{"DuplicateState", [](Json& j) { state(j, 1)["name"] = "Idle"; },
                      "layers[0].states[1].name: duplicate state \"Idle\""},
        MalformedCase{"StateNamedAny", [](Json& j) { state(j, 0)["name"] = "Any"; },
                      "layers[0].states[0].name: \"Any\" is reserved for Any-state transitions"},
        MalformedCase{"UnknownTarget", [](Json& j) { transition(j, 0)["to"] = "Atack"; },
                      "layers[0].transitions[0].to: no state named \"Atack\""},
        MalformedCase{"AnyAsTarget", [](Json& j) { transition(j, 0)["to"] = "Any"; },
                      "layers[0].transitions[0].to: no state named \"Any\""},
        MalformedCase{"UnknownSource", [](Json& j) { transition(j, 1)["from"] = "Jump"; },
                      "layers[0].transitions[1].from: no state named \"Jump\""},
        MalformedCase{"NeitherConditionsNorExitTime", [](Json& j) { transition(j, 0).erase("conditions"); },
                      "layers[0].transitions[0]: needs conditions or an exit time"},
        MalformedCase{"AnyWithExitTime", [](Json& j) { transition(j, 2)["hasExitTime"] = true; },
                      "layers[0].transitions[2]: Any transitions cannot use an exit time"},
        MalformedCase{"SelfFlagOffAny", [](Json& j) { transition(j, 0)["canTransitionToSelf"] = true; },
                      "layers[0].transitions[0].canTransitionToSelf: applies to Any transitions only"},
        MalformedCase{"ZeroExitTime", [](Json& j) { transition(j, 1)["exitTime"] = 0; },
                      "layers[0].transitions[1].exitTime: must be above 0"},
        MalformedCase{"ExitAfterTheEndOfAOneShot", [](Json& j) { transition(j, 1)["exitTime"] = 1.5; },
                      "layers[0].transitions[1].exitTime: above 1 needs a looping clip (\"Attack\" holds its end)"},
        MalformedCase{"ExitTimeNotANumber", [](Json& j) { transition(j, 1)["exitTime"] = "end"; },
                      "layers[0].transitions[1].exitTime: must be a number"},
        MalformedCase{"UnknownConditionParameter",
                      [](Json& j) { transition(j, 0)["conditions"][0]["parameter"] = "Atack"; },
                      "layers[0].transitions[0].conditions[0].parameter: no parameter named \"Atack\""},
        MalformedCase{"UnknownMode", [](Json& j) { transition(j, 0)["conditions"][0]["mode"] = "is"; },
                      "layers[0].transitions[0].conditions[0].mode: must be if, ifNot, greater, less, equals or "
                      "notEqual"},
        MalformedCase{"ModeNotForType", [](Json& j) { transition(j, 2)["conditions"][0]["mode"] = "equals"; },
                      "layers[0].transitions[2].conditions[0].mode: \"equals\" does not apply to parameter \"Hp\""},
        MalformedCase{"ConditionNotAnObject", [](Json& j) { transition(j, 0)["conditions"][0] = 3; },
                      "layers[0].transitions[0].conditions[0]: must be an object"},
        MalformedCase{"EventAfterTheClip", [](Json& j) { state(j, 1)["events"][0]["time"] = 0.6; },
                      "layers[0].states[1].events[0].time: must lie within the clip (0 to length)"},
        MalformedCase{"EventAtTheEndOfALoop",
                      [](Json& j) { state(j, 0)["events"] = Json::parse(R"([{"time": 1.0, "function": "Step"}])"); },
                      "layers[0].states[0].events[0].time: must be below the length of a looping clip (use 0 for "
                      "its start)"},
        MalformedCase{"EventWithoutFunction", [](Json& j) { state(j, 1)["events"][1].erase("function"); },
                      "layers[0].states[1].events[1]: missing \"function\""},
        MalformedCase{"EventsNotAList", [](Json& j) { state(j, 1)["events"] = "Hit"; },
                      "layers[0].states[1].events: must be a list"},
        MalformedCase{"FractionalIntArg", [](Json& j) { state(j, 1)["events"][0]["int"] = 1.5; },
                      "layers[0].states[1].events[0].int: must be a whole number"},
        MalformedCase{"DuplicateParameter", [](Json& j) { j["parameters"][1]["name"] = "Attack"; },
                      "parameters[1].name: duplicate parameter \"Attack\""},
        MalformedCase{"UnknownParameterType", [](Json& j) { j["parameters"][0]["type"] = "vector"; },
                      "parameters[0].type: must be trigger, bool, int or float"},
        MalformedCase{"DefaultOfTheWrongType", [](Json& j) { j["parameters"][2]["default"] = 2.5; },
                      "parameters[2].default: must be a whole number"},
        MalformedCase{"IntDefaultOutOfRange", [](Json& j) { j["parameters"][2]["default"] = 1ll << 40; },
                      "parameters[2].default: must be a whole number"}),
    [](const ::testing::TestParamInfo<MalformedCase>& info) { return std::string(info.param.name); });

// Gives each test a folder to fill with files. The reference dir is bound from tmp, so tmp must
// stay declared first: members are initialized in declaration order.
class AnimLibrary : public ::testing::Test {
protected:
    rs::testing::TestDir tmp;
    const std::filesystem::path& dir = tmp.path();
    // The stream is a temporary that is destroyed at the end of the statement, which flushes and
    // closes the file before a test loads the folder.
    void write(const std::string& name, const std::string& text) { std::ofstream(dir / name) << text; }
};

// Mixes loadable, unparsable, invalid and unrelated files to show that a bad file does not stop
// the others from loading.
TEST_F(AnimLibrary, LoadsEveryGoodFileAndReportsTheBadOnes) {
    write("goblin.json", validController().dump());
    // Has no parameters, transitions or layer name, so it also shows that these may be left out.
    write("bat.json", R"({"layers": [{"defaultState": "Fly", "states": [{"name": "Fly", "length": 0.4, "loop": true}]}]})");
    // Cut off in the middle, so it fails as JSON; the next file parses but is refused for its zero
    // length. The two cover different stages of loading.
    write("broken.json", "{\"layers\": [");
    write("wrong.json", R"({"layers": [{"defaultState": "Fly", "states": [{"name": "Fly", "length": 0}]}]})");
    // Skipped because of its extension: it adds neither a controller nor an error to the counts
    // below.
    write("notes.txt", "not an animator");

    AnimatorLibrary library;
    std::vector<std::string> errors;
    LogCapture capture;
    // One bad file is enough for a false result, yet the good ones stay loaded. Callers must not
    // read false as "nothing was loaded".
    EXPECT_FALSE(library.loadDirectory(dir.string(), &errors));
    EXPECT_EQ(library.size(), 2u);
    // The key is the file name without its extension.
    ASSERT_TRUE(library.get("goblin"));
    EXPECT_EQ(library.get("goblin")->stateIndex(0, "Attack"), 1);
    EXPECT_TRUE(library.has("bat"));
    EXPECT_EQ(library.get("broken"), nullptr);
    // The entries are indexed below, so a wrong count has to end the test here.
    ASSERT_EQ(errors.size(), 2u);  // in file name order
    EXPECT_NE(errors[0].find("broken.json"), std::string::npos);
    // The loader's own message is kept whole, with the file name put in front of it.
    EXPECT_NE(errors[1].find("wrong.json: layers[0].states[0].length: must be above 0 seconds"), std::string::npos);
    // Each failure is logged as well as returned, once per bad file.
    EXPECT_EQ(capture.count(LogLevel::Error), 2u);
}

TEST_F(AnimLibrary, AddReplacesAndMissingFolderFails) {
    AnimatorLibrary library;
    // The error argument is optional. Loading the same document twice gives two separate objects,
    // so the pointer comparison below can tell which one the library holds.
    auto a = AnimatorController::fromJson(validController());
    auto b = AnimatorController::fromJson(validController());
    library.add("goblin", a);
    library.add("goblin", b);
    EXPECT_EQ(library.get("goblin"), b);
    EXPECT_EQ(library.get("orc"), nullptr);

    LogCapture capture;
    // Called without an error list, so the log is where the failure shows up.
    EXPECT_FALSE(library.loadDirectory((dir / "missing").string()));
    EXPECT_EQ(capture.count(LogLevel::Error), 1u);
    EXPECT_TRUE(library.loadDirectory(dir.string())) << "an empty folder loads fine";
    // The two adds under one name left a single entry, and neither directory load removed it:
    // loading adds to what is there instead of clearing it first.
    EXPECT_EQ(library.size(), 1u);
}

}  // namespace
}  // namespace eng
