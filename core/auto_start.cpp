/*
 * Raises the interface's start event from onStart, if it is assigned.
 */
#include "core/auto_start.h"

#include "core/events.h"

namespace rs {

void AutoStart::onStart() {
    if (Events* e = Events::singleton.get())
        if (e->onUIStartGame) e->onUIStartGame->Raise();
}

}  // namespace rs
