#pragma once
// A horizontal scroll view in whole pages: a drag that ends snaps to the page
// it was heading for (one page per drag at most), and arrow buttons turn
// pages. The view is cached when first activated.
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/ui/scroll_view.h"

namespace rs {

class ButtonedScrollRect : public eng::ComponentT<ButtonedScrollRect> {
public:
    static constexpr float kMinDragPages = 0.1f;  // a shorter drag falls back to its page

    float originalDragPosition = 0;  // normalised horizontal position when the drag began
    eng::Ref<eng::ui::ScrollView> MainScroll;

    int pageCount() const;
    int currentPage() const;
    void GoToPage(int page);
    void NextPage() { GoToPage(currentPage() + 1); }
    void PreviousPage() { GoToPage(currentPage() - 1); }

    void onCreate() override;
    void onUpdate() override;
    void remapReferences(const eng::CloneMap& map) override;

private:
    bool wasDragging_ = false;
};

}  // namespace rs
