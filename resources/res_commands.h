#pragma once
// The resource view's and managers' edits as commands of the open resource
// file's stack.

#include "project/view_commands.h"
#include "resources/format/resource_entry.h"

class CResView;

// Resources added or deleted, from the view or a manager.
using ResEntriesCommand = EntriesCommand<CResView, ResourceEntry>;

// "修改" in a manager: the resource's fields before and after.
class ResChangeCommand : public ViewCommand<CResView, ResourceEntry> {
  public:
    ResChangeCommand(CResView& view, ResourceEntry& entry, ResourceEntry before);

  private:
    void Apply() override { Show(m_after); }
    void Revert() override { Show(m_before); }
    void Show(const ResourceEntry& state);

    ResourceEntry& m_entry;
    ResourceEntry m_before;
    ResourceEntry m_after;
};
