/*
 * Steps the animators that are started, active and not pending destruction, from a list sorted by
 * sequence(). While update() walks that list no entry changes its place: add() parks newcomers in
 * joining_ and remove() only nulls a slot. After the walk the holes are erased, and then the
 * newcomers are merged.
 */
#include "engine/anim/animator_system.h"

#include <algorithm>

#include "engine/anim/animator.h"
#include "engine/scene/scene_object.h"

namespace eng {

void AnimatorSystem::update(float scaledDt, float unscaledDt) {
    updating_ = true;
    // Indexed: callbacks may create animators (they wait in joining_) or destroy them (holes).
    for (size_t i = 0; i < animators_.size(); ++i) {
        Animator* a = animators_[i];
        if (!a || !a->started() || !a->isActiveAndEnabled() || a->isPendingDestroy()) continue;
        a->advance(a->updateMode == Animator::UpdateMode::Unscaled ? unscaledDt : scaledDt);
    }
    updating_ = false;
    if (hasHoles_) {
        std::erase(animators_, nullptr);
        hasHoles_ = false;
    }
    // The binary search dereferences the entries it compares, so the holes have to be gone before
    // this.
    for (Animator* a : joining_) insertInOrder(a);
    joining_.clear();
}

size_t AnimatorSystem::count() const {
    return size_t(std::count_if(animators_.begin(), animators_.end(), [](Animator* a) { return a; })) + joining_.size();
}

void AnimatorSystem::add(Animator& a) {
    if (updating_) joining_.push_back(&a);
    else insertInOrder(&a);
}

// An object created early but activated late joins by its creation order, not its activation.
void AnimatorSystem::insertInOrder(Animator* a) {
    // With sequences 3, 7, 9 in the list, a newcomer with 5 goes in before 7.
    auto at = std::upper_bound(animators_.begin(), animators_.end(), a->sequence(),
                               [](uint64_t seq, const Animator* other) { return seq < other->sequence(); });
    animators_.insert(at, a);
}

void AnimatorSystem::remove(Animator& a) {
    std::erase(joining_, &a);
    auto it = std::find(animators_.begin(), animators_.end(), &a);
    if (it == animators_.end()) return;
    // Erasing during the walk would shift later entries down, and the loop would skip one.
    if (updating_) {
        *it = nullptr;
        hasHoles_ = true;
    } else {
        animators_.erase(it);
    }
}

}  // namespace eng
