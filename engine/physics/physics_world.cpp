#include "engine/physics/physics_world.h"

#include <algorithm>
#include <limits>

#include "engine/physics/body2d.h"
#include "engine/physics/broadphase.h"
#include "engine/physics/collider2d.h"
#include "engine/scene/scene_object.h"
#include "engine/services/log.h"

namespace eng {
namespace {

bool hasTriggerHooks(const SceneObject& o) {
    for (auto& c : o.components())
        if (c->hookMask() & kHookTrigger) return true;
    return false;
}

// A collider that may still send or receive: registered and not about to be
// destroyed. Destroyed colliders stay registered until the end of the frame,
// but their events are skipped from the moment destroy() is called.
bool live(const Collider2D* c) { return c && c->isRegistered() && !c->isPendingDestroy(); }

}  // namespace

PhysicsWorld::PhysicsWorld(World&) {}  // the world is reached through the components
PhysicsWorld::~PhysicsWorld() = default;

// ---------------------------------------------------------------- registration

void PhysicsWorld::addCollider(Collider2D& c) {
    if (c.slot_.valid()) return;
    uint32_t slot;
    if (!freeSlots_.empty()) {
        slot = freeSlots_.back();
        freeSlots_.pop_back();
    } else {
        slot = static_cast<uint32_t>(proxies_.size());
        proxies_.emplace_back();
        // Grow the bookkeeping with the slots, here where making a collider allocates
        // anyway, so pooled colliders switching on and off never allocate in a step.
        // A slot is free at most once; a sweep entry of a removed collider lives
        // until the next step, beside at most one for the slot's new user.
        freeSlots_.reserve(proxies_.capacity());
        sweep_.reserve(2 * proxies_.capacity());
    }
    c.slot_.index = static_cast<int32_t>(slot);
    ColliderProxy& p = proxies_[slot];
    p = ColliderProxy{};
    p.collider = &c;
    p.object = &c.sceneObject();
    SweepEntry e;
    e.proxy = slot;
    sweep_.push_back(e);  // bounds are filled in by the next step: it joins there
    ++colliderCount_;
}

void PhysicsWorld::removeCollider(Collider2D& c) {
    if (c.slot_.valid()) untrack(c, true);
}

void PhysicsWorld::forgetCollider(Collider2D& c) {
    if (c.slot_.valid()) untrack(c, false);
}

void PhysicsWorld::untrack(Collider2D& c, bool sendExits) {
    ColliderProxy& proxy = proxies_[static_cast<size_t>(c.slot_.index)];
    uint32_t remaining = proxy.contactCount;
    proxy.collider = nullptr;
    proxy.contactCount = 0;
    c.slot_.index = -1;
    --colliderCount_;
    ++stamp_;  // hierarchy may have changed since owners were looked up

    // Removed contacts become holes (a == null, keys kept), so the set stays
    // sorted and indices held by pending events stay valid; the next merge
    // drops them. Pairs where `c` is the later collider all sort before the
    // run where it is the earlier one, so Exits still go out in pair order.
    size_t base = exitScratch_.size();
    auto remove = [&](Contact& k) {
        Collider2D* other = k.a == &c ? k.b : k.a;
        --liveContacts_;
        --proxies_[static_cast<size_t>(other->slot_.index)].contactCount;
        if (sendExits && (k.a == other ? k.enteredA : k.enteredB)) exitScratch_.push_back(Ref<Collider2D>(other));
        k.a = k.b = nullptr;
    };
    const uint64_t seq = c.sequence();
    auto first = std::lower_bound(contacts_.begin(), contacts_.end(), seq,
                                  [](const Contact& k, uint64_t s) { return k.seqA < s; });
    auto last = first;
    uint32_t asFirst = 0;
    for (; last != contacts_.end() && last->seqA == seq; ++last)
        if (last->a == &c) ++asFirst;
    uint32_t asSecond = remaining - asFirst;
    for (auto it = contacts_.begin(); asSecond > 0 && it != first; ++it)
        if (it->b == &c) {
            remove(*it);
            --asSecond;
        }
    for (auto it = first; it != last; ++it)
        if (it->a == &c) remove(*it);
    // Exit callbacks can unregister more colliders, which stack their own
    // receivers above `end`; copy each handle out before calling.
    size_t end = exitScratch_.size();
    Ref<Collider2D> self(&c);
    for (size_t i = base; i < end; ++i) {
        Ref<Collider2D> receiver = exitScratch_[i];
        send(TriggerPhase::Exit, receiver, self, 0);
    }
    exitScratch_.resize(base);
}

void PhysicsWorld::addBody(Body2D& b) {
    if (b.slot_.valid()) return;
    b.slot_.index = static_cast<int32_t>(bodies_.size());
    bodies_.push_back(&b);
}

void PhysicsWorld::removeBody(Body2D& b) {
    if (!b.slot_.valid()) return;
    bodies_[static_cast<size_t>(b.slot_.index)] = nullptr;
    b.slot_.index = -1;
}

// ---------------------------------------------------------------- step

void PhysicsWorld::step(float dt) {
    if (stepping_) {
        // Called from a trigger callback: the buffers are in use.
        Log::error("PhysicsWorld::step called during a physics step; ignored");
        return;
    }
    struct SteppingFlag {
        bool& flag;
        explicit SteppingFlag(bool& f) : flag(f) { flag = true; }
        ~SteppingFlag() { flag = false; }
    } guard(stepping_);
    ++stamp_;
    integrate(dt);
    refreshProxies();
    findContacts();
    mergeContacts();
    dispatch();
}

void PhysicsWorld::integrate(float dt) {
    size_t w = 0;
    for (Body2D* b : bodies_)
        if (b) {
            b->slot_.index = static_cast<int32_t>(w);
            bodies_[w++] = b;
        }
    bodies_.resize(w);
    // Semi-implicit Euler: the new velocity moves the body this step.
    for (Body2D* b : bodies_) {
        if (!b->simulated) continue;
        b->velocity += gravity_ * b->gravityScale * dt;
        if (b->velocity == Vec2{}) continue;  // leave resting transforms bit-exact
        Transform& t = b->transform();
        Vec3 p = t.position();
        t.setPosition({p.x + b->velocity.x * dt, p.y + b->velocity.y * dt, p.z});
    }
}

void PhysicsWorld::refreshProxies() {
    // Drop entries of unregistered colliders; only now may their slots be reused.
    size_t w = 0, sortedSurvivors = 0;
    for (size_t i = 0; i < sweep_.size(); ++i) {
        const SweepEntry& e = sweep_[i];
        if (!proxies_[e.proxy].collider) {
            freeSlots_.push_back(e.proxy);
            continue;
        }
        if (i < sortedCount_) ++sortedSurvivors;
        sweep_[w++] = e;
    }
    sweep_.resize(w);

    constexpr float kInf = std::numeric_limits<float>::infinity();
    for (SweepEntry& e : sweep_) {
        // Shapes are rebuilt from the transform every step: code moves objects,
        // and offset, size and radius may change at run time.
        ColliderProxy& p = proxies_[e.proxy];
        p.shape = p.collider->worldShape();
        p.contactCount = 0;
        int layer = p.object->layer();
        e.layerBit = LayerMatrix::bit(layer);
        e.collidesWith = layers_.row(layer);
        Aabb b = aabbOf(p.shape);
        if (!(b.min.x <= b.max.x && b.min.y <= b.max.y)) {
            // NaN somewhere: park it at the end, overlapping nothing, still sortable.
            e.sweepMin = e.sweepMax = e.crossMin = kInf;
            e.crossMax = -kInf;
            continue;
        }
        e.sweepMin = b.min.y;
        e.sweepMax = b.max.y;
        e.crossMin = b.min.x;
        e.crossMax = b.max.x;
    }
    // The two sweep buffers trade places when newcomers are merged in.
    if (sweepScratch_.capacity() < sweep_.capacity()) sweepScratch_.reserve(sweep_.capacity());
    sortSweep(sweep_, sortedSurvivors, sweepScratch_);
    sortedCount_ = sweep_.size();
}

void PhysicsWorld::resolveOwner(ColliderProxy& p) {
    p.ownerStamp = stamp_;
    p.body = p.collider->attachedBody();
    SceneObject* bodyObject = p.body ? &p.body->sceneObject() : nullptr;
    if (bodyObject == p.object) bodyObject = nullptr;
    p.bodyObject = bodyObject;
    p.listens = hasTriggerHooks(*p.object) || (bodyObject && hasTriggerHooks(*bodyObject));
}

void PhysicsWorld::findContacts() {
    candidates_.clear();
    findCandidatePairs(sweep_, candidates_);
    // The three contact buffers trade places every step: grow them together,
    // with headroom, so that none has to grow again in steady state. Events
    // and Exits on unregistering are bounded by the contacts too.
    const size_t bound = candidates_.size();  // contacts never outnumber candidates
    if (nextContacts_.capacity() < bound || contacts_.capacity() < bound || contactScratch_.capacity() < bound) {
        const size_t capacity = bound + bound / 2;
        nextContacts_.reserve(capacity);
        contacts_.reserve(capacity);
        contactScratch_.reserve(capacity);
        events_.reserve(2 * capacity);  // exits of the old set plus the new set
        exitScratch_.reserve(capacity);  // each live contact is removed once
    }
    nextContacts_.clear();
    for (ProxyPair pair : candidates_) {
        ColliderProxy& p = proxies_[pair.a];
        ColliderProxy& q = proxies_[pair.b];
        // Two colliders of one object share its body, or have none: never a pair.
        if (p.object == q.object) continue;
        if (!overlaps(p.shape, q.shape)) continue;
        ensureOwner(p);
        ensureOwner(q);
        if (p.body && p.body == q.body) continue;
        ++p.contactCount;
        ++q.contactCount;
        Collider2D* a = p.collider;
        Collider2D* b = q.collider;
        if (b->sequence() < a->sequence()) std::swap(a, b);
        nextContacts_.push_back({a->sequence(), b->sequence(), a, b, false, false});
    }
    sortContacts(nextContacts_, contactScratch_);
}

void PhysicsWorld::mergeContacts() {
    // Both sets are sorted by pair, so one walk yields enters, stays and
    // exits already in delivery order.
    events_.clear();
    auto listened = [this](const Contact& k) {
        ColliderProxy& pa = proxies_[static_cast<size_t>(k.a->slot_.index)];
        ColliderProxy& pb = proxies_[static_cast<size_t>(k.b->slot_.index)];
        ensureOwner(pa);
        ensureOwner(pb);
        return pa.listens || pb.listens;
    };
    const size_t nOld = contacts_.size(), nNew = nextContacts_.size();
    size_t i = 0, j = 0;
    while (i < nOld || j < nNew) {
        if (i < nOld && !contacts_[i].a) {
            ++i;
            continue;
        }
        bool oldFirst = j == nNew || (i < nOld && contacts_[i] < nextContacts_[j]);
        bool newFirst = i == nOld || (j < nNew && nextContacts_[j] < contacts_[i]);
        if (oldFirst) {
            const Contact& k = contacts_[i++];
            if ((k.enteredA || k.enteredB) && listened(k))
                events_.push_back({k.a, k.b, 0, TriggerPhase::Exit, k.enteredA, k.enteredB});
        } else if (newFirst) {
            Contact& k = nextContacts_[j];
            // Nobody to tell: count it as entered so its Exit is owed as usual.
            k.enteredA = k.enteredB = !listened(k);
            if (!k.enteredA) events_.push_back({k.a, k.b, static_cast<uint32_t>(j), TriggerPhase::Enter});
            ++j;
        } else {
            Contact& k = nextContacts_[j];
            k.enteredA = contacts_[i].enteredA;
            k.enteredB = contacts_[i].enteredB;
            if (listened(k)) events_.push_back({k.a, k.b, static_cast<uint32_t>(j), TriggerPhase::Stay});
            ++i;
            ++j;
        }
    }
    contacts_.swap(nextContacts_);
    liveContacts_ = contacts_.size();
}

void PhysicsWorld::dispatch() {
    // Nothing appends to events_ or resizes contacts_ while this runs.
    for (size_t k = 0; k < events_.size(); ++k) {
        const TriggerEvent e = events_[k];
        if (e.phase == TriggerPhase::Enter) {
            // Marked before the call: from here on that side is owed an Exit,
            // even if its own callback ends the contact.
            if (stillValid(e.phase, e.a.get(), e.b.get(), e.contact)) {
                contacts_[e.contact].enteredA = true;
                send(e.phase, e.a, e.b, e.contact);
            }
            if (stillValid(e.phase, e.b.get(), e.a.get(), e.contact)) {
                contacts_[e.contact].enteredB = true;
                send(e.phase, e.b, e.a, e.contact);
            }
            continue;
        }
        if (e.toA) send(e.phase, e.a, e.b, e.contact);
        if (e.toB) send(e.phase, e.b, e.a, e.contact);
    }
}

bool PhysicsWorld::stillValid(TriggerPhase phase, Collider2D* receiver, Collider2D* other, uint32_t contact) const {
    if (!other || !live(receiver)) return false;
    // An Exit may name a collider that is unregistering or about to be destroyed.
    if (phase == TriggerPhase::Exit) return true;
    return contacts_[contact].a != nullptr && !other->isPendingDestroy();
}

void PhysicsWorld::send(TriggerPhase phase, const Ref<Collider2D>& receiver, const Ref<Collider2D>& other,
                        uint32_t contact) {
    Collider2D* r = receiver.get();
    Collider2D* o = other.get();
    if (!stillValid(phase, r, o, contact)) return;
    ColliderProxy& proxy = proxies_[static_cast<size_t>(r->slot_.index)];
    ensureOwner(proxy);
    if (!proxy.listens) return;
    const Ref<SceneObject> bodyObject = proxy.bodyObject;  // proxies_ may grow during callbacks

    SceneObject* obj = &r->sceneObject();
    for (int pass = 0; pass < 2; ++pass) {
        if (pass == 1) {
            if (!bodyObject) break;
            obj = bodyObject.get();
        }
        // Components added by these callbacks are not called for this event.
        size_t n = obj->components().size();
        for (size_t i = 0; i < n; ++i) {
            Component& c = *obj->components()[i];
            if (!(c.hookMask() & kHookTrigger) || !c.isActiveAndEnabled()) continue;
            switch (phase) {
                case TriggerPhase::Enter: c.onTriggerEnter(*o); break;
                case TriggerPhase::Stay: c.onTriggerStay(*o); break;
                case TriggerPhase::Exit: c.onTriggerExit(*o); break;
            }
            // The callback may have destroyed, disabled or freed anything.
            r = receiver.get();
            o = other.get();
            if (!stillValid(phase, r, o, contact)) return;
            obj = pass == 0 ? &r->sceneObject() : bodyObject.get();
            if (!obj) return;
            n = std::min(n, obj->components().size());
        }
    }
}

// ---------------------------------------------------------------- queries

Collider2D* PhysicsWorld::overlapPoint(Vec2 point, uint32_t layerMask) const {
    Collider2D* best = nullptr;
    for (const ColliderProxy& p : proxies_) {
        Collider2D* c = p.collider;
        if (!c || !(layerMask & LayerMatrix::bit(c->sceneObject().layer()))) continue;
        if (best && best->sequence() < c->sequence()) continue;
        if (containsPoint(c->worldShape(), point)) best = c;
    }
    return best;
}

int PhysicsWorld::overlapCircle(Vec2 center, float radius, std::vector<Collider2D*>& out,
                                uint32_t layerMask) const {
    out.clear();
    const Shape2D probe = Shape2D::circle(center, radius);
    for (const ColliderProxy& p : proxies_) {
        Collider2D* c = p.collider;
        if (!c || !(layerMask & LayerMatrix::bit(c->sceneObject().layer()))) continue;
        if (overlaps(probe, c->worldShape())) out.push_back(c);
    }
    std::sort(out.begin(), out.end(), [](Collider2D* a, Collider2D* b) { return a->sequence() < b->sequence(); });
    return static_cast<int>(out.size());
}

}  // namespace eng
