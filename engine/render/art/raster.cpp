/*
 * Rasterises layers from signed distances, negative inside a shape and positive outside.
 * Canvas::draw prepares a copy of the layer and draws it, plus its mirror image if asked; drawOne
 * splits it into outline and fill passes; paintShape turns distance into antialiased coverage and
 * blends it into a float buffer with premultiplied alpha. Layers therefore stack in call order,
 * and an erase layer cuts only what was drawn before it. toImage divides the alpha back out and
 * converts to bytes.
 */
#include "engine/render/art/raster.h"

#include <algorithm>
#include <cmath>

#include "engine/math/mathf.h"

namespace eng::art {

namespace {

float length(Vec2 v) { return std::sqrt(v.x * v.x + v.y * v.y); }

// Positive angles turn +x toward +y: 90 degrees takes (1, 0) to (0, 1).
Vec2 rotate(Vec2 p, float degrees) {
    float r = degrees * mathf::kDeg2Rad, c = std::cos(r), s = std::sin(r);
    return {p.x * c - p.y * s, p.x * s + p.y * c};
}

float segmentDistance(Vec2 p, Vec2 a, Vec2 b) {
    Vec2 pa = p - a, ba = b - a;
    float len2 = dot(ba, ba);
    // Clamping measures points beyond an end to that end. A zero-length segment counts as a point,
    // which avoids dividing by zero.
    float h = len2 > 0 ? mathf::clamp01(dot(pa, ba) / len2) : 0.0f;
    return length(pa - ba * h);
}

// Exact polygon distance; inside by the even-odd rule.
float polygonDistance(Vec2 p, const std::vector<Vec2>& v) {
    // Too few points count as infinitely far, so nothing is painted.
    if (v.size() < 3) return 1e9f;
    float d = 1e9f;
    bool inside = false;
    for (size_t i = 0, j = v.size() - 1; i < v.size(); j = i++) {
        d = std::min(d, segmentDistance(p, v[j], v[i]));
        // The first test passes only if the edge's ends differ in y, so the division below cannot
        // be by zero.
        if ((v[i].y > p.y) != (v[j].y > p.y) &&
            p.x < (v[j].x - v[i].x) * (p.y - v[i].y) / (v[j].y - v[i].y) + v[i].x)
            inside = !inside;
    }
    return inside ? -d : d;
}

}  // namespace

// Tips and inner corners alternate, starting with a tip toward smaller y. Five points step by 36
// degrees: tip at -90, corner at -54, tip at -18.
std::vector<Vec2> starVertices(const Shape& s) {
    std::vector<Vec2> v;
    int n = std::max(2, s.points);
    for (int i = 0; i < 2 * n; ++i) {
        float r = i % 2 == 0 ? s.radius : s.inner;
        float a = (-90.0f + 180.0f * float(i) / float(n)) * mathf::kDeg2Rad;
        v.push_back({std::cos(a) * r, std::sin(a) * r});
    }
    return v;
}

namespace {

Color lerpColor(Color a, Color b, float t) { return a + (b - a) * t; }

}  // namespace

// Takes p in the shape's own frame, with "at" as origin and the rotation undone.
float Shape::distance(Vec2 p) const {
    switch (kind) {
        case ShapeKind::Circle: return length(p) - radius;
        case ShapeKind::Ellipse: {
            // Distance estimate: the implicit function over its gradient.
            Vec2 r{std::max(size.x, 0.01f), std::max(size.y, 0.01f)};
            float k0 = length({p.x / r.x, p.y / r.y});
            float k1 = length({p.x / (r.x * r.x), p.y / (r.y * r.y)});
            // Near the centre the gradient vanishes; the distance there is the shorter half-axis.
            if (k1 < 1e-6f) return -std::min(r.x, r.y);
            return k0 * (k0 - 1.0f) / k1;
        }
        case ShapeKind::RoundedRect: {
            // The corner radius is capped at half the shorter side: 16 by 8 with corner 10 gives
            // 4.
            float r = std::min({radius, size.x * 0.5f, size.y * 0.5f});
            Vec2 q{std::fabs(p.x) - size.x * 0.5f + r, std::fabs(p.y) - size.y * 0.5f + r};
            Vec2 qm{std::max(q.x, 0.0f), std::max(q.y, 0.0f)};
            return length(qm) + std::min(std::max(q.x, q.y), 0.0f) - r;
        }
        case ShapeKind::Polygon: return polygonDistance(p, vertices);
        case ShapeKind::Star: return polygonDistance(p, vertices);  // filled by prepare()
        case ShapeKind::Ring: {
            // A ring is a band around its middle circle: radii 10 and 6 give mid 8 and half 2, so
            // a point at 9 has distance -1.
            float mid = (radius + inner) * 0.5f, half = (radius - inner) * 0.5f;
            return std::fabs(length(p) - mid) - half;
        }
        case ShapeKind::Capsule: return segmentDistance(p, from, to) - radius;
    }
    return 1e9f;
}

// Bounds are unrotated and exclude the outline; they also serve as the box that gradients span.
Rect Shape::localBounds() const {
    auto fromPoints = [](const std::vector<Vec2>& v, float pad) {
        if (v.empty()) return Rect{};
        float x0 = v[0].x, x1 = v[0].x, y0 = v[0].y, y1 = v[0].y;
        for (const Vec2& p : v) {
            x0 = std::min(x0, p.x);
            x1 = std::max(x1, p.x);
            y0 = std::min(y0, p.y);
            y1 = std::max(y1, p.y);
        }
        return Rect{x0 - pad, y0 - pad, x1 - x0 + 2 * pad, y1 - y0 + 2 * pad};
    };
    switch (kind) {
        case ShapeKind::Circle:
        case ShapeKind::Ring:
        case ShapeKind::Star: return {-radius, -radius, 2 * radius, 2 * radius};
        case ShapeKind::Ellipse: return {-size.x, -size.y, 2 * size.x, 2 * size.y};
        case ShapeKind::RoundedRect: return {-size.x * 0.5f, -size.y * 0.5f, size.x, size.y};
        case ShapeKind::Polygon: return fromPoints(vertices, 0);
        case ShapeKind::Capsule: return fromPoints({from, to}, radius);
    }
    return {};
}

Color Paint::at(Vec2 p, const Rect& b) const {
    if (kind == Kind::Solid || stops.empty()) return stops.empty() ? color : stops.front().color;
    float t = 0;
    if (kind == Kind::Linear) {
        Vec2 d{std::cos(angle * mathf::kDeg2Rad), std::sin(angle * mathf::kDeg2Rad)};
        // Projecting all four corners makes t run from 0 to 1 across the box at any angle. With y
        // from -8 to 8 at 90 degrees, y = 0 gives 0.5.
        float lo = 1e9f, hi = -1e9f;
        for (Vec2 c : {Vec2{b.x, b.y}, Vec2{b.xMax(), b.y}, Vec2{b.x, b.yMax()}, Vec2{b.xMax(), b.yMax()}}) {
            lo = std::min(lo, dot(c, d));
            hi = std::max(hi, dot(c, d));
        }
        t = hi > lo ? (dot(p, d) - lo) / (hi - lo) : 0.0f;
    } else {
        Vec2 c{b.x + center.x * b.width, b.y + center.y * b.height};
        // Radius 1 reaches half the longer side: 8 for a 16 by 8 box.
        float r = radius * std::max(b.width, b.height) * 0.5f;
        t = r > 0 ? length(p - c) / r : 0.0f;
    }
    t = mathf::clamp01(t);
    if (t <= stops.front().t) return stops.front().color;
    for (size_t i = 1; i < stops.size(); ++i)
        if (t <= stops[i].t) {
            float span = stops[i].t - stops[i - 1].t;
            return lerpColor(stops[i - 1].color, stops[i].color, span > 0 ? (t - stops[i - 1].t) / span : 1.0f);
        }
    return stops.back().color;
}

Canvas::Canvas(int width, int height) : w_(width), h_(height), px_(size_t(width) * size_t(height) * 4, 0.0f) {}

void Canvas::paintShape(const Shape& shape, float grow, const Paint* paint, Color solid, float opacity, bool erase,
                        bool bandOnly) {
    // Pixel bounds: the rotated local bounds, grown by the stroke and the AA ramp.
    Rect lb = shape.localBounds();
    float pad = grow + 2;
    float x0 = 1e9f, x1 = -1e9f, y0 = 1e9f, y1 = -1e9f;
    for (Vec2 c : {Vec2{lb.x - pad, lb.y - pad}, Vec2{lb.xMax() + pad, lb.y - pad}, Vec2{lb.x - pad, lb.yMax() + pad},
                   Vec2{lb.xMax() + pad, lb.yMax() + pad}}) {
        Vec2 w = rotate(c, shape.rotation) + shape.at;
        x0 = std::min(x0, w.x);
        x1 = std::max(x1, w.x);
        y0 = std::min(y0, w.y);
        y1 = std::max(y1, w.y);
    }
    // Clipping to the canvas leaves an empty range for a shape wholly outside, so the loops do
    // nothing.
    int ix0 = std::max(0, int(std::floor(x0))), ix1 = std::min(w_ - 1, int(std::ceil(x1)));
    int iy0 = std::max(0, int(std::floor(y0))), iy1 = std::min(h_ - 1, int(std::ceil(y1)));
    for (int y = iy0; y <= iy1; ++y)
        for (int x = ix0; x <= ix1; ++x) {
            // Samples the pixel centre and undoes the placement in reverse: offset first, then
            // rotation.
            Vec2 local = rotate(Vec2{float(x) + 0.5f, float(y) + 0.5f} - shape.at, -shape.rotation);
            float dist = shape.distance(local);
            // Coverage falls from 1 to 0 over one pixel centred on the grown edge: with grow 2, a
            // distance of 2.25 gives 0.25.
            float cov = mathf::clamp01(0.5f - (dist - grow));
            if (bandOnly) cov *= 1 - mathf::clamp01(0.5f - dist);  // only the stroke outside the shape
            if (cov <= 0) continue;
            float* d = &px_[(size_t(y) * size_t(w_) + size_t(x)) * 4];
            if (erase) {
                float keep = 1 - cov * opacity;
                // Scaling all four premultiplied channels fades the pixel without shifting its
                // colour.
                for (int k = 0; k < 4; ++k) d[k] *= keep;
                continue;
            }
            Color c = paint ? paint->at(local, lb) : solid;
            float a = mathf::clamp01(c.a * cov * opacity);
            d[0] = c.r * a + d[0] * (1 - a);
            d[1] = c.g * a + d[1] * (1 - a);
            d[2] = c.b * a + d[2] * (1 - a);
            d[3] = a + d[3] * (1 - a);
        }
}

void Canvas::drawOne(const Layer& l) {
    // The outline width widens the hole, while fill and outline colours play no part.
    if (l.erase) {
        paintShape(l.shape, l.outlineWidth, nullptr, {}, l.opacity, true, false);
        return;
    }
    // With a fill on top the outline is the whole grown shape (no seam at the
    // inner edge); without one it is just the band.
    if (l.outlineWidth > 0) paintShape(l.shape, l.outlineWidth, nullptr, l.outlineColor, l.opacity, false, !l.hasFill);
    if (l.hasFill) paintShape(l.shape, 0, &l.fill, l.fill.color, l.opacity, false, false);
}

void prepare(Shape& s) {
    if (s.kind == ShapeKind::Star) s.vertices = starVertices(s);
}

void Canvas::draw(const Layer& layer) {
    Layer l = layer;
    // Must precede mirrored(), which flips the star's vertices; preparing again afterwards would
    // undo the flip.
    prepare(l.shape);
    drawOne(l);
    if (l.mirror) drawOne(mirrored(l, w_));
}

Image Canvas::toImage() const {
    Image img(w_, h_);
    for (size_t i = 0; i < size_t(w_) * size_t(h_); ++i) {
        const float* p = &px_[i * 4];
        float a = mathf::clamp01(p[3]);
        // The test avoids dividing by zero on untouched pixels.
        Color c = a > 0 ? Color{p[0] / a, p[1] / a, p[2] / a, a} : Color::clear();
        Rgba8 b = toRgba8(c);
        img.pixels[i * 4 + 0] = b.r;
        img.pixels[i * 4 + 1] = b.g;
        img.pixels[i * 4 + 2] = b.b;
        img.pixels[i * 4 + 3] = b.a;
    }
    return img;
}

// Reflects the layer about the canvas's vertical centre line: in a width of 32, at.x 10 becomes
// 22. Local x values, rotation and gradient are flipped too, so a linear angle of 0 becomes 180
// while 90 stays.
Layer mirrored(const Layer& layer, int width) {
    Layer m = layer;
    m.mirror = false;
    Shape& s = m.shape;
    s.at.x = float(width) - s.at.x;
    s.rotation = -s.rotation;
    for (Vec2& v : s.vertices) v.x = -v.x;
    s.from.x = -s.from.x;
    s.to.x = -s.to.x;
    if (m.fill.kind == Paint::Kind::Linear) m.fill.angle = 180.0f - m.fill.angle;
    if (m.fill.kind == Paint::Kind::Radial) m.fill.center.x = 1.0f - m.fill.center.x;
    return m;
}

}  // namespace eng::art
