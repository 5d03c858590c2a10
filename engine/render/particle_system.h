#pragma once
// Particle emitter: rate over time and bursts, a constant start lifetime,
// start speed, size and colour, size and colour over life, gravity, a point
// or circle shape, looping and duration. Simulated in world space on scaled
// time, in the component's update, headless or not; rendering only reads the
// particles. Every random draw comes from world.random().visual, so effects
// never change the game. Particles live in a fixed pool of `maxParticles`.
//
// Timing: a particle emitted in a frame starts at age 0 and ages from the
// next frame on; it is removed in the first update where its age reaches its
// lifetime. A burst at time t fires in the update whose time span [t0, t1)
// contains t, so a burst at 0 fires on the first update after play().
#include <span>
#include <vector>

#include "engine/render/renderable.h"

namespace eng {

struct Sprite;

struct Particle {
    Vec2 position, velocity;
    float startLifetime = 1;
    float remainingLifetime = 1;
    float startSize = 0.1f;
    Color startColor = Color::white();
};

struct ParticleBurst {
    float time = 0;
    int count = 0;
};

// Uniform in [min, max]; min == max is a constant.
struct MinMax {
    float min = 1, max = 1;
    constexpr MinMax() = default;
    constexpr MinMax(float v) : min(v), max(v) {}
    constexpr MinMax(float lo, float hi) : min(lo), max(hi) {}
};

enum class EmitShape : uint8_t { Point, Circle };

class ParticleSystem : public ComponentT<ParticleSystem, Renderable> {
public:
    // A pool never grows past this, whatever maxParticles asks for.
    static constexpr int kMaxParticles = 100000;
    // Settings, read on each emission (plain data: set them directly).
    struct Main {
        float duration = 5;
        bool looping = true;
        bool playOnAwake = true;
        float startLifetime = 1;  // constant, seconds
        MinMax startSpeed{1};     // world units per second
        MinMax startSize{0.1f};   // world units
        Color startColor = Color::white();
        float gravityModifier = 0;  // times 9.81 units/s² downwards
        int maxParticles = 1000;
    } main;
    struct Emission {
        float rateOverTime = 10;  // particles per second
        std::vector<ParticleBurst> bursts;
    } emission;
    struct Shape {
        EmitShape kind = EmitShape::Point;
        float radius = 0.5f;   // circle
        float arc = 360;       // degrees of directions, centred on the transform's up
    } shape;
    struct OverLife {
        float sizeStart = 1, sizeEnd = 1;  // multiply startSize
        Color colorStart = Color::white(), colorEnd = Color::white();  // multiply startColor
    } overLife;
    struct Look {
        const Sprite* sprite = nullptr;  // null: the library's "particle" sprite, else white
        bool additive = false;
        int sortingLayer = 3;  // "Effects" in the standard list
        int sortingOrder = 0;
    } look;

    // Creates or changes burst `index` (the list grows as needed).
    void setBurst(int index, float time, int count);

    void play(bool withChildren = true);
    // Stops emitting; with `clear` the live particles go too.
    void stop(bool withChildren = true, bool clear = false);
    void clear(bool withChildren = true);
    // Emits `count` particles now, playing or not.
    void emit(int count);

    bool isPlaying() const { return playing_; }
    bool isEmitting() const;
    int particleCount() const { return count_; }
    float time() const { return time_; }  // playback time within the current cycle
    std::span<const Particle> particles() const { return {pool_.data(), size_t(count_)}; }

    // One step of `dt` scaled seconds; onUpdate calls it with the frame's delta.
    void simulate(float dt);

    void onStart() override;
    void onEnable() override;
    void onDisable() override;
    void onUpdate() override;
    void collect(RenderList& list, const CameraView& view) override;

private:
    template <class F>
    void forTree(bool withChildren, F&& f);
    void ensurePool();
    void emitBatch(int count);
    void emitSpan(float t0, float t1, float dt);

    std::vector<Particle> pool_;
    int count_ = 0;
    float time_ = 0;
    float rateCarry_ = 0;
    bool playing_ = false;
    bool finishedCycle_ = false;  // a non-looping run reached its duration
};

}  // namespace eng
