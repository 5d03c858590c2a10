/*
 * Drives a number label from one value to another in onUpdate, on unscaled time so that it still
 * counts while the game is frozen.
 */
#include "stageworld/ui/framework/animated_counter.h"

#include <cmath>

#include "engine/scene/clone_map.h"
#include "engine/scene/world.h"
#include "engine/ui/text.h"

namespace sw {

void AnimatedCounter::remapReferences(const eng::CloneMap& map) { map.remap(m_text); }

void AnimatedCounter::show(long long v) {
    m_shown = v;
    if (eng::ui::Text* t = m_text.get()) t->setText(format ? format(v) : std::to_string(v));
}

void AnimatedCounter::Set(long long value) {
    m_counting = false;
    m_from = m_to = value;
    show(value);
}

void AnimatedCounter::CountTo(long long from, long long to) {
    m_from = from;
    m_to = to;
    m_t = 0;
    // A zero duration must not start a count, as onUpdate divides by it.
    m_counting = from != to && duration > 0;
    show(m_counting ? from : to);
}

void AnimatedCounter::onUpdate() {
    if (!m_counting) return;
    m_t += world().time().unscaledDeltaTime;
    const float k = std::min(1.0f, m_t / duration);
    // Counting from 100 to 200 over 0.8 s, 0.2 s gives k = 0.25 and shows 125.
    show(m_from + (long long)std::llround(double(m_to - m_from) * k));
    if (k >= 1) m_counting = false;
}

}  // namespace sw
