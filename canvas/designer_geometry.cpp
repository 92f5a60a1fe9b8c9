// Where design objects are shown. The stored places are the truth: live
// elements are set from them and never read back into them, since a widget's
// size is bounded and a file's or a user's values are not.

#include "canvas/designer_view.h"
#include "model/coords.h"

namespace {

// The open window's frame and the page root sit here on the canvas.
constexpr int kViewOrigin = 10;

}  // namespace

RECT CDesignerView::ShownPlace(const CQObject& object) const {
    const bool root = IsPageRoot(&object);
    return Coord_Rect(root ? kViewOrigin : object.left, root ? kViewOrigin : object.top,
                      object.width, object.height);
}

void CDesignerView::ShowPlace(CQObject& object) {
    const RECT rect = ShownPlace(object);
    QEle_SetRect(object.element, &rect);
}

void CDesignerView::ShowPlaces(const std::vector<CQObject*>& objects) {
    std::vector<HELE> elements;
    std::vector<RECT> rects;
    for (const CQObject* object : objects) {
        elements.push_back(object->element);
        rects.push_back(ShownPlace(*object));
    }
    QEle_SetRects(elements.data(), rects.data(), elements.size());
}

SIZE CDesignerView::InnerSize(HELE parent) const {
    const auto* owner = static_cast<const CTObject*>(QEle_GetUserData(parent));
    if (owner && owner->kind != KIND_CLIENT && owner->kind != KIND_NCCLIENT) {
        const auto* object = static_cast<const CQObject*>(owner);
        return {object->width, object->height};
    }
    RECT r{};
    QEle_GetClientRect(parent, &r);
    return {r.right - r.left, r.bottom - r.top};
}
