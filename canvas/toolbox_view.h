#pragma once
// The element kinds offered in the "工具箱" pane; choosing a row arms a kind.

#include "uilib/quillo.h"

#include <functional>

class CToolBoxView : public CQEventMsg {
  public:
    // `onKindChosen` receives the kind code of the chosen row.
    void Setup(HELE toolboxPane, std::function<void(int kind)> onKindChosen);

    // Back to the pointer row without raising the row event.
    void Disarm();

    HELE ListBox() const { return m_hListBox; }

  private:
    int OnRowSelected(HELE ele, HELE eventEle, int row);

    HELE m_hListBox = nullptr;
    HIMAGELIST m_hImageList = nullptr;
    std::function<void(int)> m_onKindChosen;
};
