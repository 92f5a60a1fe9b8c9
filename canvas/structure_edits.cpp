/*
 * Removes objects from the open layout and makes both deleting and creating them undoable. A
 * StructureEdit notes the selection when constructed, turns each object into a Piece (its XML, its
 * place among its siblings and the state of its subtree), and records a StructureCommand. That
 * command either reads the pieces back in or removes their objects. Objects are looked up by uid
 * each time, since reading a piece back builds new ones.
 */
#include "canvas/structure_edits.h"

#include "canvas/designer_view.h"
#include "canvas/layout_commands.h"
#include "canvas/relation_view.h"
#include "canvas/selection_pages.h"
#include "layout/layout_reader.h"
#include "layout/layout_writer.h"

#include <algorithm>

namespace {

using Piece = StructureEdit::Piece;

// A pane group's panes are rows under its row but live in its parent
// element: they go with the group, so that none stays on the canvas
// without a row (and so without a place in the file).
void RemovePaneGroup(CDesignerView& designer, CQObject& group) {
    CRelationView& tree = designer.Host().RelationView();
    // The elements are gathered before the first is destroyed, so the walk does not depend on what
    // destroying a pane does to the rows.
    std::vector<HELE> panes;
    for (int item = tree.FirstChild(group.treeItem); item > 0; item = tree.NextSibling(item)) {
        if (const CQObject* pane = tree.ObjectOf(item)) {
            panes.push_back(pane->element);
        }
    }
    for (HELE pane : panes) {
        QEle_Destroy(pane);
    }
    // The group itself stays owned by the open layout until it closes.
    designer.ForgetObject(&group);
}

void KeepSubtree(CRelationView& tree, int item, std::vector<StructureEdit::Kept>& kept) {
    if (const CQObject* object = tree.ObjectOf(item)) {
        // The object's own lock is kept, not IsLocked, which would turn an ancestor's lock into
        // one of its own when put back.
        kept.push_back({object->uid, object->idStyle, !tree.IsShown(*object),
                        tree.IsLockedItself(*object), QEle_GetChildIndex(object->element)});
    }
    // Children follow their parent, so the first entry is the piece's own object; StructureCommand
    // relies on that to find what to remove.
    for (int child = tree.FirstChild(item); child > 0; child = tree.NextSibling(child)) {
        KeepSubtree(tree, child, kept);
    }
}

Piece PieceOf(CDesignerView& designer, const CQObject& object) {
    CRelationView& tree = designer.Host().RelationView();
    const int parentItem = QTree_GetParentItem(tree.Tree(), object.treeItem);
    Piece piece{};
    // A parent row without an object is taken as one of the window's two root rows, and the uid of
    // that window part stands in.
    if (const CQObject* parent = tree.ObjectOf(parentItem)) {
        piece.parentUid = parent->uid;
    } else if (CQWindow* window = designer.Window()) {
        piece.parentUid =
            parentItem == tree.NCRootItem() ? window->ncClient.uid : window->clientPart.uid;
    }
    // Counts the rows before the object, so the third child gets index 2.
    for (int item = tree.FirstChild(parentItem); item > 0 && item != object.treeItem;
         item = tree.NextSibling(item)) {
        ++piece.index;
    }
    piece.client = object.client;
    piece.xml = Layout_WriteSubtree(tree, object.treeItem);
    KeepSubtree(tree, object.treeItem, piece.objects);
    return piece;
}

// Reads the piece back where it was; its objects take their old ids.
void Insert(LayoutHistory& history, const Piece& piece) {
    CDesignerView& designer = history.Designer();
    CRelationView& tree = designer.Host().RelationView();
    CTObject* parent = history.Find(piece.parentUid);
    CQWindow* window = designer.Window();
    if (!parent) {
        return;
    }
    LayoutPiecePlace place{parent->Element(), 0, piece.client};
    if (parent->kind == KIND_NCCLIENT) {
        place.treeParent = tree.NCRootItem();
    } else if (parent->kind == KIND_CLIENT) {
        place.treeParent = tree.ClientRootItem();
    } else {
        place.treeParent = static_cast<CQObject*>(parent)->treeItem;
        // A pane group has no element of its own to hold them.
        if (!place.parent && window) {
            place.parent = window->clientPart.element;  // a pane group's panes
        }
    }
    // Ends on the row that the piece should follow: index 0 keeps QTREE_FIRST, index 2 gives the
    // second child. With fewer rows than the index it is the last one.
    int after = QTREE_FIRST;
    for (int item = tree.FirstChild(place.treeParent), n = 0; item > 0 && n < piece.index;
         item = tree.NextSibling(item), ++n) {
        after = item;
    }
    std::vector<unsigned> uids;
    for (const StructureEdit::Kept& kept : piece.objects) {
        uids.push_back(kept.uid);
    }
    // The ids are listed in the order KeepSubtree met the objects. They are set just for this read
    // and emptied after it, so that objects made later do not take them.
    history.ReuseIds(std::move(uids), place.treeParent, after);
    Layout_ReadPiece(designer, piece.xml, place, designer.Opened());
    history.ReuseIds({}, 0, -1);
    for (const StructureEdit::Kept& kept : piece.objects) {
        auto* object = static_cast<CQObject*>(history.Find(kept.uid));
        if (!object) {
            continue;
        }
        object->idStyle = kept.idStyle;
        // Overlapping siblings lie over and under it as before.
        QEle_SetChildIndex(object->element, kept.stacking);
        if (kept.hidden) {
            tree.SetShown(*object, false);
        }
        if (kept.locked) {
            tree.SetLocked(*object, true);
        }
    }
}

class StructureCommand : public LayoutCommand {
  public:
    StructureCommand(LayoutHistory& history, std::wstring text, SelectionIds before,
                     SelectionIds after, std::vector<Piece> pieces, bool made)
        : LayoutCommand(history, std::move(text), std::move(before), std::move(after)),
          m_pieces(std::move(pieces)),
          m_made(made) {}

