/*
 * Keeps the undo state of the open layout: changes arrive through Record and go onto the stack or
 * into an open group. Commands name objects by id, and Register and Forget keep the map through
 * which Find turns an id back into a pointer. Before deleted elements are made again, ReuseIds
 * queues their old ids, which the next Register calls take in order, so earlier commands still
 * find them. Selections are shared id lists that RestoreSelection turns back into objects.
 */
#include "canvas/layout_history.h"

#include "canvas/designer_view.h"
#include "canvas/selection_pages.h"

#include <utility>

namespace {

// Commands recorded together, undone in the opposite order.
class CommandGroup : public Command {
  public:
    CommandGroup(std::wstring text, std::vector<std::unique_ptr<Command>> commands)
        : m_text(std::move(text)), m_commands(std::move(commands)) {}

    std::wstring Text() const override { return m_text; }
    // Last first, because a later command may build on an earlier one: A, B, C are undone as C, B,
    // A.
    void Undo() override {
        for (auto at = m_commands.rbegin(); at != m_commands.rend(); ++at) {
            (*at)->Undo();
        }
    }
    void Redo() override {
        for (auto& command : m_commands) {
            command->Redo();
        }
    }
    bool ChangesFile() const override {
        for (const auto& command : m_commands) {
            if (command->ChangesFile()) {
                return true;
            }
        }
        return false;
    }

  private:
    std::wstring m_text;
    std::vector<std::unique_ptr<Command>> m_commands;
};

}  // namespace

void LayoutHistory::Reset() {
    m_objects.clear();
    m_nextUid = 1;
    m_reused.clear();
    m_rowAfter = -1;
    m_lastSelection.reset();
    m_group.clear();
    m_groupDepth = 0;
    m_stack.Clear();
}

void LayoutHistory::RegisterWindow(CTObject* ncClient, CTObject* clientPart) {
    for (CTObject* part : {ncClient, clientPart}) {
        part->uid = 0;
        Register(part);
    }
}

// A queued id wins even over one the object already has; otherwise an existing id is kept. With 7
// and 9 queued, the next two objects become 7 and 9, and a third whose uid is 0 gets m_nextUid.
void LayoutHistory::Register(CTObject* object) {
    if (m_nextReused < m_reused.size()) {
        object->uid = m_reused[m_nextReused++];
    } else if (object->uid == 0) {
        object->uid = m_nextUid++;
    }
    m_objects[object->uid] = object;
}

void LayoutHistory::Forget(const CTObject* object) {
    const auto at = m_objects.find(object->uid);
    // The id may name a newer object by now, since Register overwrites the entry; that entry must
    // stay.
    if (at != m_objects.end() && at->second == object) {
        m_objects.erase(at);
    }
}

void LayoutHistory::ReuseIds(std::vector<unsigned> uids, int parentItem, int after) {
    m_reused = std::move(uids);
    m_nextReused = 0;
    m_rowParent = parentItem;
    m_rowAfter = after;
}

int LayoutHistory::RowAfter(int parentItem) {
    if (m_rowAfter == -1 || parentItem != m_rowParent) {
        return -1;
    }
    // Handed out once: later rows under the same parent get -1 and follow at the end.
    return std::exchange(m_rowAfter, -1);
}

CTObject* LayoutHistory::Find(unsigned uid) const {
    const auto at = m_objects.find(uid);
    return at == m_objects.end() ? nullptr : at->second;
}

SelectionIds LayoutHistory::CaptureSelection() {
    std::vector<unsigned> ids;
    ids.reserve(m_designer.Selection().size());
    for (const CTObject* object : m_designer.Selection()) {
        ids.push_back(object->uid);
    }
    return Intern(std::move(ids));
}

SelectionIds LayoutHistory::Intern(std::vector<unsigned> ids) {
    if (!m_lastSelection || *m_lastSelection != ids) {
        m_lastSelection = std::make_shared<const std::vector<unsigned>>(std::move(ids));
    }
    return m_lastSelection;
}

void LayoutHistory::RestoreSelection(const SelectionIds& ids, bool placesOnly) {
    std::vector<CTObject*> restored;
    if (ids) {
        restored.reserve(ids->size());
        // Ids that no longer name an object are dropped, so the restored selection can be shorter
        // than the list.
        for (unsigned uid : *ids) {
            if (CTObject* object = Find(uid)) {
                restored.push_back(object);
            }
        }
    }
    std::vector<CTObject*>& selection = m_designer.Selection();
    SelectionPages* pages = m_designer.Host().Pages();
    if (placesOnly && pages && restored == selection) {
        pages->ShowPositionItems();
        return;
    }
    selection = std::move(restored);
    if (pages) {
        pages->ShowSelection();
    } else {
        m_designer.SelectionChanged();
    }
}

void LayoutHistory::BeginGroup() {
    ++m_groupDepth;
}

void LayoutHistory::EndGroup(const std::wstring& text) {
    // The end of an inner group just lowers the depth; its commands wait for the outermost
    // EndGroup.
    if (--m_groupDepth > 0) {
        return;
    }
    std::vector<std::unique_ptr<Command>> commands = std::move(m_group);
    m_group.clear();
    // A single command keeps its own text instead of the group's, and an empty group leaves no
    // undo step.
    if (commands.size() == 1) {
        m_stack.Push(std::move(commands.front()));
    } else if (!commands.empty()) {
        m_stack.Push(std::make_unique<CommandGroup>(text, std::move(commands)));
    }
}

void LayoutHistory::Record(std::unique_ptr<Command> command) {
    if (m_stack.Busy()) {
        return;
    }
    if (m_groupDepth > 0) {
        m_group.push_back(std::move(command));
    } else {
        m_stack.Push(std::move(command));
    }
}
