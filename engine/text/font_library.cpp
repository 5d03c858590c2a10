/*
 * Opens font faces lazily for each pixel size and bold flag, wraps them in a Font and keeps both
 * until the paths change or the library is destroyed. Failed opens are not cached, so a later call
 * tries again, while flags keep repeated failures from filling the log. Font pointers handed out
 * end with closeAll().
 */
#include "engine/text/font_library.h"

#include <SDL_ttf.h>

#include "engine/services/log.h"

namespace eng {

FontLibrary::FontLibrary() = default;

FontLibrary::~FontLibrary() {
    closeAll();
    if (ttfReady_) TTF_Quit();
}

FontLibrary& FontLibrary::shared() {
    static FontLibrary library;
    return library;
}

void FontLibrary::closeAll() {
    for (auto& [key, f] : fonts_) {
        // The Font uses the raw faces, so it goes before they are closed.
        f.font.reset();
        if (f.main) TTF_CloseFont(f.main);
        if (f.fallback) TTF_CloseFont(f.fallback);
    }
    fonts_.clear();
}

void FontLibrary::setFontPaths(std::string main, std::string fallback) {
    closeAll();
    main_ = std::move(main);
    fallback_ = std::move(fallback);
    reported_ = false;
    mainMissing_ = false;
}

Font* FontLibrary::font(int pixelSize, bool bold) {
    auto key = std::make_pair(pixelSize, bold);
    auto it = fonts_.find(key);
    if (it != fonts_.end()) return it->second.font.get();
    if (!ttfReady_) {
        if (TTF_Init() != 0) {
            if (!reported_) Log::error(std::string("fonts: TTF_Init failed: ") + TTF_GetError());
            reported_ = true;
            return nullptr;
        }
        ttfReady_ = true;
    }
    Faces f;
    f.main = TTF_OpenFont(main_.c_str(), pixelSize);
    f.fallback = TTF_OpenFont(fallback_.c_str(), pixelSize);
    if (!f.main && !mainMissing_) {
        Log::warn("fonts: cannot open " + main_ + ", using " + fallback_);
        mainMissing_ = true;
    }
    // The fallback moves into the main slot and leaves its own slot null, so closeAll() closes it
    // once.
    if (!f.main) std::swap(f.main, f.fallback);
    if (!f.main) {
        if (!reported_) Log::error("fonts: no usable font (" + main_ + ", " + fallback_ + ")");
        reported_ = true;
        return nullptr;
    }
    for (TTF_Font* face : {f.main, f.fallback})
        if (face) {
            TTF_SetFontStyle(face, bold ? TTF_STYLE_BOLD : TTF_STYLE_NORMAL);
            TTF_SetFontHinting(face, TTF_HINTING_LIGHT);
        }
    f.font = std::make_unique<Font>(f.main, f.fallback, pixelSize);
    // The Font lives on the heap, so this pointer stays valid when its entry is moved into the
    // map.
    Font* out = f.font.get();
    fonts_.emplace(key, std::move(f));
    return out;
}

std::string FontLibrary::activeMainPath() {
    // Called for its side effect: mainMissing_ is settled only once an open has been tried.
    font(16);
    return mainMissing_ ? fallback_ : main_;
}

}  // namespace eng
