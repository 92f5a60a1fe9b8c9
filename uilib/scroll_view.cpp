// Scroll views: a scroll area whose content is an element of its own;
// children made on the scroll view go into that content element.

#include "uilib/internal/ele_rec.h"
#include "uilib/internal/ele_widget.h"

#include <QAbstractScrollArea>
#include <QScrollArea>
#include <QScrollBar>

namespace {

struct ScrollViewState : QEleExtra {
    HELE view = nullptr;
    QSize content;
    HELE ChildHost() const override { return QEle_IsAlive(view) ? view : nullptr; }
};

ScrollViewState* StateOf(HELE sview) {
    return QEle_IsAlive(sview) ? sview->As<ScrollViewState>() : nullptr;
}

// The content covers at least the visible area, so presses anywhere reach it.
class QSViewArea : public QScrollArea {
  public:
    using QScrollArea::QScrollArea;
    HELE sview = nullptr;
    void FitContent() {
        ScrollViewState* st = StateOf(sview);
        if (st && QEle_IsAlive(st->view) && st->view->widget) {
            st->view->widget->resize(st->content.expandedTo(viewport()->size()));
        }
    }

  protected:
    void resizeEvent(QResizeEvent* event) override {
        QScrollArea::resizeEvent(event);
        FitContent();
    }
};

QSViewArea* AreaOf(HELE sview) {
    return StateOf(sview) ? dynamic_cast<QSViewArea*>(sview->widget.data()) : nullptr;
}

}  // namespace

HELE QSView_Create(int x, int y, int cx, int cy, QParent parent) {
    QWidget* host = QEle_ParentWidget(parent);
    auto* area = host ? new QSViewArea(host) : nullptr;
    HELE sview = QEle_Wrap(area, QOBJ_SCROLLVIEW, parent, x, y, cx, cy);
    auto st = std::make_unique<ScrollViewState>();
    if (area) {
        area->sview = sview;
        area->setWidgetResizable(false);
        auto* content = new QEleWidget(nullptr);
        area->setWidget(content);
        st->view = QEle_Wrap(nullptr, QOBJ_SCROLLVIEW_VIEW, sview, 0, 0, cx, cy);
        st->view->border = false;
        QEle_AttachWidget(st->view, content);
        content->show();
        QEle_WatchWidget(sview, area->viewport());
    }
    sview->extra = std::move(st);
    if (area) {
        area->FitContent();
    }
    return sview;
}

void QSView_SetSize(HELE sview, int cx, int cy) {
    if (ScrollViewState* st = StateOf(sview)) {
        st->content = QSize(QBoundExtent(cx), QBoundExtent(cy));
        if (QSViewArea* area = AreaOf(sview)) {
            area->FitContent();
        }
    }
}

HELE QSView_GetView(HELE sview) {
    ScrollViewState* st = StateOf(sview);
    return st ? st->ChildHost() : nullptr;
}

int QSView_GetHViewPos(HELE sview) {
    QSViewArea* area = AreaOf(sview);
    return area ? area->horizontalScrollBar()->value() : 0;
}

int QSView_GetVViewPos(HELE sview) {
    QSViewArea* area = AreaOf(sview);
    return area ? area->verticalScrollBar()->value() : 0;
}

void QSView_GetViewRect(HELE sview, RECT* rect) {
    QSViewArea* area = AreaOf(sview);
    if (rect && area) {
        *rect = RECT{0, 0, area->viewport()->width(), area->viewport()->height()};
    }
}

namespace {

QAbstractScrollArea* ScrollAreaOf(HELE ele) {
    return QEle_IsAlive(ele) ? qobject_cast<QAbstractScrollArea*>(ele->widget.data()) : nullptr;
}

}  // namespace

void QSView_EnableHScroll(HELE sview, bool enable) {
    if (QAbstractScrollArea* area = ScrollAreaOf(sview)) {
        area->setHorizontalScrollBarPolicy(enable ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    }
}

void QSView_EnableVScroll(HELE sview, bool enable) {
    if (QAbstractScrollArea* area = ScrollAreaOf(sview)) {
        area->setVerticalScrollBarPolicy(enable ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    }
}
