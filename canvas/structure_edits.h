#pragma once
// Deleting elements and making new ones (placing, pasting, Ctrl-drag
// copies). Undo reads what was deleted back into its place, printed as the
// file would hold it, so that a save after it writes the same bytes.

#include "canvas/layout_history.h"

#include <string>
#include <vector>

class CDesignerView;
class CQObject;

// Removes sibling objects with everything under them, as the Delete key does.
void Structure_Remove(CDesignerView& designer, const std::vector<CQObject*>& objects);

class StructureEdit {
  public:
    // Notes the selection before the change.
    explicit StructureEdit(LayoutHistory& history);
    // Before `objects` are removed: keeps them as they are.
    void Deleting(const std::vector<CQObject*>& objects);
    // Records the removal of the objects given to Deleting.
    void FinishDelete(const std::wstring& text);
    // Records that `made` were made (with the selection they left).
    void FinishMade(const std::vector<CQObject*>& made, const std::wstring& text);

    // An object with its subtree and its place among its siblings.
    struct Kept {
        unsigned uid;
        std::wstring idStyle;  // the "id" style found when the layout was read
        bool hidden, locked;
        int stacking;  // its place among its element's siblings (-1: no element)
    };
    struct Piece {
        unsigned parentUid;
        int index;  // among the parent row's children
        int client;
        std::string xml;
        std::vector<Kept> objects;  // the subtree's, in file order
    };

  private:
    void Record(bool made, const std::wstring& text);

    LayoutHistory& m_history;
    SelectionIds m_before;
    std::vector<Piece> m_pieces;
};
