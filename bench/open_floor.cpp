#include "bench/open_floor.h"

#include "bench/bench_support.h"
#include "uilib/internal/ele_rec.h"

#include <tinyxml2.h>

#include <QGroupBox>
#include <QPushButton>
#include <QWidget>

namespace {

QWidget* Build(HELE canvas, const std::vector<std::filesystem::path>& files, int elements) {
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
    // Shown once, complete, as the cheapest way to show many.
    frame->setParent(QEle_ParentWidget(canvas));
    frame->show();
    return frame;
}

}  // namespace

BenchTime OpenFloor_Time(HELE canvas, const std::vector<std::filesystem::path>& files,
                         int elements) {
    QWidget* frame = nullptr;
    const BenchTime t = Bench_Time([&] { frame = Build(canvas, files, elements); });
    delete frame;
    QL_SyncDisplay();
    return t;
}

void OpenFloor_Build(HELE canvas, const std::vector<std::filesystem::path>& files, int elements) {
    Build(canvas, files, elements);
    QL_SyncDisplay();
}
