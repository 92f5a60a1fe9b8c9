#pragma once
// The read-only hint text in the "提示" pane.

#include "uilib/quillo.h"

class COutPutView : public CQEventMsg {
  public:
    void Setup(HELE hintPane);

    // Shows the hint text of an element kind (empty for an unknown code).
    void ShowHint(int kindCode);

    HELE Edit() const { return m_hEdit; }

  private:
    HELE m_hEdit = nullptr;
};
