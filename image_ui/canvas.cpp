/*
 * Turns shapes, held as distance functions with bounds, into pixels of a straight-alpha RGBA
 * buffer. The builders capture their numbers in a lambda, and Outline and Inflate wrap another
 * shape's lambda, so nothing is rasterised until Fill samples the result. Fill counts the samples
 * inside a shape and hands the share to Blend, which mixes the paint with what is already there.
 * Later calls therefore land on top of earlier ones.
 */
#include "image_ui/canvas.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

namespace icons {

// Skips the "#" and tells the two forms apart by length, 9 characters meaning that alpha is given.
// "#2787C2" parses to 0x2787C2 and becomes 0x2787C2FF, fully opaque. The text is not validated.
Color Hex(const char* text) {
    const unsigned long value = std::strtoul(text + 1, nullptr, 16);
    const bool withAlpha = std::char_traits<char>::length(text) == 9;
    const unsigned long rgba = withAlpha ? value : (value << 8) | 0xFF;
    return {static_cast<std::uint8_t>(rgba >> 24), static_cast<std::uint8_t>(rgba >> 16),
            static_cast<std::uint8_t>(rgba >> 8), static_cast<std::uint8_t>(rgba)};
}

Color Mix(Color from, Color to, float t) {
    auto lerp = [t](std::uint8_t a, std::uint8_t b) {
        return static_cast<std::uint8_t>(std::lround(a + (b - a) * std::clamp(t, 0.f, 1.f)));
    };
    return {lerp(from.r, to.r), lerp(from.g, to.g), lerp(from.b, to.b), lerp(from.a, to.a)};
}

// Measures from a core rectangle shrunk by `radius`, then subtracts it again, which rounds the
// corners. For Rect(2, 2, 18, 18, 3) the half size is 5: the centre gives -5 - 3 = -8, while the
// corner (2, 2) gives hypot(3, 3) - 3 = 1.24 and so lies outside.
Shape Rect(float left, float top, float right, float bottom, float radius) {
    const float cx = (left + right) / 2, cy = (top + bottom) / 2;
    const float hx = (right - left) / 2 - radius, hy = (bottom - top) / 2 - radius;
    return {[=](float x, float y) {
                const float qx = std::abs(x - cx) - hx, qy = std::abs(y - cy) - hy;
                const float outside = std::hypot(std::max(qx, 0.f), std::max(qy, 0.f));
                return outside + std::min(std::max(qx, qy), 0.f) - radius;
            },
            left, top, right, bottom};
}

Shape Circle(float cx, float cy, float radius) {
    return {[=](float x, float y) { return std::hypot(x - cx, y - cy) - radius; }, cx - radius,
            cy - radius, cx + radius, cy + radius};
}

Shape Line(float x0, float y0, float x1, float y1, float width) {
    const float half = width / 2;
    return {[=](float x, float y) {
                const float dx = x1 - x0, dy = y1 - y0;
                const float len2 = dx * dx + dy * dy;
                // The nearest point's position along the segment, clamped to its ends, which makes
                // the round caps. A segment of zero length takes t = 0 and becomes a dot.
                const float t =
                    len2 > 0 ? std::clamp(((x - x0) * dx + (y - y0) * dy) / len2, 0.f, 1.f) : 0.f;
                return std::hypot(x - x0 - t * dx, y - y0 - t * dy) - half;
            },
            std::min(x0, x1) - half, std::min(y0, y1) - half, std::max(x0, x1) + half,
            std::max(y0, y1) + half};
}

// Needs at least one point, and neighbouring points must differ because the edge length is a
// divisor.
Shape Polygon(std::vector<Point> points) {
    Shape shape;
    shape.left = shape.right = points[0].x;
    shape.top = shape.bottom = points[0].y;
    for (const Point& p : points) {
        shape.left = std::min(shape.left, p.x);
        shape.right = std::max(shape.right, p.x);
        shape.top = std::min(shape.top, p.y);
        shape.bottom = std::max(shape.bottom, p.y);
    }
    shape.distance = [points = std::move(points)](float x, float y) {
        // Distance to the nearest edge, negative when the even-odd rule says inside.
        float best = 1e9f;
        bool inside = false;
        // j starts at the last point, so the closing edge is tested too.
        for (std::size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
            const Point a = points[j], b = points[i];
            const float ex = b.x - a.x, ey = b.y - a.y;
            const float t =
                std::clamp(((x - a.x) * ex + (y - a.y) * ey) / (ex * ex + ey * ey), 0.f, 1.f);
            best = std::min(best, std::hypot(x - a.x - t * ex, y - a.y - t * ey));
            // Counts edges crossed to the right of the point. The strict comparison on both ends
            // counts a shared vertex once and skips horizontal edges, so ey is not zero in the
            // division.
            if ((a.y > y) != (b.y > y) && x < a.x + (y - a.y) * ex / ey)
                inside = !inside;
        }
        return inside ? -best : best;
    };
    return shape;
}

// Taking the absolute distance makes the old edge the middle of a band, half of it on each side.
// An edge at 3.5 with width 1 covers 3 to 4, one whole pixel.
Shape Outline(Shape shape, float width) {
    const float half = width / 2;
    return {[d = std::move(shape.distance), half](float x, float y) {
                return std::abs(d(x, y)) - half;
            },
            shape.left - half, shape.top - half, shape.right + half, shape.bottom + half};
}

Shape Inflate(Shape shape, float radius) {
    return {[d = std::move(shape.distance), radius](float x, float y) { return d(x, y) - radius; },
            shape.left - radius, shape.top - radius, shape.right + radius, shape.bottom + radius};
}

Canvas::Canvas(int width, int height)
    : width_(width), height_(height), rgba_(static_cast<std::size_t>(width) * height * 4, 0) {}

void Canvas::Fill(const Shape& shape, Color color) {
    Fill(shape, [color](float, float) { return color; });
}

// Coverage is sampled 16 times per pixel but `paint` is asked once, at the centre. Eight hits give
// a coverage of 0.5. Bounds are clipped to the canvas, so shapes may hang over its edge; bounds
// that are too small would cut the shape off.
void Canvas::Fill(const Shape& shape, const Paint& paint) {
    constexpr int kSamples = 4;
    const int x0 = std::max(0, static_cast<int>(std::floor(shape.left)));
    const int y0 = std::max(0, static_cast<int>(std::floor(shape.top)));
    const int x1 = std::min(width_, static_cast<int>(std::ceil(shape.right)));
    const int y1 = std::min(height_, static_cast<int>(std::ceil(shape.bottom)));
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            int hits = 0;
            for (int sy = 0; sy < kSamples; ++sy)
                for (int sx = 0; sx < kSamples; ++sx)
                    if (shape.distance(x + (sx + 0.5f) / kSamples, y + (sy + 0.5f) / kSamples) <= 0)
                        ++hits;
            if (hits)
                Blend(x, y, paint(x + 0.5f, y + 0.5f), hits / float(kSamples * kSamples));
        }
    }
}

