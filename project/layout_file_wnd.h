#pragma once
// "布局文件 - 属性": the layout's name and path, and the list of the style
// and resource files it includes. "确定" makes the list the layout's
// references and writes its include header.

#include "project/data_registry.h"
#include "project/dialog_form.h"
#include "uilib/quillo.h"

class CLayoutFileWnd : public CQEventMsg {
  public:
    CLayoutFileWnd(HELE tree, LayoutData* layout) : m_tree(tree), m_layout(layout) {}
    int DoModal(HWINDOW owner);

  private:
    int OnAdd(HELE ele, HELE eventEle, int arg);
    int OnDelete(HELE ele, HELE eventEle, int arg);
    int OnOk(HELE ele, HELE eventEle, int arg);
    void AddRow(Data* record);

    HELE m_tree;
    LayoutData* m_layout;
    DialogForm* m_form = nullptr;
    HELE m_list = nullptr;
};
