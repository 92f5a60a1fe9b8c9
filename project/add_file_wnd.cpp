/*
 * Lets the user type or browse to a file in a modal form and registers it with the active project.
 * DoModal builds the form and connects the buttons, OnBrowse just fills the path field, and OnOk
 * makes the checks and the changes. A path must pass the extension, existence and duplicate checks
 * before it reaches the project file, then the tree, and last the reading of its references. A
 * rejected path returns before the form's Ok call, with the project unchanged.
 */
#include "project/add_file_wnd.h"

#include "project/data_references.h"
#include "project/file_view.h"
#include "project/path_util.h"
#include "project/project_file.h"
#include "xmldoc/file_error.h"

namespace {

struct FileKindRow {
    const wchar_t* extension;
    DataKind kind;
};

const FileKindRow kKinds[] = {
    {L".xml", DATA_LAYOUT},
    {L".css", DATA_STYLE},
    {L".res", DATA_RES},
};

}  // namespace

int CAddFileWnd::DoModal(HWINDOW owner) {
    DialogForm form(owner, L"添加文件", 560, 1);
    // The form is a local, so the handlers may use m_form and m_path only while Run is executing.
    m_form = &form;
    FormRow row = form.AddRow(FieldKind::kEdit, L"文件位置:", L"浏览");
    m_path = row.field;
    QEle_RegisterEventEx(row.button, QEVENT_BUTTON_CLICK, this, &CAddFileWnd::OnBrowse);
    QEle_RegisterEventEx(form.AddOkCancel(), QEVENT_BUTTON_CLICK, this, &CAddFileWnd::OnOk);
    return form.Run();
}

int CAddFileWnd::OnBrowse(HELE, HELE, int) {
    ProjectData* project = Data_GetActiveProject();
    std::wstring path = QL_ChooseOpenFile(m_form->Window(),
                                          L"All(*.*)|*|布局文件(*.xml)|*.xml|"
                                          L"样式文件(*.css)|*.css|资源文件(*.res)|*.res",
                                          project ? project->directory : std::wstring());
    // An empty result keeps whatever the field already holds.
    if (!path.empty()) {
        QEdit_SetText(m_path, path);
        QEle_RedrawEle(m_path);
    }
    return 1;
}

int CAddFileWnd::OnOk(HELE, HELE, int) {
    ProjectData* project = Data_GetActiveProject();
    const std::wstring typed = Form_Text(m_path);
    if (!project || typed.empty()) {
        return 1;
    }
    const FileKindRow* kind = nullptr;
    for (const FileKindRow& row : kKinds) {
        if (Path_Extension(typed) == row.extension) {
            kind = &row;
        }
    }
    if (!kind) {
        m_form->Tell(L"文件格式错误");
        return 1;
    }
    const std::wstring file = Path_ResolveFile(project->directory, typed);
    if (!Path_Exists(file)) {
        m_form->Tell(L"文件不存在");
        return 1;
    }
    // Compares the resolved path, because records hold full paths while the user may have typed a
    // relative one.
    if (Data_FindFileRecord(m_fileView.Tree(), Project_FolderOf(*project, kind->kind), kind->kind,
                            file)) {
        m_form->Tell(L"该文件已在项目中");
        return 1;
    }
    // Inside the project folder the path is stored relative to it, so the
    // project can move as a whole.
    std::wstring stored = typed;
    if (typed.find(project->directory) != std::wstring::npos) {
        const std::wstring relative = Path_Relate(project->directory, file);
        stored = relative.empty() ? typed : relative;
    }
    // The project file first: the view never lists a file the project file lacks.
    FileError error;
    if (!Project_AddFile(*project, kind->kind, stored, &error)) {
        m_form->Tell(FileError_Message(L"错误", error));
        return 1;
    }
    // The record gets the full path, whereas the project file got the stored form.
    Data* record =
        Project_InsertFile(m_fileView.Tree(), project, kind->kind, file, Path_FileName(file));
    // References are read last because they are linked to the new record. A resource file has none
    // to read.
    if (kind->kind == DATA_LAYOUT) {
        Data_ReadLayoutRefs(m_fileView.Tree(), project, static_cast<LayoutData*>(record));
    } else if (kind->kind == DATA_STYLE) {
        Data_ReadStyleRef(m_fileView.Tree(), project, static_cast<StyleData*>(record));
    }
    m_form->Ok();
    return 1;
}
