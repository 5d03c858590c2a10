/*
 * Collects quads and hands out their draw order as indexes, leaving the items where they were
 * added. The order is computed on request and reused until an add or clear marks it stale.
 */
#include "engine/render/render_list.h"

#include <algorithm>

namespace eng {

// Reads `space`, so that must be set first: the top edge is yMax in World but y in Screen. World
// {0, 0, 2, 1} has its top left at (0, 1).
void DrawItem::setRect(Rect r) {
    if (space == DrawSpace::Screen) {
        corners[0] = {r.x, r.y};
        corners[1] = {r.xMax(), r.y};
        corners[2] = {r.xMax(), r.yMax()};
        corners[3] = {r.x, r.yMax()};
    } else {
        corners[0] = {r.x, r.yMax()};
        corners[1] = {r.xMax(), r.yMax()};
        corners[2] = {r.xMax(), r.y};
        corners[3] = {r.x, r.y};
    }
}

void RenderList::clear() {
    items_.clear();
    order_.clear();
    sortedValid_ = false;
}

void RenderList::add(const DrawItem& item) {
    items_.push_back(item);
    sortedValid_ = false;
}

// The returned reference is to the list's own order, which a later call may rewrite.
const std::vector<uint32_t>& RenderList::sorted() {
    if (sortedValid_) return order_;
    order_.resize(items_.size());
    for (uint32_t i = 0; i < order_.size(); ++i) order_[i] = i;
    // The index breaks ties, so the order is total and std::sort (which never
    // allocates, unlike stable_sort) gives the same result everywhere.
    std::sort(order_.begin(), order_.end(), [this](uint32_t a, uint32_t b) {
        const DrawItem& x = items_[a];
        const DrawItem& y = items_[b];
        if (x.sortingLayer != y.sortingLayer) return x.sortingLayer < y.sortingLayer;
        if (x.order != y.order) return x.order < y.order;
        return a < b;
    });
    sortedValid_ = true;
    return order_;
}

}  // namespace eng
