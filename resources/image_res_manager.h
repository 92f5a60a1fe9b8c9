#pragma once
// "图片资源管理器": the image manager and its editor. The editor shows the
// selected image with its visible region and four red nine-grid frames over
// the preview, and "修改" stores the checked source and drawing mode.

#include "resources/res_manager.h"

#include <string>

class CImageResManager : public CResManager {
  public:
    using CResManager::CResManager;

    // The visible region in window coordinates and the nine-grid border sizes.
    struct Preview {
        RECT region;
        int left = 0, top = 0, right = 0, bottom = 0;
    };
    const Preview& PreviewState() const { return m_preview; }

    // Elements, for tests: the edit of an entry field (numbers and source
    // fields), the radios of a source (0 file, 1 res, 2 zip) and of a drawing
    // mode (1 stretch, 2 adaptive, 3 jiugongge), the preview picture.
    HELE FieldEdit(std::wstring ResourceEntry::*field, int source = -1) const;
    HELE SourceRadio(int source) const { return m_hSources[source]; }
    HELE ModeRadio(int mode) const { return m_hModes[mode]; }
    HELE PreviewPicture() const { return m_hPreview; }

  protected:
    void CreateFields() override;
    void ShowEntry(const ResourceEntry& entry) override;
    void ModifyEntry(ResourceEntry& entry, int row) override;

  private:
    int OnNumberChange(HELE, HELE, int);
    int OnFileChange(HELE, HELE, int);
    int OnZipChange(HELE, HELE, int);
    int OnSourceClick(HELE, HELE, int);
    int OnModeClick(HELE, HELE, int);
    int OnPaintFrames(HWINDOW, HDRAW);

    int CheckedSource() const;
    int CheckedMode() const;
    void LoadPreview();
    void ShowZipPreview();
    void UpdatePreviewRect();
    std::wstring Resolved(const std::wstring& path) const;

    HELE m_hNumbers[8] = {};
    HELE m_hSourceEdits[RES_SOURCE_COUNT][3] = {};
    HELE m_hSources[RES_SOURCE_COUNT] = {};
    HELE m_hModes[RES_MODE_COUNT] = {};  // none for "no"
    HELE m_hPreview = nullptr;
    Preview m_preview;
};
