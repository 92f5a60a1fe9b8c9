#include "model/attach.h"

namespace {

LiveElementSpec SpecOf(const CQObject& object, const AttachPlace& place) {
    LiveElementSpec spec;
    spec.parent = place.parent;
    spec.x = place.left;
    spec.y = place.top;
    spec.cx = place.width;
    spec.cy = place.height;
    if (const auto* text = object.As<TextRecord>()) {
        spec.text = text->text;
    } else if (const auto* label = object.As<LabelRecord>()) {
        spec.text = label->text;
    }
    if (const auto* bar = object.As<OrientationRecord>()) {
        spec.horizontal = bar->horizon != 0;
    }
    return spec;
}

}  // namespace

CQObject* Object_Attach(AttachHost& host, std::unique_ptr<CQObject> owned,
                        const AttachPlace& place) {
    HELE element = Kind_CreateLiveElement(owned->kind, SpecOf(*owned, place));
    if (!element) {
        return nullptr;
    }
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
    QEle_RegisterEvent(element, QEVENT_DESTROY, [&host, object](HELE, HELE, int) {
        host.ForgetObject(object);
        delete object;
        return 0;
    });
    host.MarkModified();
    return object;
}
