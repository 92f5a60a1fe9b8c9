/*
 * Creates a new layout, style or resource file for the active project through a form whose two
 * pages share one window. All controls are made at once, and ShowPage shows or hides them as the
 * user moves between pages. The chosen kind is an index that selects the row of kKinds, the
 * skeleton to write and, for layouts, the record's type. OnOk works in a fixed order: check the
 * input, write the file, list it in the project file, then add it to the tree. A failure at any
 * step leaves the form open.
 */
#include "project/new_file_wnd.h"

#include "project/file_view.h"
#include "project/path_util.h"
#include "project/project_file.h"
#include "project/skeleton_files.h"
#include "xmldoc/file_error.h"
#include "xmldoc/text.h"
#include "xmldoc/xml_document.h"

#include <filesystem>
#include <system_error>

namespace {

// What sets one kind of file apart: its text in the choice, the kind of record it becomes, the
// extension its name gets, and the message shown when it cannot be written.
struct NewFileRow {
    const wchar_t* text;
    DataKind record;
    const wchar_t* extension;
    const wchar_t* failure;
};

// Indexed by NewFileKind.
const NewFileRow kKinds[] = {
    {L"普通窗口", DATA_LAYOUT, L".xml", L"创建布局文件失败."},
    {L"模态窗口", DATA_LAYOUT, L".xml", L"创建布局文件失败."},
    {L"框架窗口", DATA_LAYOUT, L".xml", L"创建布局文件失败."},
    {L"布局页", DATA_LAYOUT, L".xml", L"创建布局文件失败."},
    {L"样式", DATA_STYLE, L".css", L"创建样式文件失败."},
    {L"资源", DATA_RES, L".res", L"创建资源文件失败."},
};

// Shown in the choice as they are and passed to the skeleton by index, so the order here is also
// the order of the choice.
const char* const kPageKinds[] = {"element", "picture", "scrollView", "listBox", "tree"};

void ShowRow(const FormRow& row, bool show) {
    // Parts the row does not have are null and are skipped.
    for (HELE ele : {row.label, row.field, row.button}) {
        if (ele) {
            QEle_ShowEle(ele, show);
        }
    }
}

}  // namespace

int CNewFileWnd::DoModal(HWINDOW owner) {
    DialogForm form(owner, L"新建文件", 560, 3, 0, 130);
    m_form = &form;
    m_kindRow = form.AddRow(FieldKind::kChoice, L"请选择布局文件类型!", L"", 0);
    // Filled in table order, so the selected index can be used directly as an index into kKinds.
    for (const NewFileRow& kind : kKinds) {
        QComboBox_AddString(m_kindRow.field, kind.text);
    }
    QComboBox_SetSelectItem(m_kindRow.field, 0);
    m_pageKindRow = form.AddRow(FieldKind::kChoice, L"布局页类型:", L"", 0);
    for (const char* pageKind : kPageKinds) {
        QComboBox_AddString(m_pageKindRow.field, Text_FromUtf8(pageKind));
    }
    QComboBox_SetSelectItem(m_pageKindRow.field, 0);
    m_nameRow = form.AddRow(FieldKind::kEdit, L"文件名:");
    m_folderRow = form.AddRow(FieldKind::kEdit, L"位置:", L"浏览");
    m_back = form.AddFootButton(2, L"上一步");
    m_next = form.AddFootButton(1, L"下一步");
    m_ok = form.AddOkCancel();
    QEle_RegisterEventEx(m_next, QEVENT_BUTTON_CLICK, this, &CNewFileWnd::OnNext);
    QEle_RegisterEventEx(m_back, QEVENT_BUTTON_CLICK, this, &CNewFileWnd::OnBack);
    QEle_RegisterEventEx(m_folderRow.button, QEVENT_BUTTON_CLICK, this, &CNewFileWnd::OnBrowse);
    QEle_RegisterEventEx(m_ok, QEVENT_BUTTON_CLICK, this, &CNewFileWnd::OnOk);
    // Comes after every control exists, since it shows, hides and focuses them through their
    // handles.
    ShowPage(1);
    return form.Run();
}

