/*
 * Fills a property grid with the style entry bound to the selected layout element and writes
 * committed items back into the style file. ShowStylePage clears the page, looks the entry up and
 * builds rows, noting in m_items what each row edits. OnItemCommitted finds the row there: a style
 * property is taken into m_entry and written by WriteStyleEntry, while a value of the element
 * itself goes to the layout page. The lookup sets m_entry and m_file together, and both must be in
 * place before a style row is built or written.
 */
#include "properties/style_page_view.h"

#include "properties/style_write_undo.h"

#include "canvas/layout_history.h"
#include "model/design_objects.h"
#include "project/data_registry.h"
#include "styles/format/style_file.h"
#include "styles/style_rows.h"
#include "styles/style_view.h"
#include "xmldoc/file_error.h"
#include "xmldoc/text.h"
#include "xmldoc/xml_document.h"

#include <algorithm>

namespace {

// The layout item a style property of the kind applies to the element too.
PageRow ObjectRowOf(int kind, const StyleProp& prop) {
    const std::string_view attr = prop.attrs[0];
    // The range relies on the order of the KIND_ constants: a kind inserted between KIND_BUTTON
    // and KIND_EDIT gets its "value" applied to the element too.
    if (attr == "value" && kind >= KIND_BUTTON && kind <= KIND_EDIT) {
        return ROW_VALUE;
    }
    // Any attribute other than the two named ends up as ROW_SCROLL_BUTTON, so a property added to
    // this kind needs a case of its own here.
    if (kind == KIND_PROPERTYPAGE) {
        return attr == "labelHeight"    ? ROW_LABEL_HEIGHT
               : attr == "labelSpacing" ? ROW_LABEL_SPACING
                                        : ROW_SCROLL_BUTTON;
    }
    return ROW_COUNT;
}

bool IsFlag(const StyleProp& prop) {
    return prop.form == StyleForm::FlagText || prop.form == StyleForm::FlagNumber;
}

}  // namespace

void CHeleProView::Setup(HELE stylePropertiesPane) {
    m_hGrid = QPGrid_Create(10, 10, 200, 200, stylePropertiesPane);
    QPane_SetView(stylePropertiesPane, m_hGrid);
    QEle_EnableBorder(m_hGrid, false);
    QEle_RegisterEventEx(m_hGrid, QEVENT_PGRID_ITEM, this, &CHeleProView::OnItemCommitted);
}

// Only the addresses are kept, so both objects must outlive their use here. Until this is called
// both are null: edits still reach the file, but without history and without passing anything to
// the element or the style view.
void CHeleProView::Connect(CPropertyView& layoutPage, CStyleView& styleView) {
    m_layoutPage = &layoutPage;
    m_styleView = &styleView;
}

// The old match is cleared first, so a false return leaves no entry and an empty file name. Files
// are tried in refStyles order and the first one holding the ID wins. A non-empty idStyle is only
// a condition for searching; the key looked for is object.id.
bool CHeleProView::FindStyleEntry(const CQObject& object) {
    m_entry.reset();
    m_file.clear();
    const LayoutData* layout = Data_GetOpenLayout();
    if (object.idStyle.empty() || !layout) {
        return false;
    }
    const std::string id = Text_ToUtf8(object.id);
    for (const StyleData* style : layout->refStyles) {
        if (const tinyxml2::XMLElement* element = m_styleFiles.Find(style->file, id)) {
            m_entry = StyleEntry_Read(*element);
            m_file = style->file;
            // Common properties the entry does not set show as unset.
            for (const StyleProp& prop : StyleFormat_CommonProps()) {
                // The mask has one bit for each property that is set. Where it is clear, the
                // slot's numbers are overwritten in the entry itself, not just on screen; a slot
                // may leave some of its number pointers null.
                if (!(m_entry->attrs->mask & prop.bit)) {
                    const StyleSlot slot = prop.slot(*m_entry->attrs);
                    for (int* number : slot.numbers) {
                        if (number) {
                            *number = 0;
                        }
                    }
                }
            }
            return true;
        }
    }
    return false;
}

