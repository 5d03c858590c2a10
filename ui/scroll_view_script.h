#pragma once
// Helpers on a scroll view: bring an entry of the list into view, or go back
// to the top. The view's own rect is cached when first activated.
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/ui/rect_transform.h"

namespace rs {

class ScrollViewScript : public eng::ComponentT<ScrollViewScript> {
public:
    eng::Ref<eng::ui::RectTransform> content;
    eng::Ref<eng::ui::RectTransform> rect;

    // Scrolls (on the view's scrolling axes) so `entry`, a rect inside the
    // content, sits in the middle of the view, as far as the content allows.
    void ScrollTo(const eng::ui::RectTransform& entry);
    void ScrollToTop();

    void onCreate() override;
    void remapReferences(const eng::CloneMap& map) override;
};

}  // namespace rs
