#pragma once
// The design objects: what the designer knows about the designed window or
// page and every element in it while a layout is open. Each element object is
// linked to its live element (whose user data it is) and to its row in the
// relation tree (whose item data it is).

#include "model/element_kinds.h"
#include "model/kind_records.h"
#include "uilib/quillo.h"

#include <string>
#include <vector>

class CQWindow;

// An attribute the layout format does not know (hand-written, or from a newer
// tool), kept as the file gave it so that a save writes it back.
struct KeptAttr {
    std::wstring name;
    std::wstring value;
};
using KeptAttrs = std::vector<KeptAttr>;

// Base of everything that can be selected.
class CTObject : public CQEventMsg {
  public:
    explicit CTObject(int kindCode) : kind(kindCode) {}
    // The live element showing the object; none for a pane group.
    virtual HELE Element() const = 0;

    int kind;
    // Names the object to the undo history across its element being
    // destroyed and made again; 0 until the open layout takes it in.
    unsigned uid = 0;
};

// The non-client area of a designed window (the grey frame with the caption).
class CNCClient : public CTObject {
  public:
    explicit CNCClient(CQWindow* owner) : CTObject(KIND_NCCLIENT), window(owner) {}
    HELE Element() const override { return element; }

    HELE element = nullptr;
    CQWindow* window;
};

// The client area of a designed window.
class CClient : public CTObject {
  public:
    explicit CClient(CQWindow* owner) : CTObject(KIND_CLIENT), window(owner) {}
    HELE Element() const override { return element; }

    HELE element = nullptr;
    CQWindow* window;
};

inline constexpr const wchar_t* kNoId = L"@ID_NO";

// An element of the layout.
class CQObject : public CTObject {
  public:
    // The record of the kind starts empty (see kind_records.h).
    explicit CQObject(int kindCode) : CTObject(kindCode), record(AttrRecord_ForKind(kindCode)) {}
    HELE Element() const override { return element; }

    // The kind's record, or none when the kind has another one.
    template <class Record>
    Record* As() {
        return std::get_if<Record>(&record);
    }
    template <class Record>
    const Record* As() const {
        return std::get_if<Record>(&record);
    }

    int treeItem = -1;
    int client = 1;  // 1 in the client area or a page, 0 in the non-client area
    std::wstring id = kNoId;
    int left = 0, top = 0, width = 0, height = 0;  // relative to the parent element
    std::wstring idStyle;                          // the "id" style found for it when read
    std::wstring styleClass;
    std::wstring styleAll;
    AttrRecord record;
    KeptAttrs keptAttrs;  // in file order, written after the known ones
    HELE element = nullptr;
    int label = 0;  // 1 for a property page's label: nothing can be placed on it
};

// The kind code the user knows the object by: a vertical bar answers its
// vertical code (101 to 103), whose hint and toolbox row name the
// orientation, so that the hint and copies keep it.
int Object_ShownKind(const CQObject& object);

// Every object that has a live element; a pane group is a plain CQObject.
class CQEleObject : public CQObject {
  public:
    using CQObject::CQObject;
};

// The root element of a layout page.
class CQPage : public CQEleObject {
  public:
    using CQEleObject::CQEleObject;

    std::wstring file;
    KeptAttrs pageElementAttrs;  // of the "page" element around the root
};

// Window options as stored, 1 true, 0 false.
struct WindowOptions {
    int bMinButton = 1;
    int bMaxButton = 1;
    int bCloseButton = 1;
    int bCenter = 1;
    int bRound = 1;
    int bDragBorder = 1;
    int bDragWindow = 0;
    bool operator==(const WindowOptions&) const = default;
};

struct Borders {
    int left = 8, top = 8, right = 8, bottom = 8;
    bool operator==(const Borders&) const = default;
};

// The designed window. The current caption height, borders and size drive the
// canvas; the saved ones are what the writer stores.
class CQWindow : public CQEventMsg {
  public:
    explicit CQWindow(int windowKindCode) : windowKind(windowKindCode) {}
    CQWindow(const CQWindow&) = delete;
    CQWindow& operator=(const CQWindow&) = delete;
    // Destroys the window's elements (and with them every element object).
    ~CQWindow() override;

    // Creates the non-client element at 10, 10 of `canvasView` with the
    // current size and the client element inside it.
    void BuildParts(HELE canvasView);
    // Places the menu bar, tool bar and client element for the current
    // borders and caption height.
    void Relayout();

    CNCClient ncClient{this};
    CClient clientPart{this};
    int windowKind;  // 0 window, 1 modal window, 2 frame window
    HELE menuBar = nullptr;
    HELE toolBar = nullptr;
    CQObject* menuBarObject = nullptr;
    CQObject* toolBarObject = nullptr;
    std::wstring caption;
    int width = 300, height = 200;
    int captionHeight = 28;
    Borders borders;
    std::wstring title;
    int savedLeft = 0, savedTop = 0, savedWidth = 0, savedHeight = 0;
    Borders savedBorders;
    int savedCaptionHeight = 28;
    WindowOptions options;
    std::wstring styleClass;
    std::wstring styleAll;
    KeptAttrs keptAttrs;
    std::wstring file;
    int resizeMode = 0;  // 0 none, 4 right edge, 5 bottom-right corner, 6 bottom edge
};
