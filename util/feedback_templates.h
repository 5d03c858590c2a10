#pragma once
// Builders of the feedback templates, tuned from data/templates/:
//   "sound_manager": {"volume", "group", "clips": {"PlayerAttack": clip, ...},
//                     "vibration": {"Light": {"strength", "seconds"}, ...}}
//   "ui_sounds":     {"volume", "group", "clips": {"OpenPopUp": clip, ...}}
// Clip names are resolved against the clip library when the scene binds them.
namespace eng {
class TemplateLibrary;
}

namespace rs {

void registerFeedbackTemplates(eng::TemplateLibrary& library);

}  // namespace rs
