#pragma once
// The properties of the style bound to the selected element, in "关联样式属性":
// the first "id" entry for the element's ID in the open layout's style files.
// Each committed item is written straight into that file.

#include "properties/property_view.h"
#include "properties/style_lookup.h"
#include "styles/format/style_format.h"
#include "uilib/quillo.h"

#include <memory>
#include <string>
#include <vector>

class CQObject;
class CStyleView;

class CHeleProView : public CQEventMsg {
  public:
    void Setup(HELE stylePropertiesPane);
    // The layout page that applies captions and the like to the element, and
    // the style view whose copy of a written file follows the page.
    void Connect(CPropertyView& layoutPage, CStyleView& styleView);

    // The page of the style bound to `object`; empty when none matches.
    void ShowStylePage(CQObject* object);
    // Looks the entry up; false when none matches.
    bool FindStyleEntry(const CQObject& object);

    HELE Grid() const { return m_hGrid; }
    // The item with this label; -1 when the page has none.
    int ItemOf(const std::wstring& label) const;
    const StyleEntry* Entry() const { return m_entry.get(); }
    const std::wstring& MatchedFile() const { return m_file; }

  private:
    struct Item {
        int item;
        const StyleProp* prop;  // none for items of the element itself
        PageRow objectRow;      // the layout item it applies to the element; ROW_COUNT: none
        std::wstring label;
    };
    void AddPropItem(const StyleProp& prop, int group, PageRow objectRow);
    void AddObjectItem(const wchar_t* label, int type, int group, PageRow row,
                       const std::wstring& value,
                       std::initializer_list<const wchar_t*> choices = {});
    void BuildPage(CQObject& object, const StyleElementKind& kind);
    void BuildPanePage(CQObject& object);
    int OnItemCommitted(HELE grid, HELE eventEle, int item);
    void WriteStyleEntry(const StyleProp& prop);

    HELE m_hGrid = nullptr;
    CPropertyView* m_layoutPage = nullptr;
    CStyleView* m_styleView = nullptr;
    std::unique_ptr<StyleEntry> m_entry;  // what the page shows, as read from the file
    std::wstring m_file;                  // the file the entry came from
    StyleLookup m_styleFiles;             // the style files looked in, as last parsed
    std::vector<Item> m_items;
    int m_stretch = 0;  // "贴图拉伸": shown only, never written
};
