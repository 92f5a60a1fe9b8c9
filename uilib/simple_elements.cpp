// Statics, group boxes, pictures, calendars, date-time fields and the colour chooser.

#include "uilib/internal/ele_rec.h"
#include "uilib/internal/hooks.h"
#include "uilib/internal/image_rec.h"
#include "uilib/internal/test_state.h"

#include <QCalendarWidget>
#include <QColorDialog>
#include <QDateTimeEdit>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QToolButton>

namespace {

// Qt widgets take their parent as the last constructor argument, so the host goes after the
// forwarded ones. Without a host the result is null, and the creators wrap that null all the same:
// the element then exists with no widget.
template <class W, class... Args>
W* MakeWidget(QParent parent, Args&&... args) {
    QWidget* host = QEle_ParentWidget(parent);
    return host ? new W(std::forward<Args>(args)..., host) : nullptr;
}

// Null for a dead element, another type or a missing widget, so callers need one test only. The
// cast also accepts subclasses: pictures are looked up as QLabel because QPictureLabel has no
// Q_OBJECT of its own to cast to.
template <class W>
W* WidgetOf(HELE ele, int type) {
    return QEle_IsAlive(ele) && ele->type == type ? qobject_cast<W*>(ele->widget.data()) : nullptr;
}

struct PictureState : QEleExtra {
    HIMAGE image = nullptr;
};

// Draws its image itself, so that at a zoom the image grows with the picture.
class QPictureLabel : public QLabel {
  public:
    using QLabel::QLabel;

  protected:
    // The base class paints the label's own background and frame first, and the image goes on top.
    // The image is looked up at each paint, so one that has died since it was set is simply not
    // drawn.
    void paintEvent(QPaintEvent* event) override {
        QLabel::paintEvent(event);
        HELE ele = QEle_FromWidget(this);
        auto* st = QEle_IsAlive(ele) ? ele->As<PictureState>() : nullptr;
        if (!st || !QImage_IsAlive(st->image)) {
            return;
        }
        // A copy of the record, so that changing the mode below does not alter the image for its
        // other users.
        QImageRec shown = *st->image;
        if (shown.mode != QIMAGE_DRAW_STRETCH) {
            shown.mode = QIMAGE_DRAW_NORMAL;
        }
        QPainter painter(this);
        QImage_Paint(painter, shown, contentsRect(), QEle_Scale(ele));
    }
};

struct ColorState : QEleExtra {
    COLORREF color = RGB(0, 0, 0);
};

// Brings the button in line with the stored colour: a swatch as icon, and the hex name as text and
// accessible name. RGB(255, 128, 0) reads "#FF8000".
void ShowColor(HELE chooser) {
    auto* button = WidgetOf<QToolButton>(chooser, QOBJ_CHOOSECOLOR);
    auto* st = chooser->As<ColorState>();
    if (!button || !st) {
        return;
    }
    const QColor c = QColorFrom(st->color);
    QPixmap swatch(14, 14);
    swatch.fill(c);
    QPainter painter(&swatch);
    painter.setPen(QColor(128, 128, 128));
    // A one-pixel outline reaches one pixel past the rectangle's width and height, so the 14-pixel
    // swatch needs a 13-pixel rectangle to keep its right and bottom edges.
    painter.drawRect(swatch.rect().adjusted(0, 0, -1, -1));
    // The painter has to let go of the pixmap before the icon takes it.
    painter.end();
    button->setIcon(QIcon(swatch));
    button->setText(c.name().toUpper());
    button->setAccessibleName(c.name().toUpper());
}

// A composite widget takes presses on the widgets it is made of: they are
// the element's input as much as presses on its frame.
HELE WatchParts(HELE ele) {
    if (QEle_IsAlive(ele) && ele->widget) {
        // The search goes through all levels but finds only parts that exist by now, so call this
        // once the widget is built.
        for (QWidget* part : ele->widget->findChildren<QWidget*>()) {
            QEle_WatchWidget(ele, part);
        }
    }
    return ele;
}

}  // namespace

HELE QStatic_Create(int x, int y, int cx, int cy, const std::wstring& text, QParent parent) {
    HELE ele = QEle_Wrap(MakeWidget<QLabel>(parent, QStr(text)), QOBJ_STATIC, parent, x, y, cx, cy);
    ele->text = text;
    return ele;
}

// The element keeps the text even when it has no label, so QStatic_GetText answers from there and
// not from the widget.
void QStatic_SetText(HELE st, const std::wstring& text) {
    if (!QEle_IsAlive(st)) {
        return;
    }
    st->text = text;
    if (auto* label = WidgetOf<QLabel>(st, QOBJ_STATIC)) {
        label->setText(QStr(text));
    }
}

std::wstring QStatic_GetText(HELE st) {
    return QEle_IsAlive(st) ? st->text : std::wstring();
}

void QStatic_SetBuddy(HELE st, HELE field) {
    auto* label = WidgetOf<QLabel>(st, QOBJ_STATIC);
    if (label && QEle_IsAlive(field) && field->widget) {
        // Accessibility takes a field's name from the label whose buddy it is.
        label->setBuddy(field->widget);
    }
}

void QStatic_AdjustSize(HELE st) {
    if (auto* label = WidgetOf<QLabel>(st, QOBJ_STATIC)) {
        label->adjustSize();
        st->rect = RectFrom(label->geometry());
    }
}

