#pragma once
// "选择文件": picks one of the active project's style and resource files that
// a layout does not include yet.

#include "project/data_registry.h"
#include "project/dialog_form.h"
#include "uilib/quillo.h"

#include <vector>

class CIncludePickerWnd : public CQEventMsg {
  public:
    // `listed` are the files already included, left out of the choice.
    CIncludePickerWnd(HELE tree, std::vector<Data*> listed)
        : m_tree(tree), m_listed(std::move(listed)) {}
    // The chosen record, or none.
    Data* Choose(HWINDOW owner);

  private:
    int OnOk(HELE ele, HELE eventEle, int arg);

    HELE m_tree;
    std::vector<Data*> m_listed;
    DialogForm* m_form = nullptr;
    HELE m_list = nullptr;
    Data* m_chosen = nullptr;
};
