#pragma once
// "重命名" and "项目属性" of a project: its name in the project file, the
// configuration, the record and the tree; the properties also show where the
// project file is.

#include "project/data_registry.h"
#include "project/dialog_form.h"
#include "uilib/quillo.h"

class CRenameProjectWnd : public CQEventMsg {
  public:
    CRenameProjectWnd(HELE tree, ProjectData* project) : m_tree(tree), m_project(project) {}
    int DoModal(HWINDOW owner);

  protected:
    CRenameProjectWnd(HELE tree, ProjectData* project, bool properties)
        : m_tree(tree), m_project(project), m_properties(properties) {}

  private:
    int OnOk(HELE ele, HELE eventEle, int arg);

    HELE m_tree;
    ProjectData* m_project;
    bool m_properties = false;
    DialogForm* m_form = nullptr;
    HELE m_name = nullptr;
};

class CPropertyProjectWnd : public CRenameProjectWnd {
  public:
    CPropertyProjectWnd(HELE tree, ProjectData* project) : CRenameProjectWnd(tree, project, true) {}
};
