#pragma once
// "添加文件": adds an existing layout, style or resource file to the active
// project, stored relative to the project when it lies inside it.

#include "project/data_registry.h"
#include "project/dialog_form.h"
#include "uilib/quillo.h"

class CFileView;

class CAddFileWnd : public CQEventMsg {
  public:
    explicit CAddFileWnd(CFileView& fileView) : m_fileView(fileView) {}
    int DoModal(HWINDOW owner);

  private:
    int OnBrowse(HELE ele, HELE eventEle, int arg);
    int OnOk(HELE ele, HELE eventEle, int arg);

    CFileView& m_fileView;
    DialogForm* m_form = nullptr;
    HELE m_path = nullptr;
};
