/*
 * Dims an item view's selection colours while the view lacks the focus. A filter object attached
 * to the view remembers its full highlight colours, applies the ones for the present focus at
 * once, and swaps them in the view's palette on each focus change.
 */
#include "uilib/data/selection_tint.h"

#include <QAbstractItemView>
#include <QEvent>

namespace quillo::data {

namespace {

constexpr double kTint = 0.27;  // share of the highlight in an unfocused selection

class SelectionTint : public QObject {
  public:
    // The full colours are read before the first Apply(), which overwrites them in the view's
    // palette.
    explicit SelectionTint(QAbstractItemView* view)
        : QObject(view),
          view_(view),
          highlight_(view->palette().color(QPalette::Highlight)),
          highlightedText_(view->palette().color(QPalette::HighlightedText)) {
        view->installEventFilter(this);
        Apply(view->hasFocus());
    }

    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) {
            Apply(event->type() == QEvent::FocusIn);
        }
        // The event is only watched; the view must still handle its own focus change.
        return false;
    }

  private:
    void Apply(bool focused) {
        QPalette palette = view_->palette();
        const QColor base = palette.color(QPalette::Base);
        // Each channel goes 27% of the way from base to highlight: base 1.0 and highlight 0.0 give
        // 0.73.
        const QColor tint =
            QColor::fromRgbF(base.redF() + (highlight_.redF() - base.redF()) * kTint,
                             base.greenF() + (highlight_.greenF() - base.greenF()) * kTint,
                             base.blueF() + (highlight_.blueF() - base.blueF()) * kTint);
        // Active and Inactive follow the window, not this view's focus, so both groups get the
        // same colours.
        for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
            palette.setColor(group, QPalette::Highlight, focused ? highlight_ : tint);
            palette.setColor(group, QPalette::HighlightedText,
                             focused ? highlightedText_ : palette.color(QPalette::Text));
        }
        view_->setPalette(palette);
    }

    QAbstractItemView* view_;
    QColor highlight_;
    QColor highlightedText_;
};

}  // namespace

void TintSelectionWhileUnfocused(QAbstractItemView* view) {
    // The view owns the filter as its QObject parent. Call this once per view: a second filter on
    // an unfocused view would take the tint for the full highlight.
    new SelectionTint(view);
}

}  // namespace quillo::data
