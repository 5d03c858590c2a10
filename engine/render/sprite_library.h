#pragma once
// Every sprite of the process by name, packed into atlas pages. Sprites are
// content like data assets: they live as long as the process, so a
// `const Sprite*` never dangles; adding a name again updates it in place.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/sprite.h"

namespace eng {

struct SpriteImage {
    std::string name;
    Image image;
    Vec2 pivot{0.5f, 0.5f};
    SpriteBorder border;
    std::vector<std::string> aliases;  // further names for the same pixels
    // Instead of `image`: a `width` × `height` picture painted when its atlas
    // page is first read, which a headless run that never draws never does.
    std::function<Image()> paint = nullptr;
    int width = 0, height = 0;

    Image picture() const { return paint ? paint() : image; }
    int pixelWidth() const { return paint ? width : image.width; }
    int pixelHeight() const { return paint ? height : image.height; }
};

class SpriteLibrary {
public:
    static constexpr int kPageSize = 2048;
    static constexpr int kPadding = 2;  // each sprite's edge is extruded into it

    SpriteLibrary();
    SpriteLibrary(const SpriteLibrary&) = delete;
    SpriteLibrary& operator=(const SpriteLibrary&) = delete;

    // The library the game's components look names up in.
    static SpriteLibrary& shared();

    // Packs the batch, tallest first, into new atlas pages.
    void add(std::vector<SpriteImage> batch);

    // Null when unknown.
    const Sprite* find(std::string_view name) const;
    // Like find, but logs an unknown name once and returns white().
    const Sprite& get(std::string_view name) const;
    // A small opaque white sprite for solid quads.
    const Sprite& white() const { return *white_; }

    bool has(std::string_view name) const { return find(name) != nullptr; }
    std::vector<std::string> names() const;
    const std::vector<TexturePtr>& pages() const { return pages_; }

private:
    std::map<std::string, std::unique_ptr<Sprite>, std::less<>> sprites_;
    std::vector<TexturePtr> pages_;
    const Sprite* white_ = nullptr;
};

}  // namespace eng
