#include "engine/anim/animator_system.h"
namespace eng {
void AnimatorSystem::update(float, float) { (void)world_; }
}  // namespace eng
