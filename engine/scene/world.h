#pragma once
// The simulation: objects and their components, scenes, time, and the
// systems that run each frame (routines, physics, tweens, animators, input).
// `frame()` runs one whole frame in the order documented in engine/README.md.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/time.h"
#include "engine/math/quat.h"
#include "engine/scene/scene_object.h"

namespace eng {

class RoutineScheduler;
class PhysicsWorld;
class TweenManager;
class AnimatorSystem;
class Input;
class SceneManager;
class Scene;
class TemplateLibrary;
class AssetDb;
class Prefs;
class Clock;
struct RandomStreams;
struct FrameProfiler;

struct WorldConfig {
    float fixedDeltaTime = 0.02f;
    float maximumDeltaTime = 1.0f / 3.0f;
    int maxStepsPerFrame = 10;
    uint64_t seed = 1;
    int framesPerSceneLoad = 2;  // frames a scene load takes before it can activate
};

class World {
public:
    explicit World(WorldConfig config = {});
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // One frame of `realDelta` seconds of wall time (capped at maximumDeltaTime).
    void frame(float realDelta);

    Time& time() { return time_; }
    const Time& time() const { return time_; }
    void setTimeScale(float s) { time_.timeScale = s < 0 ? 0 : s; }
    float timeScale() const { return time_.timeScale; }

    // Objects. New roots land in the active scene.
    SceneObject& create(std::string name, Transform* parent = nullptr);
    // Deep copy of a live object or template; lifecycle runs for its active parts.
    SceneObject& instantiate(const SceneObject& original, Transform* parent = nullptr);
    SceneObject& instantiate(const SceneObject& original, Vec3 position, Quat rotation,
                             Transform* parent = nullptr);
    // Deferred to the end of the frame (after `delay` scaled seconds, or real
    // seconds when `unscaled`); children go with their parent.
    void destroy(SceneObject& obj, float delay = 0, bool unscaled = false);
    void destroy(Component& c);
    void destroyImmediateForTeardown(SceneObject& obj);
    void dontDestroyOnLoad(SceneObject& obj);

