// Buttons with state images, a background colour or an aligned caption draw
// themselves: the look the style gives them, not the platform's.

#include "uilib/internal/button_rec.h"
#include "uilib/internal/hooks.h"
#include "uilib/internal/image_rec.h"

#include <QAbstractButton>
#include <QEvent>
#include <QPainter>

namespace {

// QColor::darker divides the brightness by this factor, here by 1.2.
constexpr int kPressedDarker = 120;  // percent

// If several bits are set, right wins over centre and bottom over vertical centre; with none set
// the text goes to the top left.
int Alignment(int align) {
    const int horizontal = (align & QTEXT_RIGHT)    ? Qt::AlignRight
                           : (align & QTEXT_CENTER) ? Qt::AlignHCenter
                                                    : Qt::AlignLeft;
    const int vertical = (align & QTEXT_BOTTOM)    ? Qt::AlignBottom
                         : (align & QTEXT_VCENTER) ? Qt::AlignVCenter
                                                   : Qt::AlignTop;
    return horizontal | vertical;
}

bool IsToggle(HELE ele) {
    return ele->type == QOBJ_RADIO || ele->type == QOBJ_CHECK;
}

// The image of the button's present state; the leave image of its check state
// when that state has none.
const QImageRec* StateImage(HELE ele, const QAbstractButton& button, const QButtonState& st) {
    const bool toggle = IsToggle(ele);
    const bool checked = button.isChecked();
    // The first match wins: a disabled button shows no hover, and one held down shows the pressed
    // image although the mouse is over it.
    int state = !button.isEnabled()   ? QBTN_IMAGE_DISABLE
                : button.isDown()     ? QBTN_IMAGE_DOWN
                : button.underMouse() ? QBTN_IMAGE_STAY
                                      : QBTN_IMAGE_LEAVE;
    int leave = QBTN_IMAGE_LEAVE;
    if (toggle && checked) {
        // Indexed by the unchecked state found above, so the leave, stay, down and disable
        // constants must be 0 to 3 in this order.
        static constexpr int kChecked[] = {QBTN_IMAGE_LEAVE_CHECK, QBTN_IMAGE_STAY_CHECK,
                                           QBTN_IMAGE_DOWN_CHECK, QBTN_IMAGE_DISABLE_CHECK};
        state = kChecked[state];
        leave = QBTN_IMAGE_LEAVE_CHECK;
    } else if (!toggle && checked && state == QBTN_IMAGE_LEAVE) {
        // A checked push button has its own image only at rest; hovered, pressed or disabled it
        // uses the same images as an unchecked one.
        state = QBTN_IMAGE_CHECK;
    }
    if (!st.images) {
        return nullptr;
    }
    const auto& images = *st.images;
    // A checked box under the mouse without a stay image takes its checked leave image. If that is
    // missing too the result is null, which the painter treats as having no image.
    return (images[state] ? images[state] : images[leave]).get();
}

// Paints the icon at its side of `text` and leaves the rest to the caption.
void PlaceIcon(QPainter& painter, const QAbstractButton& button, int align, QRect& text) {
    // The icon's size is taken as it is, not fitted to `text`; an icon larger than the area
    // reaches beyond it.
    const QSize size = button.iconSize();
    const int midX = text.left() + (text.width() - size.width()) / 2;
    const int midY = text.top() + (text.height() - size.height()) / 2;
    QRect icon;
    switch (align) {
        case QICON_TOP:
            icon = QRect(QPoint(midX, text.top()), size);
            text.setTop(icon.bottom() + 1);
            break;
        case QICON_RIGHT:
            // QRect::right() is the last pixel inside, hence the + 1. With `text` from 3 to 96 and
            // an icon 16 wide, the icon covers 81 to 96 and the caption then ends at 78, two
            // pixels clear of it.
            icon = QRect(QPoint(text.right() - size.width() + 1, midY), size);
            text.setRight(icon.left() - 3);
            break;
        case QICON_BOTTOM:
            icon = QRect(QPoint(midX, text.bottom() - size.height() + 1), size);
            text.setBottom(icon.top() - 1);
            break;
        default:
            icon = QRect(QPoint(text.left(), midY), size);
            text.setLeft(icon.right() + 3);
            break;
    }
    button.icon().paint(&painter, icon);
}

// One painter for every button: it finds the element from the widget.
class ButtonPainter : public QObject {
  public:
    // One object can serve all buttons because it keeps no state between events. It is never
    // deleted, so it outlives the buttons it filters for.
    static ButtonPainter& Instance() {
        static auto* painter = new ButtonPainter;
        return *painter;
    }

