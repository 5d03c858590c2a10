/*
 * Places each rectangle on the first shelf with enough height and width left, trying pages in
 * order, then opens a shelf below the last one, and finally a new page. A shelf keeps the height
 * of its first rectangle, which is why tallest first packs tighter. Returned positions point
 * inside the padding, while used sizes include it.
 */
#include "engine/render/shelf_packer.h"

#include <algorithm>

namespace eng {

ShelfPacker::ShelfPacker(int pageWidth, int pageHeight, int padding)
    : pageWidth_(pageWidth), pageHeight_(pageHeight), padding_(padding) {}

bool ShelfPacker::tryPlace(Page& page, int w, int h, Placement& out, int pageIndex) {
    if (page.oversized) return false;
    // With padding 2, an 8 by 8 rectangle takes 12 by 12, and the first on a page lands at (2, 2).
    int pw = w + 2 * padding_, ph = h + 2 * padding_;
    for (Shelf& s : page.shelves) {
        if (ph <= s.height && s.cursorX + pw <= pageWidth_) {
            out = {pageIndex, s.cursorX + padding_, s.y + padding_};
            s.cursorX += pw;
            page.usedWidth = std::max(page.usedWidth, s.cursorX);
            return true;
        }
    }
    int top = page.shelves.empty() ? 0 : page.shelves.back().y + page.shelves.back().height;
    if (top + ph > pageHeight_ || pw > pageWidth_) return false;
    page.shelves.push_back({top, ph, pw});
    page.usedWidth = std::max(page.usedWidth, pw);
    page.usedHeight = top + ph;
    out = {pageIndex, padding_, top + padding_};
    return true;
}

ShelfPacker::Placement ShelfPacker::insert(int width, int height) {
    Placement p;
    int pw = width + 2 * padding_, ph = height + 2 * padding_;
    if (pw > pageWidth_ || ph > pageHeight_) {
        Page page;
        page.oversized = true;
        page.usedWidth = pw;
        page.usedHeight = ph;
        pages_.push_back(page);
        return {int(pages_.size()) - 1, padding_, padding_};
    }
    for (size_t i = 0; i < pages_.size(); ++i)
        if (tryPlace(pages_[i], width, height, p, int(i))) return p;
    pages_.emplace_back();
    // This cannot fail, because the size check above ensures that the padded rectangle fits an
    // empty page.
    tryPlace(pages_.back(), width, height, p, int(pages_.size()) - 1);
    return p;
}

}  // namespace eng
