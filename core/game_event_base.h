#pragma once
// What every game event shares: its asset name, the debug switch and one
// process-wide hook that hears every raise (the executable's event log).
#include <string_view>

#include "engine/assets/asset.h"
#include "engine/core/signal.h"

namespace eng {
class AssetDb;
}

namespace rs {

class GameEventBase : public eng::Asset {
public:
    bool debugLog = false;

    // Told about every raise of every event, before its receivers run, so
    // nested raises appear in the order they were made.
    static eng::Signal<const GameEventBase&>& raisedHook();

    // Raises the event with a payload given as text (automation scripts):
    // numbers for number events, an asset name for asset payloads. False when
    // the text does not fit the payload kind; nothing is raised then.
    virtual bool RaiseFromText(std::string_view payload, const eng::AssetDb& db) = 0;

    void read(const eng::Json& fields, eng::AssetDb& db) override;

protected:
    void reportRaised() const;
};

}  // namespace rs
