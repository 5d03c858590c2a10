/*
 * Builds three canvases under one parent, for the advert, the banner strip and the vibration
 * marker, and afterwards only updates them and switches them on or off. build creates the objects,
 * keeps refs to those that change later and leaves all three canvases hidden, so it has to run
 * before the other methods have anything to act on. Those methods look their refs up on each call
 * and skip a step whose ref yields null.
 */
#include "sdk/pell/desktop/host_overlay.h"

#include <cmath>

#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "sdk/ads/orvane_manager.h"

namespace rs {
namespace {

constexpr eng::Color kBackdrop{0.05f, 0.07f, 0.12f, 1};
constexpr eng::Color kCard{0.93f, 0.72f, 0.25f, 1};
constexpr eng::Color kCardInk{0.16f, 0.10f, 0.04f, 1};
constexpr eng::Color kClose{0.85f, 0.86f, 0.9f, 1};
constexpr eng::Color kEarned{0.45f, 0.9f, 0.5f, 1};
constexpr eng::Color kBannerBack{0.14f, 0.2f, 0.32f, 1};

eng::SceneObject& node(eng::World& w, const char* name, eng::Transform* parent) { return w.create(name, parent); }

eng::ui::Image& panel(eng::SceneObject& o, eng::Color c) {
    eng::ui::Image& img = o.addComponent<eng::ui::Image>();
    img.setColor(c);
    return img;
}

// The text stretches over its parent, so a label has no position of its own: callers size and
// place the parent, which is why Words and Countdown are nodes without an image.
eng::ui::Text& label(eng::World& w, const char* name, eng::Transform* parent, const std::string& text, float size,
                     eng::Color c) {
    eng::SceneObject& o = node(w, name, parent);
    o.addComponent<eng::ui::RectTransform>().stretch();
    eng::ui::Text& t = o.addComponent<eng::ui::Text>();
    t.setText(text);
    t.setFontSize(size);
    t.setColor(c);
    return t;
}

eng::SceneObject& canvas(eng::World& w, const char* name, eng::Transform* parent, int order, bool blocks) {
    eng::SceneObject& o = node(w, name, parent);
    eng::ui::Canvas& c = o.addComponent<eng::ui::Canvas>();
    c.sortOrder = order;
    o.addComponent<eng::ui::CanvasGroup>().blocksRaycasts = blocks;
    return o;
}

}  // namespace

void HostOverlay::build(eng::World& w, eng::Transform* parent, std::function<void()> onClose) {
    // The advert takes the whole screen and every touch while it shows.
    eng::SceneObject& ad = canvas(w, "PellHostAdvert", parent, kAdvertSortOrder, true);
    eng::SceneObject& back = node(w, "Backdrop", &ad.transform());
    back.addComponent<eng::ui::RectTransform>().stretch();
    // raycastTarget is left as it comes here and on the close button, while the advert's other
    // images switch it off so that they take no touches themselves.
    panel(back, kBackdrop);

    eng::SceneObject& tag = node(w, "AdTag", &ad.transform());
    tag.addComponent<eng::ui::RectTransform>().place({0, 1}, {220, 80}, {40, -40});
    panel(tag, eng::Color(1, 1, 1, 0.15f)).raycastTarget = false;
    label(w, "AdTagText", &tag.transform(), "AD", 44, eng::Color::white());

    eng::SceneObject& cardObj = node(w, "Card", &ad.transform());
    cardObj.addComponent<eng::ui::RectTransform>().place({0.5f, 0.55f}, {820, 1000});
    panel(cardObj, kCard).raycastTarget = false;
    eng::SceneObject& art = node(w, "Picture", &cardObj.transform());
    art.addComponent<eng::ui::RectTransform>().place({0.5f, 0.8f}, {280, 280});
    eng::ui::Image& pic = art.addComponent<eng::ui::Image>();
    pic.preserveAspect = true;
    pic.raycastTarget = false;
    eng::SceneObject& words = node(w, "Words", &cardObj.transform());
    words.addComponent<eng::ui::RectTransform>().place({0.5f, 0.3f}, {760, 400});
    eng::ui::Text& t = label(w, "Title", &words.transform(), "", 64, kCardInk);

    eng::SceneObject& barBack = node(w, "Progress", &ad.transform());
    barBack.addComponent<eng::ui::RectTransform>().place({0.5f, 0.19f}, {820, 28});
    panel(barBack, eng::Color(1, 1, 1, 0.15f)).raycastTarget = false;
    eng::SceneObject& barFill = node(w, "ProgressFill", &barBack.transform());
    barFill.addComponent<eng::ui::RectTransform>().stretch();
    eng::ui::Image& fill = panel(barFill, kEarned);
    fill.raycastTarget = false;
    // A filled image shows only the part its fill amount gives: at 0.25 the left quarter of the
    // 820 wide bar is covered, 205 units.
    fill.type = eng::ui::Image::Type::Filled;
    fill.fillMethod = eng::ui::FillMethod::Horizontal;
    fill.fillOrigin = eng::ui::FillOrigin::Left;

    eng::SceneObject& count = node(w, "Countdown", &ad.transform());
    count.addComponent<eng::ui::RectTransform>().place({0.5f, 0.12f}, {900, 140});
    eng::ui::Text& c = label(w, "CountdownText", &count.transform(), "", 56, eng::Color::white());

    eng::SceneObject& close = node(w, "CloseButton", &ad.transform());
    // kCloseButton in the header gives input scripts this button's centre as fixed numbers, so
    // moving or resizing the button means updating that constant too.
    close.addComponent<eng::ui::RectTransform>().place({1, 1}, {140, 140}, {-40, -40});
    panel(close, eng::Color(1, 1, 1, 0.12f));
    eng::ui::Button& b = close.addComponent<eng::ui::Button>();
    // The callback is copied because the handler outlives this call, and tested because calling an
    // empty std::function throws.
    b.onClick.add([onClose] {
        if (onClose) onClose();
    });
    eng::ui::Text& x = label(w, "CloseText", &close.transform(), "X", 72, kClose);

    eng::SceneObject& strip = canvas(w, "PellHostBanner", parent, kBannerSortOrder, false);
    eng::SceneObject& bar = node(w, "Bar", &strip.transform());
    bar.addComponent<eng::ui::RectTransform>().place({0.5f, 0}, {1080, 1080 * OrvaneManager::kBannerHeightPerWidth});
    panel(bar, kBannerBack).raycastTarget = false;
    eng::ui::Text& bl = label(w, "BannerText", &bar.transform(), "AD  ·  Ironwood Shields, forged to last", 42,
                              eng::Color::white());

    // Sorted at 901 against the advert's 900, so the marker shows over a playing advert; it blocks
    // no raycasts, so touches pass it by.
    eng::SceneObject& vib = canvas(w, "PellHostVibration", parent, kAdvertSortOrder + 1, false);
    eng::SceneObject& vibBox = node(w, "VibrationBox", &vib.transform());
    vibBox.addComponent<eng::ui::RectTransform>().place({0.5f, 1}, {520, 90}, {0, -150});
    panel(vibBox, eng::Color(0.6f, 0.2f, 0.7f, 0.85f)).raycastTarget = false;
    eng::ui::Text& vl = label(w, "VibrationText", &vibBox.transform(), "", 40, eng::Color::white());

    advert = eng::Ref<eng::SceneObject>(&ad);
    banner = eng::Ref<eng::SceneObject>(&strip);
    vibration = eng::Ref<eng::SceneObject>(&vib);
    title = eng::Ref<eng::ui::Text>(&t);
    countdown = eng::Ref<eng::ui::Text>(&c);
    closeLabel = eng::Ref<eng::ui::Text>(&x);
    vibrationLabel = eng::Ref<eng::ui::Text>(&vl);
    bannerLabel = eng::Ref<eng::ui::Text>(&bl);
    card = eng::Ref<eng::SceneObject>(&cardObj);
    picture = eng::Ref<eng::ui::Image>(&pic);
    progress = eng::Ref<eng::ui::Image>(&fill);
    closeButton = eng::Ref<eng::SceneObject>(&close);
    // The three calls reach the canvases through the refs set above, so they must come after them.
    // showAdvert(false) also fills in the video texts, since kind defaults to "video".
    showAdvert(false);
    showBanner(false);
    showVibration(false);
}

void HostOverlay::showAdvert(bool on, const char* kind) {
    // kind must not be null, even when hiding, because a std::string is made from it. Every value
    // other than "video" gets the interstitial's look.
    const bool video = std::string(kind) == "video";
    if (eng::ui::Text* t = title.get())
        t->setText(video ? "<b>SKALD'S MEAD</b>\n\nHoney-gold, barrel-aged.\nWatch to the end for your reward."
                         : "<b>RAVENPOST</b>\n\nLetters across the nine realms,\ndelivered by morning.");
    if (eng::ui::Image* p = picture.get()) p->setSprite(video ? "chest" : "icon_gem");
    // progress refers to the coloured fill, so its parent is the whole bar; switching the parent
    // hides both. An interstitial has no bar.
    if (eng::SceneObject* bar = progress.get() ? &progress->sceneObject() : nullptr)
        if (eng::Transform* parent = bar->transform().parent()) parent->sceneObject().setActive(video);
    // Emptied before the canvas is switched on, so a new advert does not open with the last one's
    // bar. The countdown keeps its text until setCountdown is called.
    setProgress(0);
    if (eng::SceneObject* a = advert.get()) a->setActive(on);
}

void HostOverlay::setProgress(float fraction) {
    if (eng::ui::Image* p = progress.get()) p->setFillAmount(fraction);
}

void HostOverlay::setCountdown(const std::string& text, bool rewardEarned) {
    if (eng::ui::Text* c = countdown.get()) {
        c->setText(text);
        c->setColor(rewardEarned ? kEarned : eng::Color::white());
    }
}

void HostOverlay::showBanner(bool on) {
    if (eng::SceneObject* b = banner.get()) b->setActive(on);
}

void HostOverlay::showVibration(bool on, int milliseconds) {
    if (eng::ui::Text* l = vibrationLabel.get()) l->setText("~ vibrate " + std::to_string(milliseconds) + " ms ~");
    if (eng::SceneObject* v = vibration.get()) v->setActive(on);
}

void HostOverlay::animate(float seconds) {
    eng::SceneObject* c = card.get();
    if (!c) return;
    if (auto* rt = c->getComponent<eng::ui::RectTransform>()) {
        // The scale swings between 0.97 and 1.03, and one full swing takes 2π/3, about 2.1
        // seconds. At 0.52 seconds the sine is close to 1, so the 820 wide card is drawn about 845
        // wide. Only the time passed in matters; nothing builds up between calls.
        float s = 1.0f + 0.03f * std::sin(seconds * 3.0f);
        rt->setScale({s, s});
    }
}

}  // namespace rs
