#pragma once
// Packs rectangles into fixed-size pages, row by row ("shelves"). Feed it
// tallest first for tight pages; the result depends only on the input order.
#include <cstddef>
#include <vector>

namespace eng {

class ShelfPacker {
public:
    ShelfPacker(int pageWidth, int pageHeight, int padding);

    struct Placement {
        int page = 0;
        int x = 0, y = 0;
    };
    // A rectangle too large for a page gets a page of its own.
    Placement insert(int width, int height);

    int pageCount() const { return int(pages_.size()); }
    // Width and height a page needs to hold what was placed on it.
    int usedWidth(int page) const { return pages_[std::size_t(page)].usedWidth; }
    int usedHeight(int page) const { return pages_[std::size_t(page)].usedHeight; }

private:
    struct Shelf {
        int y, height, cursorX;
    };
    struct Page {
        std::vector<Shelf> shelves;
        int usedWidth = 0, usedHeight = 0;
        bool oversized = false;
    };
    bool tryPlace(Page& page, int w, int h, Placement& out, int pageIndex);

    int pageWidth_, pageHeight_, padding_;
    std::vector<Page> pages_;
};

}  // namespace eng
