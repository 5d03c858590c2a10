#pragma once
// Scenes are built by C++ functions registered by name, in build order.
// Loads are asynchronous: progress climbs to 0.9 over a fixed number of
// frames, holds there while activation is not allowed, then the scene is
// built in one frame (every onCreate/onEnable before any onStart).
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/signal.h"

namespace eng {

class World;
class SceneObject;

class Scene {
public:
    const std::string& name() const { return name_; }
    int buildIndex() const { return buildIndex_; }
    bool isLoaded() const { return loaded_; }
    std::vector<SceneObject*> rootObjects(bool includeParked = false) const;

private:
    friend class SceneManager;
    friend class World;
    World* world_ = nullptr;
    std::string name_;
    int buildIndex_ = -1;
    bool loaded_ = false;
};

enum class LoadMode { Single, Additive };

struct AsyncOperation {
    float progress = 0;
    bool allowSceneActivation = true;
    bool isDone = false;
};

class SceneManager {
public:
    using Builder = std::function<void(World&, Scene&)>;
    explicit SceneManager(World& world);
    ~SceneManager();

    void registerScene(std::string name, Builder builder);  // build index = registration order
    bool hasScene(std::string_view name) const;

    std::shared_ptr<AsyncOperation> loadAsync(std::string_view name, LoadMode mode = LoadMode::Single);
    void load(std::string_view name, LoadMode mode = LoadMode::Single);  // at once
    std::shared_ptr<AsyncOperation> unloadAsync(std::string_view name);

    Scene* activeScene() const { return active_; }
    bool setActiveScene(std::string_view name);
    Scene* find(std::string_view name) const;
    Scene* persistentScene() const { return persistent_.get(); }
    std::vector<Scene*> loadedScenes() const;
    int framesPerLoad = 2;

    Signal<Scene&> sceneLoaded;
    Signal<Scene&> sceneUnloaded;

    // Frame phase: advance loads; unloads finish in the destruction pass.
    void update();
    void finishUnloads();

private:
    struct Entry {
        std::string name;
        Builder builder;
        std::unique_ptr<Scene> scene;
    };
    struct Pending {
        Entry* entry;
        LoadMode mode;
        std::shared_ptr<AsyncOperation> op;
        int frames = 0;
    };
    struct PendingUnload {
        Scene* scene;
        std::shared_ptr<AsyncOperation> op;
    };
    Entry* entry(std::string_view name) const;
    void activate(Entry& e, LoadMode mode);
    void beginUnload(Scene& s, std::shared_ptr<AsyncOperation> op);

    World& world_;
    std::vector<std::unique_ptr<Entry>> entries_;
    std::vector<Pending> pending_;
    std::vector<PendingUnload> unloading_;
    std::unique_ptr<Scene> default_;     // holds objects made before any scene is loaded
    std::unique_ptr<Scene> persistent_;  // objects kept across loads
    Scene* active_ = nullptr;
};

}  // namespace eng
