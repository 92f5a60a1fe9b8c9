#pragma once
// "样式文件 - 属性": the style file's name and path, and the resource file
// its styles take their images, colours and strings from.

#include "project/data_registry.h"
#include "project/dialog_form.h"
#include "uilib/quillo.h"

class CStyleFileWnd : public CQEventMsg {
  public:
    CStyleFileWnd(HELE tree, StyleData* style) : m_tree(tree), m_style(style) {}
    int DoModal(HWINDOW owner);

  private:
    int OnOk(HELE ele, HELE eventEle, int arg);

    HELE m_tree;
    StyleData* m_style;
    DialogForm* m_form = nullptr;
    HELE m_resource = nullptr;
};
