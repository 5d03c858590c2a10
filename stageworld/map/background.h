#pragma once
// One tile of the stage world's ground. Every tile says when it has fallen
// out of view; a transition tile also says, once, when it comes into view.
#include <string>

#include "engine/core/signal.h"
#include "engine/scene/component.h"

namespace sw {

class Background : public eng::ComponentT<Background> {
public:
    static eng::Signal<Background&>& onBackgroundDisapear();
    static constexpr float kDisappearY = -22;
    static constexpr float kTransitionEnterY = 5;

    bool isTransition = false;
    int environment = 0;
    std::string templateName;  // the tile it was made from, for parking it
    eng::Signal<Background&> onTransitionEnter;

    bool entered() const { return m_entered; }
    void onEnable() override { m_entered = false; }
    void onUpdate() override;

private:
    bool m_entered = false;
};

}  // namespace sw
