#pragma once
// What the layout reader needs of the canvas besides attaching objects: the
// place for the window frame or page root, and the relation tree's root rows.

#include "model/attach.h"

#include <string>

class LayoutCanvas : public AttachHost {
  public:
    // The element the designed window's frame or the page root is placed in.
    virtual HELE CanvasView() = 0;
    // A top-level relation-tree row without a design object ("非客户区", "客户区").
    virtual int InsertRootItem(const std::wstring& text) = 0;
    // Removes a relation-tree row with everything under it.
    virtual void DeleteTreeItem(int item) = 0;
    // The object just read stands at `line` of the file (for tools that
    // report problems by line).
    virtual void ObjectRead(CQObject* /*object*/, int /*line*/) {}
};
