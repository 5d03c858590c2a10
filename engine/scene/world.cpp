/*
 * Owns the scene objects and drives their lifecycle and the frame. A created or cloned object goes
 * into objects_, and its components enter the hook lists through registerComponent; activation
 * runs onCreate and onEnable and queues onStart for flushStarts. frame() advances time, then runs
 * scene loads, starts, physics steps, updates, routines, tweens, animators and late updates in
 * that order. Destruction is deferred: destroy() and park() only mark and queue, and
 * processDestroys at the end of the frame runs the hooks, purges raw pointers from the lists and
 * then frees.
 */
#include "engine/scene/world.h"

#include <algorithm>
#include <chrono>

#include "engine/anim/animator_system.h"
#include "engine/input/input.h"
#include "engine/physics/physics_world.h"
#include "engine/routine/scheduler.h"
#include "engine/scene/clone_map.h"
#include "engine/scene/frame_profiler.h"
#include "engine/scene/scene_changes.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/template_library.h"
#include "engine/services/random.h"
#include "engine/tween/tween_manager.h"

namespace eng {
namespace {

// Splits a frame into consecutive laps; inert without a profiler.
class FrameLaps {
public:
    using Clock = std::chrono::steady_clock;

    explicit FrameLaps(FrameProfiler* p) : p_(p) {
        if (p_) start_ = last_ = Clock::now();
    }
    void lap(FrameProfiler::Phase phase) {
        if (!p_) return;
        const Clock::time_point now = Clock::now();
        p_->nanos[phase] += nanos(now - last_);
        last_ = now;
    }
    void finish(int physicsSteps) {
        if (!p_) return;
        // Measured to the last lap, not to the present moment, so the phase times add up to the
        // frame time.
        p_->frameNanos += nanos(last_ - start_);
        ++p_->frames;
        p_->physicsSteps += static_cast<uint64_t>(physicsSteps);
    }

private:
    static uint64_t nanos(Clock::duration d) {
        return static_cast<uint64_t>(std::chrono::duration_cast<std::chrono::nanoseconds>(d).count());
    }
    FrameProfiler* p_;
    Clock::time_point start_{}, last_{};
};

}  // namespace

World::World(WorldConfig config) : config_(config) {
    time_.fixedDeltaTime = config.fixedDeltaTime;
    time_.maximumDeltaTime = config.maximumDeltaTime;
    time_.maxStepsPerFrame = config.maxStepsPerFrame;
    routines_ = std::make_unique<RoutineScheduler>(time_);
    random_ = std::make_unique<RandomStreams>();
    random_->seed(config.seed);
    input_ = std::make_unique<Input>();
    scenes_ = std::make_unique<SceneManager>(*this);
    scenes_->framesPerLoad = config.framesPerSceneLoad;
    templates_ = std::make_unique<TemplateLibrary>(*this);
    physics_ = std::make_unique<PhysicsWorld>(*this);
    tweens_ = std::make_unique<TweenManager>(*this);
    animators_ = std::make_unique<AnimatorSystem>(*this);
}

World::~World() {
    // Tear down with the usual hooks so components can unsubscribe.
    destroyingAll_ = true;
    for (auto& o : objects_)
        if (o && !o->parentObject()) markDestroy(*o);
    // With destroyingAll_ set, trees waiting to be parked are destroyed as well instead of being
    // kept for a pool.
    processDestroys();
    tweens_.reset();
    animators_.reset();
    routines_->clear();
    // Objects go before physics_, so component destructors can still reach it.
    objects_.clear();
    physics_.reset();
}

// ---------------------------------------------------------------- objects

SceneObject& World::newObject(std::string name) {
    auto o = std::make_unique<SceneObject>(*this, std::move(name));
    SceneObject& ref = *o;
    // objects_[storageIndex_] owns the object; reviveAsNew and the compaction in processDestroys
    // keep this true when slots move.
    ref.storageIndex_ = objects_.size();
    ref.scene_ = scenes_ ? scenes_->activeScene() : nullptr;
    objects_.push_back(std::move(o));
    return ref;
}

SceneObject& World::create(std::string name, Transform* parent) {
    SceneObject& o = newObject(std::move(name));
    o.activeInHierarchy_ = false;
    if (parent) {
        // Copied before the link is made, so onParentChanged finds scene and template flag already
        // matching.
        o.isTemplate_ = parent->sceneObject().isTemplate_;
        o.scene_ = parent->sceneObject().scene_;
        o.transform_.setParent(parent, false);  // refreshes the active state
    } else {
        o.refreshActive();
    }
    return o;
}

SceneObject& World::templateRoot() {
    if (!templateRoot_) {
        // newObject, not create, because create would refresh the active state and switch it on.
        // This root stays inactive, and with it the trees below.
        SceneObject& r = newObject("[templates]");
        r.activeSelf_ = false;
        r.isTemplate_ = true;
        r.scene_ = nullptr;
        templateRoot_ = &r;
    }
    return *templateRoot_;
}

void World::markTemplate(SceneObject& obj, bool isTemplate) {
    obj.isTemplate_ = isTemplate;
    for (Transform* c : obj.transform_.children()) markTemplate(c->sceneObject(), isTemplate);
}

SceneObject& World::cloneTree(const SceneObject& src, Transform* parent, CloneMap& map) {
    SceneObject& o = newObject(src.name());
    o.tag_ = src.tag_;
    o.layer_ = src.layer_;
    o.activeSelf_ = src.activeSelf_;
    o.activeInHierarchy_ = false;
    o.transform_.localPosition_ = src.transform_.localPosition_;
    o.transform_.localRotation_ = src.transform_.localRotation_;
    o.transform_.localScale_ = src.transform_.localScale_;
    o.transform_.refreshPlain();
    if (parent) {
        o.isTemplate_ = parent->sceneObject().isTemplate_;
        o.scene_ = parent->sceneObject().scene_;
        // Linked by hand, since setParent would call onParentChanged and refresh the active state
        // in the middle of the copy.
        o.transform_.parent_ = parent;
        parent->children_.push_back(&o.transform_);
    }
    map.add(src, o);
    for (auto& c : src.components_) {
        std::unique_ptr<Component> copy = c->clone();
        map.add(*c, *copy);
        o.attach(std::move(copy));  // inactive for now: no hooks yet
    }
    for (Transform* child : src.transform_.children_) cloneTree(child->sceneObject(), &o.transform_, map);
    return o;
}

SceneObject& World::instantiate(const SceneObject& original, Transform* parent) {
    return instantiateImpl(original, parent, nullptr, nullptr);
}

SceneObject& World::instantiate(const SceneObject& original, Vec3 position, Quat rotation, Transform* parent) {
    return instantiateImpl(original, parent, &position, &rotation);
}

SceneObject& World::instantiateImpl(const SceneObject& original, Transform* parent, const Vec3* position,
                                    const Quat* rotation) {
    CloneMap map;
    SceneObject& root = cloneTree(original, nullptr, map);
    std::vector<SceneObject*> stack{&root};
    while (!stack.empty()) {
        SceneObject* o = stack.back();
        stack.pop_back();
        // Remapped only after the whole tree exists, because a component may refer to an object
        // cloned after it.
        for (auto& c : o->components_) c->remapReferences(map);
        for (Transform* c : o->transform_.children_) stack.push_back(&c->sceneObject());
    }
    // Hold the hooks until the copy is placed, so onCreate sees where it is.
    bool wasActive = root.activeSelf_;
    root.activeSelf_ = false;
    // The copy stops being a template here; a parent that is itself a template marks it again
    // through onParentChanged.
    markTemplate(root, false);
    if (parent) root.transform_.setParent(parent, false);
    else root.setSceneRecursive(scenes_->activeScene());
    // Position and rotation are world values, so they are set after the parent. Without them the
    // copy keeps the original's local values.
    if (position) root.transform_.setPosition(*position);
    if (rotation) root.transform_.setRotation(*rotation);
    // Releases the held hooks if the original's own flag was on and the new parent, if there is
    // one, is active.
    root.setActive(wasActive);
    return root;
}

void World::dontDestroyOnLoad(SceneObject& obj) {
    // A scene is unloaded through its roots and children die with them, so the whole tree has to
    // move.
    SceneObject* root = &obj;
    while (root->parentObject()) root = root->parentObject();
    root->setSceneRecursive(scenes_->persistentScene());
}

SceneObject* World::findByName(std::string_view name, bool includeInactive) const {
    for (auto& o : objects_)
        if (o && !o->isTemplate_ && !o->parked_ && (includeInactive || o->activeInHierarchy_) && o->name() == name)
            return o.get();
    return nullptr;
}

size_t World::objectCount() const {
    size_t n = 0;
    for (auto& o : objects_)
        if (o && !o->isTemplate_ && !o->parked_ && o.get() != templateRoot_) ++n;
    return n;
}

void World::findAllObjects(std::vector<SceneObject*>& out, bool includeParked) const {
    for (auto& o : objects_)
        if (o && !o->isTemplate_ && (includeParked || !o->parked_) && o.get() != templateRoot_) out.push_back(o.get());
}

Scene* World::sceneOf(const SceneObject& obj) const { return obj.scene_; }

void World::setObjectScene(SceneObject& root, Scene* scene) { root.setSceneRecursive(scene); }

// ---------------------------------------------------------------- lifecycle

void World::registerComponent(Component& c) {
    // A fresh number each time. Registering a component again leaves its old list entries with the
    // old number, which stale() detects: listed under 7 and revived as 20, it is called only
    // through the new entry.
    c.sequence_ = nextSequence_++;
    if (c.hookMask_ & kHookUpdate) updateList_.push_back({&c, c.sequence_});
    if (c.hookMask_ & kHookPhysicsStep) physicsList_.push_back({&c, c.sequence_});
    if (c.hookMask_ & kHookLateUpdate) lateList_.push_back({&c, c.sequence_});
}

bool World::Listed::stale() const { return c->sequence() != sequence; }

void World::activate(SceneObject& obj) {
    // Components added by these hooks run their own lifecycle in attach.
    size_t n = obj.components_.size();
    // Both bounds matter: n leaves out components added by the hooks, and the live size covers a
    // list that shrank meanwhile.
    for (size_t i = 0; i < n && i < obj.components_.size(); ++i) {
        Component& c = *obj.components_[i];
        if (!obj.activeInHierarchy_) return;
        if (c.destroyed_) continue;
        // onCreate runs once in a component's life; a later activation goes straight to onEnable.
        if (!c.created_) {
            c.created_ = true;
            c.onCreate();
        }
        if (c.enabled_ && obj.activeInHierarchy_ && !c.destroyed_) enableComponent(c);
    }
}

void World::deactivate(SceneObject& obj) {
    size_t n = obj.components_.size();
    for (size_t i = 0; i < n && i < obj.components_.size(); ++i) {
        Component& c = *obj.components_[i];
        if (c.created_ && c.enabled_ && !c.destroyed_) disableComponent(c);
        // Routines are stopped for disabled components as well, not just for those that got
        // onDisable.
        routines_->stopAllOf(&c);
    }
}

void World::enableComponent(Component& c) {
    c.onEnable();
    queueStart(c);
}

void World::disableComponent(Component& c) { c.onDisable(); }

void World::queueStart(Component& c) {
    // A component switched off and on again before the flush is queued only once.
    if (c.started_ || c.startQueued_) return;
    c.startQueued_ = true;
    startQueue_.push_back(&c);
}

void World::park(SceneObject& root, ParkedFn parked, void* context) {
    if (root.pendingDestroy_ || root.parked_) return;  // dying, or on its way already
    markDestroy(root);
    root.parking_ = true;
    parking_.push_back({&root, parked, context});
}

void World::parkNow(SceneObject& root) {
    root.parking_ = false;
    Parking entry{};
    auto it = std::find_if(parking_.begin(), parking_.end(), [&](const Parking& p) { return p.root == &root; });
    if (it != parking_.end()) {
        // Taken out before any hook runs, because a hook may call park() and move the elements.
        entry = *it;
        parking_.erase(it);
    }
    // Switched off as a destroyed tree is, then spared.
    root.setActive(false);
    root.transform_.setParent(nullptr, false);
    std::vector<Transform*>& stack = activationScratch_;
    // The scratch stack is shared with refreshActive, so this walk works above whatever is already
    // on it.
    const size_t base = stack.size();
    stack.push_back(&root.transform_);
    while (stack.size() > base) {
        Transform* t = stack.back();
        stack.pop_back();
        SceneObject& o = *t->owner_;
        o.parked_ = true;
        // The marks set by markDestroy are taken back; left in place, a later destroy() of the
        // tree would return early.
        o.pendingDestroy_ = false;
        for (auto& c : o.components_) c->pendingDestroy_ = false;
        stack.insert(stack.end(), t->children_.begin(), t->children_.end());
    }
    // Called last, when the whole tree is detached and parked. Without a matching entry the
    // callback is null and skipped.
    if (entry.parked) entry.parked(entry.context, root);
}

void World::reviveAsNew(SceneObject& root) {
    if (!root.parked_) return;
    // Preorder, components in order: the order cloneTree makes a copy in.
    std::vector<Transform*>& stack = activationScratch_;
    const size_t base = stack.size();
    stack.push_back(&root.transform_);
    while (stack.size() > base) {
        Transform* t = stack.back();
        stack.pop_back();
        SceneObject& o = *t->owner_;
        o.parked_ = false;
        // Moves the object to the end of objects_, as if just created. The old slot stays null
        // until the next processDestroys closes the gap.
        const size_t from = o.storageIndex_;
        o.storageIndex_ = objects_.size();
        objects_.push_back(std::move(objects_[from]));
        for (auto& c : o.components_) {
            if (c->destroyed_) continue;
            registerComponent(*c);
            // onStart will run again, but onCreate will not, since created_ stays set.
            c->started_ = false;
            if (c->isActiveAndEnabled()) queueStart(*c);
        }
        revivedSinceCompaction_ = true;
        // Pushed in reverse so the first child is popped first: children A, B go on as B, A.
        stack.insert(stack.end(), t->children_.rbegin(), t->children_.rend());
    }
}

void World::flushStarts() {
    // Starts may create objects whose starts join this flush.
    for (size_t i = 0; i < startQueue_.size(); ++i) {
        Component* c = startQueue_[i];
        if (!c) continue;
        // If this stayed set, queueStart would refuse the component from then on.
        c->startQueued_ = false;
        if (c->destroyed_ || c->started_ || !c->isActiveAndEnabled()) continue;  // re-queued when enabled
        // Set before the call, so an onStart that toggles its own component does not queue itself
        // again.
        c->started_ = true;
        c->onStart();
    }
    startQueue_.clear();
}

void World::runHook(uint32_t hook) {
    std::vector<Listed>& list =
        hook == kHookUpdate ? updateList_ : hook == kHookPhysicsStep ? physicsList_ : lateList_;
    size_t n = list.size();  // components added meanwhile have not started yet
    for (size_t i = 0; i < n; ++i) {
        const Listed& e = list[i];
        Component* c = e.c;
        // Components merely marked for destruction still run; destroyed_ is what ends their hooks.
        // The entry e must not be read after the hook call, since adding a component may
        // reallocate the list.
        if (!c->started_ || c->destroyed_ || !c->enabled_ || !c->owner_->activeInHierarchy_ || e.stale()) continue;
        if (hook == kHookUpdate) c->onUpdate();
        else if (hook == kHookPhysicsStep) c->onPhysicsStep();
        else c->onLateUpdate();
    }
}

// ---------------------------------------------------------------- destruction

void World::ownersChanged(SceneObject& root) {
    // physics_ can be null while the world is being set up or torn down.
    if (physics_ && physics_->ownersChanged(root)) SceneChanges::note();
}

void World::destroy(SceneObject& obj, float delay, bool unscaled) {
    if (obj.isTemplate_ && &obj == templateRoot_) return;
    if (delay > 0) {
        delayed_.push_back({Ref<SceneObject>(&obj), delay, unscaled, time_.frameCount});
        return;
    }
    markDestroy(obj);
}

void World::markDestroy(SceneObject& obj) {
    if (obj.pendingDestroy_) return;
    SceneChanges::note();
    obj.pendingDestroy_ = true;
    for (auto& c : obj.components_) c->pendingDestroy_ = true;
    for (Transform* t : obj.transform_.children_) {
        SceneObject& child = t->sceneObject();
        child.pendingDestroy_ = true;
        for (auto& c : child.components_) c->pendingDestroy_ = true;
        // Children are torn down with their parent, not queued on their own.
        std::vector<Transform*>& stack = markStack_;
        stack.assign(child.transform_.children_.begin(), child.transform_.children_.end());
        while (!stack.empty()) {
            SceneObject& g = stack.back()->sceneObject();
            stack.pop_back();
            g.pendingDestroy_ = true;
            for (auto& c : g.components_) c->pendingDestroy_ = true;
            for (Transform* gt : g.transform_.children_) stack.push_back(gt);
        }
    }
    // Only the top object is queued. A child destroyed earlier in the frame is in the queue too,
    // so processDestroys has to cope with duplicates.
    destroyQueue_.push_back(&obj);
}

void World::destroy(Component& c) {
    // A component of a marked object carries the mark too and goes with its object.
    if (c.pendingDestroy_) return;
    if (c.mattersToPhysics()) SceneChanges::note();
    c.pendingDestroy_ = true;
    componentDestroyQueue_.push_back(&c);
}

void World::destroyImmediateForTeardown(SceneObject& obj) {
    markDestroy(obj);
    processDestroys();
}

void World::runComponentDestroyHooks(Component& c) {
    if (c.destroyed_) return;
    // When a whole object dies its tree is already inactive here, so onDisable does not run twice.
    if (c.created_ && c.enabled_ && c.owner_->activeInHierarchy_) c.onDisable();
    routines_->stopAllOf(&c);
    if (c.created_) c.onDestroy();
    c.destroyed_ = true;
    if (c.mattersToPhysics()) SceneChanges::note();
}

void World::runDestroyHooks(SceneObject& obj, DestroyScratch& s) {
    // Disable the whole subtree first (as a deactivation would), then destroy.
    if (obj.activeInHierarchy_) {
        obj.activeSelf_ = false;
        obj.refreshActive();
    }
    // Hooks may add children to the dying tree; walk it again until nothing new runs.
    for (bool ranHook = true; ranHook;) {
        ranHook = false;
        std::vector<SceneObject*>& order = s.order;
        order.assign(1, &obj);
        // The list grows while it is read, which puts parents before their children, level by
        // level.
        for (size_t i = 0; i < order.size(); ++i)
            for (Transform* t : order[i]->transform_.children_) order.push_back(&t->sceneObject());
        for (SceneObject* o : order) {
            o->pendingDestroy_ = true;
            for (size_t i = 0; i < o->components_.size(); ++i)
                if (!o->components_[i]->destroyed_) {
                    runComponentDestroyHooks(*o->components_[i]);
                    ranHook = true;
                }
        }
        // Only a pass that ran no hook collects the tree. If onDestroy adds a child with a
        // component, pass two destroys that component and pass three collects.
        if (!ranHook)
            for (SceneObject* o : order) s.freed.push_back(o);
    }
}

void World::processDestroys() {
    DestroyScratch nested;
    // A call made from inside a hook finds the outer call still iterating the shared scratch, so
    // it works on its own.
    DestroyScratch& s = destroyDepth_ == 0 ? destroyScratch_ : nested;
    struct Depth {
        int& d;
        explicit Depth(int& depth) : d(depth) { ++d; }
        ~Depth() { --d; }
    } depth(destroyDepth_);
    std::vector<SceneObject*>& freed = s.freed;
    std::vector<Component*>& freedComponents = s.freedComponents;
    freed.clear();
    freedComponents.clear();
    // Hooks can queue more destruction, so this runs until both queues are empty.
    while (!destroyQueue_.empty() || !componentDestroyQueue_.empty()) {
        // Copied out, not swapped: the queues keep their room for the next frame.
        s.objs.assign(destroyQueue_.begin(), destroyQueue_.end());
        destroyQueue_.clear();
        for (size_t i = 0; i < s.objs.size(); ++i) {
            if (s.objs[i]->parking_ && !destroyingAll_) parkNow(*s.objs[i]);
            else runDestroyHooks(*s.objs[i], s);
        }
        s.comps.assign(componentDestroyQueue_.begin(), componentDestroyQueue_.end());
        componentDestroyQueue_.clear();
        for (Component* c : s.comps) {
            if (c->owner_->pendingDestroy_) continue;  // goes with its object
            runComponentDestroyHooks(*c);
            freedComponents.push_back(c);
        }
    }
    // A revival alone also leaves stale list entries and empty slots, so it needs the clean-up
    // below.
    if (freed.empty() && freedComponents.empty() && !revivedSinceCompaction_) return;
    revivedSinceCompaction_ = false;

    // Purged before anything is freed, because the lists hold raw pointers and stale() reads the
    // component.
    auto gone = [](const Listed& e) { return e.c->destroyed_ || e.stale(); };
    std::erase_if(updateList_, gone);
    std::erase_if(physicsList_, gone);
    std::erase_if(lateList_, gone);
    std::erase_if(startQueue_, [](Component* c) { return c->destroyed_; });

    for (Component* c : freedComponents) {
        SceneObject& owner = *c->owner_;
        // Asked while c still exists; the erase below frees it.
        const bool owners = changesOwners(*c);
        auto& list = owner.components_;
        auto it = std::find_if(list.begin(), list.end(), [c](auto& p) { return p.get() == c; });
        if (it != list.end()) list.erase(it);
        SceneChanges::note();
        if (owners) ownersChanged(owner);
    }
    // Detach roots of destroyed trees from surviving parents, then free.
    for (SceneObject* o : freed) {
        Transform* p = o->transform_.parent_;
        // An object whose parent is dying too keeps its link, as both are freed together.
        if (p && !p->sceneObject().pendingDestroy_) {
            auto& c = p->children_;
            c.erase(std::find(c.begin(), c.end(), &o->transform_));
            o->transform_.parent_ = nullptr;
        }
    }
    // A child destroyed before its parent in one frame is collected twice. unique() needs equal
    // pointers side by side, and a second visit below would read a freed object.
    std::sort(freed.begin(), freed.end());
    freed.erase(std::unique(freed.begin(), freed.end()), freed.end());
    for (SceneObject* o : freed) objects_[o->storageIndex_].reset();
    // Closes the gaps and keeps the order: slots A, empty, C become A, C, and C gets index 1.
    // Where w equals i, the self-move leaves the unique_ptr unchanged.
    size_t w = 0;
    for (size_t i = 0; i < objects_.size(); ++i)
        if (objects_[i]) {
            objects_[i]->storageIndex_ = w;
            objects_[w++] = std::move(objects_[i]);
        }
    objects_.resize(w);
}

// ---------------------------------------------------------------- frame

void World::frame(float realDelta) {
    FrameLaps laps(profiler_);
    Time& t = time_;
    // Negative input counts as 0 and a long hitch is cut: with a maximum of 0.1, 0.5 becomes 0.1.
    float u = realDelta < 0 ? 0 : (realDelta > t.maximumDeltaTime ? t.maximumDeltaTime : realDelta);
    t.unscaledDeltaTime = u;
    // A timeScale of 0 stops the scaled clock while the unscaled one goes on.
    t.deltaTime = u * t.timeScale;
    t.frameDeltaTime = t.deltaTime;
    t.time += t.deltaTime;
    t.unscaledTime += u;
    ++t.frameCount;

    scenes_->update();
    laps.lap(FrameProfiler::Scenes);
    input_->beginFrame();
    laps.lap(FrameProfiler::Input);
    flushStarts();
    laps.lap(FrameProfiler::Starts);

    int steps = steps_.advance(t.deltaTime, t.fixedDeltaTime, t.maxStepsPerFrame);
    t.physicsStepsThisFrame = steps;
    for (int i = 0; i < steps; ++i) {
        // Hooks in a step read the fixed step as deltaTime; the frame's value is restored after
        // the loop.
        t.deltaTime = t.fixedDeltaTime;
        t.inPhysicsStep = true;
        // Picks up components enabled during the previous step, so they start before their first
        // step hook.
        flushStarts();
        laps.lap(FrameProfiler::Starts);
        runHook(kHookPhysicsStep);
        laps.lap(FrameProfiler::StepHooks);
        routines_->resumePhysicsStep();
        laps.lap(FrameProfiler::StepRoutines);
        physics_->step(t.fixedDeltaTime);
        t.fixedTime += t.fixedDeltaTime;
        t.inPhysicsStep = false;
        laps.lap(FrameProfiler::Overlaps);
    }
    t.deltaTime = t.frameDeltaTime;

    flushStarts();
    laps.lap(FrameProfiler::Starts);
    runHook(kHookUpdate);
    laps.lap(FrameProfiler::Update);
    routines_->resumeFramePass(t);
    laps.lap(FrameProfiler::Routines);
    tweens_->update(t.deltaTime, t.unscaledDeltaTime);
    laps.lap(FrameProfiler::Tweens);
    animators_->update(t.deltaTime, t.unscaledDeltaTime);
    laps.lap(FrameProfiler::Animators);
    runHook(kHookLateUpdate);
    laps.lap(FrameProfiler::LateUpdate);
    routines_->resumeEndOfFrame();
    laps.lap(FrameProfiler::EndOfFrame);

    for (auto& d : delayed_) {
        // The frame that queued the delay does not count towards it: a delay queued in frame 10
        // first shrinks in frame 11.
        if (d.frame < t.frameCount) d.remaining -= d.unscaled ? t.unscaledDeltaTime : t.deltaTime;
        if (d.remaining <= 0)
            if (SceneObject* o = d.obj.get()) markDestroy(*o);
    }
    std::erase_if(delayed_, [](const DelayedDestroy& d) { return d.remaining <= 0 || !d.obj; });
    processDestroys();
    // Runs after the destruction pass, so sceneUnloaded is sent once the destroyed objects have
    // been freed.
    scenes_->finishUnloads();
    laps.lap(FrameProfiler::Destroy);
    laps.finish(steps);
}

}  // namespace eng
