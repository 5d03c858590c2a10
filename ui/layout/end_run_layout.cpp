// The end-of-run canvas: the victory splash, the loss screen (skull, revive
// button, countdown), the reward screen (the run's coins, the wheel gauge,
// the collect buttons), and, on a canvas of its own under the menus, the
// pause overlay of a run whose finger is lifted.
#include <string>

#include "engine/anim/animator.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "ui/btn_multiplier_label.h"
#include "ui/custom_button.h"
#include "ui/layout/layout_kit.h"
#include "ui/pause_screen.h"
#include "ui/pop_in.h"
#include "ui/revive_button_icon_manage.h"
#include "ui/string_extension.h"
#include "ui/ui_manager.h"
#include "ui/victory_splash_control.h"

namespace rs::layout {
namespace {

using namespace uib;
using eng::Vec2;

constexpr const char* kEndElementController = "ui_end_element";
constexpr const char* kRewardStageController = "ui_reward_stage";
// Half the swing: the hand travels from -260 to 260 around the centre of its track.
constexpr float kHandTravel = 260;
constexpr float kHandSeconds = 0.9f;
constexpr float kRaysTurnSeconds = 24;

// A button under a holder: the holder moves with its state or pops in, the
// button keeps its own scale for the press.
CustomButton& heldButton(const Kit& k, eng::SceneObject& holder, const std::string& name, const char* sprite,
                         Vec2 size) {
    return button(k.w, holder, name, sprite, kCentre, size);
}

// An element shown by "LevelStatus" 3 and hidden by 0, posed as `pose`.
eng::Animator& endElement(const Kit& k, eng::SceneObject& o, const char* pose) {
    eng::Animator& a = k.statusAnimator(o, kEndElementController);
    k.pose(o, a, pose);
    return a;
}

// Builds the splash hidden and hands it to the control, which sits on the canvas and so is not
// switched off with it.
void buildSplash(const Kit& k, eng::SceneObject& canvas, VictorySplashControl& control) {
    eng::World& w = k.w;
    eng::SceneObject& splash = rect(w, canvas, "VictorySplash", kCentre, {1080, 700}, {0, 260});
    eng::ui::Image& rays = image(w, splash, "Rays", "ui_rays", kCentre, {900, 900});
    rays.raycastTarget = false;
    // Each loop adds another -360 degrees at an even speed, so the rays turn 15 degrees a second
    // with no jump or pause between loops. Unscaled time keeps them turning while the game is
    // stopped.
    eng::tween::rotateZ(rays.sceneObject().transform(), -360, kRaysTurnSeconds)
        .ease(eng::Ease::Linear)
        .loops(-1, eng::LoopType::Incremental)
        .unscaled()
        .target(rays.sceneObject().id());
    eng::SceneObject& words = rect(w, splash, "Words", kCentre, {1000, 260});
    // Only the words pop in; the rays are their sibling and keep their own size.
    words.addComponent<PopIn>().from = 0.4f;
    label(w, words, "Title", "VICTORY!", kCentre, {1000, 200}, {0, 20}, style(150, kGoldText));
    label(w, words, "Subtitle", "Level cleared", kCentre, {800, 80}, {0, -110}, style(56, kCream));
    splash.setActive(false);
    control.splash = &splash;
}

// Builds the skull, the revive button and the countdown as three separate holders. UIManager
// receives the animator of each, so it can show them one by one, and all three start switched off.
void buildLoss(const Kit& k, eng::SceneObject& canvas) {
    eng::World& w = k.w;
    UIManager& ui = k.ui;
    eng::SceneObject& skull = rect(w, canvas, "loseSkull", kCentre, {900, 420}, {0, 360});
    ui.loseSkull = &endElement(k, skull, "endElement.drop");
    image(w, skull, "Skull", "icon_skull", kCentre, {300, 300}, {0, 70});
    label(w, skull, "Title", "YOU FELL", kCentre, {900, 130}, {0, -150}, style(100, uib::hex("#FF8A7A")));
    skull.setActive(false);

    // The click handlers outlive this call, so they copy this reference rather than capture the
    // local ui or k. If the manager is gone, a click does nothing.
    eng::Ref<UIManager> manager(&ui);
    eng::SceneObject& revive = rect(w, canvas, "reviveBtn", kCentre, {560, 180}, {0, -40});
    // This is the holder's animator, not the button. The button inside is reached only through its
    // click handler and the icon component below.
    ui.reviveBtn = &endElement(k, revive, "endElement.pop");
    CustomButton& reviveButton = heldButton(k, revive, "btn_revive", "ui_green", {560, 180});
    eng::SceneObject& adIcon = image(w, reviveButton.sceneObject(), "Video", "icon_video", kLeft, {100, 100}, {36, 4}).sceneObject();
    label(w, reviveButton.sceneObject(), "Caption", "REVIVE", kCentre, {400, 120}, {40, 8}, style(76, kCream));
    auto& icon = reviveButton.sceneObject().addComponent<ReviveButtonIconManage>();
    icon.adIcon = &adIcon;
    ui.reviveIcon = &icon;
    reviveButton.onClick.add([manager] {
        if (UIManager* m = manager.get()) m->OnReviveClicked();
    });
    revive.setActive(false);

    eng::SceneObject& skip = rect(w, canvas, "skipReviveSlider", kCentre, {560, 420}, {0, -370});
    ui.skipReviveSlider = &endElement(k, skip, "endElement.rise");
    image(w, skip, "Track", "ui_ring_back", kCentre, {240, 240}, {0, 70});
    eng::ui::Image& ring = image(w, skip, "Ring", "ui_ring", kCentre, {240, 240}, {0, 70});
    // A radial fill lets a single fill amount draw any part of the circle. Ring and Track share
    // size and position, so the emptied part shows the track behind it.
    ring.type = eng::ui::Image::Type::Filled;
    ring.fillMethod = eng::ui::FillMethod::Radial360;
    ring.raycastTarget = false;
    ui.timerReviveImage = &ring;
    ui.textTimerRevive = &label(w, skip, "Seconds", "4", kCentre, {200, 150}, {0, 70}, style(110, kCream));
    CustomButton& skipButton = button(w, skip, "btn_skipRevive", "ui_tip_small", kCentre, {300, 90}, {0, -130});
    label(w, skipButton.sceneObject(), "Caption", "NO, THANKS", kCentre, {300, 70}, {0, 4}, style(40, kMuted));
    skipButton.onClick.add([manager] {
        if (UIManager* m = manager.get()) m->SkipRevive();
    });
    skip.setActive(false);
}

// Builds the whole reward screen under one root: the stage panel with the wheel gauge inside it,
// then the video, wheel and leave buttons beside the stage. The parts are switched off one by one,
// so showing the root alone reveals none of them.
void buildReward(const Kit& k, eng::SceneObject& canvas) {
    eng::World& w = k.w;
    UIManager& ui = k.ui;
    eng::Ref<UIManager> manager(&ui);
    eng::SceneObject& screen = fill(w, canvas, "rewardScreen");
    ui.rewardScreen = &screen;

    // The panel: what the run brought.
    eng::SceneObject& stage = rect(w, screen, "rewardStageAnimation", kCentre, {900, 820}, {0, 150});
    eng::Animator& stageAnim = k.statusAnimator(stage, kRewardStageController);
    ui.rewardStageAnimation = &stageAnim;
    k.pose(stage, stageAnim, "rewardStage");
    panel(w, stage, "Frame", "panel_frame", kCentre, {900, 760}, {0, -30});
    panel(w, stage, "Ribbon", "ui_ribbon", kTop, {760, 180}, {0, 30});
    ui.text_rewardTitle = &label(w, stage, "Title", "VICTORY!", kTop, {600, 120}, {0, -5}, style(82, kCream));
    label(w, stage, "Gathered", "Coins gathered", kTop, {700, 70}, {0, -175}, style(46, kMuted));
    image(w, stage, "Coin", "icon_coin", kCentre, {150, 150}, {-180, 75});
    ui.text_rewardCoinStage = &label(w, stage, "Coins", "0", kCentre, {420, 160}, {90, 75},
                                     style(120, kGoldText, eng::ui::Text::Align::Left));

    // The wheel gauge: a quarter per run; full, the wheel is there to spin.
    eng::SceneObject& gauge = rect(w, stage, "wheelGauge", kCentre, {760, 200}, {0, -150});
    eng::Animator& gaugeAnim = endElement(k, gauge, "endElement.pop");
    // Both fields name the same animator, so a state set through one is also seen through the
    // other. Giving the gauge a second animator would mean checking every use of both.
    ui.wheelGauge = &gaugeAnim;
    ui.WheelSliderAnimator = &gaugeAnim;
    label(w, gauge, "Caption", "Wheel of fortune", kTop, {600, 60}, {60, 0}, style(40, kCream));
    const FillBar bar = fillBar(w, gauge, "Slider", kCentre, {560, 56}, {60, -20}, 12);
    auto& slider = bar.object.addComponent<eng::ui::Slider>();
    // The slider only displays progress, so the player cannot drag it. The starting 0 is set
    // without notifying listeners.
    slider.interactable = false;
    slider.fill = &bar.fill;
    slider.setValueWithoutNotify(0);
    ui.wheelOfFortuneSliderReward = &slider;
    image(w, gauge, "Wheel", "icon_wheel", kLeft, {150, 150}, {-10, -10});
    eng::SceneObject& orange = rect(w, gauge, "Full", kLeft, {190, 190}, {-30, -10});
    image(w, orange, "Glow", "ui_glow", kCentre, {190, 190});
    // The full mark has its own object, so it can be switched on without touching the slider or
    // the wheel icon.
    orange.setActive(false);
    ui.wheelOfFortuneSliderIconOrange = &orange;
    gauge.setActive(false);

    // The video collect: four times the coins.
    eng::SceneObject& video = rect(w, screen, "collectRewardBtnAD", kCentre, {640, 190}, {0, -390});
    ui.collectRewardBtnAD = &endElement(k, video, "endElement.pop");
    CustomButton& videoButton = heldButton(k, video, "btn_collectAD", "ui_green", {640, 190});
    eng::SceneObject& vb = videoButton.sceneObject();
    image(w, vb, "Video", "icon_video", kLeft, {110, 110}, {30, 6});
    label(w, vb, "Caption", "COLLECT", kCentre, {400, 70}, {60, 40}, style(54, kCream));
    ui.text_collectRewardAD = &label(w, vb, "Amount", "0", kCentre, {420, 80}, {60, -32}, style(60, kGoldText));
    eng::SceneObject& badge = rect(w, vb, "Multiplier", kTopRight, {150, 100}, {30, 40});
    image(w, badge, "Back", "ui_badge_plain", kCentre, {140, 100});
    // The shadow is a second label set 2 to the right and 3 down, which is why the style's own
    // shadow is turned off. Both labels must carry the same text, or the shadow would show another
    // number behind the front one.
    auto& multiplier = badge.addComponent<BtnMultiplierLabel>();
    LabelStyle flat = style(54, kInk);
    flat.shadow = false;
    multiplier.m_multiplierShadowLabel = &label(w, badge, "Shadow", "x4", kCentre, {130, 90}, {2, -3}, flat);
    // The same style is reused for the front label, changed from ink to cream after the shadow
    // label has been made.
    flat.color = kCream;
    multiplier.m_multiplierLabel = &label(w, badge, "Label", "x4", kCentre, {130, 90}, {0, 0}, flat);
    videoButton.onClick.add([manager] {
        if (UIManager* m = manager.get()) m->OnCollectRewardADClicked();
    });
    video.setActive(false);

    // With a full gauge the wheel takes the video button's place.
    eng::SceneObject& wheel = rect(w, screen, "wheelofFortuneBtn", kCentre, {640, 190}, {0, -390});
    ui.wheelofFortuneBtn = &endElement(k, wheel, "endElement.pop");
    CustomButton& wheelButton = heldButton(k, wheel, "btn_wheelOfFortune", "ui_play", {640, 190});
    // The caption is in ink, so its shadow is a faint white instead of the style's usual one.
    label(w, wheelButton.sceneObject(), "Caption", "SPIN THE WHEEL", kCentre, {560, 110}, {50, 6}, style(60, kInk))
        .shadowColor = {1, 1, 1, 0.35f};
    wheelButton.onClick.add([manager] {
        if (UIManager* m = manager.get()) m->ClickedWheelOfFortune();
    });
    wheel.setActive(false);
    // A sibling of the wheel button's holder, so it has to be shown and hidden separately. The
    // button spans -320 to 320 and this wheel -400 to -200, so it covers the button's left end;
    // the caption is moved 50 to the right to make room.
    eng::SceneObject& idle = rect(w, screen, "WheelOfFortuneAnimationIdle", kCentre, {200, 200}, {-300, -390});
    eng::ui::Image& idleWheel = image(w, idle, "Wheel", "icon_wheel", kCentre, {200, 200});
    // Without this, taps on the 120 units where the wheel overlaps the button would land on the
    // picture.
    idleWheel.raycastTarget = false;
    // One turn takes 6 seconds, or 60 degrees a second, at an even speed.
    eng::tween::rotateZ(idleWheel.sceneObject().transform(), -360, 6)
        .ease(eng::Ease::Linear)
        .loops(-1, eng::LoopType::Incremental)
        .unscaled()
        .target(idleWheel.sceneObject().id());
    idle.setActive(false);
    ui.WheelOfFortuneAnimationIdle = &idle;

    // Leave with the coins, or go on to the next run.
    auto leave = [&](const char* name, const char* sprite, Vec2 at, eng::Ref<eng::ui::Text>& caption,
                     const char* captionText) -> CustomButton& {
        // The holder takes the button's name plus "Holder", such as "btn_nextLevelHolder". The
        // caption reference is an output: it is set here to the new label, so UIManager can change
        // the text later.
        eng::SceneObject& holder = rect(w, screen, std::string(name) + "Holder", kCentre, {420, 160}, at);
        holder.addComponent<PopIn>();
        CustomButton& b = heldButton(k, holder, name, sprite, {420, 160});
        caption = &label(w, b.sceneObject(), "Caption", captionText, kCentre, {390, 120}, {0, 6}, style(60, kCream));
        holder.setActive(false);
        return b;
    };
    // The buttons are 420 wide and centred at -225 and 225, which leaves a gap of 30 between them.
    // A wider button needs both positions moved.
    CustomButton& gotoMain = leave("btn_gotoMain", "ui_blue", {-225, -640}, ui.text_collectReward, "0");
    CustomButton& next = leave("btn_nextLevel", "ui_green", {225, -640}, ui.text_nextLevel, "NEXT");
    // UIManager gets the holders, not the buttons, because the holders are what was switched off.
    // Activating the button inside would leave it hidden under an inactive parent.
    ui.btn_gotoMain = &gotoMain.sceneObject().transform().parent()->sceneObject();
    ui.btn_nextLevel = &next.sceneObject().transform().parent()->sceneObject();
    gotoMain.onClick.add([manager] {
        if (UIManager* m = manager.get()) m->OnCollectRewardClicked();
    });
    next.onClick.add([manager] {
        if (UIManager* m = manager.get()) m->GoToNextLevel();
    });
    // The stage is switched off as well as the screen, so the panel needs its own activation after
    // the screen's.
    stage.setActive(false);
    screen.setActive(false);
}

}  // namespace

// The canvas itself stays active and only its parts start hidden. The splash control is returned
// through splashOut because the return value is the canvas.
eng::SceneObject& buildEndOfRun(const Kit& k, VictorySplashControl*& splashOut) {
    eng::SceneObject& canvas = uib::canvas(k.w, nullptr, "EndOfRunCanvas", kEndOfRunCanvasOrder);
    auto& splash = canvas.addComponent<VictorySplashControl>();
    buildSplash(k, canvas, splash);
    buildLoss(k, canvas);
    buildReward(k, canvas);
    splashOut = &splash;
    return canvas;
}

// PauseScreen sits on the canvas, which is left active so that the component can run while the
// backdrop, text and hand are hidden. It receives references to these three parts and controls
// them from there.
PauseScreen& buildPauseOverlay(const Kit& k) {
    eng::World& w = k.w;
    eng::SceneObject& canvas = uib::canvas(w, nullptr, "PauseCanvas", kPauseCanvasOrder);
    auto& pause = canvas.addComponent<PauseScreen>();
    eng::ui::Image& bg = backdrop(w, canvas, "bg", uib::hex("#000000"));
    // Starts fully clear as well as inactive, so a fade in begins from nothing instead of flashing
    // black.
    bg.setAlpha(0);
    bg.sceneObject().setActive(false);
    pause.bg = &bg;
    pause.text_dragPlay = &label(w, canvas, "text_dragPlay", "DRAG TO PLAY", kCentre, {900, 120}, {0, -330},
                                 style(80, kCream));
    pause.text_dragPlay->sceneObject().setActive(false);
    eng::SceneObject& hand = rect(w, canvas, "handBarMotion", kCentre, {700, 200}, {0, -500});
    auto& handGroup = group(hand);
    // The hand is only a hint, so the group lets touches through to whatever lies below, where the
    // drag has to arrive.
    handGroup.blocksRaycasts = false;
    handGroup.setAlpha(0);
    // The track is 2 * 260 + 80 = 600 wide, which leaves 40 beyond the hand's centre at either
    // end.
    panel(w, hand, "Track", "ui_drag_track", kCentre, {kHandTravel * 2 + 80, 40}).raycastTarget = false;
    // Placed at the left end because the tween starts from the current position. Starting at the
    // centre would give only the right half of the swing.
    eng::SceneObject& finger = rect(w, hand, "Hand", kCentre, {150, 150}, {-kHandTravel, -50});
    image(w, finger, "Icon", "icon_hand", kCentre, {150, 150}).raycastTarget = false;
    // Yoyo runs the move back and forth, 0.9 seconds each way, and the sine easing slows the hand
    // at both ends. Unscaled time keeps it moving while the game is paused.
    eng::tween::localMoveX(finger.transform(), kHandTravel, kHandSeconds)
        .ease(eng::Ease::InOutSine)
        .loops(-1, eng::LoopType::Yoyo)
        .unscaled()
        .target(finger.id());
    hand.setActive(false);
    // PauseScreen gets the canvas group, so one alpha fades track and hand together. The object is
    // also inactive, so raising the alpha alone does not show it.
    pause.handBarMotion = &handGroup;
    canvas.setActive(true);
    return pause;
}

}  // namespace rs::layout
