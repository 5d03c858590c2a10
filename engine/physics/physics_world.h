#pragma once
// Trigger-only 2D physics: moves bodies, finds overlapping colliders and
// sends onTriggerEnter / Stay / Exit. There is no collision response.
//
// Each step: integrate bodies, then test every registered collider at its
// transform's current world position. Events are collected first and then
// sent in (lower creation sequence, higher) pair order, side A then side B,
// so callbacks may destroy, disable or create colliders freely: every
// callback re-checks that both colliders are still there. New colliders join
// at the next step. A collider that unregisters (disabled, deactivated,
// destroyed) sends Exit at once to the other side of each of its contacts.
// After destroy() a collider stays in the overlap pass until the end of the
// frame but takes part in no event except that closing Exit. Touching shapes
// do not overlap.
#include <cstdint>
#include <vector>

#include "engine/math/vec.h"
#include "engine/physics/broadphase.h"
#include "engine/physics/contact.h"
#include "engine/physics/layer_matrix.h"
#include "engine/physics/proxy.h"
#include "engine/scene/scene_changes.h"

namespace eng {

class World;
class Body2D;
class Collider2D;
class Component;
class SceneObject;
class Transform;

class PhysicsWorld {
public:
    explicit PhysicsWorld(World& world);
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // One physics step: integrate bodies, find overlaps, send enter/stay/exit.
    void step(float dt);

    Vec2 gravity() const { return gravity_; }
    void setGravity(Vec2 g) { gravity_ = g; }

    void setLayerCollision(int a, int b, bool collide) { layers_.set(a, b, collide); }
    bool layersCollide(int a, int b) const { return layers_.collide(a, b); }

    // Queries test the colliders' current transforms (not the last step's),
    // strictly like contacts, and include colliders destroyed this frame.
    // The registered collider with the lowest creation sequence containing `point`.
    Collider2D* overlapPoint(Vec2 point, uint32_t layerMask = ~0u) const;
    // Replaces `out` with the colliders overlapping the circle, in creation order.
    int overlapCircle(Vec2 center, float radius, std::vector<Collider2D*>& out, uint32_t layerMask = ~0u) const;

    // Overlapping pairs found by the last step, minus those unregistered since.
    int contactCount() const { return static_cast<int>(liveContacts_); }
    int colliderCount() const { return static_cast<int>(colliderCount_); }

    // The hierarchy or the components at or below `root` changed: colliders
    // there look their body and listeners up again when next asked. True
    // when the tree holds anything the dispatch looks at.
    bool ownersChanged(SceneObject& root);

private:
    friend class Collider2D;
    friend class Body2D;
    void addCollider(Collider2D& c);
    void removeCollider(Collider2D& c);
    void forgetCollider(Collider2D& c);  // no events: the collider is being freed
    void addBody(Body2D& b);
    void removeBody(Body2D& b);

    void integrate(float dt);
    void refreshProxies();
    void rankBySequence(size_t firstNewcomer);
    void startGroups();
    uint32_t groupOf(const void* key);
    void findContacts();
    void sortByRank(size_t count);
    void mergeContacts();
    void dispatch();
    void untrack(Collider2D& c, bool sendExits);
    // One side of a call: the collider as registered, and its handle for
    // when objects were freed since `stamp` (ObjectRegistry::removals()).
    struct Side {
        Collider2D* raw;
        const Ref<Collider2D>& ref;
        Collider2D* get(uint64_t stamp) const;
    };
    Side side(uint32_t slot) const { return {proxies_[slot].registered, proxies_[slot].ref}; }
    // The careful path: every call re-checks both sides through handles.
    template <TriggerPhase Phase>
    void send(Side receiver, Side other, uint64_t stamp, uint32_t contact);
    template <TriggerPhase Phase>
    void resume(Side receiver, Side other, uint64_t stamp, uint32_t contact, uint32_t pass, uint32_t next, size_t n,
                SceneObject* bodyObject, const Ref<SceneObject>& bodyRef);
    template <TriggerPhase Phase>
    void callFrom(Side receiver, Side other, uint64_t stamp, uint32_t contact, uint32_t pass, size_t i, size_t n,
                  SceneObject* bodyObjectRaw, const Ref<SceneObject>& bodyObject, Collider2D* r, Collider2D* o);
    // The quick path, while the scene is as the step found it (SceneChanges).
    bool unchanged(uint64_t stamp) const {
        return SceneChanges::count == changesAtRefresh_ && ObjectRegistry::removals() == stamp;
    }
    template <TriggerPhase Phase>
    void sendBoth(const TriggerEvent& e, uint64_t stamp);
    template <TriggerPhase Phase>
    void deliver(uint32_t receiver, uint32_t other, uint32_t contact, uint64_t stamp);
    template <TriggerPhase Phase>
    void sendCarefully(uint32_t receiver, uint32_t other, uint32_t contact, uint64_t stamp);

