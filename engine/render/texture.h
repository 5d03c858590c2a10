#pragma once
// A texture is CPU pixels plus a version. The renderer uploads it to the GPU
// on first use and again whenever the version changes, so simulation code
// (materials, glyph atlases) never touches the GPU and runs the same headless.
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/render/image.h"

namespace eng {

class Texture {
public:
    explicit Texture(Image image);
    // Pixels made by `fill` (into a cleared image) the first time anything
    // reads or writes them: headless runs that never draw never pay for them.
    Texture(int width, int height, std::function<void(Image&)> fill);
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    uint64_t id() const { return id_; }            // unique in the process
    uint64_t version() const { return version_; }  // bumps on every change
    int width() const { return width_; }
    int height() const { return height_; }
    const Image& image() const {
        if (fill_) fillNow();
        return image_;
    }
    bool filled() const { return !fill_; }

    // Write access; call markChanged() once the pixels are written.
    Image& pixelsForWrite() {
        if (fill_) fillNow();
        return image_;
    }
    void markChanged() { ++version_; }
    void replace(Image image);

    // Expires with the texture; the renderer uses it to free GPU copies.
    std::weak_ptr<const void> lifetime() const { return alive_; }

private:
    void fillNow() const;
    int width_, height_;
    mutable Image image_;
    mutable std::function<void(Image&)> fill_;
    uint64_t id_;
    uint64_t version_ = 1;
    std::shared_ptr<const void> alive_;
};

using TexturePtr = std::shared_ptr<Texture>;

}  // namespace eng
