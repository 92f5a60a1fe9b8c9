#pragma once
// "新建项目": a project folder with its layout, style, resource and project
// file, listed in the configuration and opened.

#include "project/dialog_form.h"
#include "uilib/quillo.h"

#include <array>

class CFileView;

class CNewProjectWnd : public CQEventMsg {
  public:
    explicit CNewProjectWnd(CFileView& fileView) : m_fileView(fileView) {}
    int DoModal(HWINDOW owner, const std::wstring& installDir);

  private:
    int OnOk(HELE ele, HELE eventEle, int arg);
    bool WriteFiles(const std::wstring& folder);

    CFileView& m_fileView;
    DialogForm* m_form = nullptr;
    std::array<HELE, 5> m_fields{};
    std::wstring m_installDir;  // what a relative project directory is taken against
};