  protected:
    // Returning true ends the event, so the widget's own painting does not run; returning false
    // leaves the button to draw itself as usual.
    bool eventFilter(QObject* obj, QEvent* event) override {
        if (event->type() != QEvent::Paint) {
            return false;  // every other event of the button passes here too
        }
        auto* button = qobject_cast<QAbstractButton*>(obj);
        HELE ele = button ? QEle_FromWidget(button) : nullptr;
        auto* st = QEle_IsAlive(ele) ? ele->As<QButtonState>() : nullptr;
        if (!button || !st) {
            return false;
        }
        const QImageRec* image = StateImage(ele, *button, *st);
        const bool toggle = IsToggle(ele);
        // A radio or check button without images keeps the platform's mark,
        // and so does a push button nothing styles.
        if (!image && (toggle || (!ele->hasBkColor && !ele->bkImage && !st->alignSet))) {
            return false;
        }
        QPainter painter(button);
        const QRect whole = button->rect();
        QColor fill =
            ele->hasBkColor ? QColorFrom(ele->bkColor) : button->palette().button().color();
        // Held down, a push button without a pressed image shows it by a darker fill.
        if (!toggle && !image && button->isDown()) {
            fill = fill.darker(kPressedDarker);
        }
        // A radio or check button with images but no background colour is not filled, so what lies
        // behind it shows around the mark.
        if (!ele->transparent && (ele->hasBkColor || !toggle)) {
            painter.fillRect(whole, fill);
        }
        // Each step paints over the one before: fill, background image, state image or border,
        // icon, caption.
        if (ele->bkImage) {
            QImage_Paint(painter, *ele->bkImage, whole, QEle_Scale(ele));
        }
        QRect text = whole.adjusted(3, 1, -3, -1);
        if (toggle) {
            // The mark is a square as high as the button, at its left edge. At height 20 it covers
            // 0 to 19 and the caption starts at 22.
            const QRect mark(0, 0, whole.height(), whole.height());
            // `image` is not null here, because a radio or check button without one has already
            // returned false above.
            QImage_Paint(painter, *image, mark, QEle_Scale(ele));
            text.setLeft(mark.right() + 3);
        } else if (image) {
            QImage_Paint(painter, *image, whole, QEle_Scale(ele));
        } else if (ele->border) {
            painter.setPen(fill.darker(150));
            // A one-pixel pen draws the right and bottom lines just outside the rectangle it is
            // given, so it is made one smaller to keep them within the widget.
            painter.drawRect(whole.adjusted(0, 0, -1, -1));
        }
        if (!button->icon().isNull()) {
            PlaceIcon(painter, *button, st->iconAlign, text);
        }
        painter.setPen(QColorFrom(ele->textColor));
        // Radio and check captions stay beside their mark, so centre and right are masked out.
        // Vertical centre is added, but a bottom bit still wins in Alignment.
        const int align =
            toggle ? (st->textAlign & ~QTEXT_CENTER & ~QTEXT_RIGHT) | QTEXT_VCENTER : st->textAlign;
        painter.drawText(text, Alignment(align), button->text());
        return true;
    }
};

// Null for an element that is not alive or has no button state, which lets the setters below
// ignore such a handle.
QButtonState* StateOf(HELE btn) {
    return QEle_IsAlive(btn) ? btn->As<QButtonState>() : nullptr;
}

}  // namespace

// Wider than the test made while painting: a radio button with just a background colour counts
// here, yet ButtonPainter still leaves it to the platform until it has an image.
bool QBtn_NeedsPainter(HELE btn) {
    const QButtonState* st = StateOf(btn);
    return st && (st->images || st->alignSet || btn->hasBkColor || btn->bkImage);
}

// May be called again after any change of style; painterInstalled keeps the filter from being
// installed twice.
void QBtn_InstallPainter(HELE btn) {
    QButtonState* st = StateOf(btn);
    QAbstractButton* button = QEle_Button(btn);
    // Tool-bar buttons keep the tool bar's look.
    if (!st || !button || st->painterInstalled || !(btn->type == QOBJ_BUTTON || IsToggle(btn))) {
        return;
    }
    st->painterInstalled = true;
    button->installEventFilter(&ButtonPainter::Instance());
    // Makes Qt repaint the button when the mouse enters or leaves; without it the stay image could
    // fail to appear or linger.
    button->setAttribute(Qt::WA_Hover);
}

void QBtn_SetImage(HELE btn, int state, HIMAGE image) {
    QButtonState* st = StateOf(btn);
    // `state` indexes the image array directly, so a value outside 0 to QBTN_IMAGE_COUNT - 1 is
    // ignored.
    if (!st || state < 0 || state >= QBTN_IMAGE_COUNT) {
        return;
    }
    // The array is made on first use, with all states empty. The button stores its own copy of the
    // image record, not the handle; a handle that is not alive clears just this state, and the
    // fallback in StateImage then applies.
    if (!st->images) {
        st->images = std::make_unique<std::array<std::shared_ptr<QImageRec>, QBTN_IMAGE_COUNT>>();
    }
    (*st->images)[state] = QImage_IsAlive(image) ? std::make_shared<QImageRec>(*image) : nullptr;
    QBtn_InstallPainter(btn);
    QEle_RedrawEle(btn);
}

void QBtn_SetTextAlign(HELE btn, int align) {
    if (QButtonState* st = StateOf(btn)) {
        st->textAlign = align;
        // Even an alignment equal to the present one makes a push button draw itself from now on,
        // since the painter looks at this flag and not at the value.
        st->alignSet = true;
        QBtn_InstallPainter(btn);
        QEle_RedrawEle(btn);
    }
}

// Shares alignSet with the caption, so placing the icon also hands a push button's whole look to
// ButtonPainter. A radio or check button without images keeps the platform's look, and the value
// has no effect there.
void QBtn_SetIconAlign(HELE btn, int align) {
    if (QButtonState* st = StateOf(btn)) {
        st->iconAlign = align;
        st->alignSet = true;
        QBtn_InstallPainter(btn);
        QEle_RedrawEle(btn);
    }
}
