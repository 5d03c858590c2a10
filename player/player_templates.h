#pragma once
// Builders of the hero's templates, tuned from data/templates/ (see
// data/templates/README.md for every parameter):
//   "player"            the hero's scene object: steering, contacts, effects, weapons
//   "hero_body"         a hero's look: sprite frames, animator, shooting point
//   "viking_weapon"     a hero's own weapon ("class": ATTA, FYRA, TRE, TIO, XES, TVA, FEM)
//   "shot"              a shot ("kind": main, plain, autoaim, circular, sine, stopping)
//   "bullet_fx"         an impact effect
//   "camera"            the scene camera and its controller
//   "bullet_destroyers" the triggers around the play area that end shots
//   "game_input"        the full-screen touch receiver under the interface
#include <memory>

namespace eng {
class TemplateLibrary;
class AnimatorLibrary;
}  // namespace eng

namespace rs {

void registerPlayerTemplates(eng::TemplateLibrary& library, std::shared_ptr<const eng::AnimatorLibrary> animators);

// Parts shared by the builders' files.
namespace detail {
void registerWeaponTemplates(eng::TemplateLibrary& library);
void registerShotTemplates(eng::TemplateLibrary& library);
}  // namespace detail

}  // namespace rs
