#pragma once
// Opacity tweens of the interface: a canvas group's alpha or a graphic's,
// unscaled (menus and popups move while the game is slowed or stopped),
// targeting the faded object so killTweensOf stops them.
#include "engine/tween/tween.h"

namespace eng::ui {
class CanvasGroup;
class Graphic;
}  // namespace eng::ui

namespace rs {

eng::Tween fadeTo(eng::ui::CanvasGroup& group, float alpha, float seconds);
eng::Tween fadeTo(eng::ui::Graphic& graphic, float alpha, float seconds);

}  // namespace rs
