/*
 * Numbers textures from 1 and delays a supplied fill until the pixels are first needed.
 */
#include "engine/render/texture.h"

namespace eng {

namespace {
uint64_t nextTextureId() {
    static uint64_t next = 0;
    return ++next;
}
}  // namespace

Texture::Texture(Image image)
    : width_(image.width), height_(image.height), image_(std::move(image)), id_(nextTextureId()),
      alive_(std::make_shared<int>(0)) {}

Texture::Texture(int width, int height, std::function<void(Image&)> fill)
    : width_(width), height_(height), fill_(std::move(fill)), id_(nextTextureId()), alive_(std::make_shared<int>(0)) {}

void Texture::fillNow() const {
    auto fill = std::move(fill_);
    // Cleared before the call, so a fill that reads this texture gets the blank image instead of
    // recursing.
    fill_ = nullptr;
    image_ = Image(width_, height_);
    fill(image_);
}

void Texture::replace(Image image) {
    // A pending fill would otherwise overwrite the new pixels on the next access.
    fill_ = nullptr;
    width_ = image.width;
    height_ = image.height;
    image_ = std::move(image);
    ++version_;
}

}  // namespace eng
