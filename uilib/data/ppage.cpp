// QPPage_*: property pages. Each label is an element of type 62 under the
// page; the element bound to a label becomes a child of the page, shown below
// the labels while its label is selected.

#include "uilib/data/ppage_widget.h"
#include "uilib/internal/ele_rec.h"

#include <algorithm>

using quillo::data::PPageLabel;
using quillo::data::PPageWidget;

namespace {

// Gives null for a handle that is not a live property page, so callers need test only the result.
// The alive check comes first because the type may be read only from a live record; a null widget
// passes through qobject_cast as null.
PPageWidget* PageOf(HELE ppage) {
    if (!QEle_IsAlive(ppage) || ppage->type != QOBJ_PROPERTYPAGE) {
        return nullptr;
    }
    return qobject_cast<PPageWidget*>(ppage->widget.data());
}

// The pointer aims into the widget's vector, so it holds only until a label is added or a dead one
// is dropped. labels() does that dropping, so index counts living labels.
PPageWidget::Label* LabelAt(HELE ppage, int index) {
    PPageWidget* w = PageOf(ppage);
    if (!w || index < 0 || index >= static_cast<int>(w->labels().size())) {
        return nullptr;
    }
    return &w->labels()[index];
}

// Each record carries its own window, so the whole subtree has to change with its root.
void SetWindow(HELE ele, HWINDOW window) {
    ele->window = window;
    for (HELE child : ele->children) {
        SetWindow(child, window);
    }
}

// Moves `ele` (record and widget) under `parent`.
void Adopt(HELE parent, HELE ele) {
    // Record and widget are tested apart, since either may already be in place.
    if (ele->parent != parent) {
        QEle_DetachRecord(ele);
        ele->parent = parent;
        parent->children.push_back(ele);
        SetWindow(ele, parent->window);
    }
    // Qt hides a widget when its parent changes; the relayout at the end of QPPage_SetBindEle then
    // decides whether it shows.
    if (ele->widget && ele->widget->parentWidget() != parent->widget) {
        ele->widget->setParent(parent->widget);
    }
}

}  // namespace

HELE QPPage_Create(int x, int y, int cx, int cy, QParent parent) {
    auto* w = new PPageWidget(QEle_ParentWidget(parent));
    return QEle_Wrap(w, QOBJ_PROPERTYPAGE, parent, x, y, cx, cy);
}

// The returned index is a position among living labels, not a lasting id: with labels 0, 1 and 2,
// destroying label 0 turns index 2 into 1.
int QPPage_AddLabel(HELE ppage, const std::wstring& text, HELE bindEle) {
    PPageWidget* w = PageOf(ppage);
    if (!w) {
        return -1;
    }
    auto* button = new PPageLabel(w);
    button->setText(QStr(text));
    HELE label = QEle_Wrap(button, QOBJ_PROPERTYPAGE_LABEL, ppage, 0, 0, 0, 0);
    label->text = text;
    button->show();
    const int index = static_cast<int>(w->labels().size());
    w->labels().push_back({label, nullptr, 0});
    // The label is found again by its handle on each click, because its index may have shifted.
    // The handle is only compared here, and w as the context ends the connection with the page
    // widget.
    QObject::connect(button, &PPageLabel::clicked, w, [w, label] {
        const auto& labels = w->labels();
        auto it = std::find_if(labels.begin(), labels.end(),
                               [label](const PPageWidget::Label& l) { return l.ele == label; });
        // A click flips the check of a checkable button. Going through setSelected() even for an
        // unchanged index lets relayout() set the check back to match the selection.
        w->setSelected(it == labels.end() ? w->selected() : int(it - labels.begin()));
    });
    // Applies to the first label, and also to one added after the selection was cleared.
    if (w->selected() < 0) {
        w->setSelected(index);
    }
    if (bindEle) {
        QPPage_SetBindEle(ppage, index, bindEle);
    }
    w->relayout();
    return index;
}

HELE QPPage_GetLabel(HELE ppage, int index) {
    PPageWidget::Label* label = LabelAt(ppage, index);
    return label ? label->ele : nullptr;
}

// A destroyed label gives -1, as labels() drops dead entries before the search.
int QPPage_GetLabelIndex(HELE ppage, HELE label) {
    PPageWidget* w = PageOf(ppage);
    if (!w) {
        return -1;
    }
    const auto& labels = w->labels();
    auto it = std::find_if(labels.begin(), labels.end(),
                           [label](const PPageWidget::Label& l) { return l.ele == label; });
    return it == labels.end() ? -1 : static_cast<int>(it - labels.begin());
}

int QPPage_GetLabelCount(HELE ppage) {
    PPageWidget* w = PageOf(ppage);
    return w ? static_cast<int>(w->labels().size()) : 0;
}

// A null page unbinds the label; a page that is no longer alive is refused and the old binding
// stays.
void QPPage_SetBindEle(HELE ppage, int index, HELE page) {
    PPageWidget::Label* label = LabelAt(ppage, index);
    if (!label || (page && !QEle_IsAlive(page))) {
        return;
    }
    // relayout() reaches only pages still bound to a label, so the old page is hidden here, before
    // its handle is overwritten.
    if (QEle_IsAlive(label->page) && label->page != page) {
        QEle_ShowEle(label->page, false);
    }
    label->page = page;
    if (page) {
        Adopt(ppage, page);
    }
    PageOf(ppage)->relayout();
}

void QPPage_SetLabelHeight(HELE ppage, int height) {
    if (PPageWidget* w = PageOf(ppage)) {
        w->setLabelHeight(height);
    }
}

void QPPage_SetLabelSpacing(HELE ppage, int spacing) {
    if (PPageWidget* w = PageOf(ppage)) {
        w->setLabelSpacing(spacing);
    }
}

void QPPage_SetLabelWidth(HELE ppage, int index, int width) {
    if (PPageWidget::Label* label = LabelAt(ppage, index)) {
        // A negative width such as -5 becomes 0, which makes the label fit its text again.
        label->width = std::max(0, width);
        PageOf(ppage)->relayout();
    }
}

void QPPage_EnableScrollButton(HELE ppage, bool enable) {
    if (PPageWidget* w = PageOf(ppage)) {
        w->enableScrollButtons(enable);
    }
}

void QPPage_Adjust(HELE ppage) {
    if (PPageWidget* w = PageOf(ppage)) {
        w->relayout();
    }
}

void QPPage_SetSelect(HELE ppage, int index) {
    if (PPageWidget* w = PageOf(ppage)) {
        // An index out of range clears the selection, and every bound page is then hidden.
        w->setSelected(index);
    }
}
