#pragma once
// Attaching a design object: its live element, its relation-tree row and the
// canvas's handlers. From then on the element owns the object: destroying the
// element (event -1) deletes it.

#include "model/design_objects.h"
#include "uilib/quillo.h"

#include <memory>

// What attaching needs of the canvas; the designer view implements it.
class AttachHost {
  public:
    virtual ~AttachHost() = default;
    // Appends the object's relation-tree row under `parentItem`; returns the item.
    virtual int InsertTreeItem(int parentItem, CQObject* object) = 0;
    // The mouse and context handlers of a placed element.
    virtual void RegisterElementHandlers(HELE element, CQObject* object) = 0;
    virtual void MarkModified() = 0;
    // The object's element is being destroyed: drop every link to the object
    // (tree row, selection, locks, window bars) and mark the layout modified
    // unless the designer is shutting down. The object is deleted right after.
    virtual void ForgetObject(CQObject* object) = 0;
};

// Where an object goes.
struct AttachPlace {
    int treeParent = 0;
    QParent parent;
    int left = 0, top = 0, width = 0, height = 0;
    int client = 1;
};

// Creates the object's live element (a property page label when the kind is
// 62 and the parent is the page), inserts its tree row, stores its place and
// registers its handlers, then marks the layout modified. Returns the object,
// now owned by its element; none (and the object deleted) when the element
// cannot be made.
CQObject* Object_Attach(AttachHost& host, std::unique_ptr<CQObject> object,
                        const AttachPlace& place);
