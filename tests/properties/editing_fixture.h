#pragma once
// A whole designer with one layout of a project opened from the file view,
// as a user opens it, and the look-ups the editing tests make on it.

#include "tests/support/designer_fixture.h"

#include <functional>
#include <string>

class EditingFixture : public DesignerFixture {
  protected:
    // Starts the designer on a project holding `layoutXml` (a window or a page)
    // as "w.xml", and the style files `styles`, and opens the layout.
    void OpenLayout(const std::string& layoutXml, const std::vector<ProjectFile>& styles = {});

    CDesignerView& Designer() { return Main().DesignerView(); }
    CQWindow& Window() { return *Designer().Window(); }
    HELE Grid() { return Main().PropertyView().Grid(); }
    std::vector<CTObject*>& Selection() { return Designer().Selection(); }
    // The object whose ID is `id` (found through the relation tree).
    CQObject* Object(const std::wstring& id);
    RECT RectOf(const CQObject* object);
    // A box of an object's row in the relation tree: "锁定" first, then "隐藏".
    struct RowBox {
        int item = -1;
        int index = 0;
    };
    RowBox LockBox(const CQObject* object) { return {object->treeItem, 0}; }
    RowBox HideBox(const CQObject* object) { return {object->treeItem, 1}; }
    // A click on the box where the tree draws it (its pane brought to the front).
    void ClickBox(const RowBox& box);
    bool IsChecked(const RowBox& box);
    // The first row's object, in tree order, that `found` accepts (rows
    // without an object are offered as none).
    CQObject* FindRow(const std::function<bool(CQObject*)>& found);

    // The value shown in the layout grid for the row `row`.
    std::wstring GridValue(PageRow row);
    // Types `value` into the row as a user does.
    void EditGrid(PageRow row, const std::wstring& value);
    // A plain click, or one with Alt held.
    void Click(HELE ele, POINT pt, bool alt = false);
    // A drag that follows the pointer as the user moves it: `from` and `to`
    // are in the element's coordinates at the press, however it moves.
    void DragElement(HELE ele, POINT from, POINT to, unsigned modifiers = 0);
    // Clicks the object's row in the relation tree (its pane brought to the front).
    void ClickTreeRow(const CQObject* object);
    // Arms the toolbox row of `kind`.
    void Arm(int kind);
    void Key(int vk, bool ctrl = false, bool shift = false);
    // The saved layout file's text (UTF-8).
    std::string SavedFile();

    std::filesystem::path projectDir_;
};

// A window (root element `root`: "window" or "frameWindow") with a group box
// holding two buttons, a list beside it and a property page with one label.
std::string EditingWindowXml(const std::string& root = "window");
// The same window with `extra` elements at the end of its client area.
std::string EditingWindowXmlWith(const std::string& extra);
