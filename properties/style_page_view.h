#pragma once
// The properties of the style bound to the selected element, in "关联样式属性".

#include "uilib/quillo.h"

class CHeleProView : public CQEventMsg {
public:
    void Setup(HELE stylePropertiesPane);

    HELE Grid() const { return m_hGrid; }

private:
    HELE m_hGrid = nullptr;
};
