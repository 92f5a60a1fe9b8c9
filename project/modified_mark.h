#pragma once
// The " *" after a pane's file name while its file has unsaved changes; each
// change is also told to the designer, which keeps a recovery copy.

#include "uilib/quillo.h"

#include <string>

class ModifiedMark {
  public:
    bool IsSet() const { return m_set; }
    void Set(HELE pane, const std::wstring& fileName);
    // Gone after a save, an open or a close; the pane shows `title`.
    void Clear(HELE pane, const std::wstring& title);

  private:
    bool m_set = false;
};
