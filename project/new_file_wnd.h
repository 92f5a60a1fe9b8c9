#pragma once
// "新建文件": a two-page wizard. Page 1 chooses the kind of file; page 2 its
// name, folder and, for a layout page, the page's element kind. "确定"
// writes the new file and adds it to the active project.

#include "project/dialog_form.h"
#include "uilib/quillo.h"

#include <vector>

class CFileView;

class CNewFileWnd : public CQEventMsg {
  public:
    explicit CNewFileWnd(CFileView& fileView) : m_fileView(fileView) {}
    int DoModal(HWINDOW owner);

  private:
    int OnNext(HELE ele, HELE eventEle, int arg);
    int OnBack(HELE ele, HELE eventEle, int arg);
    int OnBrowse(HELE ele, HELE eventEle, int arg);
    int OnOk(HELE ele, HELE eventEle, int arg);
    void ShowPage(int page);

    CFileView& m_fileView;
    DialogForm* m_form = nullptr;
    int m_page = 1;
    int m_kind = 0;
    FormRow m_kindRow;
    FormRow m_pageKindRow;
    FormRow m_nameRow;
    FormRow m_folderRow;
    HELE m_back = nullptr;
    HELE m_next = nullptr;
    HELE m_ok = nullptr;
};
