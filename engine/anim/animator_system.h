#pragma once
// Advances every live Animator once per frame, after the tweens, in creation
// order. Animators join when first created and leave when destroyed.
#include <cstddef>
#include <vector>

namespace eng {

class World;
class Animator;

class AnimatorSystem {
public:
    explicit AnimatorSystem(World& world) : world_(world) {}
    AnimatorSystem(const AnimatorSystem&) = delete;
    AnimatorSystem& operator=(const AnimatorSystem&) = delete;

    // Each animator takes the delta of its update mode.
    void update(float scaledDt, float unscaledDt);
    size_t count() const;
    World& world() const { return world_; }

private:
    friend class Animator;
    void add(Animator& a);
    void remove(Animator& a);
    void insertInOrder(Animator* a);

    World& world_;
    std::vector<Animator*> animators_;  // by sequence(); null holes while updating
    std::vector<Animator*> joining_;    // created during an update, merged after it
    bool updating_ = false;
    bool hasHoles_ = false;
};

}  // namespace eng
