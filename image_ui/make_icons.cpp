// Draws the designer's own icons and pictures and writes them as PNG files
// into the folder given on the command line. Files named .jpg or .ico hold
// PNG data too: the image loader goes by content, not by extension.

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>

#include "image_ui/canvas.h"
#include "image_ui/png_encoder.h"

namespace icons {
namespace {

// One palette for every icon.
const Color kBlue = Hex("#2787C2");
const Color kBlueDark = Hex("#1A6394");
const Color kBlueSoft = Hex("#7DBDE6");
const Color kBluePale = Hex("#E3F0F9");
const Color kInk = Hex("#3C4248");
const Color kGrey = Hex("#7D868F");
const Color kPaper = Hex("#FFFFFF");
const Color kPaperShade = Hex("#DDE3E9");
const Color kGreen = Hex("#3BA55C");
const Color kTan = Hex("#E8BC62");
const Color kTanDark = Hex("#C99537");
const Color kRed = Hex("#D9534F");

// A sheet with its top right corner folded; edges on half pixels so the
// one-pixel outline is crisp.
void Page(Canvas& c, float left, float top, float right, float bottom, float fold) {
    // The sheet's cut corner and the triangle share the diagonal from (right - fold, top) to
    // (right, top + fold), so their outlines coincide there.
    const Shape sheet = Polygon(
        {{left, top}, {right - fold, top}, {right, top + fold}, {right, bottom}, {left, bottom}});
    const Shape corner =
        Polygon({{right - fold, top}, {right - fold, top + fold}, {right, top + fold}});
    c.Fill(sheet, kPaper);
    c.Fill(corner, kPaperShade);
    // Outlines come after both fills; otherwise the corner's fill would cover the inner half of
    // the sheet's line along the fold.
    c.Fill(Outline(sheet, 1), kGrey);
    c.Fill(Outline(corner, 1), kGrey);
}

// A round badge with a white ring, for the corner of a page.
void Badge(Canvas& c, float cx, float cy, float radius, Color color) {
    // The larger disc goes first and shows as a ring one pixel wide. At (14, 14) with radius 5 it
    // reaches 19 + 1 = 20, exactly the edge of a 20 x 20 icon.
    c.Fill(Circle(cx, cy, radius + 1), kPaper);
    c.Fill(Circle(cx, cy, radius), color);
}

// Tab and back panel share one colour. The front starts two pixels below the back panel's top, so
// a strip from y = 4 to 6 stays visible behind it.
void ClosedFolder(Canvas& c, Color back, Color front) {
    c.Fill(Rect(1, 2, 7, 6, 1), back);
    c.Fill(Rect(1, 4, 15, 14, 1.5f), back);
    c.Fill(Rect(1, 6, 15, 14, 1.5f), front);
}

// Coordinates are laid out for 16 x 16 and multiplied by `scale`; 1.25 makes them fit 20 x 20.
// Corner radii, the outline width and the 0.5 growth of the front are not scaled.
void OpenFolder(Canvas& c, float scale, Color back, Color front, bool withSheet) {
    auto s = [scale](float v) { return v * scale; };
    c.Fill(Rect(s(1), s(2), s(7), s(6), 1), back);
    c.Fill(Rect(s(1), s(4), s(14), s(14), 1.5f), back);
    // The sheet is painted between back and front, so that the front flap hides its lower part.
    if (withSheet) {
        const Shape sheet = Rect(s(3.5f), s(2.5f), s(12.5f), s(11), 0);
        c.Fill(sheet, kPaper);
        c.Fill(Outline(sheet, 1), kGrey);
    }
    // A slanted flap whose corners are rounded by the growth. At scale 1 its lower left corner
    // reaches x = 1 and y = 14, in line with the back panel.
    c.Fill(
        Inflate(
            Polygon({{s(4), s(7.5f)}, {s(15.5f), s(7.5f)}, {s(13), s(13.5f)}, {s(1.5f), s(13.5f)}}),
            0.5f),
        front);
}

// ---- main tool bar, 20 x 20

void DrawMainMenu(Canvas& c) {
    c.Fill(Rect(2, 2, 18, 18, 3), kBlue);
    // With a width of 2 the round ends add one pixel, so each bar spans x = 5 to 15, centred on
    // the canvas.
    for (float y : {6.5f, 10.f, 13.5f})
        c.Fill(Line(6, y, 14, y, 2), kPaper);
}

void DrawAddFile(Canvas& c) {
    Page(c, 3.5f, 1.5f, 14.5f, 18.5f, 4);
    Badge(c, 14, 14, 5, kBlue);
    // The plus reaches from 10 to 18 with its round ends, one pixel short of the disc's edge at 9
    // and 19.
    c.Fill(Line(14, 11, 14, 17, 2), kPaper);
    c.Fill(Line(11, 14, 17, 14, 2), kPaper);
}

void DrawOpenFile(Canvas& c) {
    OpenFolder(c, 1.25f, kTanDark, kTan, true);
}

void DrawSaveFile(Canvas& c) {
    // Growing the outline by 1 rounds its corners and brings the body to 2 to 18. The shutter's
    // top at y = 2 and the label's bottom at y = 18 are flush with those edges, so they must move
    // together.
    c.Fill(Inflate(Polygon({{3, 3}, {14.5f, 3}, {17, 5.5f}, {17, 17}, {3, 17}}), 1), kBlue);
    c.Fill(Rect(6, 2, 13, 7, 0.5f), kBluePale);
    c.Fill(Rect(10, 3, 12, 6), kBlueDark);
    c.Fill(Rect(5, 10, 15, 18, 1), kPaper);
    c.Fill(Line(7, 12.5f, 13, 12.5f, 1), kPaperShade);
    c.Fill(Line(7, 15.5f, 13, 15.5f, 1), kPaperShade);
}

void DrawCloseFile(Canvas& c) {
    Page(c, 3.5f, 1.5f, 14.5f, 18.5f, 4);
    Badge(c, 14, 14, 5, kRed);
    c.Fill(Line(12, 12, 16, 16, 1.8f), kPaper);
    c.Fill(Line(16, 12, 12, 16, 1.8f), kPaper);
}

void DrawRun(Canvas& c) {
    // The growth rounds the three tips and extends the triangle from x = 6 to 16 out to 4.5 to
    // 17.5.
    c.Fill(Inflate(Polygon({{6, 4}, {16, 10}, {6, 16}}), 1.5f), kGreen);
}

void DrawCompress(Canvas& c) {
    c.Fill(Rect(3, 7, 17, 18, 1.5f), kBlue);
    // The lid overlaps the box by one pixel, y = 7 to 8, and is painted second to leave no gap
    // between them.
    c.Fill(Rect(2, 3, 18, 8, 1.5f), kBlueDark);
    // Zip teeth in a staggered pair per step: left at y, right at y + 1. Steps of 2 from 8 to 12
    // fill y = 8 to 14 without a gap and end where the pull begins.
    for (float y : {8.f, 10.f, 12.f}) {
        c.Fill(Rect(9, y, 10, y + 1), kPaper);
        c.Fill(Rect(10, y + 1, 11, y + 2), kPaper);
    }
    c.Fill(Rect(8, 14, 12, 17, 1), kPaper);
    c.Fill(Rect(9, 15, 11, 16), kBlue);
}

// ---- alignment bar, 16 x 16. Each drawing is made once and turned for its
// siblings: the shapes are sampled through an isometry of the 16 x 16 square.

enum class Turn { None, Transpose, MirrorX, TransposeMirrorY };

// `back` takes a canvas point to the untouched drawing for sampling, and `forward` takes the
// drawing's bounds to the canvas. Each case must be the inverse of its partner, or Fill would scan
// the wrong area and clip the shape. For TransposeMirrorY, (1, 1) goes forward to (1, 15) and back
// to (16 - 15, 1). Distances survive the turn, so outlines keep their width.
Shape Turned(Shape shape, Turn turn) {
    constexpr float S = 16;
    auto back = [turn](float x, float y) -> Point {
        switch (turn) {
            case Turn::Transpose:
                return {y, x};
            case Turn::MirrorX:
                return {S - x, y};
            case Turn::TransposeMirrorY:
                return {S - y, x};
            default:
                return {x, y};
        }
    };
    auto forward = [turn](float u, float v) -> Point {
        switch (turn) {
            case Turn::Transpose:
                return {v, u};
            case Turn::MirrorX:
                return {S - u, v};
            case Turn::TransposeMirrorY:
                return {v, S - u};
            default:
                return {u, v};
        }
    };
    // Mirroring swaps which corner is the smaller, hence the min and max below. Rect(1, 1, 2, 15)
    // under MirrorX yields x = 15 and 14, giving a line from 14 to 15 on the right.
    const Point a = forward(shape.left, shape.top), b = forward(shape.right, shape.bottom);
    return {[d = std::move(shape.distance), back](float x, float y) {
                const Point p = back(x, y);
                return d(p.x, p.y);
            },
            std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

// Two bars against a reference line on the left.
void DrawAlignEdge(Canvas& c, Turn turn) {
    // The untouched pixel from x = 2 to 3 keeps the line apart from the bars. Transpose puts the
    // line at the top, MirrorX on the right and TransposeMirrorY at the bottom.
    c.Fill(Turned(Rect(1, 1, 2, 15), turn), kInk);
    c.Fill(Turned(Rect(3, 3, 14, 7, 0.5f), turn), kBlue);
    c.Fill(Turned(Rect(3, 9, 10, 13, 0.5f), turn), kBlueSoft);
}

// Two bars of one height between two guides.
void DrawEqualExtent(Canvas& c, Turn turn) {
    c.Fill(Turned(Rect(1, 1, 15, 2), turn), kInk);
    c.Fill(Turned(Rect(1, 14, 15, 15), turn), kInk);
    // Both bars are 4 x 10 and stay one pixel clear of each guide. Only their x differs, placing
    // the pair evenly around the centre, x = 8.
    c.Fill(Turned(Rect(3, 3, 7, 13, 0.5f), turn), kBlue);
    c.Fill(Turned(Rect(9, 3, 13, 13, 0.5f), turn), kBlueSoft);
}

void DrawEqualSize(Canvas& c) {
    // Both squares have sides of 8, the front one shifted by 5 each way. The white square between
    // them is one pixel larger on every side and cuts a clear gap into the back one.
    const Shape back = Rect(1.5f, 1.5f, 9.5f, 9.5f, 0.5f);
    c.Fill(back, kBluePale);
    c.Fill(Outline(back, 1), kBlue);
    c.Fill(Rect(5.5f, 5.5f, 15.5f, 15.5f, 1), kPaper);
    c.Fill(Rect(6.5f, 6.5f, 14.5f, 14.5f, 0.5f), kBlue);
}

// Three bars stacked with equal gaps, held by a bracket on the left.
void DrawDistribute(Canvas& c, Turn turn) {
    c.Fill(Turned(Rect(5, 0, 15, 4, 0.5f), turn), kBlueSoft);
    c.Fill(Turned(Rect(5, 6, 12, 10, 0.5f), turn), kBlue);
    c.Fill(Turned(Rect(5, 12, 14, 16, 0.5f), turn), kBlueSoft);
    c.Fill(Turned(Rect(1, 1, 2, 15), turn), kGrey);
    // Each bar is 4 high with a gap of 2. The ticks are 2 high and centred on the bars at y = 2, 8
    // and 14, so moving a bar means moving its tick.
    for (float y : {1.f, 7.f, 13.f})
        c.Fill(Turned(Rect(1, y, 3, y + 2), turn), kGrey);
}

// A bar centred in its parent, arrows pushing it to the middle.
void DrawCentre(Canvas& c, Turn turn) {
    // The outline is taken before turning and runs on half pixels, so it fills exactly the
    // outermost pixel ring.
    c.Fill(Turned(Outline(Rect(0.5f, 0.5f, 15.5f, 15.5f, 1.5f), 1), turn), kGrey);
    c.Fill(Turned(Rect(3, 6, 13, 10, 0.5f), turn), kBlue);
    // The arrow heads mirror each other about y = 8, and their tips stop 1.5 pixels short of the
    // bar.
    c.Fill(Turned(Polygon({{5.5f, 2}, {10.5f, 2}, {8, 4.5f}}), turn), kInk);
    c.Fill(Turned(Polygon({{5.5f, 14}, {10.5f, 14}, {8, 11.5f}}), turn), kInk);
}

// ---- file tree and tool box, 16 x 16

void DrawProject(Canvas& c) {
    ClosedFolder(c, kBlueDark, kBlue);
    // A small window on the folder's front: the frame covers 4 to 12 by 8 to 13, and the strip
    // below thickens its top edge to two pixels.
    c.Fill(Outline(Rect(4.5f, 8.5f, 11.5f, 12.5f), 1), kPaper);
    c.Fill(Rect(4, 8, 12, 10), kPaper);
}

void DrawProjectOpen(Canvas& c) {
    OpenFolder(c, 1, kBlueDark, kBlue, false);
}

void DrawFolder(Canvas& c) {
    ClosedFolder(c, kTanDark, kTan);
}

void DrawXmlFile(Canvas& c) {
    Page(c, 2.5f, 0.5f, 13.5f, 15.5f, 4);
    // Two chevrons pointing outwards, with each tip choosing its root: 3.8 is left of the middle
    // and opens at 6, 12.2 opens at 10. Both are centred on y = 9.5, as is the slash between them.
    for (float tip : {3.8f, 12.2f}) {
        const float root = tip < 8 ? 6 : 10;
        c.Fill(Line(root, 7, tip, 9.5f, 1.3f), kBlue);
        c.Fill(Line(tip, 9.5f, root, 12, 1.3f), kBlue);
    }
    c.Fill(Line(8.9f, 6.5f, 7.1f, 12.5f, 1), kGrey);
}

void DrawCssFile(Canvas& c) {
    Page(c, 2.5f, 0.5f, 13.5f, 15.5f, 4);
    // Three bars 2 high with gaps of 1; lengths of 6, 4 and 5 keep them looking like lines of
    // text.
    c.Fill(Rect(5, 6, 11, 8), kBlue);
    c.Fill(Rect(5, 9, 9, 11), kGreen);
    c.Fill(Rect(5, 12, 10, 14), kTanDark);
}

void DrawResFile(Canvas& c) {
    Page(c, 2.5f, 0.5f, 13.5f, 15.5f, 4);
    c.Fill(Rect(4, 6, 12, 14), kBluePale);
    // Two peaks at y = 9.5 and 11 whose base runs along the full bottom edge of the pale
    // rectangle, 4 to 12.
    c.Fill(Polygon({{4, 14}, {7, 9.5f}, {9, 12}, {10, 11}, {12, 14}}), kGreen);
    c.Fill(Circle(10, 8.3f, 1.2f), kTan);
}

void DrawElement(Canvas& c) {
    const Shape frame = Rect(1.5f, 2.5f, 14.5f, 13.5f, 1.5f);
    c.Fill(frame, kBluePale);
    c.Fill(Outline(frame, 1), kBlue);
    c.Fill(Rect(4, 5, 8, 9, 0.5f), kBlue);
    c.Fill(Line(9.5f, 6, 12, 6, 1), kGrey);
    c.Fill(Line(9.5f, 8, 12, 8, 1), kGrey);
    c.Fill(Line(4, 11, 12, 11, 1), kGrey);
}

// ---- pictures

// Preview background: a light checkerboard that shows transparent pixels.
void DrawImageEditBackground(Canvas& c) {
    c.Cover([](float x, float y) {
        // Squares of 10 pixels, dark where column and row add up to an odd number: (15.5, 3.5)
        // gives 1 + 0 and is dark. The listed size of 380 x 500 holds 38 x 50 whole squares.
        const bool dark = (static_cast<int>(x) / 10 + static_cast<int>(y) / 10) % 2;
        return dark ? Hex("#E9ECEF") : Hex("#FFFFFF");
    });
}

// Dialog background: a steel-blue gradient with a soft light from the upper
// left; mid-toned so both dark and light-grey labels stay readable.
void DrawDialogFrame(Canvas& c) {
    const float w = c.Width(), h = c.Height();
    c.Cover([w, h](float x, float y) {
        const Color base = Mix(Hex("#6688A8"), Hex("#4A6987"), y / h);
        // Offsets are fractions of width and height, so the light is an ellipse on a canvas that
        // is not square. It fades to nothing at a distance of 0.9; the lower right corner, at
        // about 1.27, gets none. Squaring softens the falloff, and the mix stays at or below 35
        // percent.
        const float dx = x / w - 0.15f, dy = y / h - 0.05f;
        const float glow = std::max(0.f, 1 - std::sqrt(dx * dx + dy * dy) / 0.9f);
        return Mix(base, Hex("#9CB8D2"), 0.35f * glow * glow);
    });
    // Faint discs centred below the bottom edge, so only their upper arcs show, from 0.4 and 0.55
    // of the height. They must follow Cover, which would overwrite them.
    c.Fill(Circle(w * 0.92f, h * 1.25f, h * 0.85f), Hex("#FFFFFF0C"));
    c.Fill(Circle(w * 1.02f, h * 1.1f, h * 0.55f), Hex("#FFFFFF0A"));
    c.Fill(Rect(0, 0, w, 1), Hex("#A9C4DC"));
    c.Fill(Rect(0, h - 1, w, h), Hex("#3C5872"));
}

// ---- the application's own icon, drawn at any size

// A window being designed: a form with a button and a text line, and one
// element selected with its four handles.
void DrawAppIcon(Canvas& c) {
    // Everything is laid out on a grid of 64 units and scaled by the width, so the canvas must be
    // square. At 16 pixels k is 0.25 and a handle of 4 units is one pixel wide.
    const float k = c.Width() / 64.f;
    auto r = [k](float l, float t, float rr, float b, float radius) {
        return Rect(l * k, t * k, rr * k, b * k, radius * k);
    };
    const float h = c.Height();
    c.Fill(r(2, 2, 62, 62, 12), [h](float, float y) { return Mix(kBlue, kBlueDark, y / h); });
    c.Fill(r(11, 13, 53, 51, 3), kPaper);
    c.Fill(r(11, 13, 53, 21, 3), kBluePale);
    // Squares off the lower corners of the rounded strip above, so that the header meets the form
    // in a straight line.
    c.Fill(r(11, 18, 53, 21, 0), kBluePale);
    c.Fill(r(16, 27, 32, 34, 1.5f), kBlue);
    c.Fill(r(16, 39, 31, 41, 1), kGrey);
    c.Fill(r(16, 44, 27, 46, 1), kPaperShade);
    c.Fill(r(37, 28, 48, 45, 1), kBlueSoft);
    // Handle centres sit 1.5 units outside the selected element, 37 to 48 by 28 to 45; changing
    // that rectangle means changing these four numbers.
    for (float x : {35.5f, 49.5f}) {
        for (float y : {26.5f, 46.5f}) {
            c.Fill(r(x - 2, y - 2, x + 2, y + 2, 0.5f), kInk);
        }
    }
}

const int kAppIconSizes[] = {16, 24, 32, 48, 64, 128, 256};

// `draw` is a plain function pointer, so only functions and lambdas without captures fit. That is
// why the table's lambdas name their Turn as a constant.
struct ImageFile {
    const char* name;
    int width, height;
    void (*draw)(Canvas&);
};

// Sizes belong to the drawings: most use fixed coordinates, and Turned assumes 16 x 16, so a new
// size here would crop or leave space, not scale.
const ImageFile kFiles[] = {
    {"mainMenu.png", 20, 20, DrawMainMenu},
    {"addFile.png", 20, 20, DrawAddFile},
    {"openFile.png", 20, 20, DrawOpenFile},
    {"saveFile.png", 20, 20, DrawSaveFile},
    {"closeFile.png", 20, 20, DrawCloseFile},
    {"run.png", 20, 20, DrawRun},
    {"compress.png", 20, 20, DrawCompress},
    {"left.jpg", 16, 16, [](Canvas& c) { DrawAlignEdge(c, Turn::None); }},
    {"top.png", 16, 16, [](Canvas& c) { DrawAlignEdge(c, Turn::Transpose); }},
    {"right.png", 16, 16, [](Canvas& c) { DrawAlignEdge(c, Turn::MirrorX); }},
    {"bottom.png", 16, 16, [](Canvas& c) { DrawAlignEdge(c, Turn::TransposeMirrorY); }},
    {"EqualLengthAlign.png", 16, 16, [](Canvas& c) { DrawEqualExtent(c, Turn::None); }},
    {"EqualWidthAlign.png", 16, 16, [](Canvas& c) { DrawEqualExtent(c, Turn::Transpose); }},
    {"EqualSizeAlign.png", 16, 16, DrawEqualSize},
    {"VerticalArrangementAlign.png", 16, 16, [](Canvas& c) { DrawDistribute(c, Turn::None); }},
    {"LevelArrangementAlign.png", 16, 16, [](Canvas& c) { DrawDistribute(c, Turn::Transpose); }},
    {"VerticalCenterAlign.png", 16, 16, [](Canvas& c) { DrawCentre(c, Turn::None); }},
    {"LevelCenterAlign.png", 16, 16, [](Canvas& c) { DrawCentre(c, Turn::Transpose); }},
    {"project.png", 16, 16, DrawProject},
    {"project_open.png", 16, 16, DrawProjectOpen},
    {"Folder.png", 16, 16, DrawFolder},
    {"xml_icon.png", 16, 16, DrawXmlFile},
    {"css_icon.png", 16, 16, DrawCssFile},
    {"res_icon.png", 16, 16, DrawResFile},
    {"ele_icon.ico", 16, 16, DrawElement},
    {"ImageEdit.jpg", 380, 500, DrawImageEditBackground},
    {"frame.jpg", 310, 175, DrawDialogFrame},
};

}  // namespace
}  // namespace icons

namespace {

// Starts each picture on a fresh transparent canvas. A failed write is reported here, so callers
// only need to stop.
bool Draw(int width, int height, void (*draw)(icons::Canvas&), const std::string& path) {
    icons::Canvas canvas(width, height);
    draw(canvas);
    if (!icons::WriteFile(path, icons::EncodePng(width, height, canvas.Rgba()))) {
        std::fprintf(stderr, "cannot write %s\n", path.c_str());
        return false;
    }
    return true;
}

}  // namespace

// make_icons <image_ui folder>: the designer's pictures.
// make_icons --app-icons <icon theme folder>: the application icon at the
// desktop's usual sizes, as <folder>/<n>x<n>/apps/quillo-designer.png.
int main(int argc, char** argv) {
    if (argc == 3 && std::string(argv[1]) == "--app-icons") {
        for (int size : icons::kAppIconSizes) {
            const std::filesystem::path dir = std::filesystem::path(argv[2]) /
                                              (std::to_string(size) + "x" + std::to_string(size)) /
                                              "apps";
            std::error_code error;
            // The error is not examined here; if the folder is missing afterwards, Draw fails to
            // open the file and reports it.
            std::filesystem::create_directories(dir, error);
            if (!Draw(size, size, icons::DrawAppIcon, (dir / "quillo-designer.png").string())) {
                return 1;
            }
        }
        return 0;
    }
    // Exit code 2 stands for wrong usage and 1 for a failed write.
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output folder> | --app-icons <folder>\n", argv[0]);
        return 2;
    }
    // Stops at the first failure and leaves the files already written. Unlike the icon theme
    // branch, this one does not create the folder.
    for (const icons::ImageFile& file : icons::kFiles) {
        if (!Draw(file.width, file.height, file.draw, std::string(argv[1]) + "/" + file.name)) {
            return 1;
        }
    }
    return 0;
}
