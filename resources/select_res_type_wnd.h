#pragma once
// "选择添加资源类型": the name of a new resource and, when the resource view
// adds one, its type. A manager adds resources of its own kind only and asks
// for the name alone.

#include "uilib/quillo.h"

#include <string>

class CSelectResTypeWnd : public CQEventMsg {
  public:
    explicit CSelectResTypeWnd(bool withType) : m_withType(withType) {}

    // Shows the window modally over `owner`; true when "确定" took a name.
    // Without a type the code is `fixedCode`.
    bool Run(HWINDOW owner, int fixedCode = 0);

    const std::wstring& Name() const { return m_name; }
    int Code() const { return m_code; }

  private:
    int OnOk(HELE, HELE, int);
    int OnCancel(HELE, HELE, int);

    bool m_withType;
    HWINDOW m_hWindow = nullptr;
    HELE m_hName = nullptr;
    HELE m_hType = nullptr;
    std::wstring m_name;
    int m_code = 0;
};

// Refuses a font resource: the file format has no element for it, so it
// would vanish on the next save. True (after telling the user) when refused.
bool Res_RefuseFont(QParent owner, int code);
