/*
 * Runs the play panel through three states. While playing, handlers on the player's and map's
 * signals keep the labels, the hint and the stage widget up to date. A death freezes game time and
 * leads either to the revive offer, whose countdown is a routine, or straight to the coin summary;
 * from there the quit button or the back key hands over to the scene manager. Because time is
 * frozen, the waits, fades and countdown here run on real time. The quit button has one handler,
 * attached and detached as the states change, and what it does depends on the state.
 */
#include "stageworld/ui/game_panel.h"

#include <cmath>

#include "engine/anim/animator.h"
#include "engine/routine/task.h"
#include "engine/scene/clone_map.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "engine/tween/tween_manager.h"
#include "engine/tween/value_tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "stageworld/map/biome.h"
#include "stageworld/map/map_manager.h"
#include "stageworld/player/player.h"
#include "stageworld/shell/application_manager.h"
#include "stageworld/shell/main_scene_manager.h"
#include "stageworld/ui/framework/animated_counter.h"
#include "stageworld/ui/menu_panels.h"
#include "stageworld/ui/progress_gauge.h"

namespace sw {

namespace {
ApplicationManager* app() { return ApplicationManager::instance(); }
void trigger(eng::Animator* a, const char* t) {
    if (a) a->setTrigger(t);
}
}  // namespace

void GamePanel::remapReferences(const eng::CloneMap& map) {
    map.remap(m_scoreText);
    map.remap(m_coinsText);
    map.remap(m_endCoinsText);
    map.remap(m_tuto);
    map.remap(m_bossAlert);
    map.remap(m_doubleCoinsVideoButton);
    map.remap(m_quitButton);
    map.remap(m_earnedCoinsText);
    map.remap(m_weaponsLevel);
    map.remap(m_endgamePopup);
    map.remap(m_ToHideForEndGame);
    map.remap(m_endGameBossBarUi);
    map.remap(m_reviveVideoButton);
    map.remap(m_reviveWithGemButton);
    map.remap(m_reviveArrowFill);
    map.remap(m_reviveRemainingTime);
    map.remap(m_engameMessageText);
    map.remap(m_endScoreText);
    map.remap(m_endGamePanelAnimator);
    map.remap(m_CountdownAnimator);
    map.remap(m_stageWidget);
    map.remap(m_stageWidgetLevelText);
    map.remap(m_stageWidgetBiomeText);
}

MainSceneManager* GamePanel::scene() const { return MainSceneManager::current.get(); }
Player* GamePanel::player() const {
    MainSceneManager* s = scene();
    return s ? s->player() : nullptr;
}

bool GamePanel::endPopupShown() const {
    const eng::SceneObject* p = m_endgamePopup.get();
    return p && p->activeSelf();
}

void GamePanel::onCreate() {
    // The handlers capture a Ref and test it before use, rather than relying on a bare this.
    eng::Ref<GamePanel> self(this);
    // The signal is shared by all players, so the worlds are compared to ignore a death in another
    // one.
    m_diedId = Player::onDied().add([self](Player& p) {
        if (self && &p.world() == &self->world()) self->OnPlayerDied(p);
    });
    m_scoreId = Player::onScoreChange().add([self](int s) {
        if (self) self->SetScore(s);
    });
    m_coinsId = Player::onCoinsChange().add([self](int c) {
        if (self) self->SetCoins(c);
    });
    // A closed panel must not start the hint or the widget, hence the isOpen test here and in the
    // biome handler.
    m_movingId = Player::onMovingStateChange().add([self](bool moving) {
        if (self && self->isOpen()) self->ShowTuto(moving);
    });
    m_biomeId = MapManager::onBiomeChanged().add([self](const Biome&) {
        if (self && self->isOpen()) self->ShowLevelWidget(2);
    });
    if (eng::ui::Button* b = m_reviveWithGemButton.get()) m_gemId = b->onClick.add([self] {
            if (self) self->ReviveWithGem();
        });
}

// The signals do not belong to this panel and go on after it, so the handlers are taken off by
// their ids.
void GamePanel::onDestroy() {
    Player::onDied().remove(m_diedId);
    Player::onScoreChange().remove(m_scoreId);
    Player::onCoinsChange().remove(m_coinsId);
    Player::onMovingStateChange().remove(m_movingId);
    MapManager::onBiomeChanged().remove(m_biomeId);
}

// Opening the panel starts from a clean display: zero coins and score, no end popup, state
// Playing. It also brings the stage widget up for a moment.
void GamePanel::onEnable() {
    SetCoins(0);
    SetScore(0);
    if (eng::SceneObject* p = m_endgamePopup.get()) p->setActive(false);
    m_endGameSequenceIndex = 0;
    m_state = State::Playing;
    ShowWeaponLevel(true);
    ShowLevelWidget(2);
    if (const ApplicationManager* a = app())
        m_maxPlayerhealth = a->config().game.playerSettings.hpPerUpgrade * float(a->datas().GetSelectedCharacterDatas().lifeLevel);
}

void GamePanel::onDisable() {
    ShowWeaponLevel(false);
    detachQuit();
}

void GamePanel::SetCoins(int c) {
    // Kept as a number too, since DoubleCoins counts up from it.
    m_coins = c;
    for (eng::ui::Text* t : {m_coinsText.get(), m_endCoinsText.get()})
        if (t) t->setText(std::to_string(c));
}

void GamePanel::SetScore(int s) {
    if (eng::ui::Text* t = m_scoreText.get()) t->setText(std::to_string(s));
}

// Fades the widget to the given alpha after the delay. Tweens are filed under the group's id, so
// killing that id first keeps an older fade from pulling the alpha another way.
void GamePanel::fadeStageWidget(float to, float delay) {
    eng::ui::CanvasGroup* g = m_stageWidget.get();
    if (!g) return;
    world().tweens().killTweensOf(g->id());
    eng::tween::floatTo(world().tweens(), g->id(), [g] { return g->alpha(); }, [g](float a) { g->setAlpha(a); }, to, 1)
        .delay(delay)
        .unscaled();
}

// autoHide is how long the widget stays up once it has faded in; 0 leaves it up. With 2, it takes
// 1 second to fade in, holds for 2 and takes 1 to fade out, 4 in all.
void GamePanel::ShowLevelWidget(float autoHide) {
    const ApplicationManager* a = app();
    if (a) {
        if (eng::ui::Text* t = m_stageWidgetLevelText.get())
            t->setText("- Stage " + std::to_string(a->datas().level() + 1) + " -");
        const Biome* b = a->content().stageTable.currentBiome();
        if (eng::ui::Text* t = m_stageWidgetBiomeText.get()) t->setText(b ? b->displayName : "");
    }
    eng::ui::CanvasGroup* g = m_stageWidget.get();
    if (!g) return;
    world().tweens().killTweensOf(g->id());
    eng::Ref<GamePanel> self(this);
    auto fadeIn = eng::tween::floatTo(world().tweens(), g->id(), [g] { return g->alpha(); },
                                      [g](float v) { g->setAlpha(v); }, 1, 1)
                      .unscaled();
    // The fade out is chained to the end of the fade in, because fadeStageWidget kills the tweens
    // of the group and would cut the fade in short if called now.
    if (autoHide > 0)
        fadeIn.onComplete([self, autoHide] {
            if (self) self->fadeStageWidget(0, autoHide);
        });
}

void GamePanel::HideStageWidget(bool animate) {
    eng::ui::CanvasGroup* g = m_stageWidget.get();
    if (!g) return;
    if (animate) {
        fadeStageWidget(0, 0);
        return;
    }
    // A fade still running would overwrite the alpha set below.
    world().tweens().killTweensOf(g->id());
    g->setAlpha(0);
}

// Standing still brings up the hint and holds the stage widget on screen; moving sends both away.
void GamePanel::ShowTuto(bool isMoving) {
    eng::SceneObject* tuto = m_tuto.get();
    if (!isMoving) {
        if (tuto) tuto->setActive(true);
        ShowLevelWidget(0);
        return;
    }
    if (tuto) trigger(tuto->getComponentInChildren<eng::Animator>(true), "End");
    startRoutine(hideTutoLater());
    HideStageWidget(true);
}

eng::Task GamePanel::hideTutoLater() {
    // Leaves the End animation a moment to play before its object is switched off.
    co_await eng::realSeconds(0.15f);
    if (eng::SceneObject* tuto = m_tuto.get()) tuto->setActive(false);
}

void GamePanel::ShowBossAlert(bool show) {
    eng::ui::Text* t = m_bossAlert.get();
    if (!t) return;
    // Levels count from 0, so level 2 is announced as 3.
    const int level = app() ? app()->datas().level() : 0;
    t->setText("Boss du niveau " + std::to_string(level + 1) + " en approche");
    t->sceneObject().setActive(show);
}

void GamePanel::ShowWeaponLevel(bool show) {
    if (UIGameWeaponLevel* w = m_weaponsLevel.get()) w->sceneObject().setActive(show);
}

// ------------------------------------------------------------ end of a run

void GamePanel::OnPlayerDied(Player&) {
    // A closed panel must not raise the popup or freeze time.
    if (!isOpen()) return;
    if (eng::SceneObject* p = m_endgamePopup.get()) p->setActive(true);
    HideStageWidget(false);
    if (eng::ui::Image* bar = m_endGameBossBarUi.get()) bar->setFillAmount(0);
    // Stops game time for the whole end sequence. Anything added to it must use realSeconds or
    // unscaled time, or it would wait without end.
    world().setTimeScale(0);
    // The flag is set by the offer and survives a revive, so a player who revives and dies again
    // goes straight to the summary.
    if (!m_revivePopupSeen) {
        startRevive();
    } else {
        trigger(m_endGamePanelAnimator.get(), "Spawn");
        startEndgame();
    }
}

// Puts back what startEndgame hides, fills in the offer and starts its countdown. The order
// matters at the end: the old sequence is stopped before the new one starts, so two countdowns do
// not drive the same widgets.
void GamePanel::startRevive() {
    m_state = State::Revive;
    m_revivePopupSeen = true;
    if (eng::SceneObject* h = m_ToHideForEndGame.get()) h->setActive(true);
    // An earlier run's summary hid them.
    if (eng::ui::Image* f = m_reviveArrowFill.get()) f->sceneObject().setActive(true);
    if (eng::ui::Text* t = m_reviveRemainingTime.get()) t->sceneObject().setActive(true);
    if (eng::ui::Button* b = m_doubleCoinsVideoButton.get()) b->sceneObject().setActive(false);
    if (eng::ui::Text* t = m_endScoreText.get()) t->sceneObject().setActive(false);
    if (eng::ui::Button* b = m_reviveVideoButton.get()) b->interactable = false;
    if (eng::ui::Button* b = m_reviveWithGemButton.get()) {
        b->sceneObject().setActive(true);
        const ApplicationManager* a = app();
        // Without a diamond the button stays visible but cannot be pressed.
        b->interactable = a && a->datas().diamonds() > 0;
    }
    if (eng::ui::Text* t = m_engameMessageText.get()) t->setText("Continue ?");
    stopRoutine(m_sequence);
    m_reviveLeft = float(m_reviveTime);
    if (eng::ui::Text* t = m_reviveRemainingTime.get()) t->setText(std::to_string(m_reviveTime));
    trigger(m_endGamePanelAnimator.get(), "Spawn");
    detachQuit();
    // The quit button during the offer goes to the summary.
    attachQuit();
    m_sequence = startRoutine(reviveSequence());
}

// Plays the offer: 0.5 s of pause, 1.4 s for the coins to count up, 1 s with an empty arrow, then
// the countdown, which so begins 2.9 s after the popup.
eng::Task GamePanel::reviveSequence() {
    AnimatedCounter* counter = m_earnedCoinsText.get();
    if (counter) counter->Set(0);
    co_await eng::realSeconds(0.5f);
    const int runCoins = player() ? player()->coins() : 0;
    // Fetched again after the wait, as the label may have gone in the meantime.
    if ((counter = m_earnedCoinsText.get())) counter->CountTo(0, runCoins);
    co_await eng::realSeconds(1.4f);
    m_reviveArrowAngle = 90;
    if (eng::ui::Image* f = m_reviveArrowFill.get()) f->setFillAmount(0);
    co_await eng::realSeconds(1);
    const float total = float(m_reviveTime);
    m_reviveLeft = total;
    while (m_reviveLeft >= 0) {
        // With 5 seconds in all and 2.5 left, k is 0.5, the angle 90 - 225 = -135 and the label
        // reads 3, as the time is rounded up. A total of 0 counts as complete and avoids a
        // division by zero.
        const float k = total > 0 ? 1 - m_reviveLeft / total : 1;
        m_reviveArrowAngle = 90 + (-360 - 90) * k;
        if (eng::ui::Image* f = m_reviveArrowFill.get()) f->setFillAmount(k);
        if (eng::ui::Text* t = m_reviveRemainingTime.get()) t->setText(std::to_string(int(std::ceil(m_reviveLeft))));
        co_await eng::nextFrame();
        m_reviveLeft -= world().time().unscaledDeltaTime;
    }
    if (m_state != State::Revive) co_return;
    // With no coins there is nothing to sum up, so the run ends at once without the summary.
    if (runCoins <= 0) {
        if (eng::SceneObject* p = m_endgamePopup.get()) p->setActive(false);
        detachQuit();
        if (MainSceneManager* s = scene()) s->OnQuitGame(0);
    } else {
        // Must stay the last step: startEndgame stops m_sequence, which is this very routine.
        startEndgame();
    }
}

// Turns the popup into the coin summary. It is reached when the countdown runs out, from the quit
// button or back key during the offer, and on a death after a revive, so it sets up the widgets
// without relying on the offer having run its course.
void GamePanel::startEndgame() {
    stopRoutine(m_sequence);
    m_state = State::Endgame;
    if (eng::ui::Button* b = m_reviveWithGemButton.get()) b->sceneObject().setActive(false);
    if (eng::ui::Button* b = m_doubleCoinsVideoButton.get()) {
        b->sceneObject().setActive(true);
        b->interactable = false;
    }
    if (eng::ui::Image* f = m_reviveArrowFill.get()) f->sceneObject().setActive(false);
    if (eng::ui::Text* t = m_reviveRemainingTime.get()) t->sceneObject().setActive(false);
    // What its name says; the authored animation would hide it too.
    if (eng::SceneObject* h = m_ToHideForEndGame.get()) h->setActive(false);
    trigger(m_endGamePanelAnimator.get(), "DoubleCoin");
    if (eng::ui::Text* t = m_engameMessageText.get()) t->setText("Double Coins?");
    if (eng::ui::Text* t = m_endScoreText.get()) {
        t->setText("Score " + formatBalance(player() ? player()->score() : 0));
        t->sceneObject().setActive(true);
    }
    // Starts from the number on screen, so leaving the offer early does not jump: a count cut off
    // at 30 of 120 goes on from 30.
    if (AnimatedCounter* c = m_earnedCoinsText.get(); c && player()) c->CountTo(c->value(), player()->coins());
    if (UIGameWeaponLevel* w = m_weaponsLevel.get()) w->Clear();
    // The handler comes off now and returns 1.5 s later, so that repeated presses meant for the
    // offer do not also close the summary.
    detachQuit();
    startRoutine(attachQuitLater());
    // Cleared so that the next run's first death gets an offer again.
    m_revivePopupSeen = false;
}

eng::Task GamePanel::attachQuitLater() {
    co_await eng::realSeconds(1.5f);
    // The state is tested after the wait, since onEnable may have put the panel back to Playing by
    // then.
    if (m_state == State::Endgame) attachQuit();
}

void GamePanel::attachQuit() {
    // A non-zero id means a handler is in place; a second one would make a press count twice.
    if (m_quitId) return;
    if (eng::ui::Button* b = m_quitButton.get())
        m_quitId = b->onClick.add([self = eng::Ref<GamePanel>(this)] {
            if (self) self->onQuitPressed();
        });
}

void GamePanel::detachQuit() {
    if (!m_quitId) return;
    if (eng::ui::Button* b = m_quitButton.get()) b->onClick.remove(m_quitId);
    m_quitId = 0;
}

void GamePanel::onQuitPressed() {
    detachQuit();  // once per press
    if (m_state == State::Endgame) {
        if (eng::SceneObject* p = m_endgamePopup.get()) p->setActive(false);
        if (MainSceneManager* s = scene()) s->OnQuitGame(0);
    } else if (m_state == State::Revive) {
        startEndgame();
    }
}

// Pays one diamond and resumes the run. The state test turns away clicks outside the offer, and
// the balance is tested here as well as on the button.
void GamePanel::ReviveWithGem() {
    ApplicationManager* a = app();
    if (!a || a->datas().diamonds() < 1 || m_state != State::Revive) return;
    a->datas().setDiamonds(a->datas().diamonds() - 1);
    // The payment is saved before the player comes back.
    a->datas().SaveDatas();
    // Left running, the countdown would go on behind the resumed run.
    stopRoutine(m_sequence);
    detachQuit();
    if (eng::SceneObject* p = m_endgamePopup.get()) p->setActive(false);
    m_state = State::Playing;
    if (MainSceneManager* s = scene()) s->Revive();
}

void GamePanel::DoubleCoins() {
    trigger(m_endGamePanelAnimator.get(), "Hide");
    if (MainSceneManager* s = scene()) s->DoubleCoins();
    if (AnimatedCounter* c = m_earnedCoinsText.get()) c->CountTo(m_coins, m_coins * 2);
    // One second of real time lets the counter, 0.8 s by default, reach the doubled amount before
    // the panel goes.
    startRoutine(quitAfter(1));
}

eng::Task GamePanel::quitAfter(float seconds) {
    co_await eng::realSeconds(seconds);
    if (MainSceneManager* s = scene()) s->OnQuitGame(0);
}

// Returns false in each state, so the UIManager does not pop this panel; the key pauses the run,
// ends the offer or leaves the summary instead.
bool GamePanel::BackAction() {
    switch (m_state) {
        case State::Playing:
            if (MainSceneManager* s = scene()) s->Pause();
            break;
        case State::Revive: startEndgame(); break;
        case State::Endgame:
            detachQuit();
            if (eng::SceneObject* p = m_endgamePopup.get()) p->setActive(false);
            if (MainSceneManager* s = scene()) s->OnQuitGame(1);
            break;
    }
    return false;
}

}  // namespace sw
