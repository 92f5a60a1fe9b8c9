/*
 * Puts a style entry's change on the layout history as a command that can rewrite the entry in its
 * file. The caller takes StyleWrite_Attrs before and after its edit and passes both to
 * StyleWrite_Record, which adds a command only if they differ. Undo and redo then find the entry
 * by ID and put one of the two copies back.
 */
#include "properties/style_write_undo.h"

#include "canvas/layout_commands.h"
#include "styles/format/style_file.h"
#include "styles/format/style_format.h"
#include "styles/style_view.h"
#include "xmldoc/file_error.h"
#include "xmldoc/xml_document.h"

#include <cstring>

namespace {

// The style file is the change: the layout's own file does not hold it.
class StyleWriteCommand : public LayoutCommand {
  public:
    StyleWriteCommand(LayoutHistory& history, CStyleView* styleView, std::wstring file,
                      std::string id, const StyleProp& prop, EntryAttrs before, EntryAttrs after)
        : LayoutCommand(history, L"修改样式 " + std::wstring(prop.PageLabel()),
                        history.CaptureSelection(), history.CaptureSelection()),
          m_styleView(styleView),
          m_file(std::move(file)),
          m_id(std::move(id)),
          m_prop(prop),
          m_before(std::move(before)),
          m_after(std::move(after)) {}

    bool ChangesFile() const override { return false; }

  protected:
    void Apply(bool forward) override {
        // The file is loaded anew each time, so changes made to its other entries since the
        // recorded write are kept.
        XmlDocument doc;
        tinyxml2::XMLElement* element =
            doc.LoadFile(m_file) ? StyleWrite_FindEntry(doc.Doc(), m_id) : nullptr;
        if (!element) {
            QMessageBox(nullptr, L"保存样式文件失败", L"提示");
            return;
        }
        // Emptied first so that attributes missing from the chosen copy disappear and the rest
        // return in their recorded order. The first attribute is fetched again each round because
        // deleting frees the one just seen.
        while (const tinyxml2::XMLAttribute* attr = element->FirstAttribute()) {
            element->DeleteAttribute(attr->Name());
        }
        for (const auto& [name, value] : forward ? m_after : m_before) {
            element->SetAttribute(name.c_str(), value.c_str());
        }
        FileError error;
        if (!doc.SaveFile(m_file, &error)) {
            QMessageBox(nullptr, FileError_Message(L"保存样式文件失败", error), L"提示");
            return;
        }
        if (m_styleView) {
            m_styleView->TakeWrittenProperty(m_file, *StyleEntry_Read(*element), m_prop);
        }
    }

  private:
    CStyleView* m_styleView;
    std::wstring m_file;
    std::string m_id;
    // A reference, not a copy: the property must outlive the history holding this command.
    const StyleProp& m_prop;
    EntryAttrs m_before;
    EntryAttrs m_after;
};

}  // namespace

// Names and values are copied, so the result stays valid once the element is changed or its
// document is gone.
EntryAttrs StyleWrite_Attrs(const tinyxml2::XMLElement& element) {
    EntryAttrs attrs;
    for (const tinyxml2::XMLAttribute* attr = element.FirstAttribute(); attr; attr = attr->Next()) {
        attrs.emplace_back(attr->Name(), attr->Value());
    }
    return attrs;
}

void StyleWrite_Record(LayoutHistory& history, CStyleView* styleView, const std::wstring& file,
                       const std::string& id, const StyleProp& prop, EntryAttrs before,
                       EntryAttrs after) {
    if (before != after) {
        history.Record(std::make_unique<StyleWriteCommand>(history, styleView, file, id, prop,
                                                           std::move(before), std::move(after)));
    }
}
