#pragma once
// The layout properties of the selected element or window, in "布局属性":
// selecting (with its lock, Alt and sibling rules), the pages shown for each
// kind and the edits typed into them.

#include "canvas/selection_pages.h"
#include "uilib/quillo.h"

#include <array>
#include <string>
#include <vector>

class CDesignerView;
class LayoutHistory;
class CRelationView;
class CHeleProView;
class COutPutView;
class CQObject;
class CQWindow;
class CTObject;

// The editable rows a page can have; the page keeps the item id of each row
// it shows (0 for the rows it does not show).
enum PageRow : int {
    ROW_LEFT,
    ROW_TOP,
    ROW_WIDTH,
    ROW_HEIGHT,
    ROW_ID,
    ROW_STYLE_ID,     // "指定样式"
    ROW_STYLE_CLASS,  // "套用样式"
    ROW_STYLE_ALL,    // "全局样式"
    ROW_VALUE,        // "值": caption, label text, pane or window title
    ROW_LABEL_WIDTH,
    ROW_LABEL_HEIGHT,
    ROW_LABEL_SPACING,
    ROW_SCROLL_BUTTON,
    ROW_ALIGN,
    ROW_DEST_ID,
    ROW_FIXED_SIZE,
    ROW_CAPTION_HEIGHT,
    ROW_BORDER_LEFT,
    ROW_BORDER_TOP,
    ROW_BORDER_RIGHT,
    ROW_BORDER_BOTTOM,
    ROW_MIN_BUTTON,
    ROW_MAX_BUTTON,
    ROW_CLOSE_BUTTON,
    ROW_CENTER,
    ROW_ROUND,
    ROW_DRAG_BORDER,
    ROW_DRAG_WINDOW,
    ROW_FILE,  // "文件位置", shown only
    ROW_COUNT
};

class CPropertyView : public CQEventMsg, public SelectionPages {
  public:
    void Setup(HELE propertiesPane);
    // The views the pages work with; called once all of them are set up.
    void Connect(CDesignerView& designer, CRelationView& relations, CHeleProView& stylePage,
                 COutPutView& hints, HWINDOW mainWindow);

    // SelectionPages
    bool SelectElement(CQObject* object) override;
    void SelectElements(const std::vector<CQObject*>& objects) override;
    void SelectWindowPart(CTObject* part) override { ShowWindowPage(part); }
    void ClearLayoutPage() override;
    void ShowPositionItems() override;
    void ShowSelection() override;

    // The page of the object's kind; false for a kind without a page.
    bool ShowLayoutPage(CQObject* object);
    // The window shown on the canvas; `part` becomes the only selection.
    void ShowWindowPage(CTObject* part);

    HELE Grid() const { return m_hGrid; }
    int ItemOf(PageRow row) const { return m_items[row]; }
    // A value the style page took for the shown element ("标题" of a button, a
    // pane's "align"): applied as this page's row would apply it, and shown there.
    void ApplyStylePageItem(PageRow row, const std::wstring& value);
    // What a style row showed before "编辑" was picked in it.
    const std::wstring& RememberedStyle() const { return m_rememberedStyle; }
    // The style chooser's choice for chooser kind 2 ("套用样式") or 3 ("全局样式").
    void TakeChosenStyle(int chooserKind, const std::wstring& name);
    // The undo history of the open layout.
    LayoutHistory& History();
    // The object the shown page describes (the window part for the window page).
    CTObject* PageObject() const { return m_pageObject; }

  private:
    // The selection operation; `add` stands for Alt held.
    bool Select(CQObject* object, bool add);
    // The style page, the layout page, the handles and the hint of the shown
    // object; a kind without a page is reported.
    void ShowPages(CQObject* object);
    void BeginPage(CTObject* object);
    int AddText(PageRow row, const wchar_t* label, int group, const std::wstring& value);
    int AddNumber(PageRow row, const wchar_t* label, int group, int value);
    int AddChoice(PageRow row, const wchar_t* label, int group,
                  std::initializer_list<const wchar_t*> choices, const std::wstring& value);
    int AddFlag(PageRow row, const wchar_t* label, int group, int value);
    void AddStyleRow(PageRow row, const wchar_t* label, int group, const std::wstring& name);
    void AddKindRows(CQObject& object, bool beforeCommon, int look, int place);
    void SetItem(PageRow row, const std::wstring& value);
    // Which shared rows the selected elements differ in; such a row shows empty.
    void MarkMixedRows(const CQObject& shown);
    std::wstring Shown(PageRow row, const std::wstring& value) const {
        return m_mixed[row] ? std::wstring() : value;
    }
    void RedrawAfterSelection();

    int ApplyLayoutItem(HELE grid, HELE eventEle, int item);
    void ApplyWindowItem(CQWindow& window, PageRow row, const std::wstring& value);
    bool ApplyCommonItem(CQObject& object, PageRow row, const std::wstring& value);
    // A shared row's value given to every selected element, as one change.
    void ApplyToSelection(PageRow row, const std::wstring& value);
    void ApplyKindItem(CQObject& object, PageRow row, const std::wstring& value);
    void GeometryChanged();
    // The menus' name of an edit of `row`.
    std::wstring EditText(PageRow row) const;
    // The selection without the window's parts, in order.
    std::vector<CQObject*> SelectedObjects() const;
    bool PageObjectSelected() const;
    bool WindowPageShown() const;  // the window page, for one of the window's parts

    HELE m_hGrid = nullptr;
    CDesignerView* m_designer = nullptr;
    CRelationView* m_relations = nullptr;
    CHeleProView* m_stylePage = nullptr;
    COutPutView* m_hints = nullptr;
    HWINDOW m_hMainWindow = nullptr;
    std::array<int, ROW_COUNT> m_items{};
    std::array<bool, ROW_COUNT> m_mixed{};
    std::array<const wchar_t*, ROW_COUNT> m_labels{};  // of the rows shown
    CTObject* m_pageObject = nullptr;
    std::wstring m_rememberedStyle;  // what a style row showed before "编辑" was picked
};
