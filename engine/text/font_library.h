#pragma once
// The process's fonts: one main face that covers Latin and CJK (WenQuanYi
// Micro Hei) and a fallback (DejaVu Sans), opened per pixel size and style on
// first use. When the main face's file is missing the fallback takes its place.
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "engine/text/font.h"

namespace eng {

class FontLibrary {
public:
    static constexpr const char* kDefaultMain = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";
    static constexpr const char* kDefaultFallback = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

    FontLibrary();
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    static FontLibrary& shared();

    // Set before the first text is laid out: fonts already opened are dropped
    // (and Glyph pointers into them with them).
    void setFontPaths(std::string main, std::string fallback);
    const std::string& mainPath() const { return main_; }
    const std::string& fallbackPath() const { return fallback_; }

    // Null when neither file can be opened (logged once).
    Font* font(int pixelSize, bool bold = false);
    // The file actually used as the main face, after falling back.
    std::string activeMainPath();

private:
    struct Faces {
        TTF_Font* main = nullptr;
        TTF_Font* fallback = nullptr;
        std::unique_ptr<Font> font;
    };
    void closeAll();

    std::string main_ = kDefaultMain;
    std::string fallback_ = kDefaultFallback;
    std::map<std::pair<int, bool>, Faces> fonts_;
    bool ttfReady_ = false;
    bool reported_ = false;
    bool mainMissing_ = false;
};

}  // namespace eng
