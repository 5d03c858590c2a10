#pragma once
// Pieces of the stage world's template builders: the drawn body with its
// animator and event dispatcher, colliders, sockets, and the enemy fields.
#include <string>

#include "engine/services/json.h"

namespace eng {
class AnimatorLibrary;
class ParticleSystem;
class SceneObject;
class SpriteRenderer;
class Animator;
}  // namespace eng

namespace sw {

class AEnemy;

namespace template_parts {

struct Body {
    eng::SceneObject* object = nullptr;
    eng::SpriteRenderer* renderer = nullptr;
    eng::Animator* animator = nullptr;  // null without "animator"
};

// A "Body" child drawing `params.sprite` (frames `sprite_0..` when "frames"
// gives their count, at "fps"), on `layer` at "order", with the animator
// "animator" from `animators` and an event dispatcher beside it.
Body addBody(eng::SceneObject& root, const eng::Json& params, const eng::AnimatorLibrary& animators,
             const char* layer);
// A trigger: {"radius": r} or {"box": [w, h]}, with "offset"; a circle of 0.5 by default.
void addCollider(eng::SceneObject& o, const eng::Json& params);
// {"sockets": [{"name", "at": [x, y], "lockRotation"}]} as children carrying a Socket.
void addSockets(eng::SceneObject& root, const eng::Json& params);
// The AEnemy fields a template may set; absent ones keep their value.
void readEnemyFields(AEnemy& e, const eng::Json& f);
// What every enemy and boss template starts with: tagged "Enemy" on the
// enemies' layer, a body, its trigger and the drawn body.
Body addEnemyBase(eng::SceneObject& root, const eng::Json& params, const eng::AnimatorLibrary& animators);

// A one-shot burst of particles from {"color", "colorEnd", "sprite", "count",
// "speed", "speedMin", "size", "sizeMin", "lifetime", "radius", "additive"},
// with these defaults for what the parameters leave out.
struct BurstDefaults {
    float lifetime = 0.6f, speedMin = 1, speed = 4, sizeMin = 0.08f, size = 0.22f, radius = 0.2f, sizeEnd = 0.1f;
    float duration = 0.4f;
    int count = 24, maxParticles = 64;
    bool playOnAwake = true;
};
void configureBurst(eng::ParticleSystem& ps, const eng::Json& params, const BurstDefaults& d);

}  // namespace template_parts
}  // namespace sw
