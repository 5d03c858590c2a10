// Input scripts: the format, every malformed kind with its line number, the
// frame an event lands on, and recording back into the same format.
#include <gtest/gtest.h>

#include <fstream>

#include "app/input_script.h"
#include "tests/test_dir.h"

namespace runestorm {
namespace {

using Verb = ScriptEvent::Verb;
using eng::Key;

// Mixes spaces, tabs, a CRLF ending and trailing comments, and gives pointers both with and
// without an id.
TEST(app_InputScript, ParsesEveryVerbCommentsAndBlankLines) {
    const char* text =
        "# a whole-line comment\n"
        "\n"
        "0      down 0.5 0.8   # trailing comment\n"
        "0.25   move 0.55 0.7\n"
        "0.5    up\n"
        "0.5    down 3 0.1 0.2\n"
        "0.75\tup 3 0.2 0.25\r\n"
        "1      up 3\n"
        "2      back\n"
        "2.5    key space\n"
        "   \t  \n";
    ScriptResult r = parseInputScript(text, "in.txt");
    ASSERT_TRUE(r.ok()) << r.error;
    // Eleven lines give eight events: the comment, the empty line and the line of blanks yield
    // none.
    ASSERT_EQ(r.events.size(), 8u);
    auto& e = r.events;
    EXPECT_EQ(e[0].verb, Verb::Down);
    EXPECT_EQ(e[0].pointer, 0);
    EXPECT_EQ(e[0].position, (eng::Vec2{0.5f, 0.8f}));
    EXPECT_EQ(e[0].line, 3);
    EXPECT_EQ(e[1].verb, Verb::Move);
    EXPECT_FALSE(e[2].hasPosition) << "up without a position: at its last one";
    EXPECT_EQ(e[3].pointer, 3);
    // This line ends in CRLF; a carriage return left on the last number would spoil the y.
    EXPECT_EQ(e[4].position, (eng::Vec2{0.2f, 0.25f}));
    // A lone number after up is the pointer id, not half of a position.
    EXPECT_EQ(e[5].pointer, 3);
    EXPECT_FALSE(e[5].hasPosition);
    EXPECT_EQ(e[6].verb, Verb::Back);
    EXPECT_EQ(e[7].verb, Verb::Key);
    // The script says "space" in lower case, so key names need not match the enum's case.
    EXPECT_EQ(e[7].key, Key::Space);
    EXPECT_EQ(e[7].line, 10);
}

// Compares whole messages, so changing the wording or the line number in the parser means changing
// this table too.
TEST(app_InputScript, MalformedLinesAreReportedWithTheirNumber) {
    struct Case {
        const char* text;
        const char* error;
    };
    // An overlong verb is quoted by its start and an ellipsis, which keeps the message short.
    const std::string longVerb = "1 " + std::string(500, 'z');
    // The dashes alone reach the limit, so the text before them pushes the line over. The excess
    // is all comment, which shows that length is judged on the raw line.
    const std::string longLine = "1 back # " + std::string(kMaxScriptLine, '-');
    const Case cases[] = {
        {"0 down 0.5 0.5\n1 up\n2 swipe 0.5 0.5\n", "input.txt:3: unknown verb 'swipe'"},
        {"2 tap", "input.txt:1: tap needs one button name"},
        {"2 tap btn_play btn_shop", "input.txt:1: tap needs one button name"},
        {longVerb.c_str(), "input.txt:1: unknown verb 'zzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzz...'"},
        {longLine.c_str(), "input.txt:1: a line longer than 4096 bytes"},
        {"soon down 0.5 0.5", "input.txt:1: bad time 'soon'"},
        {"-1 back", "input.txt:1: negative time -1"},
        {"nan back", "input.txt:1: bad time 'nan'"},
        {"2 back\n1 back", "input.txt:2: time 1 is before the previous line's"},
        {"1", "input.txt:1: missing verb after the time"},
        {"1 down", "input.txt:1: down needs [id] x y"},
        {"1 down 0.5", "input.txt:1: down needs [id] x y"},
        {"1 move 1 2 3 4", "input.txt:1: move needs [id] x y"},
        {"1 down x 0.5 0.5", "input.txt:1: bad pointer id 'x'"},
        {"1 down 10 0.5 0.5", "input.txt:1: pointer id 10 is outside 0..9"},
        {"1 down 0.5 abc", "input.txt:1: bad y 'abc'"},
        {"1 down 1.5 0.5", "input.txt:1: position outside 0..1"},
        {"1 back now", "input.txt:1: back takes no arguments"},
        {"1 key", "input.txt:1: key needs one key name"},
        {"1 key Hyper", "input.txt:1: unknown key 'Hyper'"},
    };
    for (const Case& c : cases) {
        ScriptResult r = parseInputScript(c.text, "input.txt");
        EXPECT_EQ(r.error, c.error) << c.text;
        // One bad line voids the whole script: the first case has two good lines before the bad
        // verb and still yields no events.
        EXPECT_TRUE(r.events.empty());
    }
    // Times may repeat but not go back, so several events can share a moment.
    EXPECT_TRUE(parseInputScript("1 back\n1 back\n", "x").ok()) << "equal times are fine";
    EXPECT_NE(loadInputScript("/nonexistent/input.txt").error.find("cannot read"), std::string::npos);
}

TEST(app_InputScript, FoldersAndEndlessFilesAreRefused) {
    rs::testing::TestDir dir;
    EXPECT_EQ(loadInputScript(dir.path().string()).error, dir.path().string() + ": a folder, not an input script");
    // This device has no end, so the limit has to act during the read; a loader that first read
    // everything would not return.
    EXPECT_EQ(loadInputScript("/dev/zero").error, "/dev/zero: larger than 16 MiB");
    const std::string big = (dir.path() / "big.txt").string();
    {
        // The inner scope closes the stream, so all bytes are on disk before the load below.
        std::ofstream out(big);
        const std::string line = "1 back\n";
        // The <= writes one line more than fits: at 16 MiB, 2396745 lines of 7 bytes fit and
        // 2396746 are written, 6 bytes over.
        for (size_t n = 0; n <= kMaxScriptBytes / line.size(); ++n) out << line;
    }
    EXPECT_EQ(loadInputScript(big).error, big + ": larger than 16 MiB");
}

// Plays a script against a simulated 60 Hz clock and notes the frame on which its events show up.
TEST(app_InputScript, EventsLandOnTheFirstFrameThatReachesTheirTime) {
    ScriptResult r = parseInputScript("0 down 0.5 0.5\n0.5 up\n0.5 key A\n", "s");
    ASSERT_TRUE(r.ok());
    ScriptPlayer player(r.events);
    eng::Input input;
    // Turns the script's 0.5 0.5 into pixel 270, 480, checked below.
    input.setScreenSize({540, 960});
    double t = 0;
    const double dt = 1.0 / 60.0;
    // The -1 stands for not seen, so an event that fails to arrive fails the checks after the
    // loop.
    int downFrame = -1, upFrame = -1;
    for (int frame = 1; frame <= 40; ++frame) {
        // Summed again from zero in float, so t carries the rounding error a running clock would
        // have by this frame.
        float ft = 0;
        for (int k = 0; k < frame; ++k) ft += float(dt);  // the world sums float deltas
        t = ft;
        // Injected ahead of beginFrame, so the events belong to the frame about to be examined.
        player.inject(t, input);
        input.beginFrame();
        for (const eng::PointerEvent& e : input.frameEvents()) {
            if (e.phase == eng::PointerPhase::Down) {
                downFrame = frame;
                EXPECT_EQ(e.screen, (eng::Vec2{270, 480}));
            }
            if (e.phase == eng::PointerPhase::Up) upFrame = frame;
        }
        if (input.getKeyDown(Key::A)) {
            EXPECT_EQ(frame, 30);
        }
    }
    EXPECT_EQ(downFrame, 1) << "time 0: the first frame";
    EXPECT_EQ(upFrame, 30) << "time 0.5 = 30 frames at 60 Hz, despite float sums landing a hair short";
    // Forty frames run past the last event at 0.5 seconds, so none may be left waiting.
    EXPECT_EQ(player.remaining(), 0u);
}

// Takes platform events through the recorder and formatter to text, then parses that text as a
// script.
TEST(app_InputScript, RecordingWritesLinesThatParseBack) {
    using K = eng::PlatformEvent::Kind;
    // Pixels are divided by this size: 270 of 540 and 480 of 960 both become 0.5.
    const eng::Vec2 screen{540, 960};
    std::vector<std::pair<double, eng::PlatformEvent>> seen = {
        {0.1, {K::PointerDown, 0, {270, 480}, Key::None}}, {0.2, {K::PointerMove, 0, {540, 960}, Key::None}},
        {0.3, {K::PointerUp, 0, {27, 96}, Key::None}},     {0.4, {K::KeyDown, 0, {}, Key::Back}},
        {0.4, {K::KeyUp, 0, {}, Key::Back}},               {0.5, {K::KeyDown, 0, {}, Key::F5}},
        {0.6, {K::Resize, 0, {100, 100}, Key::None}},
    };
    std::string text;
    // An event with no script form gives an empty result and adds no line, which is how seven
    // inputs become five.
    for (auto& [t, e] : seen)
        if (auto ev = ScriptRecorder::toScriptEvent(t, e, screen)) text += formatScriptEvent(*ev) + "\n";
    ScriptResult r = parseInputScript(text, "rec.txt");
    ASSERT_TRUE(r.ok()) << r.error << "\n" << text;
    ASSERT_EQ(r.events.size(), 5u) << "key releases and resizes are not recorded";
    EXPECT_EQ(r.events[0].position, (eng::Vec2{0.5f, 0.5f}));
    // The far corner maps to exactly 1, which the parser must still accept as inside 0..1.
    EXPECT_EQ(r.events[1].position, (eng::Vec2{1, 1}));
    // 27 / 540 is 0.05, which binary floats cannot hold exactly, hence the tolerance.
    EXPECT_NEAR(r.events[2].position.x, 0.05f, 1e-6f);
    // The back key is recorded as the back verb, not as a key line.
    EXPECT_EQ(r.events[3].verb, Verb::Back);
    EXPECT_EQ(r.events[4].key, Key::F5);
    EXPECT_DOUBLE_EQ(r.events[4].time, 0.5);
}

}  // namespace
}  // namespace runestorm
