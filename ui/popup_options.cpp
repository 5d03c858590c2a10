/*
 * Sets which half of each on/off button pair shows and raises the matching request event. Init
 * goes through the same two setters as a later choice, so opening the popup raises the requests
 * for the current state as well.
 */
#include "ui/popup_options.h"

#include "core/game_event.h"
#include "engine/scene/clone_map.h"
#include "progression/game_data.h"
#include "progression/shown.h"
#include "ui/ui_library.h"

namespace rs {

void PopupOptions::Init() {
    PopupScript::Init();
    const UILibrary* lib = UILibrary::instance.get();
    const GameData* data = lib ? lib->gameData : nullptr;
    // With no game data to ask, both settings count as on.
    SetSfx(!data || data->sfxState());
    SetVibration(!data || data->vibrationState());
}

void PopupOptions::SetSfx(bool on) {
    setShown(btn_sfx_on, on);
    setShown(btn_sfx_off, !on);
    if (UILibrary* lib = UILibrary::instance.get()) raiseIfSet(on ? lib->RequestSFXOn : lib->RequestSFXOff);
}

void PopupOptions::SetVibration(bool on) {
    setShown(btn_vibration_on, on);
    setShown(btn_vibration_off, !on);
    if (UILibrary* lib = UILibrary::instance.get())
        raiseIfSet(on ? lib->RequestVibrationsOn : lib->RequestVibrationsOff);
}

void PopupOptions::remapReferences(const eng::CloneMap& map) {
    PopupScript::remapReferences(map);
    for (auto* b : {&btn_vibration_on, &btn_vibration_off, &btn_sfx_on, &btn_sfx_off}) map.remap(*b);
}

}  // namespace rs
