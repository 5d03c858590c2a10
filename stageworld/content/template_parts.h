#pragma once
// Pieces of the stage world's template builders: the drawn body with its
// animator and event dispatcher, colliders, sockets, and the enemy fields.
#include <string>

#include "engine/services/json.h"

namespace eng {
class AnimatorLibrary;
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

}  // namespace template_parts
}  // namespace sw
