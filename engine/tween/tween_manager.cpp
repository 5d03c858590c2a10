#include "engine/tween/tween_manager.h"
namespace eng {
void TweenManager::update(float, float) { (void)world_; }
}  // namespace eng
