/*
 * Creates a docked pane for each pane element read from a layout and sets that element as its
 * view. The objects are handled in list order, and two maps remember the panes made so far: by ID
 * as docking targets, and by group so that later members merge into the first one's place.
 */
#include "runner/frame_panes.h"

#include <algorithm>
#include <unordered_map>

namespace {

int DockCode(const std::wstring& align) {
    if (align == L"top") {
        return QPANE_ALIGN_TOP;
    }
    if (align == L"right") {
        return QPANE_ALIGN_RIGHT;
    }
    if (align == L"bottom") {
        return QPANE_ALIGN_BOTTOM;
    }
    return QPANE_ALIGN_LEFT;  // "left", "any" and whatever else
}

// The share of the client area the pane asks for, in percent.
int SizePercent(const CQObject& pane, int align, SIZE area) {
    const bool across = align == QPANE_ALIGN_LEFT || align == QPANE_ALIGN_RIGHT;
    const int extent = across ? pane.width : pane.height;
    const int whole = across ? area.cx : area.cy;
    // A pane 200 wide in an area 800 wide gets 25; one 3 wide in 1000 gives 0 and is raised to 1.
    // An empty area gives 50 and avoids a division by zero. 100LL keeps the product from
    // overflowing an int.
    return whole > 0 ? std::clamp(static_cast<int>(100LL * extent / whole), 1, 100) : 50;
}

}  // namespace

void Runner_DockPanes(HWINDOW frame, const std::vector<ReadObject>& objects, SIZE clientArea) {
    std::unordered_map<std::wstring, HELE> panesById;
    std::unordered_map<const CQObject*, HELE> firstOfGroup;
    for (const ReadObject& read : objects) {
        const CQObject& object = *read.object;
        const auto* record = object.As<PaneRecord>();
        if (object.kind != KIND_PANE || !record) {
            continue;
        }
        HELE pane = QPane_Create(record->title, frame);
        QPane_SetView(pane, object.element);
        QPane_SetFixedSize(pane, record->fixedSize == L"true");
        const CQObject* group =
            read.parent && read.parent->kind == KIND_PANE_GROUP ? read.parent : nullptr;
        if (group && firstOfGroup.count(group)) {
            QFrameWnd_MergePane(frame, firstOfGroup[group], pane, 0);
        } else {
            const auto* groupRecord = group ? group->As<PaneGroupRecord>() : nullptr;
            const std::wstring& align = groupRecord ? groupRecord->align : record->align;
            const std::wstring& dest = groupRecord ? groupRecord->destID : record->destID;
            // Only panes created earlier in the list can be found; an unknown or later ID docks
            // with nullptr as its reference.
            auto ref = panesById.find(dest);
            const int code = DockCode(align);
            QFrameWnd_AddPane(frame, ref == panesById.end() ? nullptr : ref->second, pane, code,
                              SizePercent(object, code, clientArea));
            if (group) {
                firstOfGroup[group] = pane;
            }
        }
        if (object.id != kNoId) {
            // emplace keeps the first pane when an ID occurs twice.
            panesById.emplace(object.id, pane);
        }
    }
    QFrameWnd_AdjustLayout(frame, 0);
}
