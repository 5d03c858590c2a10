#pragma once
// Trading gems for coins or energy: plus and minus choose how many gems
// (the step grows while they are pressed in a quick rhythm), the preview
// shows what they buy, and the exchange takes them.
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/ui/text.h"
#include "ui/popup_script.h"

namespace rs {

class CustomButton;

class PopupCurrentTrade : public eng::ComponentT<PopupCurrentTrade, PopupScript> {
public:
    static constexpr float kQuickPress = 0.3f;  // presses closer than this speed the step up

    eng::Ref<eng::ui::Text> input_text, output_text;
    eng::Ref<CustomButton> btnExchange, btnExchange_disabled, btnPlus, btnMinus;
    eng::Ref<eng::SceneObject> tip_noGems;
    int input = 0;
    int output = 0;
    float ratio = 0;
    int range = 1;
    float timerChangeValue = 0.2f;
    int howManyChangesToUpRange = 5;
    int howManyChangesToUpRangeInternal = 5;

    void Init() override;
    void AddInput() { changeInput(range, false); }
    void RemoveInput() { changeInput(-range, false); }
    void DoExchange();

    void onUpdate() override;
    void remapReferences(const eng::CloneMap& map) override;

private:
    void changeInput(int delta, bool ignoreGemLimits);
    bool forCoins() const { return giftType == CurrencyTypes::Coin; }
};

}  // namespace rs
