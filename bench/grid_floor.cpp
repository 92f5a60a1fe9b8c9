/*
 * Lays a plain two-column QTreeWidget over each property grid and rewrites its value column on
 * demand. The constructor reads the source grids once, keeping the row items beside their value
 * texts. SetValues and RowCount then work from that copy alone, so later changes in the source
 * grids don't show.
 */
#include "bench/grid_floor.h"

#include "uilib/data/pgrid_widget.h"
#include "uilib/internal/ele_rec.h"

#include <QTreeWidget>

#include <map>

struct GridFloor::Grid {
    std::unique_ptr<QTreeWidget> tree;
    // Owned by the tree; items[k] and values[k] belong to the same row, and group rows are in
    // neither.
    std::vector<QTreeWidgetItem*> items;
    std::vector<QString> values;
};

GridFloor::GridFloor(const std::vector<HELE>& grids) {
    for (HELE grid : grids) {
        auto* widget = qobject_cast<quillo::data::PGridWidget*>(grid->widget.data());
        // Elements with another kind of widget get no tree and add nothing to RowCount.
        if (!widget) {
            continue;
        }
        auto floor = std::make_unique<Grid>();
        floor->tree = std::make_unique<QTreeWidget>(widget->parentWidget());
        QTreeWidget& tree = *floor->tree;
        tree.setColumnCount(2);
        tree.setHeaderHidden(true);
        tree.setGeometry(widget->geometry());
        std::map<int, QTreeWidgetItem*> groups;
        for (const auto& row : widget->rows()) {
            if (row.group) {
                auto* item = new QTreeWidgetItem(&tree, QStringList{row.name});
                groups[row.id] = item;
                continue;
            }
            // Only groups met earlier in the row order are found; otherwise the row goes to the
            // top level.
            const auto group = groups.find(row.groupId);
            auto* item = group == groups.end() ? new QTreeWidgetItem(&tree)
                                               : new QTreeWidgetItem(group->second);
            item->setText(0, row.name);
            floor->items.push_back(item);
            floor->values.push_back(QString::fromStdWString(QPGrid_GetItemValue(grid, row.id)));
        }
        tree.expandAll();
        tree.show();
        tree.raise();
        grids_.push_back(std::move(floor));
    }
    QL_SyncDisplay();
}

GridFloor::~GridFloor() = default;

void GridFloor::SetValues(int run) {
    // Run 0 sets "abc", run 1 "abc " and run 2 "abc" again, so consecutive runs differ in text.
    const QString mark = run % 2 ? QStringLiteral(" ") : QString();
    for (const auto& grid : grids_) {
        for (size_t k = 0; k < grid->items.size(); ++k) {
            grid->items[k]->setText(1, grid->values[k] + mark);
        }
    }
}

size_t GridFloor::RowCount() const {
    size_t rows = 0;
    for (const auto& grid : grids_) {
        rows += grid->items.size();
    }
    return rows;
}
