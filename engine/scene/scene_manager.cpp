/*
 * Builds scenes by running registered functions and tears them down again, keeping one scene
 * active as the home of new objects. loadAsync queues a request that update() advances, one at a
 * time, until activate() runs the builder; load() activates at once. Unloading has two halves:
 * beginUnload marks the scene's root objects for destruction and picks another active scene, and
 * finishUnloads, which has to run after the world's destruction pass, completes the operations and
 * signals sceneUnloaded.
 */
#include "engine/scene/scene_manager.h"

#include <algorithm>

#include "engine/services/log.h"
#include "engine/scene/world.h"

namespace eng {

std::vector<SceneObject*> Scene::rootObjects(bool includeParked) const {
    std::vector<SceneObject*> out;
    std::vector<SceneObject*> all;
    world_->findAllObjects(all, includeParked);
    for (SceneObject* o : all)
        if (!o->parentObject() && o->scene() == this) out.push_back(o);
    return out;
}

SceneManager::SceneManager(World& world) : world_(world) {
    // Neither this scene nor the persistent one is in entries_, so loadedScenes() leaves both out
    // and a Single load does not unload the persistent one.
    default_ = std::make_unique<Scene>();
    default_->world_ = &world;
    default_->name_ = "Untitled";
    default_->loaded_ = true;
    persistent_ = std::make_unique<Scene>();
    persistent_->world_ = &world;
    persistent_->name_ = "DontDestroyOnLoad";
    persistent_->loaded_ = true;
    active_ = default_.get();
}

SceneManager::~SceneManager() = default;

void SceneManager::registerScene(std::string name, Builder builder) {
    auto e = std::make_unique<Entry>();
    e->name = std::move(name);
    e->builder = std::move(builder);
    e->scene = std::make_unique<Scene>();
    e->scene->world_ = &world_;
    e->scene->name_ = e->name;
    e->scene->buildIndex_ = static_cast<int>(entries_.size());
    // Entries live on the heap because pending_ keeps raw Entry pointers, which have to survive
    // growth of entries_.
    entries_.push_back(std::move(e));
}

SceneManager::Entry* SceneManager::entry(std::string_view name) const {
    for (auto& e : entries_)
        if (e->name == name) return e.get();
    return nullptr;
}

bool SceneManager::hasScene(std::string_view name) const { return entry(name) != nullptr; }

Scene* SceneManager::find(std::string_view name) const {
    if (Entry* e = entry(name)) return e->scene.get();
    if (name == persistent_->name_) return persistent_.get();
    return nullptr;
}

std::vector<Scene*> SceneManager::loadedScenes() const {
    std::vector<Scene*> out;
    for (auto& e : entries_)
        if (e->scene->loaded_) out.push_back(e->scene.get());
    return out;
}

bool SceneManager::setActiveScene(std::string_view name) {
    Scene* s = find(name);
    if (!s || !s->loaded_ || s == persistent_.get()) return false;
    active_ = s;
    return true;
}

std::shared_ptr<AsyncOperation> SceneManager::loadAsync(std::string_view name, LoadMode mode) {
    auto op = std::make_shared<AsyncOperation>();
    Entry* e = entry(name);
    if (!e) {
        Log::error("Scene '" + std::string(name) + "' is not registered");
        // An unknown scene yields an operation that is already finished, so a caller waiting on
        // isDone does not hang.
        op->isDone = true;
        op->progress = 1;
        return op;
    }
    pending_.push_back({e, mode, op, 0});
    return op;
}

void SceneManager::load(std::string_view name, LoadMode mode) {
    if (Entry* e = entry(name)) activate(*e, mode);
    else Log::error("Scene '" + std::string(name) + "' is not registered");
}

void SceneManager::update() {
    // One load progresses at a time, in request order.
    if (pending_.empty()) return;
    Pending& p = pending_.front();
    int need = std::max(1, framesPerLoad);
    if (p.frames < need) {
        ++p.frames;
        // With need = 2 the first update gives 0.45, the second 0.9, and the third activates the
        // scene.
        p.op->progress = 0.9f * static_cast<float>(p.frames) / static_cast<float>(need);
        return;
    }
    if (!p.op->allowSceneActivation) return;  // holds at 0.9
    // Copied and removed before activation: the builder may queue another load, which could move
    // the element p refers to.
    Pending done = p;
    pending_.erase(pending_.begin());
    activate(*done.entry, done.mode);
    done.op->progress = 1;
    done.op->isDone = true;
}

void SceneManager::activate(Entry& e, LoadMode mode) {
    if (mode == LoadMode::Single) {
        for (auto& other : entries_)
            if (other->scene->loaded_ && other.get() != &e) beginUnload(*other->scene, nullptr);
        if (default_->loaded_) beginUnload(*default_, nullptr);
    }
    Scene& s = *e.scene;
    if (s.loaded_) beginUnload(s, nullptr);  // reloading a scene replaces its objects
    s.loaded_ = true;
    Scene* previous = active_;
    // New objects of the builder land in the scene being built.
    active_ = &s;
    e.builder(world_, s);
    if (mode == LoadMode::Additive && previous && previous->loaded_) active_ = previous;
    // Queued onStart calls run before sceneLoaded, so its listeners meet started components.
    world_.flushStarts();
    sceneLoaded(s);
}

std::shared_ptr<AsyncOperation> SceneManager::unloadAsync(std::string_view name) {
    auto op = std::make_shared<AsyncOperation>();
    Scene* s = find(name);
    // Nothing to unload counts as done; the persistent scene is refused in the same way.
    if (!s || !s->loaded_ || s == persistent_.get()) {
        op->isDone = true;
        op->progress = 1;
        return op;
    }
    beginUnload(*s, op);
    return op;
}

void SceneManager::beginUnload(Scene& s, std::shared_ptr<AsyncOperation> op) {
    std::vector<SceneObject*> roots = s.rootObjects(true);  // pooled objects go with their scene
    for (SceneObject* o : roots) world_.destroy(*o);
    // Cleared before the search below, so the scene being unloaded cannot be chosen as the next
    // active one.
    s.loaded_ = false;
    if (active_ == &s) {
        active_ = nullptr;
        // The first loaded scene in build order takes over, else the default scene comes back into
        // use.
        for (auto& e : entries_)
            if (e->scene->loaded_) { active_ = e->scene.get(); break; }
        if (!active_) {
            default_->loaded_ = true;
            active_ = default_.get();
        }
    }
    unloading_.push_back({&s, std::move(op)});
}

void SceneManager::finishUnloads() {
    for (auto& u : unloading_) {
        if (u.op) {
            u.op->progress = 1;
            u.op->isDone = true;
        }
        sceneUnloaded(*u.scene);
    }
    unloading_.clear();
}

}  // namespace eng
