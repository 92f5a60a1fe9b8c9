#include "resources/res_commands.h"

#include "resources/res_view.h"

// Undone or redone, the changed resource is selected: the tree shows which
// one it was.
ResChangeCommand::ResChangeCommand(CResView& view, ResourceEntry& entry, ResourceEntry before)
    : ViewCommand(view, L"修改资源 " + entry.name, &entry, &entry),
      m_entry(entry),
      m_before(std::move(before)),
      m_after(entry) {}

void ResChangeCommand::Show(const ResourceEntry& state) {
    m_entry = state;
    m_view.ShowEntryName(&m_entry);
}