HELE QGBox_Create(int x, int y, int cx, int cy, const std::wstring& text, QParent parent) {
    HELE ele =
        QEle_Wrap(MakeWidget<QGroupBox>(parent, QStr(text)), QOBJ_GROUPBOX, parent, x, y, cx, cy);
    ele->text = text;
    return ele;
}

void QGBox_SetText(HELE box, const std::wstring& text) {
    if (auto* group = WidgetOf<QGroupBox>(box, QOBJ_GROUPBOX)) {
        box->text = text;
        group->setTitle(QStr(text));
    }
}

void QGBox_GetInnerRect(HELE box, RECT* rect) {
    auto* group = WidgetOf<QGroupBox>(box, QOBJ_GROUPBOX);
    if (!group || !rect) {
        return;
    }
    // The style can change font and margins, and a box not shown yet may not have it applied;
    // measuring first would give the wrong inner area.
    group->ensurePolished();
    // QRect::right() is the last pixel inside, while a RECT ends one past it, hence the + 1 below:
    // left 10 and width 100 give right() 109 and an edge of 110, which is 55 at a scale of 2.
    const QRect inner = group->contentsRect();
    const double scale = QEle_Scale(box);
    *rect = RECT{QPlacedCoord(inner.left(), scale), QPlacedCoord(inner.top(), scale),
                 QPlacedCoord(inner.right() + 1, scale), QPlacedCoord(inner.bottom() + 1, scale)};
}

HELE QPic_Create(int x, int y, int cx, int cy, QParent parent) {
    HELE ele = QEle_Wrap(MakeWidget<QPictureLabel>(parent), QOBJ_PICTURE, parent, x, y, cx, cy);
    ele->extra = std::make_unique<PictureState>();
    return ele;
}

// Keeps only the handle and asks for a repaint; paintEvent does the drawing later.
void QPic_SetImage(HELE pic, HIMAGE image) {
    if (auto* label = WidgetOf<QLabel>(pic, QOBJ_PICTURE)) {
        pic->As<PictureState>()->image = image;
        label->update();
    }
}

HELE QMonthCal_Create(int x, int y, int cx, int cy, QParent parent) {
    auto* calendar = MakeWidget<QCalendarWidget>(parent);
    if (calendar) {
        calendar->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
        calendar->setHorizontalHeaderFormat(QCalendarWidget::SingleLetterDayNames);
    }
    return WatchParts(QEle_Wrap(calendar, QOBJ_MONTHCAL, parent, x, y, cx, cy));
}

HELE QDateTime_Create(int x, int y, int cx, int cy, QParent parent) {
    auto* edit = MakeWidget<QDateTimeEdit>(parent, QDateTime::currentDateTime());
    if (edit) {
        edit->setCalendarPopup(true);
    }
    return WatchParts(QEle_Wrap(edit, QOBJ_DATETIME, parent, x, y, cx, cy));
}

HELE QCHColor_Create(int x, int y, int cx, int cy, QParent parent) {
    auto* button = MakeWidget<QToolButton>(parent);
    if (button) {
        button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    }
    HELE ele = QEle_Wrap(button, QOBJ_CHOOSECOLOR, parent, x, y, cx, cy);
    ele->extra = std::make_unique<ColorState>();
    // Needs the state attached just above; the button starts out showing black.
    ShowColor(ele);
    if (button) {
        // The handler holds the bare handle, so it has to ask whether the element is alive before
        // using it.
        QObject::connect(button, &QToolButton::clicked, [ele] {
            if (!QEle_IsAlive(ele)) {
                return;
            }
            // Stays invalid when the dialog is cancelled or the test queue is empty, and then
            // neither the colour changes nor an event is raised.
            QColor chosen;
            if (auto& answers = QTestSeams().colorAnswers; QTestSeams().testing) {
                // A test never waits on the colour dialog: it answers from the queue.
                if (!answers.empty()) {
                    chosen = QColorFrom(answers.front());
                    answers.pop_front();
                }
            } else {
                chosen = QColorDialog::getColor(QColorFrom(QCHColor_GetColor(ele)), ele->widget);
            }
            // The dialog runs its own event loop, in which the element may have been destroyed, so
            // it is checked again. The event is raised here and not in QCHColor_SetColor: a colour
            // set by the program raises none.
            if (chosen.isValid() && QEle_IsAlive(ele)) {
                QCHColor_SetColor(ele, ColorRefFrom(chosen));
                QEle_RaiseEvent(ele, QEVENT_EDIT_CHANGE, 0);
            }
        });
    }
    return ele;
}

void QCHColor_SetColor(HELE chooser, COLORREF color) {
    auto* st = QEle_IsAlive(chooser) ? chooser->As<ColorState>() : nullptr;
    if (st) {
        st->color = color;
        ShowColor(chooser);
    }
}

COLORREF QCHColor_GetColor(HELE chooser) {
    auto* st = QEle_IsAlive(chooser) ? chooser->As<ColorState>() : nullptr;
    return st ? st->color : RGB(0, 0, 0);
}

HIMAGE QTest_PictureImage(HELE pic) {
    auto* st = QEle_IsAlive(pic) ? pic->As<PictureState>() : nullptr;
    return st ? st->image : nullptr;
}
