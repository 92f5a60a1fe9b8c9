#pragma once
// A tiny RGBA canvas for drawing flat icons. Every shape is a signed distance
// field (negative inside) over pixel coordinates; the canvas samples it 4 x 4
// times per pixel, which anti-aliases edges, diagonals and curves alike.
// Pixel (x, y) covers the square [x, x + 1] x [y, y + 1].

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace icons {

struct Color {
    std::uint8_t r = 0, g = 0, b = 0, a = 255;
};
// "#RRGGBB" or "#RRGGBBAA".
Color Hex(const char* text);
Color Mix(Color from, Color to, float t);

struct Point {
    float x = 0, y = 0;
};

struct Shape {
    std::function<float(float x, float y)> distance;
    float left = 0, top = 0, right = 0, bottom = 0;  // bounds outside which distance > 0
};

Shape Rect(float left, float top, float right, float bottom, float radius = 0);
Shape Circle(float cx, float cy, float radius);
// A straight stroke of `width` with round ends.
Shape Line(float x0, float y0, float x1, float y1, float width);
// A simple polygon; triangles, arrow heads and chevrons.
Shape Polygon(std::vector<Point> points);
// The outline of `shape`, `width` wide, centred on its edge.
Shape Outline(Shape shape, float width);
// `shape` grown by `radius` on every side; rounds its corners.
Shape Inflate(Shape shape, float radius);

using Paint = std::function<Color(float x, float y)>;

class Canvas {
  public:
    Canvas(int width, int height);
    int Width() const { return width_; }
    int Height() const { return height_; }
    void Fill(const Shape& shape, Color color);
    void Fill(const Shape& shape, const Paint& paint);
    // Sets every pixel from `paint` without sampling; for backgrounds.
    void Cover(const Paint& paint);
    const std::vector<std::uint8_t>& Rgba() const { return rgba_; }

  private:
    void Blend(int x, int y, Color color, float coverage);
    int width_, height_;
    std::vector<std::uint8_t> rgba_;
};

}  // namespace icons
