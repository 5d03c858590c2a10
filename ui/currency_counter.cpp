/*
 * Mirrors an integer variable into a label by registering for its change event at creation and
 * unregistering at destruction. Enabling refreshes too, which shows the value before any change
 * has been raised.
 */
#include "ui/currency_counter.h"

#include "core/int_variable.h"
#include "core/typed_events.h"
#include "engine/scene/clone_map.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/text.h"
#include "ui/int_extension.h"

namespace rs {

void CurrencyCounter::remapReferences(const eng::CloneMap& map) { map.remap(text); }

void CurrencyCounter::onCreate() {
    if (!text) text = sceneObject().getComponent<eng::ui::Text>();
    IntEvent* changed = value ? value->onChange : nullptr;
    if (!changed) return;
    // The callback captures a Ref and tests it on each call instead of holding a raw this.
    eng::Ref<CurrencyCounter> self(this);
    subscription_.value = changed->RegisterAction([self](const int&) {
        if (CurrencyCounter* c = self.get()) c->Refresh();
    });
    subscribed_.value = changed;
}

void CurrencyCounter::onDestroy() {
    if (subscribed_.value) subscribed_.value->UnregisterAction(subscription_.value);
    subscribed_.value = nullptr;
}

void CurrencyCounter::Refresh() {
    if (eng::ui::Text* t = text.get(); t && value) t->setText(IntExtension::FormatToLetterNotation(value->Value));
}

}  // namespace rs
