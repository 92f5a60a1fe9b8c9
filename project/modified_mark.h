#pragma once
// The " *" after a pane's file name while its file differs from the disk;
// each change is also told to the designer, which keeps a recovery copy
// while the file is modified and drops it when it is not.

#include "uilib/quillo.h"

#include <string>

class ModifiedMark {
  public:
    bool IsSet() const { return m_set; }
    void Show(HELE pane, const std::wstring& fileName, bool modified);
    // Gone when the file is closed; the pane shows `title`.
    void Clear(HELE pane, const std::wstring& title);

  private:
    bool m_set = false;
};