// ---------------------------------------------------------------------------
// Pages

void CHeleProView::ShowStylePage(CQObject* object) {
    // The grid rows and m_items go together: m_items knows rows by their grid number, and a
    // leftover record could be taken for a new row with the same number.
    QPGrid_DeleteAll(m_hGrid);
    m_items.clear();
    m_stretch = 0;
    m_entry.reset();
    if (object && object->element) {
        if (object->kind == KIND_PANE) {
            BuildPanePage(*object);
        } else if (const StyleElementKind* kind = StyleFormat_Kind(object->kind);
                   kind && kind->code != kStyleWindowCode && FindStyleEntry(*object) &&
                   m_entry->elementKind == kind->code) {
            // The order of the tests matters: m_entry may be read only after FindStyleEntry has
            // returned true. An entry with the right ID but for another element kind does not
            // count as a match.
            BuildPage(*object, *kind);
        } else {
            // The lookup may have found an entry of another kind; dropping it keeps Entry() null
            // while the page is empty.
            m_entry.reset();
        }
    }
    // Placed once built: rows that came back where they were repaint only
    // where their values changed.
    QPGrid_Adjust(m_hGrid);
    QEle_RedrawEle(QEle_GetParentEle(m_hGrid) ? QEle_GetParentEle(m_hGrid) : m_hGrid);
}

// Needs m_entry, since the row shows the value in the entry's slot. The address of `prop` is kept
// for later commits, so it must come from a table that outlives the page.
void CHeleProView::AddPropItem(const StyleProp& prop, int group, PageRow objectRow) {
    const int item = StyleRow_Add(m_hGrid, prop, prop.PageLabel(), group, false);
    m_items.push_back({item, &prop, objectRow, prop.PageLabel()});
    StyleRow_Show(m_hGrid, item, prop, 0, prop.slot(*m_entry->attrs));
}

// The null property keeps a commit of this item away from the style file. With ROW_COUNT as its
// row it does not reach the element either, which makes the item display only.
void CHeleProView::AddObjectItem(const wchar_t* label, int type, int group, PageRow row,
                                 const std::wstring& value,
                                 std::initializer_list<const wchar_t*> choices) {
    const int item = QPGrid_AddItem(m_hGrid, label, type, group);
    for (const wchar_t* choice : choices) {
        QPGrid_AddItemChoice(m_hGrid, item, choice);
    }
    if (!value.empty()) {
        QPGrid_SetItemString(m_hGrid, item, value);
    }
    m_items.push_back({item, nullptr, row, label});
}

void CHeleProView::BuildPage(CQObject& object, const StyleElementKind& kind) {
    // Groups are added before the rows that need their numbers. The second group's number is not
    // kept because no row below is put into it by number.
    const int look = QPGrid_AddGroup(m_hGrid, L"外观");
    QPGrid_AddGroup(m_hGrid, L"位置");
    const int misc = QPGrid_AddGroup(m_hGrid, L"杂项");
    m_items.push_back({QPGrid_AddItemString(m_hGrid, L"类型", Text_FromUtf8(kind.name), look),
                       nullptr, ROW_COUNT, L"类型"});
    if (object.kind == KIND_BUTTON) {
        // Shown for the layout page's sake; it edits nothing.
        AddObjectItem(L"值", QPGRID_TEXT, look, ROW_COUNT, L"");
    } else if (const auto* label = object.As<LabelRecord>()) {
        AddObjectItem(L"值", QPGRID_TEXT, look, ROW_VALUE, label->text);
        // A width of 0 or less shows as an empty item; 120 shows as "120".
        AddObjectItem(L"labelWidth", QPGRID_TEXT, look, ROW_LABEL_WIDTH,
                      label->labelWidth > 0 ? std::to_wstring(label->labelWidth) : L"");
    }
    for (const StyleProp& prop : StyleFormat_CommonProps()) {
        if (prop.page != StylePageGroup::Hidden) {
            AddPropItem(prop, -1, ROW_COUNT);
        }
    }
    if (kind.pageProps != StylePageProps::None) {
        bool firstFlag = true;
        for (const StyleProp& prop : kind.props) {
            if (prop.page == StylePageGroup::Hidden) {
                continue;
            }
            AddPropItem(prop, prop.page == StylePageGroup::Misc ? misc : -1,
                        ObjectRowOf(object.kind, prop));
            // The property is cleared only after its row has been filled, so the value is visible
            // but a commit no longer writes the file. objectRow stays, so the element can still
            // take the value. This must directly follow AddPropItem, as it changes the last item
            // added.
            if (kind.pageProps == StylePageProps::ShownOnly) {
                m_items.back().prop = nullptr;
            }
            // Added once, right after the first visible flag; hidden flags were skipped above and
            // do not count.
            if (kind.stretchItem && firstFlag && IsFlag(prop)) {
                AddObjectItem(L"贴图拉伸", QPGRID_LIST, -1, ROW_COUNT, L"false",
                              {L"true", L"false"});
                firstFlag = false;
            }
        }
    }
    if (const auto* text = object.As<TextRecord>();
        text && (object.kind == KIND_STATIC || object.kind == KIND_GROUPBOX)) {
        AddObjectItem(L"值", QPGRID_TEXT, look, ROW_VALUE, text->text);
    }
}

