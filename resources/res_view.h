#pragma once
// The resources of the open resource file, in the "资源" pane.

#include "uilib/quillo.h"
#include "xmldoc/file_error.h"

struct ResData;

class CResView : public CQEventMsg {
  public:
    void Setup(HELE resourcesPane);

    bool Open(ResData* file);
    bool Save(FileError* error = nullptr);
    void Close();

    HELE Tree() const { return m_hTree; }

  private:
    HELE m_hScrollView = nullptr;
    HELE m_hTree = nullptr;
    HELE m_hToolBar = nullptr;
    HELE m_hAdd = nullptr;
    HELE m_hDelete = nullptr;
    HELE m_hEdit = nullptr;
};