    SceneObject* findByName(std::string_view name, bool includeInactive = false) const;
    template <class T>
    T* findFirst(bool includeInactive = false) const {
        for (auto& o : objects_)
            if (o && !o->isTemplate_ && !o->parked_ && (includeInactive || o->activeInHierarchy_))
                for (auto& c : o->components_)
                    if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    void findAll(std::vector<T*>& out, bool includeInactive = false) const {
        for (auto& o : objects_)
            if (o && !o->isTemplate_ && !o->parked_ && (includeInactive || o->activeInHierarchy_))
                for (auto& c : o->components_)
                    if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    }
    size_t objectCount() const;
    void findAllObjects(std::vector<SceneObject*>& out, bool includeParked = false) const;

    // Systems.
    RoutineScheduler& routines() { return *routines_; }
    PhysicsWorld& physics() { return *physics_; }
    TweenManager& tweens() { return *tweens_; }
    AnimatorSystem& animators() { return *animators_; }
    Input& input() { return *input_; }
    SceneManager& scenes() { return *scenes_; }
    TemplateLibrary& templates() { return *templates_; }
    RandomStreams& random() { return *random_; }

    // Services supplied by the host (the app or a test fixture); may be null.
    Prefs* prefs() const { return prefs_; }
    void setPrefs(Prefs* p) { prefs_ = p; }
    Clock* clock() const { return clock_; }
    void setClock(Clock* c) { clock_ = c; }
    AssetDb* assets() const { return assets_; }
    void setAssets(AssetDb* a) { assets_ = a; }
    // Per-phase wall time of each frame is added to `p` while it is set; null stops it.
    FrameProfiler* frameProfiler() const { return profiler_; }
    void setFrameProfiler(FrameProfiler* p) { profiler_ = p; }

    // Pooled objects, so that a pool changes nothing a run can see. park goes
    // as destroy(root) goes, up to the end of the frame's destroy pass, where
    // the tree is switched off and parked instead of destroyed: nobody's
    // child, skipped by lookups, counts and the state hash, and handed to
    // `parked` (its onDestroy hooks never run). reviveAsNew brings a parked
    // tree back in the place a fresh copy would take: last in creation order
    // (objects, hooks, trigger contacts, animators), every component starting
    // again at the first start flush after it is active; onCreate does not
    // run again.
    using ParkedFn = void (*)(void* context, SceneObject& root);
    void park(SceneObject& root, ParkedFn parked, void* context);
    void reviveAsNew(SceneObject& root);

    // Runs pending onStart hooks (creation order). Called by the frame loop;
    // exposed for hosts that build a scene outside a frame.
    void flushStarts();
    // Runs the end-of-frame destruction pass at once (used at shutdown and by tests).
    void processDestroys();

    // Internal: scene bookkeeping.
    Scene* sceneOf(const SceneObject& obj) const;
    void setObjectScene(SceneObject& root, Scene* scene);
    SceneObject& templateRoot();
    void markTemplate(SceneObject& obj, bool isTemplate);

private:
    friend class SceneObject;
    friend class Component;
    SceneObject& newObject(std::string name);
    void registerComponent(Component& c);
    void activate(SceneObject& obj);    // became active in hierarchy
    void deactivate(SceneObject& obj);  // became inactive in hierarchy
    void enableComponent(Component& c);
    void disableComponent(Component& c);
    void queueStart(Component& c);
    SceneObject& instantiateImpl(const SceneObject& original, Transform* parent, const Vec3* position,
                                 const Quat* rotation);
    SceneObject& cloneTree(const SceneObject& src, Transform* parent, CloneMap& map);
    void markDestroy(SceneObject& obj);
    // A body or a trigger listener decides whom the colliders nearby report to.
    static bool changesOwners(const Component& c) {
        return c.physicsRole() == PhysicsRole::Body || (c.hookMask() & kHookTrigger);
    }
    void ownersChanged(SceneObject& root);
    // The destruction pass's working lists. The outermost pass reuses the
    // world's set, so steady destruction allocates nothing; a pass entered
    // again from a destroy hook works on its own.
    struct DestroyScratch {
        std::vector<SceneObject*> freed, objs, order;
        std::vector<Component*> freedComponents, comps;
    };
    void runDestroyHooks(SceneObject& obj, DestroyScratch& s);
    void runComponentDestroyHooks(Component& c);
    void runHook(uint32_t hook);
    void compactLists();

    WorldConfig config_;
    Time time_;
    StepAccumulator steps_;
    std::vector<std::unique_ptr<SceneObject>> objects_;  // creation order; revived objects leave holes
    // Hook lists in creation order. A revived component is listed again at
    // the end under its new sequence; the entry it leaves behind is stale.
    struct Listed {
        Component* c;
        uint64_t sequence;
        bool stale() const;
    };
    std::vector<Listed> updateList_, physicsList_, lateList_;
    bool revivedSinceCompaction_ = false;
    struct Parking {
        SceneObject* root;
        ParkedFn parked;
        void* context;
    };
    std::vector<Parking> parking_;  // waiting for the destroy pass
    void parkNow(SceneObject& root);
    std::vector<Component*> startQueue_;
    std::vector<SceneObject*> destroyQueue_;
    std::vector<Component*> componentDestroyQueue_;
    DestroyScratch destroyScratch_;
    int destroyDepth_ = 0;
    std::vector<Transform*> markStack_;  // markDestroy runs no hooks: one is enough
    struct DelayedDestroy {
        Ref<SceneObject> obj;
        float remaining;
        bool unscaled;
        int64_t frame;
    };
    std::vector<DelayedDestroy> delayed_;
    uint64_t nextSequence_ = 1;
    bool listsDirty_ = false;
    bool destroyingAll_ = false;
    SceneObject* templateRoot_ = nullptr;
    std::vector<Transform*> activationScratch_;  // children snapshots while activation spreads

    std::unique_ptr<RoutineScheduler> routines_;
    std::unique_ptr<PhysicsWorld> physics_;
    std::unique_ptr<TweenManager> tweens_;
    std::unique_ptr<AnimatorSystem> animators_;
    std::unique_ptr<Input> input_;
    std::unique_ptr<SceneManager> scenes_;
    std::unique_ptr<TemplateLibrary> templates_;
    std::unique_ptr<RandomStreams> random_;
    Prefs* prefs_ = nullptr;
    Clock* clock_ = nullptr;
    AssetDb* assets_ = nullptr;
    FrameProfiler* profiler_ = nullptr;
};

}  // namespace eng
