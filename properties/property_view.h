#pragma once
// The layout properties of the selected element or window, in "布局属性".

#include "uilib/quillo.h"

class CPropertyView : public CQEventMsg {
public:
    void Setup(HELE propertiesPane);

    HELE Grid() const { return m_hGrid; }

private:
    HELE m_hGrid = nullptr;
};