  protected:
    void Apply(bool forward) override {
        CDesignerView& designer = m_history.Designer();
        // Redoing a creation and undoing a deletion both insert; the other two cases remove.
        if (forward == m_made) {
            // Lower places first: each piece's index counts the ones before it.
            for (const Piece& piece : m_pieces) {
                Insert(m_history, piece);
            }
            designer.RelayoutWindow();
            designer.RecomputeHandles();
            QWnd_RedrawWnd(designer.Host().MainWindow());
        } else {
            std::vector<CQObject*> objects;
            for (const Piece& piece : m_pieces) {
                if (CTObject* object = m_history.Find(piece.objects.front().uid)) {
                    objects.push_back(static_cast<CQObject*>(object));
                }
            }
            Structure_Remove(designer, objects);
        }
    }

  private:
    std::vector<Piece> m_pieces;  // by place among their siblings
    bool m_made;
};

}  // namespace

void Structure_Remove(CDesignerView& designer, const std::vector<CQObject*>& objects) {
    SelectionPages* pages = designer.Host().Pages();
    for (CQObject* object : objects) {
        if (pages) {
            // The grid is emptied before the object goes, so that it does not keep showing one
            // that is destroyed.
            pages->ClearLayoutPage();
        }
        // The handle is copied first because it is still needed after the row has been deleted.
        if (HELE element = object->element) {
            designer.DeleteTreeItem(object->treeItem);
            QEle_Destroy(element);
        } else if (object->kind == KIND_PANE_GROUP) {
            RemovePaneGroup(designer, *object);
        }
    }
    // The selection holds plain pointers, which must not outlive the removed objects.
    designer.Selection().clear();
    // A menu bar or tool bar gone leaves its room to the client area.
    designer.RelayoutWindow();
    designer.RecomputeHandles();
    QWnd_RedrawWnd(designer.Host().MainWindow());
}

// Has to be constructed before the operation changes the selection, since this is the one undo
// goes back to.
StructureEdit::StructureEdit(LayoutHistory& history)
    : m_history(history), m_before(history.CaptureSelection()) {}

// Must run while the objects are still in the tree, and for all of them before the first is
// removed: PieceOf reads live rows, and an earlier removal would shift the indexes. Objects
// without a row are skipped.
void StructureEdit::Deleting(const std::vector<CQObject*>& objects) {
    for (const CQObject* object : objects) {
        if (object->treeItem > 0) {
            m_pieces.push_back(PieceOf(m_history.Designer(), *object));
        }
    }
}

void StructureEdit::FinishDelete(const std::wstring& text) {
    Record(false, text);
}

void StructureEdit::FinishMade(const std::vector<CQObject*>& made, const std::wstring& text) {
    // A made object is described just like one about to be deleted, so it must already have its
    // row and contents here.
    Deleting(made);
    Record(true, text);
}

void StructureEdit::Record(bool made, const std::wstring& text) {
    if (m_pieces.empty()) {
        return;
    }
    // Ascending order makes each index right when its piece goes in. With b and c deleted from a,
    // b, c, d, inserting b at 1 and then c at 2 restores the row order; c first would land after
    // d.
    std::stable_sort(m_pieces.begin(), m_pieces.end(),
                     [](const Piece& a, const Piece& b) { return a.index < b.index; });
    // The pieces are moved into the command, so an edit records once. The selection captured here
    // is the one after the operation.
    m_history.Record(std::make_unique<StructureCommand>(
        m_history, text, m_before, m_history.CaptureSelection(), std::move(m_pieces), made));
}
