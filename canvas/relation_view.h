#pragma once
// The element tree of the open layout in the "关系视图" pane.

#include "uilib/quillo.h"

class CRelationView : public CQEventMsg {
public:
    void Setup(HELE relationPane);

    HELE Tree() const { return m_hTree; }

private:
    HELE m_hTree = nullptr;
};
