#pragma once
// The picture shown while scenes change: full-screen pictures that cross-fade
// from one to a random other every few seconds, on real time. One instance
// for the whole process; Show and Hide do nothing without it.
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace eng {
class Task;
}

namespace sw {

class LoadingScreen : public eng::ComponentT<LoadingScreen> {
public:
    static inline eng::Ref<LoadingScreen> instance;
    static void Show();
    static void Hide();
    static bool shown();

    eng::Ref<eng::ui::Text> m_loadingText;
    std::vector<std::string> m_screens;  // sprite names
    eng::Ref<eng::ui::Image> m_viewPortFront, m_viewPortBack;
    float m_swapDelay = 2.5f;
    float m_fadeSpeed = 3;

    int screensCount() const { return m_screensCount; }
    int currentFront() const { return m_currentFront; }
    int currentBack() const { return m_currentBack; }
    int swaps() const { return m_swaps; }

    void onCreate() override;
    void onEnable() override;
    void remapReferences(const eng::CloneMap& map) override;

private:
    eng::Task cycle();
    int m_screensCount = 0;
    int m_currentFront = 0;
    int m_currentBack = 0;
    int m_swaps = 0;
    bool m_owner = false;
};

}  // namespace sw
