/*
 * Draws fixed sets of filled and framed rectangles on a transparent child widget that covers a
 * window. The constructor converts the rectangles and creates the layer with nothing drawn; Show
 * then flips one flag and marks the given areas, and the painting follows when Qt delivers the
 * paint event.
 */
#include "bench/handle_floor.h"

#include "uilib/internal/ele_rec.h"

#include <QPainter>
#include <QWidget>

namespace {

QRect ToQRect(const RECT& r) {
    // QRect takes a size, not a far corner: left 10 and right 15 give width 5.
    return QRect(r.left, r.top, r.right - r.left, r.bottom - r.top);
}

std::vector<QRect> ToQRects(const std::vector<RECT>& rects) {
    std::vector<QRect> out;
    out.reserve(rects.size());
    for (const RECT& r : rects) {
        out.push_back(ToQRect(r));
    }
    return out;
}

}  // namespace

class HandleFloor::Layer : public QWidget {
  public:
    Layer(QWidget* window, std::vector<QRect> filled, std::vector<QRect> framed,
          std::vector<QRect> areas)
        : QWidget(window),
          filled_(std::move(filled)),
          framed_(std::move(framed)),
          areas_(std::move(areas)) {
        // Mouse events pass through to the window beneath.
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
        setAttribute(Qt::WA_TranslucentBackground);
        // Taken once, so the layer does not follow a later resize of the window.
        setGeometry(window->rect());
        show();
        raise();
    }
    void Show(bool shown) {
        shown_ = shown;
        for (const QRect& area : areas_) {
            update(area);
        }
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        if (!shown_) {
            return;
        }
        QPainter painter(this);
        for (const QRect& r : filled_) {
            painter.fillRect(r, QColor(39, 135, 194));
        }
        painter.setPen(QColor(88, 88, 88));
        painter.setBrush(Qt::NoBrush);
        for (const QRect& r : framed_) {
            // A one-pixel pen draws one pixel beyond the width and height, so a 5 by 5 rectangle
            // is passed as 4 by 4 to cover 5 by 5.
            painter.drawRect(r.adjusted(0, 0, -1, -1));
        }
    }

  private:
    std::vector<QRect> filled_, framed_, areas_;
    bool shown_ = false;
};

HandleFloor::HandleFloor(HWINDOW window, std::vector<RECT> filled, std::vector<RECT> framed,
                         std::vector<RECT> areas)
    : layer_(std::make_unique<Layer>(window->widget.data(), ToQRects(filled), ToQRects(framed),
                                     ToQRects(areas))) {
    QL_SyncDisplay();
}

// Defaulted here, where Layer is complete; the moved-from object has no layer, so Show must not be
// called on it.
HandleFloor::HandleFloor(HandleFloor&&) noexcept = default;
HandleFloor::~HandleFloor() = default;

void HandleFloor::Show(bool shown) {
    layer_->Show(shown);
}
