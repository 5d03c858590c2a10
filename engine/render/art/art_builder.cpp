/*
 * Turns JSON art documents into sprite images drawn from vector layers. loadArtDirectory feeds
 * each parsed file to one ArtBuilder, whose palette and sprite definitions build up across files,
 * so a colour or base sprite has to be added before the sprite that uses it. For each sprite,
 * addSprite settles inheritance, scale, colours and animation frames, then render parses the
 * layers through parseLayer and parsePaint and stores a closure that paints them on demand.
 * Problems are collected as messages while the remaining layers, sprites and files carry on, and
 * the finished images go to the SpriteLibrary at the end.
 */
#include "engine/render/art/art_builder.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "engine/render/hex_color.h"
#include "engine/services/data_check.h"
#include "engine/services/format.h"
#include "engine/services/log.h"

namespace eng::art {

namespace {

using Colors = std::map<std::string, Color, std::less<>>;

// Writes `out` only on success, so a caller that merely reports the error, as for the pivot, keeps
// the default it had.
bool readVec2(const Json& j, Vec2& out) {
    if (!j.is_array() || j.size() != 2 || !j[0].is_number() || !j[1].is_number()) return false;
    out = {j[0].get<float>(), j[1].get<float>()};
    return true;
}

float num(const Json& j, const char* key, float def) { return jsonGet<float>(j, key, def); }

// Bounds that keep a damaged file from asking for gigabytes or overflowing
// the rasteriser's counts.
constexpr int kMaxLayers = 256;
constexpr int kMaxPolygonPoints = 256;
constexpr int kMaxStarPoints = 64;
constexpr int kMaxFrames = 64;
// Applied after "scale": a radius of 600 in a sprite scaled by 8 counts as 4800 and is refused.
constexpr float kMaxLength = 4096;  // radii, sizes, positions in pixels
constexpr float kMaxOutline = 64;

bool lengthsInRange(const Shape& s) {
    // The negated comparison also refuses NaN, which `fabs(v) > kMaxLength` would let through.
    for (float v : {s.radius, s.inner, s.size.x, s.size.y, s.at.x, s.at.y, s.from.x, s.from.y, s.to.x, s.to.y})
        if (!(std::fabs(v) <= kMaxLength)) return false;
    for (const Vec2& p : s.vertices)
        if (!(std::fabs(p.x) <= kMaxLength && std::fabs(p.y) <= kMaxLength)) return false;
    return true;
}

}  // namespace

std::optional<Color> ArtBuilder::color(const Json& v, const Colors& local) const {
    if (!v.is_string()) return std::nullopt;
    std::string s = v.get<std::string>();
    if (s.empty()) return std::nullopt;
    if (s[0] == '#') return parseHexColor(s);
    if (s[0] != '$') return std::nullopt;
    // A view into `s`, so `s` must outlive the lookups below.
    std::string_view name = std::string_view(s).substr(1);
    // Negative means no override: the stored colour then keeps its own alpha.
    float alpha = -1;
    if (size_t at = name.find('@'); at != std::string_view::npos) {
        auto a = parseFloatInvariant(name.substr(at + 1));
        if (!a) return std::nullopt;
        alpha = *a;
        name = name.substr(0, at);
    }
    auto it = local.find(name);
    if (it == local.end()) {
        it = palette_.find(name);
        if (it == palette_.end()) return std::nullopt;
    }
    Color c = it->second;
    if (alpha >= 0) c.a = alpha;
    return c;
}

// On failure `out` may be half filled, with its kind set or some stops added. That does no harm
// because render drops the whole layer when parsing fails.
bool ArtBuilder::parsePaint(const Json& j, const Colors& colors, Paint& out, std::string& error) const {
    if (j.is_string()) {
        auto c = color(j, colors);
        if (!c) {
            error = "bad colour " + j.dump();
            return false;
        }
        out.kind = Paint::Kind::Solid;
        out.color = *c;
        return true;
    }
    const Json* g = nullptr;
    if (j.is_object() && j.contains("linear")) {
        out.kind = Paint::Kind::Linear;
        g = &j["linear"];
        out.angle = num(*g, "angle", 90);
    } else if (j.is_object() && j.contains("radial")) {
        out.kind = Paint::Kind::Radial;
        g = &j["radial"];
        if (g->contains("center") && !readVec2((*g)["center"], out.center)) {
            error = "bad radial center";
            return false;
        }
        out.radius = num(*g, "radius", 1);
    } else {
        error = "fill must be a colour or {\"linear\"|\"radial\": ...}";
        return false;
    }
    // A const lookup of a missing key reads freed memory: find it instead.
    const auto found = g->is_object() ? g->find("stops") : g->end();
    if (!g->is_object() || found == g->end() || !found->is_array() || found->size() < 2) {
        error = "a gradient is an object with at least two stops";
        return false;
    }
    const Json& stops = *found;
    if (stops.size() > 64) {
        error = "a gradient has at most 64 stops";
        return false;
    }
    for (const Json& s : stops) {
        if (!s.is_array() || s.size() != 2 || !s[0].is_number()) {
            error = "a stop is [t, colour]";
            return false;
        }
        auto c = color(s[1], colors);
        if (!c) {
            error = "bad colour " + s[1].dump();
            return false;
        }
        out.stops.push_back({s[0].get<float>(), *c});
    }
    // Stable, so stops with equal t keep their written order. A hard edge written as [0.5, a],
    // [0.5, b] must not come out as b before a.
    std::stable_sort(out.stops.begin(), out.stops.end(), [](auto& a, auto& b) { return a.t < b.t; });
    return true;
}

// Expects a freshly made Layer: polygon points and gradient stops are appended, not replaced.
// Lengths arrive already scaled, and the range check waits until the shape has been read.
bool ArtBuilder::parseLayer(const Json& j, const Colors& colors, Layer& out, std::string& error) const {
    if (!j.is_object()) {
        error = "a layer is an object";
        return false;
    }
    std::string shape = jsonGet(j, "shape", "");
    Shape& s = out.shape;
    if (j.contains("at") && !readVec2(j["at"], s.at)) {
        error = "bad \"at\"";
        return false;
    }
    s.rotation = num(j, "rotation", 0);
    if (shape == "circle") {
        s.kind = ShapeKind::Circle;
        s.radius = num(j, "r", 8);
    } else if (shape == "ellipse") {
        s.kind = ShapeKind::Ellipse;
        s.size = {num(j, "rx", 8), num(j, "ry", 8)};
    } else if (shape == "rect") {
        s.kind = ShapeKind::RoundedRect;
        s.size = {num(j, "w", 16), num(j, "h", 16)};
        s.radius = num(j, "corner", 0);
    } else if (shape == "polygon") {
        s.kind = ShapeKind::Polygon;
        // A missing list becomes null and fails the array test below. The conditional yields a
        // temporary, which the reference keeps alive to the end of this block.
        const Json& pts = j.contains("points") ? j["points"] : Json();
        if (!pts.is_array() || pts.size() < 3 || pts.size() > size_t(kMaxPolygonPoints)) {
            error = "a polygon needs 3.." + std::to_string(kMaxPolygonPoints) + " points";
            return false;
        }
        for (const Json& p : pts) {
            Vec2 v;
            if (!readVec2(p, v)) {
                error = "bad polygon point " + p.dump();
                return false;
            }
            s.vertices.push_back(v);
        }
    } else if (shape == "star") {
        s.kind = ShapeKind::Star;
        s.points = jsonGet<int>(j, "points", 5);
        if (s.points < 2 || s.points > kMaxStarPoints) {
            error = "a star has 2.." + std::to_string(kMaxStarPoints) + " points";
            return false;
        }
        s.radius = num(j, "r", 8);
        // The default follows the radius already read, so it scales along with "r": r 10 gives
        // 4.5, and at scale 2 r becomes 20 and inner 9.
        s.inner = num(j, "inner", s.radius * 0.45f);
    } else if (shape == "ring") {
        s.kind = ShapeKind::Ring;
        s.radius = num(j, "r", 8);
        s.inner = num(j, "inner", s.radius * 0.6f);
    } else if (shape == "capsule") {
        s.kind = ShapeKind::Capsule;
        // A missing end reads as null, which readVec2 refuses, so one message covers both absent
        // and malformed points.
        if (!readVec2(j.value("from", Json()), s.from) || !readVec2(j.value("to", Json()), s.to)) {
            error = "a capsule needs \"from\" and \"to\"";
            return false;
        }
        s.radius = num(j, "r", 4);
    } else {
        error = "unknown shape '" + shape + "'";
        return false;
    }
    if (j.contains("fill")) {
        if (!parsePaint(j["fill"], colors, out.fill, error)) return false;
        out.hasFill = true;
    } else {
        out.hasFill = false;
    }
    if (j.contains("outline")) {
        const Json& o = j["outline"];
        // The colour is required while the width defaults to 1; an outline that is not an object
        // takes the same error path as a bad colour.
        auto c = o.is_object() ? color(o.value("color", Json()), colors) : std::nullopt;
        if (!c) {
            error = "outline is {\"width\": w, \"color\": c}";
            return false;
        }
        out.outlineWidth = num(o, "width", 1);
        out.outlineColor = *c;
        if (!(out.outlineWidth >= 0 && out.outlineWidth <= kMaxOutline)) {
            error = "an outline is 0.." + formatGeneral(kMaxOutline) + " pixels wide";
            return false;
        }
    }
    if (!lengthsInRange(s)) {
        error = "lengths and positions lie within " + formatGeneral(kMaxLength) + " pixels";
        return false;
    }
    out.opacity = num(j, "opacity", 1);
    out.erase = jsonGet<bool>(j, "erase", false);
    out.mirror = jsonGet<bool>(j, "mirror", false);
    // An outline of width 0 passes the range check above but counts as no outline here, so with
    // neither fill nor "erase" the layer is refused.
    if (!out.hasFill && out.outlineWidth <= 0 && !out.erase) {
        error = "a layer needs a fill, an outline or \"erase\"";
        return false;
    }
    return true;
}

namespace {

// Every length of a layer times k: positions, radii, sizes, polygon points and the outline.
Json scaledLayer(const Json& layer, float k) {
    // Passed through untouched so that parseLayer reports it with the layer's number.
    if (!layer.is_object()) return layer;
    // Works on a copy because the stored definition must stay unscaled: a sprite that extends it
    // inherits "scale" too, and would otherwise scale the layers twice.
    Json out = layer;
    auto scaleNumber = [k](Json& v) {
        if (v.is_number()) v = v.get<float>() * k;
    };
    auto scalePoint = [&](Json& v) {
        if (v.is_array())
            for (Json& c : v) scaleNumber(c);
    };
    // Only lengths are listed. Rotation, opacity and the gradient settings inside "fill" stay as
    // written.
    for (const char* key : {"r", "rx", "ry", "w", "h", "corner", "inner"})
        if (out.contains(key)) scaleNumber(out[key]);
    for (const char* key : {"at", "from", "to"})
        if (out.contains(key)) scalePoint(out[key]);
    // Only a polygon's list is scaled. A star uses the same key for its number of points, which
    // must not change with the size.
    if (out.contains("points") && out["points"].is_array())
        for (Json& p : out["points"]) scalePoint(p);
    if (out.contains("outline") && out["outline"].is_object() && out["outline"].contains("width"))
        scaleNumber(out["outline"]["width"]);
    return out;
}

}  // namespace

// `w` and `h` are already scaled by addSprite, while the layers in `def` are not and get their
// "scale" here. Sets the size and painter of `out`; name, pivot and border are the caller's
// business.
void ArtBuilder::render(const Json& def, const Colors& colors, int w, int h, const std::string& where,
                        SpriteImage& out) {
    // Parsed now, so errors are reported at load; painted when first drawn.
    std::vector<Layer> parsed;
    out.width = w;
    out.height = h;
    static const Json kNoLayers = Json::array();
    const Json& layers = def.contains("layers") ? def["layers"] : kNoLayers;
    if (!layers.is_array() || layers.size() > size_t(kMaxLayers)) {
        errors_.push_back(where + ": \"layers\" is a list of at most " + std::to_string(kMaxLayers) + " layers");
        // The sprite still gets a painter, for an image of the right size with nothing drawn on
        // it.
        out.paint = [w, h] { return Canvas(w, h).toImage(); };
        return;
    }
    const float k = def.contains("scale") && def["scale"].is_number() ? def["scale"].get<float>() : 1.0f;
    for (size_t i = 0; i < layers.size(); ++i) {
        Layer layer;
        std::string error;
        if (!parseLayer(k == 1 ? layers[i] : scaledLayer(layers[i], k), colors, layer, error)) {
            errors_.push_back(where + " layer " + std::to_string(i) + ": " + error);
            // Only this layer is lost; the others are still painted in their order.
            continue;
        }
        parsed.push_back(std::move(layer));
    }
    // The closure owns its layers and refers to nothing in the builder or the JSON, so it can run
    // after both are gone.
    out.paint = [parsed = std::move(parsed), w, h] {
        Canvas canvas(w, h);
        for (const Layer& layer : parsed) canvas.draw(layer);
        return canvas.toImage();
    };
}

void ArtBuilder::addSprite(const Json& raw, const std::string& source) {
    std::string name = jsonGet(raw, "name", "");
    std::string where = source + ": sprite '" + name + "'";
    DataField field("sprite '" + name + "'");
    if (name.empty()) {
        errors_.push_back(source + ": a sprite without a name");
        return;
    }
    Json def = raw;
    if (raw.contains("extends")) {
        std::string base = jsonGet(raw, "extends", "");
        // Only sprites added earlier are found, from this file or a previous one. Stored
        // definitions are already merged, so a chain of "extends" needs just one lookup per
        // sprite.
        auto it = definitions_.find(base);
        if (it == definitions_.end()) {
            errors_.push_back(where + ": extends unknown sprite '" + base + "'");
            return;
        }
        def = it->second;
        Json patch = raw;
        patch.erase("extends");
        // A JSON merge patch merges objects key by key, removes keys set to null and replaces
        // arrays whole. A new "colors" entry therefore adds to the base's colours, but a new
        // "layers" list replaces all the base's layers.
        def.merge_patch(patch);
        def.erase("frames");  // frames are not inherited unless given again
        if (raw.contains("frames")) def["frames"] = raw["frames"];
    }
    // Stored before the checks below, so a definition that is refused for its size can still serve
    // as a base.
    definitions_[name] = def;

    Vec2 size;
    const Json& scale = def.value("scale", Json(1));
    if (!scale.is_number() || !(scale.get<float>() >= 0.25f && scale.get<float>() <= 8)) {
        errors_.push_back(where + ": \"scale\" must be a number in 0.25..8");
        return;
    }
    const float k = scale.get<float>();
    if (!readVec2(def.value("size", Json()), size) || size.x * k < 1 || size.y * k < 1 || size.x * k > 1024 ||
        size.y * k > 1024) {
        errors_.push_back(where + ": \"size\" must be [w, h] in 1..1024 (after \"scale\")");
        return;
    }
    // Rounded before the conversion to int, which would cut off the fraction: 35 at scale 0.25 is
    // 8.75 and becomes 9, not 8.
    size = {std::round(size.x * k), std::round(size.y * k)};
    Colors colors;
    if (def.contains("colors") && def["colors"].is_object())
        for (auto& [k, v] : def["colors"].items()) {
            // With no local colours passed, a sprite colour can be a hex value or a palette name
            // but cannot refer to another entry of this list.
            auto c = color(v, {});
            if (!c) errors_.push_back(where + ": bad colour for '" + k + "'");
            else colors[k] = *c;
        }
    SpriteImage base;
    base.name = name;
    if (def.contains("pivot") && !readVec2(def["pivot"], base.pivot)) errors_.push_back(where + ": bad pivot");
    if (def.contains("slice")) {
        const Json& s = def["slice"];
        // Borders are lengths too, so they follow the scale: a slice of 6 at scale 2 sets all four
        // sides to 12.
        if (s.is_number()) {
            float v = s.get<float>() * k;
            base.border = {v, v, v, v};
        } else {
            base.border = {num(s, "left", 0) * k, num(s, "bottom", 0) * k, num(s, "right", 0) * k, num(s, "top", 0) * k};
        }
    }
    int w = int(size.x), h = int(size.y);
    const Json& frames = def.contains("frames") ? def["frames"] : Json();
    if (!frames.is_array() || frames.empty()) {
        render(def, colors, w, h, where, base);
        images_.push_back(std::move(base));
        return;
    }
    if (frames.size() > size_t(kMaxFrames)) {
        errors_.push_back(where + ": at most " + std::to_string(kMaxFrames) + " frames");
        return;
    }
    for (size_t f = 0; f < frames.size(); ++f) {
        // Each frame starts again from the sprite's definition and colours, so changes made by one
        // frame do not carry over to the next.
        Json frameDef = def;
        Colors frameColors = colors;
        const Json& patch = frames[f];
        if (!patch.is_object()) {
            errors_.push_back(where + ": frame " + std::to_string(f) + " is not an object");
            continue;
        }
        // Apart from "colors", a key is the index of a layer to patch: {"2": {"at": [0, 4]}} moves
        // the third layer and keeps its other fields.
        for (auto& [key, value] : patch.items()) {
            if (key == "colors") {
                if (!value.is_object()) {
                    errors_.push_back(where + ": frame " + std::to_string(f) + " \"colors\" is not an object");
                    continue;
                }
                // Values are resolved against the sprite's colours, not those this frame has
                // already changed, so a frame can swap two: {"a": "$b", "b": "$a"}.
                for (auto& [k, v] : value.items())
                    if (auto c = color(v, colors)) frameColors[k] = *c;
                continue;
            }
            auto index = parseIntStrict(key);
            if (!index || *index < 0 || !frameDef["layers"].is_array() || size_t(*index) >= frameDef["layers"].size()) {
                errors_.push_back(where + ": frame " + std::to_string(f) + " patches no layer '" + key + "'");
                continue;
            }
            frameDef["layers"][size_t(*index)].merge_patch(value);
        }
        // Pivot, border and size are shared by the frames; frame 0 of "coin" is named "coin_0" and
        // also gets the plain "coin" as an alias.
        SpriteImage img = base;
        img.name = name + "_" + std::to_string(f);
        render(frameDef, frameColors, w, h, where + " frame " + std::to_string(f), img);
        if (f == 0) img.aliases.push_back(name);
        images_.push_back(std::move(img));
    }
}

// Reads the palette before the sprites, so sprites can use colours from their own document. A bad
// section is reported without giving up the other.
void ArtBuilder::addDocument(const Json& doc, const std::string& source) {
    if (!doc.is_object()) {
        errors_.push_back(source + ": not a JSON object");
        return;
    }
    if (doc.contains("palette")) {
        if (!doc["palette"].is_object()) {
            errors_.push_back(source + ": \"palette\" must be an object");
        } else {
            // Entries are resolved at once, so one may name a colour already in the palette.
            // Redefining a colour later does not alter sprites already added.
            for (auto& [k, v] : doc["palette"].items()) {
                auto c = color(v, {});
                if (!c) errors_.push_back(source + ": bad palette colour '" + k + "'");
                else palette_[k] = *c;
            }
        }
    }
    if (doc.contains("sprites")) {
        if (!doc["sprites"].is_array()) errors_.push_back(source + ": \"sprites\" must be an array");
        else
            for (const Json& s : doc["sprites"]) addSprite(s, source);
    }
}

// Leaves the image list empty, while palette and definitions stay for documents added later.
std::vector<SpriteImage> ArtBuilder::takeImages() { return std::exchange(images_, {}); }

// Returns the problems found; whatever could be built is still added to the library. An unreadable
// directory is the exception: it returns early and leaves the library as it was.
std::vector<std::string> loadArtDirectory(const std::string& dir, SpriteLibrary& library) {
    namespace fs = std::filesystem;
    ArtBuilder builder;
    std::vector<std::string> errors;
    std::vector<fs::path> files;
    std::error_code ec;
    // With `ec`, a directory that cannot be opened gives an empty loop and an error code instead
    // of an exception.
    for (auto& e : fs::directory_iterator(dir, ec))
        if (e.is_regular_file() && e.path().extension() == ".json") files.push_back(e.path());
    if (ec) {
        errors.push_back("cannot read art directory " + dir + ": " + ec.message());
        Log::error(errors.back());
        return errors;
    }
    // Directory order is unspecified, yet colours and "extends" depend on what was added before.
    // The palette goes first, then files by name, so b.json can extend a sprite of a.json but not
    // the reverse.
    std::sort(files.begin(), files.end(), [](const fs::path& a, const fs::path& b) {
        bool pa = a.filename() == "palette.json", pb = b.filename() == "palette.json";
        if (pa != pb) return pa;
        return a.filename().string() < b.filename().string();
    });
    for (const fs::path& f : files) {
        std::string error;
        auto doc = readJsonFile(f.string(), &error);
        if (!doc) {
            errors.push_back(f.filename().string() + ": " + error);
            continue;
        }
        DataFile file(f.string());  // fields of the wrong type are issues of this file
        builder.addDocument(*doc, f.filename().string());
    }
    errors.insert(errors.end(), builder.errors().begin(), builder.errors().end());
    // Each message starts with its file's name.
    for (const std::string& e : errors) {
        // Splits at the first ": " only: "ui.json: sprite 'x': bad pivot" becomes file ui.json
        // under `dir` and problem "sprite 'x': bad pivot".
        const size_t colon = e.find(": ");
        DataIssue issue;
        issue.file = colon == std::string::npos ? dir : (fs::path(dir) / e.substr(0, colon)).string();
        issue.problem = colon == std::string::npos ? e : e.substr(colon + 2);
        dataIssue(std::move(issue));
    }
    library.add(builder.takeImages());
    return errors;
}

}  // namespace eng::art
