/*
 * Edits a layout's include list in a list control and leaves the layout itself alone until OK.
 * Each row carries its record as item data, and that pointer, not the row's text, is what the
 * handlers read back. Adding goes through the picker, which is given the current rows so that a
 * file is not offered twice. OK rebuilds the layout's references from the rows and then has the
 * include header written from them.
 */
#include "project/layout_file_wnd.h"

#include "project/include_picker_wnd.h"
#include "project/path_util.h"
#include "project/reference_writes.h"

#include <vector>

namespace {

constexpr int kBarHeight = 34;
constexpr const wchar_t* kWriteCaption = L"Quillo界面库-提示框";

}  // namespace

int CLayoutFileWnd::DoModal(HWINDOW owner) {
    DialogForm form(owner, L"布局文件 - 属性", 560, 2, 240, 50);
    m_form = &form;
    QEdit_SetText(form.AddRow(FieldKind::kReadOnlyEdit, L"名称:").field, m_layout->fileName);
    QEdit_SetText(form.AddRow(FieldKind::kReadOnlyEdit, L"路径:").field, m_layout->file);
    const RECT body = form.Body();
    const int width = body.right - body.left;
    QStatic_Create(body.left, body.top + 6, 200, 20, L"包含文件(include):", form.Window());
    HELE add = QBtn_Create(body.right - 170, body.top, 90, 26, L"添加文件", form.Window());
    HELE remove = QBtn_Create(body.right - 72, body.top, 72, 26, L"删除", form.Window());
    m_list = QList_Create(body.left, body.top + kBarHeight, width,
                          body.bottom - body.top - kBarHeight, form.Window());
    QList_AddColumn(m_list, 130, L"文件名");
    QList_AddColumn(m_list, 60, L"类型");
    // The path column takes what the other two leave: 130 + 60 = 190, and 4 more stay free. A
    // width of 500 gives it 306.
    QList_AddColumn(m_list, width - 194, L"路径");
    for (StyleData* style : m_layout->refStyles) {
        AddRow(style);
    }
    for (ResData* res : m_layout->refRes) {
        AddRow(res);
    }
    QEle_RegisterEventEx(add, QEVENT_BUTTON_CLICK, this, &CLayoutFileWnd::OnAdd);
    QEle_RegisterEventEx(remove, QEVENT_BUTTON_CLICK, this, &CLayoutFileWnd::OnDelete);
    QEle_RegisterEventEx(form.AddOkCancel(), QEVENT_BUTTON_CLICK, this, &CLayoutFileWnd::OnOk);
    return form.Run();
}

void CLayoutFileWnd::AddRow(Data* record) {
    // The path is dereferenced unchecked, so the record must be of a kind that has a file. The
    // kind column shows anything other than a style as a resource.
    const std::wstring& file = *Data_FilePath(record);
    const int row = QList_AddItem(m_list, Path_FileName(file));
    QList_SetItemText(m_list, row, 1, record->kind == DATA_STYLE ? L"样式" : L"资源");
    QList_SetItemText(m_list, row, 2, file);
    QList_SetItemData(m_list, row, record);
}

int CLayoutFileWnd::OnAdd(HELE, HELE, int) {
    // Built from the rows rather than from the layout's references, so files added or deleted
    // since the form opened count as well.
    std::vector<Data*> listed;
    for (int row = 0; row < QList_GetItemCount(m_list); ++row) {
        listed.push_back(static_cast<Data*>(QList_GetItemData(m_list, row)));
    }
    if (Data* chosen = CIncludePickerWnd(m_tree, listed).Choose(m_form->Window())) {
        AddRow(chosen);
    }
    return 1;
}

int CLayoutFileWnd::OnDelete(HELE, HELE, int) {
    const int row = QList_GetSelectItem(m_list);
    if (row >= 0) {
        // Only the row goes; the record still belongs to the tree and can be picked again.
        QList_DeleteItem(m_list, row);
    }
    return 1;
}

int CLayoutFileWnd::OnOk(HELE, HELE, int) {
    ProjectData* project = Data_GetActiveProject();
    if (!project || m_layout->kind != DATA_LAYOUT) {
        m_form->Tell(L"程序错误,请提交到官方论坛!");
        return 1;
    }
    // Both lists are emptied first because the loop adds every row, including those that were
    // referenced before. Rows keep their order within each kind, but styles and resources go to
    // separate lists, so how the two were mixed is not kept.
    m_layout->refStyles.clear();
    m_layout->refRes.clear();
    for (int row = 0; row < QList_GetItemCount(m_list); ++row) {
        auto* record = static_cast<Data*>(QList_GetItemData(m_list, row));
        if (record->kind == DATA_STYLE) {
            Data_SetLayoutRefStyle(m_layout, record);
        } else {
            Data_SetLayoutRefRes(m_layout, record);
        }
    }
    FileError error;
    // Must follow the loop, since the header is written from the layout's new references.
    const RefWrite written = Refs_WriteLayoutHeader(m_tree, *project, *m_layout, &error);
    const std::wstring failure = RefWrite_Message(written, error);
    // An empty message means there is nothing to report. Otherwise it is shown and the form still
    // closes, as the references are already set in memory.
    if (!failure.empty()) {
        m_form->Tell(failure, kWriteCaption);
    }
    m_form->Ok();
    return 1;
}
