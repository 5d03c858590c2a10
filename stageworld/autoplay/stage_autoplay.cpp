/*
 * Plays the game through pointer and key events, reading the scene's state to decide on them. Each
 * update goes to menus first, and a true result means the frame is spent. Otherwise, during a live
 * run, choose refreshes the hazards through sense, scores a grid of places with danger, and the
 * step towards the winner becomes a finger movement. m_down and m_finger are shared by both
 * halves, so the press that starts a run on the main panel carries on as the steering drag.
 */
#include "stageworld/autoplay/stage_autoplay.h"

#include <cmath>

#include "engine/input/input.h"
#include "engine/physics/body2d.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "stageworld/enemies/a_enemy.h"
#include "stageworld/obstacles/movers.h"
#include "stageworld/obstacles/obstacle.h"
#include "stageworld/pickups/collectible.h"
#include "stageworld/player/player.h"
#include "stageworld/shell/application_manager.h"
#include "stageworld/shell/main_scene_manager.h"
#include "stageworld/shots/enemy_bullet.h"
#include "stageworld/ui/framework/ui_manager.h"
#include "stageworld/ui/game_panel.h"
#include "stageworld/ui/menu_panels.h"
#include "stageworld/ui/shown_buttons.h"

namespace sw {

eng::Json StageAutoplay::report() const {
    return {{"presses", m_presses}, {"regrips", m_regrips},   {"dodges", m_dodges},
            {"pickupChases", m_pickupChases}, {"taps", m_taps}, {"purchases", m_purchases},
            {"revives", m_revives}, {"dragStarts", m_dragStarts}, {"fingerDown", m_down}};
}

// Lifts the drag finger so that the input is not left with a held pointer nobody moves.
void StageAutoplay::onDisable() { release(); }

// Does not look at m_down itself: callers release first or check that the finger is up, so that
// one pointer does not go down twice.
void StageAutoplay::press(eng::Vec2 screen) {
    world().input().pointerDown(kPointer, screen);
    m_finger = screen;
    m_down = true;
    ++m_presses;
}

void StageAutoplay::release() {
    if (!m_down) return;
    world().input().pointerUp(kPointer);
    m_down = false;
}

void StageAutoplay::sense() {
    m_shots.clear();
    m_enemies.clear();
    m_pickups.clear();
    m_hazards.clear();
    world().findAll(m_shots);
    world().findAll(m_enemies);
    world().findAll(m_pickups);
    for (EnemyBullet* s : m_shots) {
        if (s->destroyed()) continue;
        const eng::Vec3 p = s->transform().position();
        // Shots with motions of their own are given room for it.
        const bool wild = s->velocity() == eng::Vec2{} || s->m_persist;
        m_hazards.push_back({{p.x, p.y}, s->velocity(), wild ? 0.55f : 0.22f});
    }
    // What charges down a lane kills at a touch: its lane is kept clear from the warning on.
    m_charges.clear();
    world().findAll(m_charges);
    for (SubObstacle* o : m_charges) {
        const eng::Vec3 p = o->transform().position();
        const eng::Body2D* b = o->sceneObject().getComponent<eng::Body2D>();
        // Before it starts, a charger is treated as already flying at m_speed with y negated, so
        // the lane counts as dangerous while it still waits.
        const eng::Vec2 v = o->started() && b ? b->velocity : eng::Vec2{o->m_speed.x, -o->m_speed.y};
        // Three circles at 0, 0.6 and 1.2 above the position overlap, as each is 1.1 wide, and so
        // cover a column without gaps.
        for (float back = 0; back <= 1.2f; back += 0.6f) m_hazards.push_back({{p.x, p.y + back}, v, 0.55f});
    }
    m_parts.clear();
    world().findAll(m_parts);
    for (SnakePart* s : m_parts) {
        const eng::Vec3 p = s->transform().position();
        // Parts are assumed to fall at 6 units per second, whatever their real motion.
        m_hazards.push_back({{p.x, p.y}, {0, -6}, 0.45f});
    }
    for (AEnemy* e : m_enemies) {
        if (e->isDead()) continue;
        const eng::Vec3 p = e->transform().position();
        const eng::Body2D* b = e->rigidbody();
        m_hazards.push_back({{p.x, p.y}, b ? b->velocity : eng::Vec2{}, 0.7f});
    }
}

// Samples eight moments up to lookAhead and returns the worst one, not a sum. Zero means that
// nothing comes within 0.4 of the player's circle at those moments. The lower bound on the
// distance avoids a division by zero when both points are the same, as in the test for staying
// put.
float StageAutoplay::danger(eng::Vec2 from, eng::Vec2 to) const {
    float worst = 0;
    constexpr int kSteps = 8;
    const eng::Vec2 way = to - from;
    const float reach = maxSpeed * lookAhead;
    for (int i = 1; i <= kSteps; ++i) {
        const float t = lookAhead * float(i) / kSteps;
        // Where the player is at t, heading for `to` at full speed.
        const float travelled = std::min(1.0f, (maxSpeed * t) / std::max(way.magnitude(), 1e-3f));
        // With a target 3.15 units away at speed 9, the player is halfway at t = 0.175 and waits
        // there from t = 0.35 on.
        const eng::Vec2 at = from + way * std::min(travelled, reach);
        for (const Hazard& h : m_hazards) {
            const eng::Vec2 hp = h.p + h.v * t;
            // The gap between the two circles' edges. An overlap scores at least 10, and more the
            // sooner it comes: 16.1 at the first sample with the default lookAhead. A near miss
            // stays below 0.7 there, so a touch outweighs it.
            const float d = (hp - at).magnitude() - h.r - playerRadius;
            if (d < 0) worst = std::max(worst, 10.0f * (1.0f + lookAhead - t));
            else if (d < 0.4f) worst = std::max(worst, (0.4f - d) * (1.0f + lookAhead - t));
        }
    }
    return worst;
}

eng::Vec2 StageAutoplay::choose(const Player& player) {
    sense();
    const eng::Vec3 p3 = player.transform().position();
    const eng::Vec2 here{p3.x, p3.y};
    // Aim under the lowest enemy still above the player, or the boss.
    float aimX = here.x;
    float lowest = 1e9f;
    for (AEnemy* e : m_enemies) {
        if (e->isDead()) continue;
        const eng::Vec3 p = e->transform().position();
        if (p.y > here.y + 1 && p.y < lowest && std::fabs(p.x) < 3.4f) {
            lowest = p.y;
            aimX = p.x;
        }
    }
    // Calm means that standing still meets no danger; only then is a pickup considered.
    const bool calm = danger(here, here) == 0;
    const Collectible* chase = nullptr;
    if (calm)
        for (Collectible* c : m_pickups) {
            const eng::Vec3 p = c->transform().position();
            // Takes the first pickup in range in list order, not the nearest: at most 2.5 to the
            // side and less than 2.5 above the player.
            if (p.y < here.y + 2.5f && p.y > player.m_minPosition.y && std::fabs(p.x - here.x) < 2.5f) {
                chase = c;
                break;
            }
        }
    eng::Vec2 best = here;
    float bestScore = 1e9f;
    for (int ix = 0; ix <= 16; ++ix)
        for (float y : {-4.1f, -3.4f, -2.7f, -1.9f}) {
            // 17 columns across the player's allowed width and four fixed heights make 68
            // candidates; the lowest score wins, and the first one found wins a tie.
            eng::Vec2 c{player.m_minPosition.x + (player.m_maxPosition.x - player.m_minPosition.x) * float(ix) / 16, y};
            // A predicted touch adds at least 50, while a unit off the aim adds 0.6 and a unit of
            // travel 0.15, so avoiding hits comes before shooting position. Height -3.4 is free;
            // -1.9 costs 0.6, as much as one unit off the aim.
            float score = danger(here, c) * 5;
            score += std::fabs(c.x - aimX) * 0.6f + std::fabs(c.y + 3.4f) * 0.4f;
            score += (c - here).magnitude() * 0.15f;
            if (chase) {
                const eng::Vec3 cp = chase->transform().position();
                score += (c - eng::Vec2{cp.x, cp.y}).magnitude() * 0.5f;
            }
            if (score < bestScore) {
                bestScore = score;
                best = c;
            }
        }
    if (!calm) ++m_dodges;
    if (chase) ++m_pickupChases;
    return best;
}

namespace {
// Differs from kPointer, so taps and the steering drag are separate fingers.
constexpr int kTapPointer = 6;
}

// Only puts the finger down; tapping lifts it in a later frame. A null target or one without a
// screen centre does nothing and is not counted.
void StageAutoplay::tap(eng::Component* target) {
    const std::optional<eng::Vec2> at = target ? screenCentre(*target) : std::nullopt;
    if (!at) return;
    m_tapAt = *at;
    world().input().pointerDown(kTapPointer, m_tapAt);
    m_tapFrames = 2;
    ++m_taps;
}

// From 2, the first call holds the finger and the second lifts it at the same point. Both return
// true, so no new press begins in the frame of the lift.
bool StageAutoplay::tapping() {
    if (m_tapFrames <= 0) return false;
    if (--m_tapFrames == 0) world().input().pointerUp(kTapPointer, m_tapAt);
    return true;
}

// True means the frame belongs to the panels and onUpdate must not steer. A tap in progress is
// finished before the pause starts to run down, and the pause uses unscaled time so that it also
// passes while the game is slowed or stopped.
bool StageAutoplay::menus() {
    MainSceneManager* scene = MainSceneManager::current.get();
    UIManager* ui = UIManager::current.get();
    if (!scene || !ui) return false;
    if (tapping()) return true;
    m_menuWait -= world().time().unscaledDeltaTime;
    if (m_menuWait > 0) return true;
    // A short pause between presses, as a person reads the screen.
    auto tapNext = [this](eng::Component* b) {
        tap(b);
        m_menuWait = 0.35f;
    };
    if (Panel* pop = ui->currentPopup()) {
        // Only the pause popup is answered; under another popup the bot waits until it goes.
        if (auto* pause = dynamic_cast<PausePopup*>(pop)) tapNext(pause->m_cancelButton.get());
        return true;
    }
    const std::string panel = ui->currentPanelName();
    if (scene->gamePlaying()) {
        GamePanel* game = ui->get<GamePanel>();
        if (!game || !game->endPopupShown()) return false;
        // The steering finger has to leave the screen before the end popup's buttons are tapped.
        release();
        const ApplicationManager* app = ApplicationManager::instance();
        if (game->state() == GamePanel::State::Revive) {
            eng::ui::Button* gem = game->m_reviveWithGemButton.get();
            // A revive is chosen when there is a diamond to spend and the button accepts input.
            // Otherwise the bot quits, but not before the handler is attached, as an earlier tap
            // would have no effect.
            if (gem && app && app->datas().diamonds() > 0 && gem->isInteractable()) {
                tapNext(gem);
                ++m_revives;
            } else if (game->quitHandlerAttached()) {
                tapNext(game->m_quitButton.get());
            }
        } else if (game->state() == GamePanel::State::Endgame && game->quitHandlerAttached()) {
            tapNext(game->m_quitButton.get());
        }
        return true;
    }
    release();
    if (panel == "main") {
        MainPanel* main = ui->get<MainPanel>();
        if (!main || main->timer() < main->m_timeBeforeGameAvailable + 0.2f) return true;
        // m_shopped allows one visit between runs; onUpdate clears it once play begins. Without
        // it, an upgrade that stays affordable could send the bot back to the heroes again and
        // again.
        if (main->anyAffordable() && !m_shopped) {
            m_shopped = true;
            tapNext(main->m_characterButton.get());
            return true;
        }
        // A drag anywhere starts the run; the finger then stays down to play.
        const eng::Vec2 screen = world().input().screenSize();
        // The press and a 30 pixel move in the same frame make a drag. m_finger is kept at the
        // moved point because steering continues from there.
        press({screen.x * 0.5f, screen.y * 0.7f});
        m_finger = {screen.x * 0.5f + 30, screen.y * 0.7f};
        world().input().pointerMove(kPointer, m_finger);
        m_menuWait = 0.5f;
        ++m_dragStarts;
        return true;
    }
    if (panel == "character") {
        CharacterPanel* c = ui->get<CharacterPanel>();
        for (eng::ui::Button* b : {c ? c->m_buyPowerButton.get() : nullptr, c ? c->m_buyLifeButton.get() : nullptr}) {
            const ApplicationManager* app = ApplicationManager::instance();
            if (!b || !app || !b->sceneObject().activeInHierarchy()) continue;
            const CharacterData& d = app->datas().GetSelectedCharacterDatas();
            const GameSettings& g = app->config().game;
            const bool power = b == c->m_buyPowerButton.get();
            const int level = power ? d.powerLevel : d.lifeLevel;
            // The price grows with the level: at level 3 and a base price of 100 it is 300 coins.
            // Power is tried before life, and one tap ends the pass, so the next pass reads fresh
            // levels and coins.
            const int price = level * (power ? g.powerBasePrice : g.lifeBasePrice);
            if (level < 15 && app->datas().coins() >= price) {
                tapNext(b);
                ++m_purchases;
                return true;
            }
        }
    }
    // Any other panel, or nothing left to buy: back to the main panel.
    world().input().pressKey(eng::Key::Escape);
    m_menuWait = 0.35f;
    return true;
}

void StageAutoplay::onUpdate() {
    MainSceneManager* scene = MainSceneManager::current.get();
    Player* player = scene ? scene->player() : nullptr;
    const eng::Vec2 screen = world().input().screenSize();
    if (menus()) return;
    if (scene && scene->gamePlaying()) m_shopped = false;
    // A null scene also gives a null player, so the first test protects the scene access after it.
    if (!player || !scene->gamePlaying() || player->isDead()) {
        release();
        return;
    }
    if (!m_down) press({screen.x * 0.5f, screen.y * 0.7f});
    const eng::Vec2 target = choose(*player);
    const eng::Vec3 p = player->transform().position();
    eng::Vec2 move = target - eng::Vec2{p.x, p.y};
    // Limits the move to what maxSpeed allows in this frame: 0.15 units at 60 frames per second.
    const float step = maxSpeed * world().time().unscaledDeltaTime;
    if (move.magnitude() > step) move = move.normalized() * step;
    // World units to screen pixels: with the stored sensitivity at its
    // default the finger moves the player one to one on screen.
    const eng::Camera* cam = eng::Camera::main(world());
    const float viewWidth = cam ? cam->viewBounds().width : 5.625f;
    // A 1080 pixel screen showing 5.625 units gives 192 pixels per unit. Sensitivity 4.4 then
    // halves this to 96, and the floor of 0.1 keeps a tiny setting from blowing up the factor.
    float pxPerUnit = screen.x / viewWidth;
    if (const ApplicationManager* app = ApplicationManager::instance())
        pxPerUnit *= 2.2f / std::max(app->datas().sensitivity(), 0.1f);
    // Screen y grows downwards and world y upwards, hence the sign change.
    eng::Vec2 next = m_finger + eng::Vec2{move.x, -move.y} * pxPerUnit;
    // Near an edge: lift and grip again nearer the middle.
    if (next.x < 8 || next.x > screen.x - 8 || next.y < 8 || next.y > screen.y - 8) {
        // The lift and new press take the whole frame without a move, so the jump of the finger is
        // not read as a drag; press also resets m_finger.
        release();
        press({screen.x * 0.5f, screen.y * 0.7f});
        ++m_regrips;
        return;
    }
    if (next != m_finger) world().input().pointerMove(kPointer, next);
    m_finger = next;
}

}  // namespace sw
