#pragma once
// A number on a label that moves from one value to another on real time, or
// jumps there.
#include <functional>
#include <string>

#include "engine/scene/component.h"

namespace eng::ui {
class Text;
}

namespace sw {

class AnimatedCounter : public eng::ComponentT<AnimatedCounter> {
public:
    eng::Ref<eng::ui::Text> m_text;
    float duration = 0.8f;  // real seconds of a counted change
    std::function<std::string(long long)> format;  // the value's text; plain digits without it

    void Set(long long value);                      // at once
    void CountTo(long long from, long long to);     // animated
    long long value() const { return m_shown; }
    long long target() const { return m_to; }
    bool counting() const { return m_counting; }

    void onUpdate() override;
    void remapReferences(const eng::CloneMap& map) override;

private:
    void show(long long v);
    long long m_from = 0, m_to = 0, m_shown = 0;
    float m_t = 0;
    bool m_counting = false;
};

}  // namespace sw