void CNewFileWnd::ShowPage(int page) {
    m_page = page;
    const bool first = page == 1;
    ShowRow(m_kindRow, first);
    // Depends on m_kind, so OnNext stores the choice before it calls ShowPage(2).
    ShowRow(m_pageKindRow, !first && m_kind == NEW_FILE_PAGE);
    ShowRow(m_nameRow, !first);
    ShowRow(m_folderRow, !first);
    QEle_ShowEle(m_next, first);
    QEle_ShowEle(m_back, !first);
    QEle_ShowEle(m_ok, !first);
    // Return goes forward on either page.
    QBtn_SetDefault(first ? m_ok : m_next, false);
    QBtn_SetDefault(first ? m_next : m_ok, true);
    QEle_SetFocus(first ? m_kindRow.field : m_nameRow.field);
    QWnd_RedrawWnd(m_form->Window());
}

int CNewFileWnd::OnNext(HELE, HELE, int) {
    if (m_page != 1) {
        return 1;
    }
    ProjectData* project = Data_GetActiveProject();
    // The project directory is offered only while the field is empty, so a folder entered earlier
    // survives going back and forth.
    if (Form_Text(m_folderRow.field).empty() && project) {
        QEdit_SetText(m_folderRow.field, project->directory);
    }
    // A negative index, meaning no selection, becomes 0, the first kind, which keeps the index
    // valid for kKinds.
    m_kind = std::max(0, QComboBox_GetSelectItem(m_kindRow.field));
    ShowPage(2);
    return 1;
}

int CNewFileWnd::OnBack(HELE, HELE, int) {
    if (m_page == 2) {
        ShowPage(1);
    }
    return 1;
}

int CNewFileWnd::OnBrowse(HELE, HELE, int) {
    std::wstring folder = QL_ChooseFolder(m_form->Window(), L"选择UI项目保存位置文件夹");
    // An empty result leaves the folder field as it was.
    if (!folder.empty()) {
        QEdit_SetText(m_folderRow.field, folder);
        QEle_RedrawEle(m_folderRow.field);
    }
    return 1;
}

int CNewFileWnd::OnOk(HELE, HELE, int) {
    ProjectData* project = Data_GetActiveProject();
    // Creating needs page 2 and an active project, whose directory and file list are used below.
    if (m_page != 2 || !project) {
        return 1;
    }
    const NewFileRow& kind = kKinds[m_kind];
    const std::wstring typedName = Form_Text(m_nameRow.field);
    const std::wstring folder = Form_Text(m_folderRow.field);
    if (typedName.empty()) {
        m_form->Tell(L"请输入文件名");
        return 1;
    }
    if (folder.empty()) {
        m_form->Tell(L"请选择文件夹");
        return 1;
    }
    if (!Path_IsPlainName(typedName)) {
        m_form->Tell(kPathNotPlainName);
        return 1;
    }
    // For a layout, "main" becomes main.xml; with the relative folder "ui" the file is then
    // ui/main.xml under the project directory.
    const std::wstring name = Path_AddExtension(typedName, kind.extension);
    // A relative folder is the project's, as the project file reads it back.
    const std::wstring file = Path_Resolve(Path_Resolve(project->directory, folder), name);
    // A file of that name is never overwritten.
    if (Path_Exists(file)) {
        m_form->Tell(L"文件已存在,请换一个文件名");
        return 1;
    }
    // Read for every kind, though the row is visible only for a layout page; for the others it is
    // the preselected entry or one chosen earlier.
    const int pageKind = std::max(0, QComboBox_GetSelectItem(m_pageKindRow.field));
    FileError error;
    // The header is empty because a new file includes nothing yet.
    if (!XmlDocument::SavePrinted(file, kNewEncoding, "",
                                  Skeleton_NewFile(m_kind, kPageKinds[pageKind]), &error)) {
        m_form->Tell(FileError_Message(kind.failure, error));
        return 1;
    }
    // A file with no path relative to the project directory is listed by its full path instead.
    const std::wstring relative = Path_Relate(project->directory, file);
    if (!Project_AddFile(*project, kind.record, relative.empty() ? file : relative, &error)) {
        // The project does not get a file it cannot list.
        std::error_code removeError;
        // The error_code form does not throw, and its result is ignored so that the user is told
        // why the project file could not be saved.
        std::filesystem::remove(std::filesystem::path(Text_ToUtf8(file)), removeError);
        m_form->Tell(FileError_Message(L"保存项目文件失败", error));
        return 1;
    }
    // Reached only once the file is on disk and in the project file, so the tree never shows a new
    // file that failed either step.
    Data* record = Project_InsertFile(m_fileView.Tree(), project, kind.record, file, name);
    if (kind.record == DATA_LAYOUT) {
        // Only the first four rows of kKinds are layouts, so the type stored here lies between 0
        // and 3.
        Data_SetLayoutType(record, m_kind);
    }
    m_form->Ok();
    return 1;
}
