/*
 * Gives a kind its default attribute record, chosen by the record type in the kind's table entry;
 * an unknown code is treated like a kind without a record and gets monostate.
 */
#include "model/kind_records.h"

#include "model/element_kinds.h"

AttrRecord AttrRecord_ForKind(int kind) {
    const ElementKind* k = Kind_Find(kind);
    switch (k ? k->record : KindRecord::None) {
        case KindRecord::Text:
            return TextRecord{};
        case KindRecord::Orientation:
            // OrientationRecord defaults to horizontal, so a vertical kind must override it here.
            return OrientationRecord{.horizon = k->vertical ? 0 : 1};
        case KindRecord::PropertyPage:
            return PropertyPageRecord{};
        case KindRecord::Pane:
            return PaneRecord{};
        case KindRecord::Label:
            return LabelRecord{};
        case KindRecord::PaneGroup:
            return PaneGroupRecord{};
        case KindRecord::None:
            break;
    }
    return std::monostate{};
}
