#pragma once
// The undo history of the open layout: its command stack, the ids that name
// design objects to the commands (an element made again by an undo keeps its
// id), and the selection each command gives back.

#include "project/command_stack.h"

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

class CDesignerView;
class CTObject;

// The selection by object ids, in order; shared by the commands that saw the same one.
using SelectionIds = std::shared_ptr<const std::vector<unsigned>>;

class LayoutHistory {
  public:
    explicit LayoutHistory(CDesignerView& designer) : m_designer(designer) {}

    CommandStack& Stack() { return m_stack; }

    // Before a layout is read and after it is closed: no commands, no ids.
    void Reset();
    // The designed window's parts, once it is read.
    void RegisterWindow(CTObject* ncClient, CTObject* clientPart);
    // An object of the open layout; one without an id gets a new one.
    void Register(CTObject* object);
    void Forget(const CTObject* object);
    CTObject* Find(unsigned uid) const;
    // The next objects registered take these ids, in order, and the first row
    // made under `parentItem` goes after `after` (QTREE_FIRST: first): an
    // undone delete reads its elements back where they were.
    void ReuseIds(std::vector<unsigned> uids, int parentItem, int after);
    // Where a new row under `parentItem` goes: -1 at the end.
    int RowAfter(int parentItem);

    SelectionIds CaptureSelection();
    // The same list as the last one given out when they are equal.
    SelectionIds Intern(std::vector<unsigned> ids);
    // The selection and the pages that show it become what `ids` names;
    // `placesOnly`: only places changed, so a selection already as named
    // keeps its pages but their position rows.
    void RestoreSelection(const SelectionIds& ids, bool placesOnly = false);

    // Commands recorded between the two calls become one, undone and redone together.
    void BeginGroup();
    void EndGroup(const std::wstring& text);
    // Keeps a change just made (ignored while a command is undone or redone).
    void Record(std::unique_ptr<Command> command);

    CDesignerView& Designer() { return m_designer; }

  private:
    CDesignerView& m_designer;
    CommandStack m_stack;
    std::unordered_map<unsigned, CTObject*> m_objects;
    unsigned m_nextUid = 1;
    std::vector<unsigned> m_reused;
    size_t m_nextReused = 0;
    int m_rowParent = 0;
    int m_rowAfter = -1;
    SelectionIds m_lastSelection;
    std::vector<std::unique_ptr<Command>> m_group;
    int m_groupDepth = 0;
};
