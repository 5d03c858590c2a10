// Platforms: the headless screen (no SDL subsystem, byte-identical frames),
// SDL event translation (mouse, fingers, keys), and the window backend under
// SDL's dummy video driver.
#include <gtest/gtest.h>

#include "engine/platform/headless_platform.h"
#include "engine/platform/sdl_event_translator.h"
#include "engine/platform/sdl_window_platform.h"
#include "engine/render/renderer.h"
#include "tests/engine/render_test_support.h"

namespace eng {
namespace {

using Kind = PlatformEvent::Kind;

// Two quads go into one list, a translucent one at fractional coordinates and then an additive
// one. The second reuses the same item, so it stays in screen space and only its rectangle, blend
// and colour change. The headless test draws this twice and compares pixels, so it must not depend
// on time or on earlier calls.
void drawSomething(Renderer& r) {
    RenderList list;
    DrawItem d;
    d.space = DrawSpace::Screen;
    d.setRect({3.5f, 2.25f, 20, 11});
    d.color = {0.2f, 0.7f, 0.3f, 0.6f};
    list.add(d);
    d.setRect({10, 5, 15, 15});
    d.blend = BlendMode::Additive;
    d.color = {0.9f, 0.1f, 0.4f, 0.8f};
    list.add(d);
    r.drawList(list, CameraView{}, Color{0.1f, 0.1f, 0.2f, 1});
}

TEST(platform_Headless, VirtualScreenWithoutAnySdlSubsystem) {
    // The mask is taken before the platform exists and compared after drawing. Other tests in the
    // same process may have started SDL subsystems already, so the check is "unchanged" and not
    // "zero".
    Uint32 before = SDL_WasInit(SDL_INIT_EVERYTHING);
    HeadlessPlatform p(320, 200);
    ASSERT_TRUE(p.ok());
    EXPECT_EQ(p.screenSize(), (Vec2{320, 200}));
    EXPECT_FALSE(p.paced());
    std::vector<PlatformEvent> events;
    p.pollEvents(events);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].kind, Kind::Resize) << "the first poll tells Input the size";
    // Cleared so that the next check sees only what the second poll adds: with no size change
    // there is no second Resize.
    events.clear();
    p.pollEvents(events);
    EXPECT_TRUE(events.empty());

    Renderer r(p.sdlRenderer());
    EXPECT_TRUE(r.snapToPixels()) << "software renderer";
    drawSomething(r);
    Image first, second;
    ASSERT_TRUE(r.readPixels(first));
    // Translucent and additive quads would build up if the first frame's pixels survived, so equal
    // images also show that nothing carries over between frames.
    drawSomething(r);
    ASSERT_TRUE(r.readPixels(second));
    EXPECT_EQ(first, second);
    EXPECT_EQ(first.width, 320);
    EXPECT_EQ(SDL_WasInit(SDL_INIT_EVERYTHING), before) << "no video, audio or events subsystem";

    p.setScreenSize(200, 320);
    // A resize is reported once more through polling, and its new size travels in the event's
    // position field.
    p.pollEvents(events);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].position, (Vec2{200, 320}));
    // The renderer is given the platform's SDL renderer again after the resize, and its output
    // size is checked only after that.
    r.setTarget(p.sdlRenderer());
    EXPECT_EQ(r.outputSize(), (Vec2{200, 320}));
}

// SDL_Event is a union, so only the member that matches the type is filled. For motion events the
// button argument is ignored.
SDL_Event mouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
        e.motion.x = x;
        e.motion.y = y;
        e.motion.which = which;
    } else {
        e.button.x = x;
        e.button.y = y;
        e.button.button = button;
        e.button.which = which;
    }
    return e;
}

// SDL reports finger positions as fractions of the window from 0 to 1, unlike mouse positions, so
// the translator needs the window size to turn them into pixels.
SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

