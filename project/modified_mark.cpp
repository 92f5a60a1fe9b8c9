#include "project/modified_mark.h"

#include "project/designer_hub.h"

void ModifiedMark::Show(HELE pane, const std::wstring& fileName, bool modified) {
    if (modified || m_set) {
        Hub().DocumentChanged();
    }
    m_set = modified;
    QPane_SetTitle(pane, modified ? fileName + L" *" : fileName);
    QEle_RedrawEle(pane);
}

void ModifiedMark::Clear(HELE pane, const std::wstring& title) {
    m_set = false;
    QPane_SetTitle(pane, title);
    QEle_RedrawEle(pane);
}
