#pragma once
// Sprites from JSON descriptions (data/art/*.json, documented in
// data/art/README.md): layered shapes with fills, gradients and outlines,
// rasterised on the CPU when their atlas page is first used (parsed, and
// their errors reported, at start-up). Nothing is loaded from image files.
//
// A document holds a "palette" (name -> "#RRGGBB[AA]") and/or "sprites".
// A sprite may "extend" an earlier one (its fields merge-patch the base) and
// bring its own "colors"; "frames" makes per-frame variants name_0, name_1, ...
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/art/raster.h"
#include "engine/render/sprite_library.h"
#include "engine/services/json.h"

namespace eng::art {

class ArtBuilder {
public:
    // Palette first, then sprites, in document order.
    void addDocument(const Json& doc, const std::string& source);
    // The images made so far (moved out).
    std::vector<SpriteImage> takeImages();
    const std::vector<std::string>& errors() const { return errors_; }
    const std::map<std::string, Color, std::less<>>& palette() const { return palette_; }

    // "#RRGGBB", "#RRGGBBAA", "$name" or "$name@alpha" (alpha 0..1).
    std::optional<Color> color(const Json& v, const std::map<std::string, Color, std::less<>>& local) const;

private:
    void addSprite(const Json& def, const std::string& where);
    bool parseLayer(const Json& j, const std::map<std::string, Color, std::less<>>& colors, Layer& out,
                    std::string& error) const;
    bool parsePaint(const Json& j, const std::map<std::string, Color, std::less<>>& colors, Paint& out,
                    std::string& error) const;
    void render(const Json& def, const std::map<std::string, Color, std::less<>>& colors, int w, int h,
                const std::string& where, SpriteImage& out);

    std::map<std::string, Color, std::less<>> palette_;
    std::map<std::string, Json, std::less<>> definitions_;  // resolved, for "extends"
    std::vector<SpriteImage> images_;
    std::vector<std::string> errors_;
};

// Reads palette.json (if present) and then every other *.json of `dir` in
// name order, and adds the sprites to `library` as one atlas batch. Errors
// are logged and returned; sprites that failed are left out.
std::vector<std::string> loadArtDirectory(const std::string& dir, SpriteLibrary& library);

}  // namespace eng::art