// A pane's page shows the pane's own items; no style entry is looked up.
void CHeleProView::BuildPanePage(CQObject& object) {
    const int look = QPGrid_AddGroup(m_hGrid, L"外观");
    const int place = QPGrid_AddGroup(m_hGrid, L"位置");
    QPGrid_AddGroup(m_hGrid, L"杂项");
    m_items.push_back(
        {QPGrid_AddItemString(m_hGrid, L"类型", L"pane", look), nullptr, ROW_COUNT, L"类型"});
    const auto* pane = object.As<PaneRecord>();
    // Without pane data the page stops at its groups and the type item.
    if (!pane) {
        return;
    }
    AddObjectItem(L"值", QPGRID_TEXT, look, ROW_VALUE, pane->title);
    AddObjectItem(L"align", QPGRID_LIST, place, ROW_ALIGN, pane->align,
                  {L"any", L"left", L"top", L"right", L"bottom"});
    AddObjectItem(L"destID", QPGRID_TEXT, place, ROW_DEST_ID, pane->destID);
    AddObjectItem(L"fixedSize", QPGRID_LIST, place, ROW_FIXED_SIZE, pane->fixedSize,
                  {L"true", L"false"});
}

// If a label occurs twice, the item added first is returned.
int CHeleProView::ItemOf(const std::wstring& label) const {
    const auto at = std::find_if(m_items.begin(), m_items.end(),
                                 [&](const Item& item) { return item.label == label; });
    return at == m_items.end() ? -1 : at->item;
}

// ---------------------------------------------------------------------------
// Edits

