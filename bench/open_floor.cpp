#include "bench/open_floor.h"

#include "bench/bench_support.h"
#include "uilib/internal/ele_rec.h"

#include <tinyxml2.h>

#include <QGroupBox>
#include <QPixmap>
#include <QPushButton>
#include <QWidget>

namespace {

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
        frame->grab().save(QString::fromStdString(png.string()), "PNG");
        delete frame;
    });
}
