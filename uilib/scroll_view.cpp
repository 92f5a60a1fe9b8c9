// Scroll views: a scroll area whose content is an element of its own;
// children made on the scroll view go into that content element.

#include "uilib/internal/ele_rec.h"
#include "uilib/internal/ele_widget.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <cmath>
#include <utility>
#include <vector>

namespace {

struct ScrollViewState : QEleExtra {
    HELE view = nullptr;
    QSize content;  // unscaled
    int zoomPercent = 100;
    HELE ChildHost() const override { return QEle_IsAlive(view) ? view : nullptr; }
};

ScrollViewState* StateOf(HELE sview) {
    return QEle_IsAlive(sview) ? sview->As<ScrollViewState>() : nullptr;
}

// A frame over the edges of a scroll view while it has the keyboard: its
// content (a canvas) shows no focus of its own. Masked to its edges, so that
// showing or hiding it repaints them and not the content under its middle.
class QFocusFrame : public QWidget {
  public:
    explicit QFocusFrame(QWidget* area) : QWidget(area) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        hide();
    }

  protected:
    void resizeEvent(QResizeEvent*) override {
        setMask(QRegion(rect()) - QRegion(rect().adjusted(kWidth, kWidth, -kWidth, -kWidth)));
    }
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        QPen pen(palette().color(QPalette::Highlight), kWidth);
        pen.setJoinStyle(Qt::MiterJoin);
        p.setPen(pen);
        p.drawRect(rect().adjusted(kWidth / 2, kWidth / 2, -kWidth / 2, -kWidth / 2));
    }

  private:
    static constexpr int kWidth = 2;
};

// The content covers at least the visible area, so presses anywhere reach it.
class QSViewArea : public QScrollArea {
  public:
    explicit QSViewArea(QWidget* parent)
        : QScrollArea(parent), focusFrame_(new QFocusFrame(this)) {}
    HELE sview = nullptr;
    void FitContent() {
        ScrollViewState* st = StateOf(sview);
        if (st && QEle_IsAlive(st->view) && st->view->widget) {
            // A scroll view inside a zoomed one shows its content at that zoom too.
            const double zoom = QEle_Scale(st->view);
            const QSize shown(QBoundExtent(QShownCoord(st->content.width(), zoom)),
                              QBoundExtent(QShownCoord(st->content.height(), zoom)));
            st->view->widget->resize(shown.expandedTo(viewport()->size()));
        }
    }

  protected:
    void resizeEvent(QResizeEvent* event) override {
        QScrollArea::resizeEvent(event);
        FitContent();
        focusFrame_->setGeometry(rect());
    }
    void focusInEvent(QFocusEvent* event) override {
        QScrollArea::focusInEvent(event);
        focusFrame_->setGeometry(rect());
        focusFrame_->raise();
        focusFrame_->show();
    }
    void focusOutEvent(QFocusEvent* event) override {
        QScrollArea::focusOutEvent(event);
        focusFrame_->hide();
    }

  private:
    QFocusFrame* focusFrame_;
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

namespace {

double ZoomOf(HELE sview) {
    ScrollViewState* st = StateOf(sview);
    return st && QEle_IsAlive(st->view) ? QEle_Scale(st->view) : 1.0;
}

// Every element below `ele` with its rectangle, parents before children.
void CollectPlaces(HELE ele, std::vector<std::pair<HELE, RECT>>& places) {
    for (HELE child : ele->children) {
        if (QEle_IsAlive(child) && child->widget) {
            places.emplace_back(child, QEle_PlacedRect(child));
            CollectPlaces(child, places);
        }
    }
}

// Children inherit it, so their own drawing scales with their places.
QFont ScaledFont(const QFont& base, double zoom) {
    QFont font = base;
    if (base.pointSizeF() > 0) {
        font.setPointSizeF(base.pointSizeF() * zoom);
    } else if (base.pixelSize() > 0) {
        font.setPixelSize(std::max(1, static_cast<int>(std::lround(base.pixelSize() * zoom))));
    }
    return font;
}

}  // namespace

int QSView_GetHViewPos(HELE sview) {
    QSViewArea* area = AreaOf(sview);
    return area ? QPlacedCoord(area->horizontalScrollBar()->value(), ZoomOf(sview)) : 0;
}

int QSView_GetVViewPos(HELE sview) {
    QSViewArea* area = AreaOf(sview);
    return area ? QPlacedCoord(area->verticalScrollBar()->value(), ZoomOf(sview)) : 0;
}

void QSView_GetViewRect(HELE sview, RECT* rect) {
    QSViewArea* area = AreaOf(sview);
    if (rect && area) {
        const double zoom = ZoomOf(sview);
        *rect = RECT{0, 0, QPlacedCoord(area->viewport()->width(), zoom),
                     QPlacedCoord(area->viewport()->height(), zoom)};
    }
}

// The places are taken before the scale changes and shown again after it,
// parents first, so a parent laying out its children on a resize sees its
// own new size.
void QSView_SetZoom(HELE sview, int percent, const POINT* anchor) {
    ScrollViewState* st = StateOf(sview);
    QSViewArea* area = AreaOf(sview);
    if (!st || !area || !QEle_IsAlive(st->view) || percent <= 0 || percent == st->zoomPercent) {
        return;
    }
    HELE view = st->view;
    // The anchor's place in the content, unscaled, before the scale changes.
    QScrollBar* h = area->horizontalScrollBar();
    QScrollBar* v = area->verticalScrollBar();
    const QPoint inView =
        anchor ? area->viewport()->mapFrom(area, QPoint(anchor->x, anchor->y)) : QPoint(0, 0);
    const QPointF content = QPointF(inView + QPoint(h->value(), v->value())) / ZoomOf(sview);
    std::vector<std::pair<HELE, RECT>> places;
    CollectPlaces(view, places);
    st->zoomPercent = percent;
    view->zoom = percent / 100.0;
    view->widget->setFont(ScaledFont(QApplication::font(view->widget), view->zoom));
    area->FitContent();
    for (const auto& [ele, rect] : places) {
        if (QEle_IsAlive(ele) && ele->widget) {
            ele->rect = rect;
            ele->widget->setGeometry(QEle_ShownRect(ele, rect));
        }
    }
    // A scroll view inside sizes its content from its own viewport, which
    // the places above do not know.
    for (const auto& place : places) {
        if (QSViewArea* inner = AreaOf(place.first)) {
            inner->FitContent();
        }
    }
    const QPointF shown = content * ZoomOf(sview) - QPointF(inView);
    h->setValue(static_cast<int>(std::lround(shown.x())));
    v->setValue(static_cast<int>(std::lround(shown.y())));
    view->widget->update();
}

int QSView_GetZoom(HELE sview) {
    ScrollViewState* st = StateOf(sview);
    return st ? st->zoomPercent : 100;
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
