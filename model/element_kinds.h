#pragma once
// The element kinds: one table of every kind the designer can place or show,
// and the lookups that layout files, the toolbox, the relation view, the
// property pages, the hint pane and placement make on it. For the placeable
// kinds the code equals the object type QL_GetObjectType reports.

#include <string>
#include <vector>

#include "uilib/quillo.h"

enum KindCode : int {
    KIND_POINTER = 0,  // toolbox row 0: no kind armed
    KIND_ELEMENT = 20,
    KIND_BUTTON = 21,
    KIND_RADIO = 22,
    KIND_CHECK = 23,
    KIND_EDIT = 24,
    KIND_COMBOBOX = 26,
    KIND_SCROLLBAR = 27,
    KIND_SCROLLVIEW = 28,
    KIND_LIST = 29,
    KIND_LISTBOX = 30,
    KIND_TREE = 31,
    KIND_MENUBAR = 32,
    KIND_PROPERTYPAGE = 33,
    KIND_SLIDERBAR = 34,
    KIND_PROGRESSBAR = 35,
    KIND_TOOLBAR = 36,
    KIND_STATIC = 37,
    KIND_GROUPBOX = 38,
    KIND_PICTURE = 39,
    KIND_MONTHCAL = 40,
    KIND_DATETIME = 41,
    KIND_PROPERTYGRID = 42,
    KIND_CHOOSECOLOR = 43,
    KIND_PANE = 50,
    KIND_PROPERTYPAGE_LABEL = 62,
    // Toolbox-only entries; placing one makes a vertical 27, 34 or 35.
    KIND_VSCROLLBAR = 101,
    KIND_VSLIDERBAR = 102,
    KIND_VPROGRESSBAR = 103,
    KIND_PANE_GROUP = 104,
    KIND_CLIENT = 105,
    KIND_NCCLIENT = 106,
};

// The attribute record a design object of the kind owns.
enum class KindRecord { None, Text, Orientation, PropertyPage, Pane, Label, PaneGroup };

// What the canvas needs to make a kind's live element.
struct LiveElementRequest {
    QParent parent;  // for a property-page label: the property page element
    int x = 0, y = 0, cx = 0, cy = 0;
    std::wstring text;       // caption of the text kinds and of a label
    bool horizontal = true;  // orientation kinds
};
using LiveElementMaker = HELE (*)(const LiveElementRequest& request);

struct ElementKind {
    int code;
    const wchar_t* xmlName;  // element name in layout files; empty for the pointer
    const wchar_t* name;     // element name in style files, the "类型" row and tree labels
    const wchar_t* hint;     // hint pane and toolbox row text; empty when none
    int toolboxRow;          // -1 when not in the toolbox
    bool inRelationTree;     // has a relation-tree row
    int width, height;       // default size of a new element; 0 when none
    bool fillsClientArea;    // placed at 0, 0 with the size of the window's client area
    KindRecord record;
    int objectCode;           // kind of the design object a placement creates
    bool vertical;            // placement makes a vertical bar
    LiveElementMaker create;  // none for kinds without a live element of their own
};

// The entry of `code`, or none for an unknown code (25 is not used).
const ElementKind* Kind_Find(int code);
// The kind a layout file element name stands for ("PGrid" is 42, "scrollBar"
// is 27; the toolbox-only codes are never answered). None when unknown.
const ElementKind* Kind_FromXmlName(const std::wstring& xmlName);
// The 29 toolbox rows in row order: index = row.
const std::vector<const ElementKind*>& Kind_ToolboxRows();
// The kind of toolbox row `row`, or none outside the table.
const ElementKind* Kind_FromToolboxRow(int row);

// Hint text of the code; empty for a code without one.
std::wstring Kind_HintText(int code);
// Style-sheet and property-page name: "propertyGrid" for 42, else the XML name.
std::wstring Kind_StyleName(int code);
// Relation-tree row text: eight blanks (room for the row's two check boxes),
// then e.g. "button(ID:ok)". Empty for a kind without a tree row.
std::wstring Kind_TreeLabel(int code, const std::wstring& id);
// Element rows of the relation tree carry the "锁定" and "隐藏" boxes; label
// and pane-group rows do not.
bool Kind_HasRelationBoxes(int code);

// Makes the live element of `code` (a vertical bar for 101-103); none for a
// kind that has no live element of its own.
HELE Kind_CreateLiveElement(int code, const LiveElementRequest& request);
