/*
 * Turns broadcast wave progress and boss life into bar fills. UIGameProgressGaugeRect holds one
 * number and pushes it to its image, either at once or through a tween, and UIGameProgressGauge
 * switches between a stage bar and a pair of boss bars. OnBossBegin shows the boss pair and starts
 * listening to life changes once the arrival time has passed; the next OnProgress ends that
 * listening and brings the stage bar back. UIGameWeaponLevel works apart from these: while
 * enabled, it shows and hides icons as weapon upgrade and downgrade events come in.
 */
#include "stageworld/ui/progress_gauge.h"

#include <cmath>

#include "engine/scene/clone_map.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "engine/services/random.h"
#include "engine/tween/tween_manager.h"
#include "engine/tween/value_tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "stageworld/enemies/a_boss.h"
#include "stageworld/player/player.h"
#include "stageworld/shell/application_manager.h"
#include "stageworld/spawn/enemy_manager.h"

namespace sw {

void UIGameProgressGaugeRect::remapReferences(const eng::CloneMap& map) { map.remap(m_image); }

void UIGameProgressGaugeRect::setValue(float v) {
    m_value = v;
    if (eng::ui::Image* i = m_image.get()) i->setFillAmount(gaugeMax > 0 ? v / gaugeMax : 0);
}

void UIGameProgressGaugeRect::DoFill(float v, float duration, float delay) {
    // Killing the earlier tween first keeps two fills from writing m_value at once; the new fill
    // then starts from the value reached so far.
    world().tweens().killTweensOf(id());
    // Here speed is the seconds a full bar takes: with speed 2 and gaugeMax 100, going from 100 to
    // 50 lasts 1 second. The small floor avoids a division by zero.
    if (duration < 0) duration = speed * std::fabs(m_value - v) / std::max(gaugeMax, 1e-4f);
    if (duration <= 0 && delay <= 0) {
        setValue(v);
        return;
    }
    eng::tween::floatTo(world().tweens(), id(), [this] { return m_value; }, [this](float x) { setValue(x); }, v,
                        std::max(duration, 1e-4f))
        .delay(delay)
        .unscaled()
        .target(id());
}

void UIGameProgressGauge::remapReferences(const eng::CloneMap& map) {
    map.remap(m_stageProgression);
    map.remap(m_bossHealth);
    map.remap(m_bossHealthEraser);
    map.remap(m_markerParent);
}

void UIGameProgressGauge::onCreate() {
    // The handlers sit in events shared through static accessors, so they hold a Ref that is
    // checked on each call. Bosses of another world are ignored.
    eng::Ref<UIGameProgressGauge> self(this);
    m_beginId = ABoss::onBegin().add([self](ABoss& b) {
        if (self && &b.world() == &self->world()) self->OnBossBegin(b);
    });
    m_progressId = EnemyManager::OnProgress().add([self](float left, float total) {
        if (self) self->OnProgress(left, total);
    });
}

void UIGameProgressGauge::onDestroy() {
    ABoss::onBegin().remove(m_beginId);
    EnemyManager::OnProgress().remove(m_progressId);
    // Zero in m_lifeId means not subscribed, which is the case until a boss has finished arriving.
    if (m_lifeId) ABoss::onBossLifeChange().remove(m_lifeId);
}

void UIGameProgressGauge::onStart() {
    for (auto* bar : {m_stageProgression.get(), m_bossHealth.get(), m_bossHealthEraser.get()})
        if (bar) bar->setValue(0);
    showBoss(false);
}

bool UIGameProgressGauge::bossShown() const {
    const UIGameProgressGaugeRect* b = m_bossHealth.get();
    return b && b->sceneObject().activeSelf();
}

void UIGameProgressGauge::showBoss(bool on) {
    for (auto* bar : {m_bossHealth.get(), m_bossHealthEraser.get()})
        if (bar) bar->sceneObject().setActive(on);
}

void UIGameProgressGauge::clearMarkers() {
    for (auto& m : m_markers)
        if (eng::SceneObject* o = m.get()) world().destroy(*o);
    m_markers.clear();
    m_markerValues.clear();
}

void UIGameProgressGauge::OnBossBegin(ABoss& boss) {
    showBoss(true);
    const float arrival = boss.arrivalDuration();
    for (auto* bar : {m_bossHealth.get(), m_bossHealthEraser.get()})
        if (bar) {
            bar->setValue(0);
            bar->DoFill(max, arrival);
        }
    eng::Ref<UIGameProgressGauge> self(this);
    // Runs when the arrival is over. Subscribing to life no earlier keeps life changes from
    // overwriting the bars while they fill up from empty.
    auto filled = [self] {
        if (!self) return;
        if (UIGameProgressGaugeRect* s = self->m_stageProgression.get()) {
            s->setValue(0);
            s->sceneObject().setActive(false);
        }
        if (!self->m_lifeId)
            self->m_lifeId = ABoss::onBossLifeChange().add([self](float life, float m) {
                if (self) self->OnBossLife(life, m);
            });
    };
    // A tween that writes nothing serves as a timer on unscaled time; without an arrival time the
    // swap happens at once.
    if (arrival <= 0) filled();
    else eng::tween::floatTo(world().tweens(), id(), [] { return 0.0f; }, [](float) {}, 1, arrival).unscaled().onComplete(filled);
    clearMarkers();
    if (eng::SceneObject* parent = m_markerParent.get()) {
        const auto* rt = parent->getComponent<eng::ui::RectTransform>();
        const float width = rt ? rt->sizeDelta().x : 0;
        for (const Phase& ph : boss.phases()) {
            // Phases that start at 99 percent or more get no marker. A threshold of 50 on a parent
            // 884 wide lands at x 442.
            if (!(ph.lifePercentage < 99)) continue;
            eng::SceneObject& m = world().create("Marker", &parent->transform());
            auto& mrt = m.addComponent<eng::ui::RectTransform>();
            mrt.place({0, 0.5f}, {6, 40}, {width * ph.lifePercentage / 100, 0});
            m.addComponent<eng::ui::Image>().setColor({1, 1, 1, 0.85f});
            m_markers.emplace_back(&m);
            m_markerValues.push_back(ph.lifePercentage);
        }
    }
    m_shakeTotal = m_shakeLeft = arrival;
    if (auto* rt = sceneObject().getComponent<eng::ui::RectTransform>()) m_restPosition = rt->anchoredPosition();
}

void UIGameProgressGauge::onUpdate() {
    // Leaving here also protects the division by m_shakeTotal below: both fields start at the same
    // arrival time, so a positive remainder means a positive total.
    if (m_shakeLeft <= 0) return;
    auto* rt = sceneObject().getComponent<eng::ui::RectTransform>();
    m_shakeLeft -= world().time().unscaledDeltaTime;
    if (!rt) return;
    if (m_shakeLeft <= 0) {
        rt->setAnchoredPosition(m_restPosition);
        return;
    }
    // A new offset `vibration` times a second, fading with the arrival.
    m_sinceJolt += world().time().unscaledDeltaTime;
    if (m_sinceJolt < 1.0f / float(std::max(vibration, 1))) return;
    m_sinceJolt = 0;
    // The reach shrinks with the time left: at strength 20 and half the arrival gone, the offset
    // is at most 10 units.
    const eng::Vec2 o = world().random().visual.insideUnitCircle() * (strength * m_shakeLeft / m_shakeTotal);
    rt->setAnchoredPosition(m_restPosition + o);
}

void UIGameProgressGauge::OnBossLife(float life, float maxLife) {
    UIGameProgressGaugeRect* bar = m_bossHealth.get();
    UIGameProgressGaugeRect* eraser = m_bossHealthEraser.get();
    if (!bar) return;
    const float v = maxLife > 0 ? life / maxLife * max : 0;
    bar->setValue(v);
    if (!eraser) return;
    // On a gauge of 100, gaps up to 0.2 snap shut. For larger ones the eraser waits a quarter
    // second, and as DoFill replaces the earlier tween, quick hits in a row restart that wait.
    if (std::fabs(eraser->value() - v) <= 0.002f * max) eraser->setValue(v);
    else eraser->DoFill(v, 0.5f, 0.25f);
}

void UIGameProgressGauge::OnProgress(float left, float total) {
    if (bossShown()) {
        if (m_lifeId) ABoss::onBossLifeChange().remove(m_lifeId);
        m_lifeId = 0;
        showBoss(false);
    }
    clearMarkers();
    if (UIGameProgressGaugeRect* s = m_stageProgression.get()) {
        s->sceneObject().setActive(true);
        // With 3 of 4 waves left the bar goes to 25; a total of zero empties it.
        s->DoFill(total > 0 ? (1 - left / total) * max : 0, 1);
    }
}

// ---------------------------------------------------------------- icons

void UIGameWeaponLevel::remapReferences(const eng::CloneMap& map) {
    for (auto& i : icons) map.remap(i);
}

void UIGameWeaponLevel::onEnable() {
    eng::Ref<UIGameWeaponLevel> self(this);
    m_upId = Player::onWeaponUpgrade().add([self](int w, int l) {
        if (self) self->OnUpgrade(w, l);
    });
    m_downId = Player::onWeaponDownGrade().add([self](int w, int l) {
        if (self) self->OnDowngrade(w, l);
    });
}

void UIGameWeaponLevel::onDisable() {
    Player::onWeaponUpgrade().remove(m_upId);
    Player::onWeaponDownGrade().remove(m_downId);
    m_upId = m_downId = 0;
}

void UIGameWeaponLevel::onStart() {
    if (const ApplicationManager* a = ApplicationManager::instance(); a && a->datas().level() <= 0) OnUpgrade(0, 1);
}

void UIGameWeaponLevel::OnUpgrade(int weapon, int level) {
    // Levels count from 1, so level 3 lights icons[2]. The icons below it are left as they are.
    if (level < 1 || level > int(icons.size())) return;
    eng::ui::Image* i = icons[size_t(level - 1)].get();
    if (!i) return;
    eng::Color c = eng::Color::white();
    if (weapon == 1 && upgradesColor.size() > 0) c = upgradesColor[0];
    else if (weapon == 0 && upgradesColor.size() > 1) c = upgradesColor[1];
    i->setColor(c);
    i->sceneObject().setActive(true);
}

void UIGameWeaponLevel::OnDowngrade(int, int level) {
    // Hides from the last icon down to index level: level 2 of 5 leaves the first two. Negative
    // levels act as 0, which hides them all.
    for (int k = int(icons.size()) - 1; k >= std::max(level, 0); --k)
        if (eng::ui::Image* i = icons[size_t(k)].get()) i->sceneObject().setActive(false);
}

void UIGameWeaponLevel::Clear() { OnDowngrade(0, 0); }

int UIGameWeaponLevel::shown() const {
    int n = 0;
    for (const auto& i : icons) n += i && i->sceneObject().activeSelf();
    return n;
}

}  // namespace sw
