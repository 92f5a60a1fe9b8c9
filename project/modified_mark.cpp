#include "project/modified_mark.h"

#include "project/designer_hub.h"

void ModifiedMark::Show(HELE pane, const std::wstring& fileName, bool modified) {
    if (modified || m_set) {
        Hub().DocumentChanged();
    }
    m_set = modified;
    // The title shows at once; the pane's content is unchanged and needs no redraw.
    QPane_SetTitle(pane, modified ? fileName + L" *" : fileName);
}

void ModifiedMark::Clear(HELE pane, const std::wstring& title) {
    m_set = false;
    QPane_SetTitle(pane, title);
    QEle_RedrawEle(pane);
}