// Only the scancode names the key here, so the engine keys expected below are derived from
// scancodes.
SDL_Event key(Uint32 type, SDL_Scancode sc, Uint8 repeat = 0) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.scancode = sc;
    e.key.repeat = repeat;
    return e;
}

TEST(platform_SdlEvents, MouseIsPointerZeroAndOnlyTheLeftButtonCounts) {
    SdlEventTranslator t;
    std::vector<PlatformEvent> out;
    const Vec2 win{540, 960};
    // The translator remembers whether the left button is down. The same kind of motion event
    // yields a PointerMove further on, once a press has been seen.
    t.translate(mouse(SDL_MOUSEMOTION, 5, 5), win, out);                       // not pressed: nothing
    t.translate(mouse(SDL_MOUSEBUTTONDOWN, 10, 20, SDL_BUTTON_RIGHT), win, out);  // other buttons: nothing
    t.translate(mouse(SDL_MOUSEBUTTONDOWN, 10, 20), win, out);
    t.translate(mouse(SDL_MOUSEMOTION, 15, 25), win, out);
    // SDL also synthesises mouse events from touches and marks them with this id. Passing them on
    // would report one touch twice, as a finger and as a mouse.
    t.translate(mouse(SDL_MOUSEMOTION, 15, 25, 0, SDL_TOUCH_MOUSEID), win, out);  // made from a touch: nothing
    t.translate(mouse(SDL_MOUSEBUTTONUP, 16, 26), win, out);
    std::vector<PlatformEvent> want{{Kind::PointerDown, 0, {10, 20}, Key::None},
                                    {Kind::PointerMove, 0, {15, 25}, Key::None},
                                    {Kind::PointerUp, 0, {16, 26}, Key::None}};
    EXPECT_EQ(out, want);
}

TEST(platform_SdlEvents, FingersTakeTheLowestFreePointerId) {
    SdlEventTranslator t;
    std::vector<PlatformEvent> out;
    const Vec2 win{500, 1000};
    t.translate(finger(SDL_FINGERDOWN, 77, 0.5f, 0.5f), win, out);
    t.translate(finger(SDL_FINGERDOWN, 12, 0.1f, 0.2f), win, out);
    // Lifting finger 77 still reports id 0, at (0.5 * 500, 0.6 * 1000) = (250, 600), and only then
    // frees that id. Finger 12 keeps id 1 throughout, so a held finger is never renumbered.
    t.translate(finger(SDL_FINGERUP, 77, 0.5f, 0.6f), win, out);
    t.translate(finger(SDL_FINGERDOWN, 5, 0.9f, 0.9f), win, out);  // reuses id 0
    t.translate(finger(SDL_FINGERMOTION, 12, 0.2f, 0.2f), win, out);
    t.translate(finger(SDL_FINGERMOTION, 999, 0.2f, 0.2f), win, out);  // unknown finger: nothing
    std::vector<PlatformEvent> want{{Kind::PointerDown, 0, {250, 500}, Key::None},
                                    {Kind::PointerDown, 1, {50, 200}, Key::None},
                                    {Kind::PointerUp, 0, {250, 600}, Key::None},
                                    {Kind::PointerDown, 0, {450, 900}, Key::None},
                                    {Kind::PointerMove, 1, {100, 200}, Key::None}};
    EXPECT_EQ(out, want);
}

