#pragma once
// A label that shows an integer value asset in letter notation and follows
// its changes (coins, gems, energy, the coins of the run).
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "core/typed_events.h"
#include "progression/uncopied.h"

namespace eng::ui {
class Text;
}

namespace rs {

class IntVariable;

class CurrencyCounter : public eng::ComponentT<CurrencyCounter> {
public:
    IntVariable* value = nullptr;
    eng::Ref<eng::ui::Text> text;  // the label on this object when empty

    void Refresh();

    void onCreate() override;
    void onEnable() override { Refresh(); }
    void onDestroy() override;
    void remapReferences(const eng::CloneMap& map) override;

private:
    Uncopied<IntEvent*> subscribed_;
    Uncopied<IntEvent::ActionId> subscription_;
};

}  // namespace rs
