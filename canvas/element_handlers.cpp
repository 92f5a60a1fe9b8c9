// The handlers every placed element gets at attach. Pressing an element
// selects it; moving, sizing and placing on it come with the editing tools.

#include "canvas/designer_view.h"

void CDesignerView::RegisterElementHandlers(HELE element, CQObject* object) {
    m_editing.Interaction().RegisterElement(element, object);
}
