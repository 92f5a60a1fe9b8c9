#pragma once
// The styles of the open style file, in the "样式" pane.

#include "uilib/quillo.h"
#include "xmldoc/file_error.h"

struct StyleData;

class CStyleView : public CQEventMsg {
  public:
    void Setup(HELE stylesPane);

    bool Open(StyleData* file);
    bool Save(FileError* error = nullptr);
    void Close();

    HELE Tree() const { return m_hTree; }
    HELE Grid() const { return m_hGrid; }

  private:
    HELE m_hScrollView = nullptr;
    HELE m_hTree = nullptr;
    HELE m_hGrid = nullptr;
    HELE m_hDeleteStyle = nullptr;
    HELE m_hAddStyle = nullptr;
    HELE m_hDeleteProperty = nullptr;
    HELE m_hAddProperty = nullptr;
};
