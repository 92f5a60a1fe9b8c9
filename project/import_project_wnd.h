#pragma once
// "导入项目": lists an existing project file in the configuration and the
// file view, without opening it.

#include "project/dialog_form.h"
#include "uilib/quillo.h"

class CFileView;

class CImportProjiectWnd : public CQEventMsg {
  public:
    explicit CImportProjiectWnd(CFileView& fileView) : m_fileView(fileView) {}
    int DoModal(HWINDOW owner, const std::wstring& startDir);

  private:
    int OnBrowse(HELE ele, HELE eventEle, int arg);
    int OnOk(HELE ele, HELE eventEle, int arg);
    bool IsListed(const std::wstring& projectFile) const;

    CFileView& m_fileView;
    DialogForm* m_form = nullptr;
    HELE m_path = nullptr;
    std::wstring m_startDir;
};
