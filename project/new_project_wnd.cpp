#include "project/new_project_wnd.h"

#include "project/designer_config.h"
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

enum Field { kProject, kLayout, kStyle, kResource, kDirectory };

struct FieldRow {
    const wchar_t* label;
    const wchar_t* defaultText;  // the installation folder when none
};

const FieldRow kRows[] = {
    {L"项目名称:", L"MyProject"}, {L"布局文件:", L"layout"}, {L"样式文件:", L"style"},
    {L"资源文件:", L"resource"},  {L"项目目录:", nullptr},
};

// A folder made for a project that could not be completed goes again, so the
// user can correct the cause and press "确定" once more.
void RemoveFolder(const std::wstring& folder) {
    std::error_code error;
    std::filesystem::remove_all(std::filesystem::path(Text_ToUtf8(folder)), error);
}

// Why the project folder could not be made: most often a project of that
// name is there already, or the directory typed does not exist.
FileError FolderFailure(const std::wstring& directory, const std::wstring& folder) {
    std::error_code error;
    if (std::filesystem::exists(std::filesystem::path(Text_ToUtf8(folder)), error)) {
        return {L"文件夹已存在", folder};
    }
    if (!std::filesystem::is_directory(std::filesystem::path(Text_ToUtf8(directory)), error)) {
        return {L"文件夹不存在", directory};
    }
    return {};
}

}  // namespace

int CNewProjectWnd::DoModal(HWINDOW owner, const std::wstring& installDir) {
    DialogForm form(owner, L"新建项目", 520, 5);
    m_form = &form;
    m_installDir = installDir;
    for (int i = 0; i < 5; ++i) {
        m_fields[i] = form.AddRow(FieldKind::kEdit, kRows[i].label).field;
        QEdit_SetText(m_fields[i], kRows[i].defaultText ? kRows[i].defaultText : installDir);
    }
    QEle_RegisterEventEx(form.AddOkCancel(), QEVENT_BUTTON_CLICK, this, &CNewProjectWnd::OnOk);
    return form.Run();
}

int CNewProjectWnd::OnOk(HELE, HELE, int) {
    std::array<std::wstring, 5> texts;
    for (int i = 0; i < 5; ++i) {
        texts[i] = Form_Text(m_fields[i]);
        if (texts[i].empty()) {
            m_form->Tell(L"输入内容不能留空.");
            return 1;
        }
        // The names make files inside the project folder, never elsewhere.
        if (i != kDirectory && !Path_IsPlainName(texts[i])) {
            m_form->Tell(kPathNotPlainName);
            return 1;
        }
    }
    const ProjectNames names{texts[kProject], Path_WithExtension(texts[kLayout], L".xml"),
                             Path_WithExtension(texts[kStyle], L".css"),
                             Path_WithExtension(texts[kResource], L".res")};
    // Taken against the folder it is offered from, not wherever the designer
    // was started, so that the listed project is found at the next start.
    std::wstring directory = Path_Resolve(m_installDir, texts[kDirectory]);
    while (!directory.empty() && (directory.back() == L'/' || directory.back() == L'\\')) {
        directory.pop_back();
    }
    const std::wstring folder = directory + L"/" + names.project;
    if (!QL_CreateFolder(folder)) {
        m_form->Tell(FileError_Message(L"创建项目文件夹失败.", FolderFailure(directory, folder)));
        return 1;
    }
    FileError error;
    for (const SkeletonFile& file : Skeleton_ProjectFiles(folder, names)) {
        if (!XmlDocument::SavePrinted(file.path, kNewEncoding, file.header, file.printed, &error)) {
            RemoveFolder(folder);
            m_form->Tell(FileError_Message(file.failure, error));
            return 1;
        }
    }
    const std::wstring projectFile = folder + L"/" + names.project + L".qlproj";
    if (Config_AddProject(names.project, projectFile, true, &error) != ConfigAddResult::kAdded) {
        RemoveFolder(folder);
        m_form->Tell(FileError_Message(L"保存项目信息到GUI设计器配置文件失败.", error));
        return 1;
    }
    ProjectData* project = Project_AddToTree(m_fileView.Tree(), names.project, projectFile);
    if (!m_fileView.Activate(project, project->treeId)) {
        m_form->Tell(L"打开项目失败");
        return 1;
    }
    m_form->Ok();
    return 1;
}
