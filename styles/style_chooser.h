#pragma once
// "管理": the styles of one kind in the style files the open layout includes,
// for the layout page's style rows. "新建" and "删除" write the style files at
// once (and the style view's copy when it has the file open); "确定" hands the
// chosen name to the row.

#include "styles/format/style_entry.h"
#include "uilib/quillo.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class CStyleView;

class CStyleChooser : public CQEventMsg {
  public:
    // Chooser kind 1 "指定样式", 2 "套用样式", 3 "全局样式". Does nothing while
    // no layout file is open. `assign` takes the name "确定" chose (kinds 2 and 3).
    void Open(HWINDOW owner, int chooserKind, const std::wstring& currentName, CStyleView& view,
              std::function<void(const std::wstring&)> assign);

    // The controls while the dialogs are open.
    HELE List() const { return m_hList; }
    HELE NewButton() const { return m_hNew; }
    HELE DeleteButton() const { return m_hDelete; }
    HELE OkButton() const { return m_hOk; }
    HELE NewElementBox() const { return m_hElementBox; }
    HELE NewNameEdit() const { return m_hNameEdit; }
    HELE NewOkButton() const { return m_hNewOk; }

  private:
    struct Record {
        std::wstring name;
        int elementKind;
        std::wstring elementName;
        std::wstring fileName;
        std::wstring filePath;
    };
    void AddRow(std::unique_ptr<Record> record);
    int OnNew(HELE, HELE, int);
    int OnNewOk(HELE, HELE, int);
    int OnDelete(HELE, HELE, int);
    int OnOk(HELE, HELE, int);
    StyleKind Kind() const { return static_cast<StyleKind>(4 - m_chooserKind); }

    int m_chooserKind = 0;
    CStyleView* m_view = nullptr;
    std::function<void(const std::wstring&)> m_assign;
    std::vector<std::unique_ptr<Record>> m_records;
    HWINDOW m_hDialog = nullptr;
    HELE m_hList = nullptr;
    HELE m_hNew = nullptr;
    HELE m_hDelete = nullptr;
    HELE m_hOk = nullptr;
    HWINDOW m_hNewDialog = nullptr;
    HELE m_hElementBox = nullptr;
    HELE m_hNameEdit = nullptr;
    HELE m_hNewOk = nullptr;
};
