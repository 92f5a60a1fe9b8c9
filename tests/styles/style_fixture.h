#pragma once
// A whole designer with a project whose style file is opened from the file
// view, and the steps a user takes in the style view, done with real clicks.

#include "tests/project/test_files.h"
#include "tests/support/designer_fixture.h"

#include <filesystem>
#include <string>

class StyleFixture : public DesignerFixture {
  protected:
    // Starts the designer on a project holding `styleXml` as "s.css" (and
    // `layoutXml` as "w.xml") and opens the style file.
    void OpenStyleFile(const std::string& styleXml, const std::string& layoutXml = "");

    CStyleView& View() { return Main().StyleView(); }
    // Adds a style through "添加样式" as a user fills it in.
    void AddStyle(const std::wstring& element, const std::wstring& kindLabel,
                  const std::wstring& name);
    // Clicks the tree row with this label.
    void SelectStyle(const std::wstring& label);
    // Adds the property with this label through "添加样式属性".
    void AddProperty(const std::wstring& label);
    // Types into the editor row with this label (part of position or borders).
    void EditRow(const wchar_t* label, const std::wstring& value, int part = 0);
    // "保存(&S)" with the style pane active.
    void SaveFromStyleView();
    std::string StyleText() { return ReadGbFile((projectDir_ / "s.css").wstring()); }

    std::filesystem::path projectDir_;
};

// A combo box's index of `text`; -1 when it has none.
int ComboIndex(HELE combo, const std::wstring& text);
