/*
 * Paints property page labels as flat tabs and keeps the labels, their bound pages and the scroll
 * buttons in place. Changes of selection, height or spacing, resizes and scroll clicks all end in
 * relayout(), which drops dead labels through labels() and then sets rectangles, check marks and
 * page visibility from the stored fields. The setters therefore only bring a value into range,
 * store it and call relayout(). selected_ and firstShown_ are positions in labels_, so their
 * meaning depends on which labels are still alive.
 */
#include "uilib/data/ppage_widget.h"

#include "uilib/internal/ele_rec.h"

#include <QEvent>
#include <QPainter>
#include <QToolButton>

#include <algorithm>

namespace quillo::data {

namespace {
constexpr int kTextPadding = 16;
constexpr int kScrollButtonWidth = 16;
}  // namespace

PPageLabel::PPageLabel(QWidget* parent) : QAbstractButton(parent) {
    setCheckable(true);
}

// Only the width matters to labelWidth(); the height is just the current one. Text 40 pixels wide
// gives 56, which leaves 8 on either side of the centred text.
QSize PPageLabel::sizeHint() const {
    return QSize(fontMetrics().horizontalAdvance(text()) + kTextPadding, height());
}

// A flat tab: the selected label joins the page below it.
void PPageLabel::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QRect r = rect().adjusted(0, 0, -1, 0);
    p.fillRect(r, isChecked() ? palette().base().color() : palette().button().color());
    p.setPen(QColor(160, 160, 160));
    p.drawLine(r.topLeft(), r.topRight());
    p.drawLine(r.topLeft(), r.bottomLeft());
    p.drawLine(r.topRight(), r.bottomRight());
    if (!isChecked()) {
        p.drawLine(r.bottomLeft(), r.bottomRight());
    }
    p.setPen(palette().windowText().color());
    p.drawText(rect(), Qt::AlignCenter, text());
}

PPageWidget::PPageWidget(QWidget* parent)
    : QWidget(parent), left_(new QToolButton(this)), right_(new QToolButton(this)) {
    left_->setArrowType(Qt::LeftArrow);
    right_->setArrowType(Qt::RightArrow);
    left_->setAccessibleName(QStringLiteral("<"));
    right_->setAccessibleName(QStringLiteral(">"));
    left_->hide();
    right_->hide();
    connect(left_, &QToolButton::clicked, this, [this] { scrollBy(-1); });
    connect(right_, &QToolButton::clicked, this, [this] { scrollBy(1); });
}

std::vector<PPageWidget::Label>& PPageWidget::labels() {
    // Runs backwards so that erasing entry i does not shift the entries still to be visited.
    for (int i = static_cast<int>(labels_.size()) - 1; i >= 0; --i) {
        if (QEle_IsAlive(labels_[i].ele)) {
            continue;
        }
        labels_.erase(labels_.begin() + i);
        // The selection stays on its label when an earlier one goes, and passes to the next when
        // the selected one goes. If the selected one was last, it moves back: of three labels with
        // 2 selected, losing label 2 leaves size 2 and selected_ becomes 1. Losing the only label
        // gives -1.
        if (selected_ > i || selected_ == static_cast<int>(labels_.size())) {
            --selected_;
        }
    }
    return labels_;
}

// Needs a live label, because it reads label.ele; relayout() drops the dead ones before calling
// this.
int PPageWidget::labelWidth(const Label& label) const {
    if (label.width > 0) {
        return label.width;
    }
    auto* w = qobject_cast<PPageLabel*>(label.ele->widget.data());
    return w ? w->sizeHint().width() : kTextPadding;
}

void PPageWidget::setSelected(int index) {
    selected_ = index >= 0 && index < static_cast<int>(labels_.size()) ? index : -1;
    relayout();
}

void PPageWidget::setLabelHeight(int height) {
    labelHeight_ = std::max(0, height);
    relayout();
}

void PPageWidget::setLabelSpacing(int spacing) {
    spacing_ = std::max(0, spacing);
    relayout();
}

void PPageWidget::enableScrollButtons(bool enable) {
    scrollButtons_ = enable;
    if (!enable) {
        firstShown_ = 0;
    }
    relayout();
}

void PPageWidget::scrollBy(int step) {
    // Even the last label may become the first one shown, so five labels allow 0 to 4. The inner
    // max matters when there are no labels: std::clamp must not get an upper bound of -1 below its
    // lower bound of 0.
    firstShown_ = std::clamp(firstShown_ + step, 0, std::max(0, int(labels_.size()) - 1));
    relayout();
}

void PPageWidget::relayout() {
    labels();
    int total = 0;
    for (const Label& label : labels_) {
        total += labelWidth(label) + spacing_;
    }
    const bool overflow = total > width();
    const bool buttons = scrollButtons_ && overflow;
    // Without buttons there is no way to scroll back, so the row returns to its start.
    if (!buttons) {
        firstShown_ = 0;
    }
    // Labels scrolled past get negative positions: with widths 60 and 80, spacing 1 and
    // firstShown_ 2, x starts at -142 and label 2 lands at 0.
    int x = 0;
    for (int i = 0; i < firstShown_; ++i) {
        x -= labelWidth(labels_[i]) + spacing_;
    }
    for (int i = 0; i < static_cast<int>(labels_.size()); ++i) {
        Label& label = labels_[i];
        const int w = labelWidth(label);
        RECT rect{x, 0, x + w, labelHeight_};
        QEle_SetRect(label.ele, &rect);
        if (auto* button = qobject_cast<PPageLabel*>(label.ele->widget.data())) {
            button->setChecked(i == selected_);
        }
        x += w + spacing_;
        if (QEle_IsAlive(label.page)) {
            // Hidden pages are sized as well, so a page already fits when its label is selected.
            RECT pageRect{0, labelHeight_, width(), height()};
            QEle_SetRect(label.page, &pageRect);
            QEle_ShowEle(label.page, i == selected_);
        }
    }
    left_->setVisible(buttons);
    right_->setVisible(buttons);
    if (buttons) {
        const int h = std::max(1, labelHeight_);
        right_->setGeometry(width() - kScrollButtonWidth, 0, kScrollButtonWidth, h);
        left_->setGeometry(width() - 2 * kScrollButtonWidth, 0, kScrollButtonWidth, h);
        left_->setEnabled(firstShown_ > 0);
        right_->setEnabled(firstShown_ + 1 < static_cast<int>(labels_.size()));
        // The buttons lie over the right end of the row. Labels are created after them and would
        // otherwise be stacked on top.
        left_->raise();
        right_->raise();
    }
}

void PPageWidget::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    relayout();
}

bool PPageWidget::event(QEvent* event) {
    // A label's new caption asks for a new geometry: labels that fit their text follow it.
    if (event->type() == QEvent::LayoutRequest || event->type() == QEvent::Show) {
        relayout();
    }
    return QWidget::event(event);
}

}  // namespace quillo::data
