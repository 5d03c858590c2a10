#pragma once
// Opens the calendar by itself at the first menu of a launch in which a gift
// waits (once the calendar button is shown), and keeps the button's marker
// showing while one does.
#include "engine/scene/component.h"
#include "engine/scene/object.h"

namespace rs {

class CalendarScript;
class GameData;

class CalendarAutoOpen : public eng::ComponentT<CalendarAutoOpen> {
public:
    eng::Ref<CalendarScript> popup;
    GameData* gameData = nullptr;
    bool opened = false;  // this launch

    void onUpdate() override;

private:
    bool menuUp() const;
};

}  // namespace rs