int CHeleProView::OnItemCommitted(HELE grid, HELE eventEle, int item) {
    const auto at = std::find_if(m_items.begin(), m_items.end(),
                                 [item](const Item& i) { return i.item == item; });
    if (grid != eventEle || at == m_items.end()) {
        return 0;
    }
    // A copy, because the label is still needed at the end: should a call below lead to the page
    // being rebuilt, m_items is emptied and `at` no longer points at anything.
    const Item committed = *at;
    // The entry written and the element changed with it are one change to undo.
    if (m_layoutPage) {
        // Paired with EndGroup at the end of the method, so no early return may be added in
        // between.
        m_layoutPage->History().BeginGroup();
    }
    if (committed.prop && m_entry) {
        const StyleSlot slot = committed.prop->slot(*m_entry->attrs);
        // Must be read before StyleRow_Take, which works on the same attributes through `slot`.
        // Read afterwards, both values would be equal and a typed change would never be written.
        const StylePropValue shown = StyleFormat_SaveValue(*committed.prop, *m_entry->attrs);
        // A typed value committed as it was shown (Return on an untouched
        // item) is no change: an unset property stays unset rather than
        // taking the default it was shown with. A choice picked from a list
        // is meant, even the one shown.
        const bool picked = IsFlag(*committed.prop) || !committed.prop->choices.empty();
        if (StyleRow_Take(m_hGrid, item, *committed.prop, 0, slot) &&
            (picked || StyleFormat_SaveValue(*committed.prop, *m_entry->attrs) != shown)) {
            // Marked as set before the write, because WriteStyleEntry hands the whole entry on to
            // the style view.
            m_entry->attrs->mask |= committed.prop->bit;
            WriteStyleEntry(*committed.prop);
        }
    } else if (committed.label == L"贴图拉伸") {
        m_stretch = QPGrid_GetItemValue(m_hGrid, item) == L"true" ? 1 : 0;
    }
    // Not an alternative to the branch above: a property page's labelHeight, unless it is shown
    // only, goes to the style file and then to the element as well.
    if (committed.objectRow != ROW_COUNT && m_layoutPage) {
        m_layoutPage->ApplyStylePageItem(committed.objectRow, QPGrid_GetItemValue(m_hGrid, item));
    }
    if (m_layoutPage) {
        m_layoutPage->History().EndGroup(L"修改样式 " + committed.label);
    }
    return 1;
}

// Writes the one property into the entry where it stands in the file; every
// other attribute of the entry and of the file stays as it was.
void CHeleProView::WriteStyleEntry(const StyleProp& prop) {
    // The lookup's document is the file as it is now, unless the file changed
    // since: then it is read again.
    XmlDocument read;
    XmlDocument* current = m_styleFiles.Current(m_file);
    if (!current && !read.LoadFile(m_file)) {
        // The value shown would be one the file never got.
        QMessageBox(nullptr,
                    FileError_Message(L"保存样式文件失败", XmlDocument_LoadFailure(m_file)),
                    L"提示");
        return;
    }
    XmlDocument& doc = current ? *current : read;
    const std::string id = Text_ToUtf8(m_entry->id);
    // The entry has to come from the document that is saved below; an element of the other
    // document would be changed without reaching the file.
    tinyxml2::XMLElement* element =
        current ? m_styleFiles.CurrentEntry(m_file, id) : StyleWrite_FindEntry(doc.Doc(), id);
    if (!element) {
        const FileError gone{L"文件中已没有ID为 " + m_entry->id + L" 的样式", m_file};
        QMessageBox(nullptr, FileError_Message(L"保存样式文件失败", gone), L"提示");
        return;
    }
    // Copied before the loop changes the element in place; undo needs the old attributes.
    EntryAttrs before = StyleWrite_Attrs(*element);
    const StyleSlot slot = prop.slot(*m_entry->attrs);
    // A property may span several attributes, and all its parts are written even if one changed.
    // With omitEmpty an empty text removes the attribute instead of leaving it with an empty
    // value.
    for (int part = 0; part < prop.Parts(); ++part) {
        if (prop.omitEmpty && slot.text->empty()) {
            element->DeleteAttribute(prop.attrs[part]);
        } else {
            element->SetAttribute(prop.attrs[part],
                                  StyleFormat_ValueText(prop, part, slot).c_str());
        }
    }
    FileError error;
    // Saved by the same route it was loaded. On failure the method returns before the style view
    // and the history are told, so neither follows a change the file did not get.
    if (!(current ? m_styleFiles.SaveChanged(m_file, *element, &error)
                  : read.SaveFile(m_file, &error))) {
        QMessageBox(nullptr, FileError_Message(L"保存样式文件失败", error), L"提示");
        return;
    }
    if (m_styleView) {
        m_styleView->TakeWrittenProperty(m_file, *m_entry, prop);
    }
    if (m_layoutPage) {
        // Picking the choice already in the file leaves both attribute lists equal, and then
        // nothing is recorded.
        StyleWrite_Record(m_layoutPage->History(), m_styleView, m_file, id, prop, std::move(before),
                          StyleWrite_Attrs(*element));
    }
}
