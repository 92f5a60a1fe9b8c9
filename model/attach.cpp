/*
 * Joins a design object to its live element, tree row and handlers. The element is made first,
 * from the object's record and the given place, and only when that succeeds are the links in both
 * directions set. From there the element's destroy event ends the object's life.
 */
#include "model/attach.h"

namespace {

LiveElementRequest SpecOf(const CQObject& object, const AttachPlace& place) {
    LiveElementRequest request;
    request.parent = place.parent;
    request.x = place.left;
    request.y = place.top;
    request.cx = place.width;
    request.cy = place.height;
    if (const auto* text = object.As<TextRecord>()) {
        request.text = text->text;
    } else if (const auto* label = object.As<LabelRecord>()) {
        request.text = label->text;
    }
    if (const auto* bar = object.As<OrientationRecord>()) {
        request.horizontal = bar->horizon != 0;
    }
    return request;
}

}  // namespace

CQObject* Object_Attach(AttachHost& host, std::unique_ptr<CQObject> owned,
                        const AttachPlace& place) {
    HELE element = Kind_CreateLiveElement(owned->kind, SpecOf(*owned, place));
    if (!element) {
        return nullptr;
    }
    // Until this line a failure deletes the object through the unique_ptr; from here on the
    // destroy handler does it.
    CQObject* object = owned.release();
    object->element = element;
    object->client = place.client;
    object->left = place.left;
    object->top = place.top;
    object->width = place.width;
    object->height = place.height;
    object->label = object->kind == KIND_PROPERTYPAGE_LABEL ? 1 : 0;
    QEle_SetUserData(element, object);
    object->treeItem = host.InsertTreeItem(place.treeParent, object);
    host.RegisterElementHandlers(element, object);
    // The handler holds a reference to the host, which must therefore outlive the element.
    QEle_RegisterEvent(element, QEVENT_DESTROY, [&host, object](HELE, HELE, int) {
        host.ForgetObject(object);
        delete object;
        return 0;
    });
    host.MarkModified();
    return object;
}
