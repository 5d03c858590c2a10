/*
 * Gives each texture a process-wide id counted up from 1, and bumps the version when the image is
 * replaced.
 */
#include "engine/render/texture.h"

namespace eng {

namespace {
uint64_t nextTextureId() {
    static uint64_t next = 0;
    return ++next;
}
}  // namespace

Texture::Texture(Image image) : image_(std::move(image)), id_(nextTextureId()), alive_(std::make_shared<int>(0)) {}

void Texture::replace(Image image) {
    image_ = std::move(image);
    ++version_;
}

}  // namespace eng
