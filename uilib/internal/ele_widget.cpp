#include "uilib/internal/ele_widget.h"

#include "uilib/internal/draw_rec.h"
#include "uilib/internal/ele_rec.h"
#include "uilib/internal/image_rec.h"

#include <QPainter>

QEleWidget::QEleWidget(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent, false);
}

void QEleWidget::paintEvent(QPaintEvent* event) {
    HELE ele = QEle_FromWidget(this);
    if (!ele) {
        return;
    }
    QPainter painter(this);
    if (!ele->transparent) {
        painter.fillRect(rect(),
                         ele->hasBkColor ? QColorFrom(ele->bkColor) : palette().base().color());
    }
    if (ele->bkImage) {
        QImage_Paint(painter, *ele->bkImage, rect(), QEle_Scale(ele));
    }
    // A repaint inside (handles coming and going) leaves the border alone:
    // stroking a large element's whole frame clipped away costs more than the rest.
    if (ele->border && !rect().adjusted(1, 1, -1, -1).contains(event->rect())) {
        painter.setPen(QColor(128, 128, 128));
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
    // Handlers may ask for the clip box to leave alone what is not repainted.
    painter.setClipRect(event->rect());
    QEle_ScalePainter(ele, painter);
    QDrawRec draw{&painter};
    QEle_DeliverPaint(ele, &draw);
}
