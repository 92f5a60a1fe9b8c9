// Asking before unsaved changes are dropped: closing files, the project or
// the designer asks, per modified file, whether to save it.

#include "app/main_wnd.h"
#include "project/data_registry.h"

#include <string>
#include <vector>

namespace {

struct DocumentRow {
    unsigned flag;
    OpenDocument* document;
    const wchar_t* saveFailed;
};

}  // namespace

bool CMainWnd::AskToSaveChanges(unsigned files) {
    const DocumentRow rows[] = {
        {OPEN_LAYOUT, &m_designerView, L"保存布局文件失败"},
        {OPEN_STYLE, &m_styleView, L"保存样式文件失败"},
        {OPEN_RESOURCE, &m_resView, L"保存资源文件失败"},
    };
    // A value still being typed belongs to its file.
    QL_CommitTyping();
    // "不保存" is only carried out once the whole close goes ahead: a later
    // "取消" or failed save leaves those files open and still modified.
    std::vector<std::wstring> dropped;
    for (const DocumentRow& row : rows) {
        OpenDocument& doc = *row.document;
        if (!(files & row.flag) || !doc.IsOpen() || !doc.Modified()) {
            continue;
        }
        const int answer = QMessageBox_Ask(m_hWindow, L"保存对 " + doc.FileName() + L" 的修改吗?",
                                           L"提示", {L"保存", L"不保存", L"取消"});
        if (answer == 0) {
            FileError error;
            if (!doc.SaveDocument(&error)) {
                QMessageBox(m_hWindow, FileError_Message(row.saveFailed, error), L"提示");
                return false;
            }
            m_recovery.Discard(doc.FilePath());
        } else if (answer == 1) {
            dropped.push_back(doc.FilePath());
        } else {
            return false;  // "取消", or the box closed
        }
    }
    for (const std::wstring& file : dropped) {
        m_recovery.Discard(file);
    }
    return true;
}

int CMainWnd::OnClose(HWINDOW, std::intptr_t, std::intptr_t) {
    if (m_closingForGood) {
        return 0;
    }
    return AskToSaveChanges(OPEN_ALL) ? 0 : 1;
}

Data* CMainWnd::FindFileRecord(const std::wstring& file) const {
    HELE tree = m_fileView.Tree();
    // Depth first over projects, folders and files.
    std::vector<int> pending;
    for (int item = QTree_GetFirstItem(tree); item > 0;
         item = QTree_GetNextSiblingItem(tree, item)) {
        pending.push_back(item);
    }
    while (!pending.empty()) {
        const int item = pending.back();
        pending.pop_back();
        auto* record = static_cast<Data*>(QTree_GetItemData(tree, item));
        if (record && record->kind >= DATA_LAYOUT) {
            if (const std::wstring* path = Data_FilePath(record); path && *path == file) {
                return record;
            }
        }
        for (int child = QTree_GetChildItem(tree, item); child > 0;
             child = QTree_GetNextSiblingItem(tree, child)) {
            pending.push_back(child);
        }
    }
    return nullptr;
}