    bool stillValid(TriggerPhase phase, Collider2D* receiver, Collider2D* other, uint32_t contact) const;

    Vec2 gravity_{0, -9.81f};
    LayerMatrix layers_;
    bool stepping_ = false;

    std::vector<ColliderProxy> proxies_;  // by slot (Collider2D::slot_)
    std::vector<ProxyShape> shapes_;      // by slot
    std::vector<uint32_t> ranks_;         // by slot: place in creation order among this step's colliders
    // The step's numbering of groups (a body, or an object without one).
    std::vector<const void*> groupKeys_;
    std::vector<uint32_t> groupIds_, groupStamps_;
    size_t groupMask_ = 0;
    uint32_t groupStamp_ = 0, nextGroup_ = 0;
    // Each registered collider's active trigger components as the step began.
    struct Listener {
        Component* component;
        uint32_t hooks;
        uint16_t pass;   // 0: the collider's object, 1: its body's object
        uint16_t index;  // in that object's components
    };
    struct Listeners {  // what the quick path reads, packed
        uint64_t listedAt = 0;          // the listing_ this describes
        Collider2D* collider = nullptr;  // as registered: the other side of its calls
        Component* only = nullptr;      // the listener, when there is exactly one
        uint32_t first = 0;             // in listenerList_
        uint32_t hooks = 0;
        uint16_t count = 0;
        bool pending = false;           // marked for destruction: it neither sends nor hears
    };
    struct ListenerWalk {  // where the careful path takes over after a change
        size_t objectComponents = 0, bodyComponents = 0;
        SceneObject* bodyObject = nullptr;
        Ref<SceneObject> bodyRef;
    };
    std::vector<Listeners> listeners_;    // by slot
    std::vector<ListenerWalk> walks_;     // by slot
    const Listeners& listListeners(uint32_t slot);
    template <TriggerPhase Phase>
    void resumeAfter(uint32_t receiver, uint32_t other, uint64_t stamp, uint32_t contact, Listener l);
    std::vector<Listener> listenerList_;
    // The scene as the step read it (or an earlier step: nothing changed since).
    uint64_t changesAtRefresh_ = 0, removalsAtRefresh_ = 0;
    uint64_t listing_ = 1;                // listings made since then say so
    std::vector<uint32_t> freeSlots_;     // slots whose sweep entry is gone, ready for reuse
    std::vector<SweepEntry> sweep_;       // sorted along the sweep axis after each step
    std::vector<SweepEntry> sweepScratch_;
    size_t sortedCount_ = 0;              // sweep_[0, sortedCount_) was sorted by the last step
    size_t colliderCount_ = 0;
    std::vector<uint32_t> bySequence_;    // registered slots in creation order, as of the last step
    std::vector<uint32_t> sequenceScratch_;
    std::vector<uint64_t> rankSequence_;  // creation sequence by rank
    std::vector<Body2D*> bodies_;         // registration order; null once removed
    StripScratch strips_;
    std::vector<RankedPair> ranked_;      // working room of the pair search
    std::vector<RankedPair> rankedScratch_;
    std::vector<uint32_t> byFirst_, bySecond_;  // counting sort buckets by rank
    std::vector<Contact> contacts_;       // current set, sorted
    std::vector<Contact> nextContacts_;   // being built by the step
    size_t liveContacts_ = 0;
    std::vector<TriggerEvent> events_;    // working room; the step's are the first eventCount_
    size_t eventCount_ = 0;
    uint64_t eventsStamp_ = 0;            // ObjectRegistry::removals() when events_ was filled
    struct PendingExit {
        Ref<Collider2D> ref;
        Collider2D* raw;
    };
    std::vector<PendingExit> exitScratch_;  // stack: unregistrations can nest
    std::vector<Transform*> ownerScratch_;
};

}  // namespace eng
