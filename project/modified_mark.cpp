#include "project/modified_mark.h"

#include "project/designer_hub.h"

void ModifiedMark::Set(HELE pane, const std::wstring& fileName) {
    Hub().DocumentChanged();
    if (!m_set) {
        m_set = true;
        QPane_SetTitle(pane, fileName + L" *");
        QEle_RedrawEle(pane);
    }
}

void ModifiedMark::Clear(HELE pane, const std::wstring& title) {
    m_set = false;
    QPane_SetTitle(pane, title);
    QEle_RedrawEle(pane);
}
