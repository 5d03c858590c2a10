#pragma once
// A texture is CPU pixels plus a version. The renderer uploads it to the GPU
// on first use and again whenever the version changes, so simulation code
// (materials, glyph atlases) never touches the GPU and runs the same headless.
#include <cstdint>
#include <memory>

#include "engine/render/image.h"

namespace eng {

class Texture {
public:
    explicit Texture(Image image);
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    uint64_t id() const { return id_; }            // unique in the process
    uint64_t version() const { return version_; }  // bumps on every change
    int width() const { return image_.width; }
    int height() const { return image_.height; }
    const Image& image() const { return image_; }

    // Write access; call markChanged() once the pixels are written.
    Image& pixelsForWrite() { return image_; }
    void markChanged() { ++version_; }
    void replace(Image image);

    // Expires with the texture; the renderer uses it to free GPU copies.
    std::weak_ptr<const void> lifetime() const { return alive_; }

private:
    Image image_;
    uint64_t id_;
    uint64_t version_ = 1;
    std::shared_ptr<const void> alive_;
};

using TexturePtr = std::shared_ptr<Texture>;

}  // namespace eng
