#pragma once
// Reads a layout file into design objects, live elements on the canvas and
// relation-tree rows, in one pass. A failed read leaves nothing behind.

#include "layout/layout_canvas.h"
#include "model/design_objects.h"

#include <tinyxml2.h>

#include <memory>
#include <string>
#include <vector>

// What an open layout consists of. Element objects are owned by their
// elements; the window and the pane groups (which have no element) are owned here.
struct OpenedLayout {
    int layoutKind = -1;  // 0..2 window kinds, 3 page; known once the root is read
    std::unique_ptr<CQWindow> window;
    CQPage* page = nullptr;
    int ncRootItem = -1;
    int clientRootItem = -1;  // the page root's row in page mode
    std::vector<std::unique_ptr<CQObject>> paneGroups;
    // Why a read failed, in a sentence; the file's line when one is to blame (else 0).
    std::wstring error;
    int errorLine = 0;
    // The root's "reference" with all it holds (of every "reference" of the
    // root), written back as read.
    std::unique_ptr<tinyxml2::XMLDocument> reference;
};

// Reads `file`; element IDs are looked up among the "id" styles of
// `styleFiles` (each read once), with a message for each extra match. On
// failure `out` holds only the layout kind, if the root was recognised.
bool Layout_Read(LayoutCanvas& canvas, const std::wstring& file,
                 const std::vector<std::wstring>& styleFiles, OpenedLayout& out);

// Where a piece of a layout goes when it is read back into the open layout.
struct LayoutPiecePlace {
    HELE parent = nullptr;  // the element its element goes into
    int treeParent = 0;
    int client = 1;
};

// Reads one element with its subtree, as Layout_WriteSubtree printed it, into
// `open` (the open layout: its window bars and pane groups) at `place`. No ID
// styles are looked up. False when the text cannot be read; what was built
// of it up to then is left to the caller.
bool Layout_ReadPiece(LayoutCanvas& canvas, const std::string& xml, const LayoutPiecePlace& place,
                      OpenedLayout& open);