// Replaces alpha as well as colour, so anything drawn earlier is lost.
void Canvas::Cover(const Paint& paint) {
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x) {
            const Color c = paint(x + 0.5f, y + 0.5f);
            std::uint8_t* p = &rgba_[(static_cast<std::size_t>(y) * width_ + x) * 4];
            p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = c.a;
        }
}

// Source-over onto straight (not premultiplied) alpha.
void Canvas::Blend(int x, int y, Color color, float coverage) {
    std::uint8_t* p = &rgba_[(static_cast<std::size_t>(y) * width_ + x) * 4];
    const float sa = color.a / 255.f * coverage, da = p[3] / 255.f;
    const float oa = sa + da * (1 - sa);
    // Transparent paint over a transparent pixel would divide by zero below.
    if (oa <= 0)
        return;
    // Dividing by the resulting alpha keeps colours from darkening at soft edges: blue at half
    // coverage over an empty pixel stays the same blue, with alpha 128.
    auto channel = [&](std::uint8_t s, std::uint8_t d) {
        return static_cast<std::uint8_t>(std::lround((s * sa + d * da * (1 - sa)) / oa));
    };
    p[0] = channel(color.r, p[0]);
    p[1] = channel(color.g, p[1]);
    p[2] = channel(color.b, p[2]);
    p[3] = static_cast<std::uint8_t>(std::lround(oa * 255));
}

}  // namespace icons
