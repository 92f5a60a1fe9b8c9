#pragma once
// The properties of the style bound to the selected element, in "关联样式属性".

#include "uilib/quillo.h"

class CQObject;

class CHeleProView : public CQEventMsg {
  public:
    void Setup(HELE stylePropertiesPane);

    // The page of the style bound to `object`. Until style pages exist the
    // grid is only emptied, so it never shows another element's style.
    void ShowStylePage(CQObject* object);

    HELE Grid() const { return m_hGrid; }

  private:
    HELE m_hGrid = nullptr;
};
