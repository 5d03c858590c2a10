#pragma once
// A small anti-aliased vector rasteriser for generated art. Shapes are
// signed distance functions in pixels (negative inside); a pixel's coverage
// is how far its centre lies inside the edge, over a one-pixel ramp.
// Coordinates are image pixels: origin top left, y down, rotation in degrees
// clockwise on screen.
#include <vector>

#include "engine/math/vec.h"
#include "engine/render/image.h"

namespace eng::art {

enum class ShapeKind : uint8_t { Circle, Ellipse, RoundedRect, Polygon, Star, Ring, Capsule };

struct Shape {
    ShapeKind kind = ShapeKind::Circle;
    Vec2 at;                    // centre; polygon and capsule points are relative to it
    float rotation = 0;         // degrees about `at`
    float radius = 8;           // circle, ring outer, star outer, capsule half-thickness, rect corner
    float inner = 4;            // ring inner radius, star inner radius
    Vec2 size{16, 16};          // ellipse radii (x, y); rect width and height
    int points = 5;             // star points
    std::vector<Vec2> vertices; // polygon (a star's, once prepared)
    Vec2 from, to;              // capsule segment

    // Signed distance of a point in shape space (after undoing `at` and `rotation`).
    float distance(Vec2 local) const;
    // Shape-space bounds (unrotated).
    Rect localBounds() const;
};

struct GradientStop {
    float t = 0;
    Color color;
};

struct Paint {
    enum class Kind : uint8_t { Solid, Linear, Radial };
    Kind kind = Kind::Solid;
    Color color = Color::white();
    float angle = 90;           // linear: 0 runs left to right, 90 top to bottom
    Vec2 center{0.5f, 0.5f};    // radial: fraction of the shape's bounds
    float radius = 1;           // radial: fraction of half the bounds' larger side
    std::vector<GradientStop> stops;

    // Colour at a shape-space point.
    Color at(Vec2 local, const Rect& bounds) const;
};

struct Layer {
    Shape shape;
    bool hasFill = true;
    Paint fill;
    float outlineWidth = 0;     // outside stroke, drawn under the fill (alone when there is none)
    Color outlineColor = Color::black();
    float opacity = 1;
    bool erase = false;         // cut the shape out of what is below
    bool mirror = false;        // draw again mirrored across the image's vertical centre line
};

// Premultiplied float pixels being painted.
class Canvas {
public:
    Canvas(int width, int height);
    int width() const { return w_; }
    int height() const { return h_; }
    void draw(const Layer& layer);
    Image toImage() const;  // straight alpha

private:
    void drawOne(const Layer& layer);
    void paintShape(const Shape& shape, float grow, const Paint* paint, Color solid, float opacity, bool erase,
                    bool bandOnly);
    int w_, h_;
    std::vector<float> px_;
};

// Star outlines, computed once per layer rather than per pixel.
std::vector<Vec2> starVertices(const Shape& star);
void prepare(Shape& shape);

// The layer reflected across x = width / 2.
Layer mirrored(const Layer& layer, int width);

}  // namespace eng::art