TEST(platform_SdlEvents, KeysMapToEngineKeysAndBackCoversEscapeAndAndroidBack) {
    SdlEventTranslator t;
    std::vector<PlatformEvent> out;
    t.translate(key(SDL_KEYDOWN, SDL_SCANCODE_ESCAPE), {}, out);
    t.translate(key(SDL_KEYDOWN, SDL_SCANCODE_AC_BACK), {}, out);
    t.translate(key(SDL_KEYDOWN, SDL_SCANCODE_Q), {}, out);
    t.translate(key(SDL_KEYDOWN, SDL_SCANCODE_Q, 1), {}, out);  // auto-repeat: nothing
    t.translate(key(SDL_KEYUP, SDL_SCANCODE_Q), {}, out);
    t.translate(key(SDL_KEYDOWN, SDL_SCANCODE_0), {}, out);
    t.translate(key(SDL_KEYDOWN, SDL_SCANCODE_LALT), {}, out);
    t.translate(key(SDL_KEYDOWN, SDL_SCANCODE_KP_PLUS), {}, out);  // unmapped: nothing
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    t.translate(quit, {}, out);
    // Nine events go in and seven come out, since the repeat and the unmapped key vanish. Q
    // appears twice for its press and release, and Quit carries Key::None.
    std::vector<Kind> kinds;
    std::vector<Key> keys;
    for (auto& e : out) {
        kinds.push_back(e.kind);
        keys.push_back(e.key);
    }
    EXPECT_EQ(keys, (std::vector<Key>{Key::Back, Key::Back, Key::Q, Key::Q, Key::Num0, Key::LeftAlt, Key::None}));
    EXPECT_EQ(kinds, (std::vector<Kind>{Kind::KeyDown, Kind::KeyDown, Kind::KeyDown, Kind::KeyUp, Kind::KeyDown,
                                        Kind::KeyDown, Kind::Quit}));
}

TEST(platform_Events, ApplyFeedsInput) {
    Input in;
    applyPlatformEvent(in, {Kind::Resize, 0, {768, 1024}, Key::None});
    applyPlatformEvent(in, {Kind::PointerDown, 2, {5, 6}, Key::None});
    applyPlatformEvent(in, {Kind::KeyDown, 0, {}, Key::Back});
    EXPECT_EQ(in.screenSize(), (Vec2{768, 1024}));
    // The screen size is readable straight after the event, while the pointer and the back press
    // are checked after beginFrame has started a frame.
    in.beginFrame();
    ASSERT_NE(in.pointer(2), nullptr);
    EXPECT_EQ(in.pointer(2)->screen, (Vec2{5, 6}));
    EXPECT_TRUE(in.backPressed());
}

TEST(platform_Window, OpensUnderTheDummyDriverAndDeliversEvents) {
    SdlWindowPlatform w;
    // A machine where the window can't be opened skips the test instead of failing it.
    if (!w.ok()) GTEST_SKIP() << w.error();
    EXPECT_EQ(w.screenSize(), (Vec2{540, 960})) << "portrait by default";
    EXPECT_TRUE(w.paced());
    std::vector<PlatformEvent> out;
    w.pollEvents(out);
    ASSERT_FALSE(out.empty());
    EXPECT_EQ(out[0].kind, Kind::Resize);

    SDL_Event down = mouse(SDL_MOUSEBUTTONDOWN, 100, 200);
    // The helper does not set a window id, so the click is addressed to this window here.
    down.button.windowID = SDL_GetWindowID(w.window());
    SDL_PushEvent(&down);
    SDL_Event f11 = key(SDL_KEYDOWN, SDL_SCANCODE_F11);
    SDL_PushEvent(&f11);
    SDL_Event esc = key(SDL_KEYDOWN, SDL_SCANCODE_ESCAPE);
    SDL_PushEvent(&esc);
    out.clear();
    w.pollEvents(out);
    std::vector<Kind> kinds;
    // Resize events are left out, so size reports from the window itself can't upset the expected
    // list. Three events were pushed and two must arrive, in the order pushed.
    for (auto& e : out)
        if (e.kind != Kind::Resize) kinds.push_back(e.kind);
    EXPECT_EQ(kinds, (std::vector<Kind>{Kind::PointerDown, Kind::KeyDown})) << "F11 is the platform's own";

    Renderer r(w.sdlRenderer());
    drawSomething(r);
    Image img;
    EXPECT_TRUE(r.readPixels(img));
    EXPECT_EQ(img.width, int(w.screenSize().x));
    // Pixels are read before presenting, because SDL does not promise what the back buffer holds
    // afterwards.
    w.present();
}

}  // namespace
}  // namespace eng
