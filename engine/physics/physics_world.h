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
#include "engine/physics/contact.h"
#include "engine/physics/layer_matrix.h"
#include "engine/physics/proxy.h"

namespace eng {

class World;
class Body2D;
class Collider2D;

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
    void findContacts();
    void mergeContacts();
    void dispatch();
    void resolveOwner(ColliderProxy& p);
    void ensureOwner(ColliderProxy& p) {
        if (p.ownerStamp != stamp_) resolveOwner(p);
    }
    void untrack(Collider2D& c, bool sendExits);
    void send(TriggerPhase phase, const Ref<Collider2D>& receiver, const Ref<Collider2D>& other, uint32_t contact);
    bool stillValid(TriggerPhase phase, Collider2D* receiver, Collider2D* other, uint32_t contact) const;

    Vec2 gravity_{0, -9.81f};
    LayerMatrix layers_;
    uint64_t stamp_ = 1;      // owner lookups older than this are stale
    bool stepping_ = false;

    std::vector<ColliderProxy> proxies_;  // by slot (Collider2D::slot_)
    std::vector<uint32_t> freeSlots_;     // slots whose sweep entry is gone, ready for reuse
    std::vector<SweepEntry> sweep_;       // sorted along the sweep axis after each step
    std::vector<SweepEntry> sweepScratch_;
    size_t sortedCount_ = 0;              // sweep_[0, sortedCount_) was sorted by the last step
    size_t colliderCount_ = 0;
    std::vector<Body2D*> bodies_;         // registration order; null once removed
    std::vector<ProxyPair> candidates_;
    std::vector<Contact> contacts_;       // current set, sorted
    std::vector<Contact> nextContacts_;   // being built by the step
    std::vector<Contact> contactScratch_;
    size_t liveContacts_ = 0;
    std::vector<TriggerEvent> events_;
    std::vector<Ref<Collider2D>> exitScratch_;  // stack: unregistrations can nest
};

}  // namespace eng
