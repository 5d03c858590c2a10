#include "engine/physics/physics_world.h"

#include <algorithm>
#include <limits>

#include "engine/physics/body2d.h"
#include "engine/physics/collider2d.h"
#include "engine/scene/scene_changes.h"
#include "engine/scene/scene_object.h"
#include "engine/services/log.h"

namespace eng {
namespace {

// A collider that may still send or receive: registered and not about to be
// destroyed. Destroyed colliders stay registered until the end of the frame,
// but their events are skipped from the moment destroy() is called.
bool live(const Collider2D* c) { return c && c->isRegistered() && !c->isPendingDestroy(); }

constexpr uint32_t hookOf(TriggerPhase phase) {
    switch (phase) {
        case TriggerPhase::Enter: return kHookTriggerEnter;
        case TriggerPhase::Stay: return kHookTriggerStay;
        case TriggerPhase::Exit: break;
    }
    return kHookTriggerExit;
}

}  // namespace

inline Collider2D* PhysicsWorld::Side::get(uint64_t stamp) const {
    return ObjectRegistry::removals() == stamp ? raw : ref.get();
}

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
        shapes_.emplace_back();
        listeners_.emplace_back();
        walks_.emplace_back();
        // Grow the bookkeeping with the slots, here where making a collider allocates
        // anyway, so pooled colliders switching on and off never allocate in a step.
        // A removed collider's sweep entry lives until the next step, beside the one
        // of whoever registers meanwhile.
        const size_t room = proxies_.capacity();
        shapes_.reserve(room);
        ranks_.resize(room);
        if (groupKeys_.size() < 2 * room) {
            size_t buckets = 64;
            while (buckets < 2 * room) buckets *= 2;
            groupKeys_.assign(buckets, nullptr);
            groupIds_.assign(buckets, 0);
            groupStamps_.assign(buckets, 0);
            groupMask_ = buckets - 1;
        }
        listeners_.reserve(room);
        walks_.reserve(room);
        listenerList_.reserve(2 * room);
        freeSlots_.reserve(room);
        sweep_.reserve(2 * room);
        bySequence_.reserve(room);
        sequenceScratch_.reserve(room);
        rankSequence_.reserve(room);
        byFirst_.reserve(room + 1);
        bySecond_.reserve(room + 1);
        strips_.reserve(2 * room);  // most colliders lie in one strip, some in two
    }
    c.slot_.index = static_cast<int32_t>(slot);
    ColliderProxy& p = proxies_[slot];
    p = ColliderProxy{};
    p.collider = p.registered = &c;
    listeners_[slot].listedAt = 0;  // whatever the slot's last collider had listed
    p.ref = Ref<Collider2D>(&c);
    p.object = &c.sceneObject();
    p.sequence = c.sequence();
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
    const uint32_t slot = static_cast<uint32_t>(c.slot_.index);
    ColliderProxy& proxy = proxies_[slot];
    uint32_t remaining = proxy.contactCount;
    proxy.collider = nullptr;
    proxy.contactCount = 0;
    SceneChanges::note();
    c.slot_.index = -1;
    --colliderCount_;

    // Removed contacts become holes (keys kept), so the set stays sorted and
    // indices held by pending events stay valid; the next merge drops them.
    // Pairs where `c` is the later collider all sort before the run where it
    // is the earlier one, so Exits still go out in pair order.
    const uint64_t stamp = ObjectRegistry::removals();
    size_t base = exitScratch_.size();
    auto remove = [&](Contact& k) {
        const bool otherIsA = k.a != slot;
        ColliderProxy& other = proxies_[otherIsA ? k.a : k.b];
        --liveContacts_;
        --other.contactCount;
        if (sendExits && (otherIsA ? k.enteredA : k.enteredB)) exitScratch_.push_back({other.ref, other.registered});
        k.a = k.b = Contact::kRemoved;
    };
    const uint64_t seq = c.sequence();
    auto first = std::lower_bound(contacts_.begin(), contacts_.end(), seq,
                                  [](const Contact& k, uint64_t s) { return k.seqA < s; });
    auto last = first;
    uint32_t asFirst = 0;
    for (; last != contacts_.end() && last->seqA == seq; ++last)
        if (last->a == slot) ++asFirst;
    uint32_t asSecond = remaining - asFirst;
    for (auto it = contacts_.begin(); asSecond > 0 && it != first; ++it)
        if (it->b == slot) {
            remove(*it);
            --asSecond;
        }
    for (auto it = first; it != last; ++it)
        if (it->a == slot) remove(*it);
    // Exit callbacks can unregister more colliders, which stack their own
    // receivers above `end`; copy each handle out before calling.
    size_t end = exitScratch_.size();
    const Ref<Collider2D> self(&c);
    for (size_t i = base; i < end; ++i) {
        const PendingExit receiver = exitScratch_[i];
        send<TriggerPhase::Exit>({receiver.raw, receiver.ref}, {&c, self}, stamp, 0);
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

bool PhysicsWorld::ownersChanged(SceneObject& root) {
    // No callbacks run in here, so one scratch stack serves every call.
    std::vector<Transform*>& stack = ownerScratch_;
    stack.assign(1, &root.transform());
    bool matters = false;
    while (!stack.empty()) {
        Transform* t = stack.back();
        stack.pop_back();
        for (auto& c : t->sceneObject().components()) {
            matters = matters || c->mattersToPhysics();
            if (c->physicsRole() == PhysicsRole::Collider) static_cast<Collider2D&>(*c).owner_.valid = false;
        }
        stack.insert(stack.end(), t->children().begin(), t->children().end());
    }
    return matters;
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
    rankBySequence(sortedSurvivors);
    startGroups();

    // Listeners are listed on demand during the dispatch; a listing holds
    // until the scene changes, across steps too.
    if (SceneChanges::count != changesAtRefresh_ || ObjectRegistry::removals() != removalsAtRefresh_) {
        ++listing_;
        listenerList_.clear();
        changesAtRefresh_ = SceneChanges::count;
        removalsAtRefresh_ = ObjectRegistry::removals();
    }
    constexpr float kInf = std::numeric_limits<float>::infinity();
    for (SweepEntry& e : sweep_) {
        // Shapes are rebuilt from the transform every step: code moves objects,
        // and offset, size and radius may change at run time.
        ColliderProxy& p = proxies_[e.proxy];
        ProxyShape& s = shapes_[e.proxy];
        s.shape = p.collider->worldShape();
        p.contactCount = 0;
        const ColliderOwner& owner = p.collider->owner();
        // One object, or one body: a group, numbered for the sweep.
        e.group = groupOf(owner.body ? static_cast<const void*>(owner.body) : p.object);
        s.hooks = owner.hooks;
        const bool circle = s.shape.kind == Shape2D::Kind::Circle;
        e.centerX = s.shape.center.x;
        e.centerY = s.shape.center.y;
        e.radius = circle ? s.shape.radius : -1.0f;
        e.rank = ranks_[e.proxy];
        int layer = p.object->layer();
        e.layerBit = LayerMatrix::bit(layer);
        e.collidesWith = layers_.row(layer);
        Aabb b = aabbOf(s.shape);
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

const PhysicsWorld::Listeners& PhysicsWorld::listListeners(uint32_t slot) {
    // Who hears the collider now: its object's, then its body's object's
    // active trigger components, in the order the careful path walks them.
    // Asked only while nothing changed since the step read the scene, so the
    // answer is the same whenever in the step it is given.
    Listeners& d = listeners_[slot];
    ListenerWalk& w = walks_[slot];
    d.listedAt = listing_;
    Collider2D& c = *proxies_[slot].collider;
    const ColliderOwner& owner = c.owner();
    d.collider = &c;
    d.pending = c.isPendingDestroy();
    d.hooks = 0;
    d.first = static_cast<uint32_t>(listenerList_.size());
    w.bodyObject = owner.bodyObject;
    w.bodyRef = Ref<SceneObject>(owner.bodyObject);
    w.objectComponents = c.sceneObject().components().size();
    w.bodyComponents = owner.bodyObject ? owner.bodyObject->components().size() : 0;
    if (owner.hooks) {
        auto list = [&](const SceneObject& o, uint16_t pass) {
            const auto& components = o.components();
            for (size_t i = 0; i < components.size(); ++i) {
                Component* comp = components[i].get();
                const uint32_t hooks = comp->hookMask() & kHookTrigger;
                if (!hooks || !comp->isActiveAndEnabled()) continue;
                listenerList_.push_back({comp, hooks, pass, static_cast<uint16_t>(i)});
                d.hooks |= hooks;
            }
        };
        list(c.sceneObject(), 0);
        if (owner.bodyObject) list(*owner.bodyObject, 1);
    }
    d.count = static_cast<uint16_t>(listenerList_.size() - d.first);
    d.only = d.count == 1 ? listenerList_[d.first].component : nullptr;
    return d;
}

void PhysicsWorld::startGroups() {
    // Open addressing over at least twice as many buckets as colliders (see
    // addCollider); a bucket belongs to this step's numbering when it
    // carries its stamp.
    if (++groupStamp_ == 0) {
        std::fill(groupStamps_.begin(), groupStamps_.end(), 0u);
        groupStamp_ = 1;
    }
    nextGroup_ = 0;
}

uint32_t PhysicsWorld::groupOf(const void* key) {
    const uint64_t h = (reinterpret_cast<uintptr_t>(key) >> 4) * 0x9E3779B97F4A7C15ull;
    for (size_t b = (h >> 32) & groupMask_;; b = (b + 1) & groupMask_) {
        if (groupStamps_[b] != groupStamp_) {
            groupStamps_[b] = groupStamp_;
            groupKeys_[b] = key;
            return groupIds_[b] = nextGroup_++;
        }
        if (groupKeys_[b] == key) return groupIds_[b];
    }
}

void PhysicsWorld::rankBySequence(size_t firstNewcomer) {
    // Survivors keep their order; newcomers (sweep_ from `firstNewcomer`, all
    // registered) are sorted apart and merged in.
    size_t w = 0;
    for (uint32_t slot : bySequence_)
        if (proxies_[slot].collider) bySequence_[w++] = slot;
    bySequence_.resize(w);
    if (firstNewcomer < sweep_.size()) {
        auto bySeq = [this](uint32_t x, uint32_t y) { return proxies_[x].sequence < proxies_[y].sequence; };
        const size_t old = bySequence_.size();
        for (size_t i = firstNewcomer; i < sweep_.size(); ++i) bySequence_.push_back(sweep_[i].proxy);
        const auto mid = bySequence_.begin() + static_cast<std::ptrdiff_t>(old);
        std::sort(mid, bySequence_.end(), bySeq);
        sequenceScratch_.resize(bySequence_.size());
        std::merge(bySequence_.begin(), mid, mid, bySequence_.end(), sequenceScratch_.begin(), bySeq);
        bySequence_.swap(sequenceScratch_);
    }
    rankSequence_.resize(bySequence_.size());
    for (size_t r = 0; r < bySequence_.size(); ++r) {
        const uint32_t slot = bySequence_[r];
        ranks_[slot] = static_cast<uint32_t>(r);
        rankSequence_[r] = proxies_[slot].sequence;
    }
}

void PhysicsWorld::findContacts() {
    const size_t found = findCandidatePairs(sweep_, strips_, ranked_);
    // The two contact buffers trade places every step: grow them together,
    // with headroom, so that neither has to grow again in steady state. Events
    // and Exits on unregistering are bounded by the contacts too.
    const size_t bound = found;  // contacts never outnumber candidates
    if (nextContacts_.capacity() < bound || contacts_.capacity() < bound) {
        const size_t capacity = bound + bound / 2;
        nextContacts_.reserve(capacity);
        contacts_.reserve(capacity);
        events_.reserve(2 * capacity);   // exits of the old set plus the new set
        exitScratch_.reserve(capacity);  // each live contact is removed once
    }
    if (rankedScratch_.size() < ranked_.size()) rankedScratch_.resize(ranked_.size());
    // Pairs with a box get their exact test now; the rest are contacts.
    const size_t ranks = bySequence_.size();
    byFirst_.assign(ranks + 1, 0);
    bySecond_.assign(ranks + 1, 0);
    const ProxyShape* shapes = shapes_.data();
    RankedPair* pairs = ranked_.data();
    uint32_t* firsts = byFirst_.data() + 1;
    uint32_t* seconds = bySecond_.data() + 1;
    size_t kept = 0;
    for (size_t i = 0; i < found; ++i) {
        RankedPair r = pairs[i];
        if (r.b & RankedPair::kTestLater) {
            r.b &= ~RankedPair::kTestLater;
            if (!overlaps(shapes[r.a].shape, shapes[r.b].shape)) continue;
        }
        ++firsts[r.first];
        ++seconds[r.second];
        pairs[kept++] = r;
    }
    sortByRank(kept);
}

void PhysicsWorld::sortByRank(size_t count) {
    // Each collider's contacts: those it leads plus those it follows.
    for (size_t r = 0; r + 1 < byFirst_.size(); ++r)
        proxies_[bySequence_[r]].contactCount = byFirst_[r + 1] + bySecond_[r + 1];
    // Two counting passes, by the later collider's rank and then (stably) by
    // the earlier one's: the set comes out in (seqA, seqB) order.
    for (size_t r = 1; r < byFirst_.size(); ++r) {
        byFirst_[r] += byFirst_[r - 1];
        bySecond_[r] += bySecond_[r - 1];
    }
    for (size_t i = 0; i < count; ++i) {
        const RankedPair& r = ranked_[i];
        rankedScratch_[bySecond_[r.second]++] = r;
    }
    nextContacts_.resize(count);
    for (size_t i = 0; i < count; ++i) {
        const RankedPair& r = rankedScratch_[i];
        nextContacts_[byFirst_[r.first]++] =
            Contact{rankSequence_[r.first], rankSequence_[r.second], r.a, r.b, false, false};
    }
}

void PhysicsWorld::mergeContacts() {
    // Both sets are sorted by pair, so one walk yields enters, stays and
    // exits already in delivery order. Stays and Exits are queued only when
    // some component on either side has that hook; Enters whenever either
    // side listens at all, since sending one is what makes an Exit owed.
    eventsStamp_ = ObjectRegistry::removals();
    const size_t nOld = contacts_.size(), nNew = nextContacts_.size();
    if (events_.size() < nOld + nNew) events_.resize(nOld + nNew);  // working room, never shrunk
    TriggerEvent* out = events_.data();
    const ProxyShape* shapes = shapes_.data();
    auto hooksOf = [shapes](const Contact& k) { return shapes[k.a].hooks | shapes[k.b].hooks; };
    const Contact* old = contacts_.data();
    const Contact* const oldEnd = old + nOld;
    Contact* next = nextContacts_.data();
    Contact* const nextEnd = next + nNew;
    auto exit = [&](const Contact& k) {
        if ((k.enteredA || k.enteredB) && (hooksOf(k) & kHookTriggerExit))
            *out++ = {k.a, k.b, 0, TriggerPhase::Exit, k.enteredA, k.enteredB};
    };
    auto enter = [&](Contact& k) {
        // Nobody to tell: count it as entered so its Exit is owed as usual.
        const bool listened = hooksOf(k) != 0;
        k.enteredA = k.enteredB = !listened;
        if (listened) *out++ = {k.a, k.b, static_cast<uint32_t>(&k - nextContacts_.data()), TriggerPhase::Enter};
    };
    while (old != oldEnd && next != nextEnd) {
        if (old->removed()) {
            ++old;
            continue;
        }
        if (old->seqA == next->seqA && old->seqB == next->seqB) {
            next->enteredA = old->enteredA;
            next->enteredB = old->enteredB;
            if (hooksOf(*next) & kHookTriggerStay)
                *out++ = {next->a, next->b, static_cast<uint32_t>(next - nextContacts_.data()), TriggerPhase::Stay};
            ++old;
            ++next;
        } else if (*old < *next) {
            exit(*old++);
        } else {
            enter(*next++);
        }
    }
    for (; old != oldEnd; ++old)
        if (!old->removed()) exit(*old);
    for (; next != nextEnd; ++next) enter(*next);
    eventCount_ = static_cast<size_t>(out - events_.data());
    contacts_.swap(nextContacts_);
    liveContacts_ = contacts_.size();
}

void PhysicsWorld::dispatch() {
    // Nothing appends to events_ or resizes contacts_ while this runs.
    const uint64_t stamp = eventsStamp_;
    for (size_t k = 0; k < eventCount_; ++k) {
        const TriggerEvent e = events_[k];
        switch (e.phase) {
            case TriggerPhase::Enter: sendBoth<TriggerPhase::Enter>(e, stamp); break;
            case TriggerPhase::Stay: sendBoth<TriggerPhase::Stay>(e, stamp); break;
            case TriggerPhase::Exit: sendBoth<TriggerPhase::Exit>(e, stamp); break;
        }
    }
}

template <TriggerPhase Phase>
[[gnu::always_inline]] inline void PhysicsWorld::sendBoth(const TriggerEvent& e, uint64_t stamp) {
    if (Phase != TriggerPhase::Exit || e.toA) {
        if (unchanged(stamp)) deliver<Phase>(e.a, e.b, e.contact, stamp);
        else sendCarefully<Phase>(e.a, e.b, e.contact, stamp);
    }
    if (Phase != TriggerPhase::Exit || e.toB) {
        if (unchanged(stamp)) deliver<Phase>(e.b, e.a, e.contact, stamp);
        else sendCarefully<Phase>(e.b, e.a, e.contact, stamp);
    }
}

template <TriggerPhase Phase>
void PhysicsWorld::sendCarefully(uint32_t receiver, uint32_t other, uint32_t contact, uint64_t stamp) {
    const Side r = side(receiver), o = side(other);
    if constexpr (Phase == TriggerPhase::Enter) {
        // Marked before the call: from here on that side is owed an Exit,
        // even if its own callback ends the contact.
        if (!stillValid(Phase, r.get(stamp), o.get(stamp), contact)) return;
        Contact& k = contacts_[contact];
        (k.a == receiver ? k.enteredA : k.enteredB) = true;
    }
    send<Phase>(r, o, stamp, contact);
}

template <TriggerPhase Phase>
[[gnu::always_inline]] inline void PhysicsWorld::deliver(uint32_t receiver, uint32_t other, uint32_t contact, uint64_t stamp) {
    // While nothing has changed since the step read the scene, what the
    // careful path checks holds as listed: no contact was removed, nothing
    // registered, destroyed or switched, so the listed listeners are exactly
    // those it would find.
    const Listeners& d = listeners_[receiver].listedAt == listing_ ? listeners_[receiver] : listListeners(receiver);
    Collider2D* o;
    if constexpr (Phase != TriggerPhase::Exit) {
        const Listeners& od = listeners_[other].listedAt == listing_ ? listeners_[other] : listListeners(other);
        if (od.pending) return;
        o = od.collider;
    } else {
        o = proxies_[other].registered;  // an Exit's other side may be gone from the listing
    }
    if (d.pending) return;
    if constexpr (Phase == TriggerPhase::Enter) {
        Contact& k = contacts_[contact];
        (k.a == receiver ? k.enteredA : k.enteredB) = true;
    }
    constexpr uint32_t hook = hookOf(Phase);
    if (!(d.hooks & hook)) return;
    auto call = [o](Component& c) {
        if constexpr (Phase == TriggerPhase::Enter) c.onTriggerEnter(*o);
        else if constexpr (Phase == TriggerPhase::Stay) c.onTriggerStay(*o);
        else c.onTriggerExit(*o);
    };
    // Copied out: the callbacks cannot change them unless they change the
    // scene, which ends this loop.
    const uint32_t first = d.first, count = d.count;
    if (count == 1) {
        call(*d.only);
        if (!unchanged(stamp)) resumeAfter<Phase>(receiver, other, stamp, contact, listenerList_[first]);
        return;
    }
    const Listener* const end = listenerList_.data() + first + count;
    for (const Listener* it = listenerList_.data() + first; it != end; ++it) {
        const Listener l = *it;
        if (!(l.hooks & hook)) continue;
        call(*l.component);
        if (!unchanged(stamp)) {
            resumeAfter<Phase>(receiver, other, stamp, contact, l);
            return;
        }
    }
}

template <TriggerPhase Phase>
void PhysicsWorld::resumeAfter(uint32_t receiver, uint32_t other, uint64_t stamp, uint32_t contact, Listener l) {
    // Something changed: go on the careful way, from the next component.
    const ListenerWalk& w = walks_[receiver];
    resume<Phase>(side(receiver), side(other), stamp, contact, l.pass, l.index + 1u,
                  l.pass == 0 ? w.objectComponents : w.bodyComponents, w.bodyObject, w.bodyRef);
}

bool PhysicsWorld::stillValid(TriggerPhase phase, Collider2D* receiver, Collider2D* other, uint32_t contact) const {
    if (!other || !live(receiver)) return false;
    // An Exit may name a collider that is unregistering or about to be destroyed.
    if (phase == TriggerPhase::Exit) return true;
    return !contacts_[contact].removed() && !other->isPendingDestroy();
}

template <TriggerPhase Phase>
void PhysicsWorld::send(Side receiver, Side other, uint64_t stamp, uint32_t contact) {
    // Raw pointers while nothing was freed; handles (which see frees) otherwise.
    Collider2D* r = receiver.get(stamp);
    Collider2D* o = other.get(stamp);
    if (!stillValid(Phase, r, o, contact)) return;
    const ColliderOwner& owner = r->owner();
    if (!(owner.hooks & hookOf(Phase))) return;
    SceneObject* const bodyObject = owner.bodyObject;
    callFrom<Phase>(receiver, other, stamp, contact, 0, 0, r->sceneObject().components().size(), bodyObject,
                    Ref<SceneObject>(bodyObject), r, o);
}

template <TriggerPhase Phase>
void PhysicsWorld::resume(Side receiver, Side other, uint64_t stamp, uint32_t contact, uint32_t pass, uint32_t next,
                          size_t n, SceneObject* bodyObject, const Ref<SceneObject>& bodyRef) {
    // The checks that follow every callback, then the rest of the walk.
    Collider2D* r = receiver.get(stamp);
    Collider2D* o = other.get(stamp);
    if (!stillValid(Phase, r, o, contact)) return;
    SceneObject* obj = pass == 0 ? &r->sceneObject() : ObjectRegistry::removals() == stamp ? bodyObject : bodyRef.get();
    if (!obj) return;
    callFrom<Phase>(receiver, other, stamp, contact, pass, next, std::min(n, obj->components().size()), bodyObject,
                    bodyRef, r, o);
}

template <TriggerPhase Phase>
void PhysicsWorld::callFrom(Side receiver, Side other, uint64_t stamp, uint32_t contact, uint32_t pass, size_t i,
                            size_t n, SceneObject* bodyObjectRaw, const Ref<SceneObject>& bodyObject, Collider2D* r,
                            Collider2D* o) {
    constexpr uint32_t hook = hookOf(Phase);
    auto currentBodyObject = [&] { return ObjectRegistry::removals() == stamp ? bodyObjectRaw : bodyObject.get(); };
    SceneObject* obj = pass == 0 ? &r->sceneObject() : currentBodyObject();
    for (; pass < 2; ++pass) {
        if (pass == 1 && i == 0) {
            // Starting the body's object: components added by now are included.
            if (!bodyObjectRaw) break;
            obj = currentBodyObject();
            if (!obj) return;
            n = obj->components().size();
        }
        // Components added by these callbacks are not called for this event.
        for (; i < n; ++i) {
            Component& c = *obj->components()[i];
            if (!(c.hookMask() & hook) || !c.isActiveAndEnabled()) continue;
            if constexpr (Phase == TriggerPhase::Enter) c.onTriggerEnter(*o);
            else if constexpr (Phase == TriggerPhase::Stay) c.onTriggerStay(*o);
            else c.onTriggerExit(*o);
            // The callback may have destroyed, disabled or freed anything.
            r = receiver.get(stamp);
            o = other.get(stamp);
            if (!stillValid(Phase, r, o, contact)) return;
            obj = pass == 0 ? &r->sceneObject() : currentBodyObject();
            if (!obj) return;
            n = std::min(n, obj->components().size());
        }
        i = 0;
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
