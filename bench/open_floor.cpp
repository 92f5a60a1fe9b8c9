#include "bench/open_floor.h"

#include "bench/bench_support.h"
#include "uilib/internal/ele_rec.h"

#include <tinyxml2.h>

#include <QGroupBox>
#include <QImage>
#include <QPainterPath>
#include <QPushButton>
#include <QRegion>
#include <QWidget>

#include <algorithm>

namespace {

// The radius of a window layout's round corners, on by default.
constexpr int kCornerRadius = 6;

// The widgets, not yet shown, in a frame without a parent.
QWidget* Build(const std::vector<std::filesystem::path>& files, int elements) {
    for (const std::filesystem::path& file : files) {
        tinyxml2::XMLDocument doc;
        doc.LoadFile(file.c_str());
    }
    auto* frame = new QWidget;
    frame->setGeometry(10, 10, 900, 700);
    auto* client = new QWidget(frame);
    client->setGeometry(8, 36, 884, 656);
    QGroupBox* group = nullptr;
    Bench_ForEachElement(
        elements,
        [&](int, const BenchPlace& p) {
            group = new QGroupBox(QStringLiteral("grp"), client);
            group->setGeometry(p.left, p.top, p.width, p.height);
        },
        [&](int, const BenchPlace& p) {
            auto* button = new QPushButton(QStringLiteral("ok"), group);
            button->setGeometry(p.left, p.top, p.width, p.height);
        });
    return frame;
}

// Shown once, complete, as the cheapest way to show many.
QWidget* Show(HELE canvas, QWidget* frame) {
    frame->setParent(QEle_ParentWidget(canvas));
    frame->show();
    return frame;
}

// Outside a round window's corners its picture is transparent: the file
// carries an alpha channel.
QImage CutCorners(QImage image) {
    QPainterPath path;
    path.addRoundedRect(QRectF(image.rect()), kCornerRadius, kCornerRadius);
    const QRegion outside = QRegion(image.rect()) - QRegion(path.toFillPolygon().toPolygon());
    image.convertTo(QImage::Format_ARGB32);
    for (const QRect& area : outside) {
        for (int y = area.top(); y <= area.bottom(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
            std::fill(line + area.left(), line + area.right() + 1, qRgba(0, 0, 0, 0));
        }
    }
    return image;
}

}  // namespace

OpenFloorTimes OpenFloor_Time(HELE canvas, const std::vector<std::filesystem::path>& files,
                              int elements) {
    QWidget* frame = nullptr;
    OpenFloorTimes t;
    t.open = Bench_Time([&] { frame = Show(canvas, Build(files, elements)); });
    t.close = Bench_Time([&] { delete frame; });
    return t;
}

void OpenFloor_Build(HELE canvas, const std::vector<std::filesystem::path>& files, int elements) {
    Show(canvas, Build(files, elements));
    QL_SyncDisplay();
}

BenchTime OpenFloor_RenderTime(const std::vector<std::filesystem::path>& files, int elements,
                               const std::filesystem::path& png) {
    return Bench_Time([&] {
        QWidget* frame = Build(files, elements);
        QL_ProcessEvents();  // as before the runner's picture: nothing left pending
        CutCorners(frame->grab().toImage()).save(QString::fromStdString(png.string()), "PNG");
        delete frame;
    });
}
