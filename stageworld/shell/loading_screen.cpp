/*
 * Shows, hides and animates the one loading screen. The first instance claims the singleton and
 * survives scene changes; Show activates its object, which leads through onEnable to a new run of
 * the cycle routine.
 */
#include "stageworld/shell/loading_screen.h"

#include "engine/math/mathf.h"
#include "engine/routine/task.h"
#include "engine/scene/clone_map.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/singleton.h"
#include "engine/scene/world.h"
#include "engine/services/random.h"

namespace sw {

void LoadingScreen::Show() {
    if (LoadingScreen* s = instance.get()) s->sceneObject().setActive(true);
}

void LoadingScreen::Hide() {
    // Deactivating stops the picture routine.
    if (LoadingScreen* s = instance.get()) s->sceneObject().setActive(false);
}

bool LoadingScreen::shown() {
    LoadingScreen* s = instance.get();
    return s && s->sceneObject().activeInHierarchy();
}

void LoadingScreen::remapReferences(const eng::CloneMap& map) {
    map.remap(m_loadingText);
    map.remap(m_viewPortFront);
    map.remap(m_viewPortBack);
}

void LoadingScreen::onCreate() {
    // A second instance stops here with m_owner false, so its onEnable never starts a routine.
    if (!eng::claimSingleton(instance, *this)) return;
    m_owner = true;
    world().dontDestroyOnLoad(sceneObject());
    m_screensCount = int(m_screens.size());
}

void LoadingScreen::onEnable() {
    if (!m_owner || m_screensCount < 1) return;
    startRoutine(cycle());
}

eng::Task LoadingScreen::cycle() {
    eng::Random& random = world().random().visual;
    eng::ui::Image* front = m_viewPortFront.get();
    eng::ui::Image* back = m_viewPortBack.get();
    if (!front || !back) co_return;
    // Setting the whole colour also undoes a half-finished fade left by a run that Hide stopped.
    front->setColor(eng::Color::white());
    back->setColor(eng::Color::white());
    m_currentFront = random.range(0, m_screensCount);
    front->setSprite(m_screens[size_t(m_currentFront)]);
    for (;;) {
        co_await eng::realSeconds(m_swapDelay);
        // One picture has no other to change to.
        if (m_screensCount < 2) continue;
        // Draws until the picture differs, which would never end with a single one; hence the
        // check above.
        do {
            m_currentBack = random.range(0, m_screensCount);
        } while (m_currentBack == m_currentFront);
        back->setSprite(m_screens[size_t(m_currentBack)]);
        while (front->alpha() > 0.01f) {
            // With the default speed at 60 frames a second each step removes 5% of the alpha, so
            // the fade takes about 90 frames. Unscaled time keeps it going while the game's time
            // scale is 0.
            front->setAlpha(eng::mathf::lerp(front->alpha(), 0.0f, world().time().unscaledDeltaTime * m_fadeSpeed));
            co_await eng::nextFrame();
        }
        // The front takes the picture now visible behind it before turning opaque, so the change
        // cannot be seen.
        front->setSprite(m_screens[size_t(m_currentBack)]);
        front->setAlpha(1);
        m_currentFront = m_currentBack;
        ++m_swaps;
    }
}

}  // namespace sw
