#pragma once
// After a loss: lend the strongest hero, still locked for the player, for one
// retry of the level in exchange for a video. The hero lent is the last of
// the table, the one shown (characterIndex overrides it when it names a
// hero of the table).
#include <functional>

#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/ui/text.h"

namespace rs {

class AppData;
class CustomButton;
class IntVariable;

class PopupTryout : public eng::ComponentT<PopupTryout> {
public:
    static constexpr const char* kFigureLayer = "UI";
    static constexpr int kFigureOrderRaise = 300;
    static constexpr int kLastHero = -1;  // characterIndex: the last hero of the table

    // The hero to select again after the lent run; -1 when none was lent.
    static inline int currentIndex = -1;

    eng::Ref<eng::SceneObject> content;
    eng::Ref<CustomButton> btn_tryout, btn_cancel;
    eng::Ref<eng::ui::Text> textName;
    IntVariable* currentVikingData = nullptr;
    int characterIndex = kLastHero;
    AppData* appData = nullptr;
    // The loss screen that follows a refusal (the end-of-run screens set it).
    std::function<void()> onDeclined;

    // The index lent: characterIndex when it names a hero, else the last.
    int lentHero() const;

    void TryUseChacater();
    void OnClose();
    void CloseSelf();

    void onCreate() override;
    void remapReferences(const eng::CloneMap& map) override;
};

}  // namespace rs
