#pragma once
// "重命名" of a layout, style or resource file: one dialog, titled by kind.

#include "project/data_registry.h"
#include "project/dialog_form.h"
#include "uilib/quillo.h"

class CRenameFileWnd : public CQEventMsg {
  public:
    CRenameFileWnd(HELE tree, Data* record) : m_tree(tree), m_record(record) {}
    int DoModal(HWINDOW owner);

  private:
    int OnOk(HELE ele, HELE eventEle, int arg);

    HELE m_tree;
    Data* m_record;
    DialogForm* m_form = nullptr;
    HELE m_name = nullptr;
};

// The names the three kinds go by.
using CRenameLayoutWnd = CRenameFileWnd;
using CRenameStyleWnd = CRenameFileWnd;
using CRenameResWnd = CRenameFileWnd;
