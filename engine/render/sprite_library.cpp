/*
 * Packs batches of pictures into atlas textures and keeps a name table that points at rectangles
 * in them. add() sorts and places a batch, hands each new page a deferred fill that paints it,
 * then registers the names; find() and get() read only that table. The shared pages and the
 * picture list held by the fills outlive the call, so pixels can be made long after add() returns.
 */
#include "engine/render/sprite_library.h"

#include <algorithm>
#include <set>

#include "engine/render/shelf_packer.h"
#include "engine/services/log.h"

namespace eng {

namespace {
// Repeats the sprite's outermost pixels into the padding around it, so
// filtering at its edge never picks up a neighbour.
void extrude(Image& page, int x, int y, int w, int h, int pad) {
    // Columns go first, so the row copies below carry them along and fill the corners too. A 10x10
    // sprite at (20, 30) with pad 2 fills columns 18, 19, 30 and 31, then copies rows 14 wide from
    // x 18 to y 28, 29, 40 and 41.
    for (int row = 0; row < h; ++row) {
        Rgba8 left = page.at(x, y + row), right = page.at(x + w - 1, y + row);
        for (int i = 1; i <= pad; ++i) {
            if (x - i >= 0) page.set(x - i, y + row, left);
            if (x + w - 1 + i < page.width) page.set(x + w - 1 + i, y + row, right);
        }
    }
    for (int i = 1; i <= pad; ++i) {
        if (y - i >= 0) blitRect(page, x - pad, y, w + 2 * pad, 1, page, x - pad, y - i);
        if (y + h - 1 + i < page.height) blitRect(page, x - pad, y + h - 1, w + 2 * pad, 1, page, x - pad, y + h - 1 + i);
    }
}
}  // namespace

SpriteLibrary::SpriteLibrary() {
    Image white(8, 8);
    std::fill(white.pixels.begin(), white.pixels.end(), uint8_t(255));
    std::vector<SpriteImage> batch;
    batch.push_back({"white", std::move(white), {0.5f, 0.5f}, {}, {}});
    add(std::move(batch));
    // Later batches that name "white" again rewrite the same Sprite object, so this pointer stays
    // good and white() follows the new picture.
    white_ = find("white");
}

SpriteLibrary& SpriteLibrary::shared() {
    static SpriteLibrary library;
    return library;
}

void SpriteLibrary::add(std::vector<SpriteImage> batch) {
    if (batch.empty()) return;
    std::vector<size_t> order(batch.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = i;
    // Ties in height fall back to the name, so the layout does not depend on the batch order
    // unless two pictures share both.
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        if (batch[a].pixelHeight() != batch[b].pixelHeight()) return batch[a].pixelHeight() > batch[b].pixelHeight();
        return batch[a].name < batch[b].name;
    });

    ShelfPacker packer(kPageSize, kPageSize, kPadding);
    std::vector<ShelfPacker::Placement> where(batch.size());
    for (size_t i : order)
        where[i] = packer.insert(std::max(1, batch[i].pixelWidth()), std::max(1, batch[i].pixelHeight()));

    // A page's pixels are made on its first use, from the pictures placed on
    // it, in batch order as they always were.
    struct Placed {
        SpriteImage* picture;
        int x, y;
    };
    // Shared ownership keeps the pictures in place for the raw pointers in Placed; the vector must
    // not grow from here on.
    auto pictures = std::make_shared<std::vector<SpriteImage>>(std::move(batch));
    std::vector<std::vector<Placed>> onPage(size_t(packer.pageCount()));
    for (size_t i = 0; i < pictures->size(); ++i)
        onPage[size_t(where[i].page)].push_back({&(*pictures)[i], where[i].x, where[i].y});
    const size_t firstPage = pages_.size();
    for (int p = 0; p < packer.pageCount(); ++p) {
        auto fill = [pictures, placed = std::move(onPage[size_t(p)])](Image& page) {
            for (const Placed& at : placed) {
                const Image image = at.picture->paint ? at.picture->paint() : std::move(at.picture->image);  // once
                blitCopy(image, page, at.x, at.y);
                if (!image.empty()) extrude(page, at.x, at.y, image.width, image.height, kPadding);
            }
        };
        pages_.push_back(std::make_shared<Texture>(packer.usedWidth(p), packer.usedHeight(p), std::move(fill)));
    }

    // When a name occurs twice, the later picture wins, though both keep their room on the page.
    // Existing Sprite objects are overwritten, not replaced, which keeps pointers to them valid.
    for (size_t i = 0; i < pictures->size(); ++i) {
        const SpriteImage& si = (*pictures)[i];
        std::vector<std::string> names{si.name};
        names.insert(names.end(), si.aliases.begin(), si.aliases.end());
        for (const std::string& n : names) {
            auto& slot = sprites_[n];
            if (!slot) slot = std::make_unique<Sprite>();
            Sprite& s = *slot;
            s.name = n;
            s.texture = pages_[firstPage + size_t(where[i].page)];
            s.x = where[i].x;
            s.y = where[i].y;
            s.width = si.pixelWidth();
            s.height = si.pixelHeight();
            s.pivot = si.pivot;
            s.border = si.border;
        }
    }
    for (size_t p = firstPage; p < pages_.size(); ++p) pages_[p]->markChanged();
}

const Sprite* SpriteLibrary::find(std::string_view name) const {
    auto it = sprites_.find(name);
    return it == sprites_.end() ? nullptr : it->second.get();
}

const Sprite& SpriteLibrary::get(std::string_view name) const {
    if (const Sprite* s = find(name)) return *s;
    static std::set<std::string, std::less<>> reported;
    if (reported.insert(std::string(name)).second) Log::warn("unknown sprite '" + std::string(name) + "'");
    return *white_;
}

std::vector<std::string> SpriteLibrary::names() const {
    std::vector<std::string> out;
    out.reserve(sprites_.size());
    // Sorted by name, as the map is, with aliases listed as names of their own.
    for (auto& [n, s] : sprites_) out.push_back(n);
    return out;
}

}  // namespace eng
