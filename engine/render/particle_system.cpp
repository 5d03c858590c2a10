/*
 * Runs an effect from a preallocated pool in which the living particles fill the first count_
 * slots. An update ages and moves them, then advances the cycle clock, and emitSpan turns the time
 * covered into a number of births for emitBatch. Drawing reads the same slots and changes nothing
 * in them. The pool must be sized by ensurePool before anything can be born, so playing, emitting,
 * starting and enabling all call it.
 */
#include "engine/render/particle_system.h"

#include <algorithm>
#include <cmath>

#include "engine/math/mathf.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_library.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "engine/services/random.h"

namespace eng {

namespace {
constexpr float kGravity = 9.81f;
constexpr float kLifeEpsilon = 1e-5f;  // absorbs float error from summing frame deltas

// Depth first through the descendants of `t`. Components on `t`'s own object are not visited, so a
// second system beside the calling one is left alone.
template <class F>
void visit(Transform& t, F& f) {
    for (Transform* c : t.children()) {
        for (auto& comp : c->sceneObject().components())
            if (auto* ps = dynamic_cast<ParticleSystem*>(comp.get())) f(*ps);
        visit(*c, f);
    }
}
}  // namespace

template <class F>
void ParticleSystem::forTree(bool withChildren, F&& f) {
    f(*this);
    if (withChildren) visit(transform(), f);
}

void ParticleSystem::setBurst(int index, float time, int count) {
    if (index < 0) return;
    // Grows the list to reach the index; any slots skipped over hold default bursts.
    if (size_t(index) >= emission.bursts.size()) emission.bursts.resize(size_t(index) + 1);
    emission.bursts[size_t(index)] = {time, count};
}

void ParticleSystem::play(bool withChildren) {
    forTree(withChildren, [](ParticleSystem& ps) {
        // A system still playing is not restarted, and that includes one whose cycle is over but
        // whose last particles are still alive.
        if (ps.playing_) return;
        ps.ensurePool();
        ps.playing_ = true;
        ps.finishedCycle_ = false;
        ps.time_ = 0;
        ps.rateCarry_ = 0;
    });
}

void ParticleSystem::stop(bool withChildren, bool clearParticles) {
    forTree(withChildren, [clearParticles](ParticleSystem& ps) {
        ps.playing_ = false;
        // Without the clear, births end but simulate keeps ageing the living ones until they run
        // out.
        if (clearParticles) ps.count_ = 0;
    });
}

void ParticleSystem::clear(bool withChildren) {
    forTree(withChildren, [](ParticleSystem& ps) { ps.count_ = 0; });
}

bool ParticleSystem::isEmitting() const { return playing_ && !finishedCycle_; }

void ParticleSystem::ensurePool() {
    size_t cap = size_t(std::clamp(main.maxParticles, 0, kMaxParticles));
    if (pool_.size() == cap) return;
    pool_.resize(cap);
    // A smaller pool drops the living particles past its new end, so count_ must follow.
    count_ = std::min(count_, int(cap));
}

void ParticleSystem::emitBatch(int count) {
    if (count <= 0 || count_ >= int(pool_.size())) return;
    // The transform stays put while a batch is made: read it once.
    const Vec2 origin = transform().position().xy();
    // In degrees: an unrotated emitter with an arc of 60 gives directions from 60 to 120.
    const float up = transform().zAngle() + 90.0f;
    Random& rng = world().random().visual;
    for (int i = 0; i < count && count_ < int(pool_.size()); ++i) {
        // A fixed number of draws per particle, whatever the settings.
        float speed = rng.range(main.startSpeed.min, main.startSpeed.max);
        float size = rng.range(main.startSize.min, main.startSize.max);
        float spread = rng.range(-0.5f, 0.5f) * shape.arc;
        Vec2 disc = rng.insideUnitCircle();

        Vec2 dir = mathf::direction(up + spread);
        Vec2 pos = origin;
        if (shape.kind == EmitShape::Circle) {
            pos = origin + disc * shape.radius;
            // A full arc sends particles outward from the centre. A point almost at the centre has
            // no usable direction and keeps the random one.
            if (shape.arc >= 360.0f && disc.sqrMagnitude() > 1e-8f) dir = disc.normalized();
        }
        Particle& p = pool_[size_t(count_++)];
        p.position = pos;
        p.velocity = dir * speed;
        p.startLifetime = main.startLifetime;
        p.remainingLifetime = main.startLifetime;
        p.startSize = size;
        p.startColor = main.startColor;
    }
}

void ParticleSystem::emit(int count) {
    ensurePool();
    emitBatch(count);
}

// Bursts whose time lies in [t0, t1) and the rate's share of dt.
void ParticleSystem::emitSpan(float t0, float t1, float dt) {
    int n = 0;
    for (const ParticleBurst& b : emission.bursts)
        if (b.time >= t0 && b.time < t1) n += std::max(b.count, 0);
    // The fraction of a particle left over waits for later frames: at rate 10 and dt 0.016 the
    // carry grows by 0.16, reaches 1.12 on the seventh frame, emits one and keeps 0.12.
    rateCarry_ += emission.rateOverTime * dt;
    int fromRate = int(std::floor(rateCarry_));
    rateCarry_ -= float(fromRate);
    emitBatch(n + std::max(fromRate, 0));
}

void ParticleSystem::simulate(float dt) {
    // Age and move the living first, so this frame's newborns start at age 0.
    Vec2 g{0, -kGravity * main.gravityModifier};
    for (int i = 0; i < count_;) {
        Particle& p = pool_[size_t(i)];
        p.remainingLifetime -= dt;
        if (p.remainingLifetime <= kLifeEpsilon) {
            // The last living particle fills the gap, so order is not kept. `i` stays put because
            // the one moved in has not been aged yet.
            p = pool_[size_t(--count_)];
            continue;
        }
        p.velocity += g * dt;
        p.position += p.velocity * dt;
        ++i;
    }
    if (!playing_ || dt <= 0) return;
    if (!finishedCycle_) {
        // The floor keeps the fmod below from dividing by zero.
        float duration = std::max(main.duration, 1e-4f);
        float t0 = time_, t1 = time_ + dt;
        if (t1 < duration) {
            emitSpan(t0, t1, dt);
            time_ = t1;
        } else if (main.looping) {
            // The frame is split at the wrap so bursts on both sides fire: with duration 1, time
            // 0.9 and dt 0.3 it covers 0.9 to 1, then 0 to 0.2.
            emitSpan(t0, duration, duration - t0);
            time_ = std::fmod(t1 - duration, duration);
            emitSpan(0, time_, time_);
        } else {
            emitSpan(t0, duration, duration - t0);
            time_ = duration;
            finishedCycle_ = true;
        }
    }
    // playing_ outlasts emission until the last particle dies, while isEmitting turns false as
    // soon as the cycle ends.
    if (finishedCycle_ && count_ == 0) playing_ = false;
}

void ParticleSystem::onStart() {
    ensurePool();
    if (main.playOnAwake) play(false);
}

void ParticleSystem::onEnable() {
    ensurePool();  // here too: a pooled effect made and parked at once is never started before its first use
    // Before the first start this is left to onStart; later enables replay from here.
    if (started() && main.playOnAwake) play(false);
}

void ParticleSystem::onDisable() { stop(false, true); }

void ParticleSystem::onUpdate() { simulate(world().time().deltaTime); }

void ParticleSystem::collect(RenderList& list, const CameraView& view) {
    if (count_ == 0) return;
    const Sprite* sprite = look.sprite;
    if (!sprite) sprite = SpriteLibrary::shared().find("particle");
    if (!sprite) sprite = &SpriteLibrary::shared().white();
    Rect bounds = view.worldBounds();
    DrawItem item;
    item.texture = sprite->texture.get();
    item.uvMin = sprite->uvMin();
    item.uvMax = sprite->uvMax();
    item.blend = look.additive ? BlendMode::Additive : BlendMode::Alpha;
    item.sortingLayer = look.sortingLayer;
    item.order = look.sortingOrder;
    float aspect = sprite->height > 0 ? float(sprite->width) / float(sprite->height) : 1.0f;
    for (int i = 0; i < count_; ++i) {
        const Particle& p = pool_[size_t(i)];
        // Age from 0 at birth to 1 at death: a lifetime of 2 with 0.5 remaining gives 0.75.
        float t = p.startLifetime > 0 ? mathf::clamp01(1 - p.remainingLifetime / p.startLifetime) : 1.0f;
        // Half extents, so startSize is the full height before scaling.
        float h = p.startSize * mathf::lerp(overLife.sizeStart, overLife.sizeEnd, t) * 0.5f;
        float w = h * aspect;
        if (p.position.x + w < bounds.x || p.position.x - w > bounds.xMax() || p.position.y + h < bounds.y ||
            p.position.y - h > bounds.yMax())
            continue;
        item.color = p.startColor * mathf::lerp(overLife.colorStart, overLife.colorEnd, t);
        item.setRect({p.position.x - w, p.position.y - h, 2 * w, 2 * h});
        list.add(item);
    }
}

}  // namespace eng
