#pragma once
// The widget of a plain element: background, border and the element's paint
// handlers.

#include <QWidget>

class QEleWidget : public QWidget {
    Q_OBJECT
  public:
    explicit QEleWidget(QWidget* parent);

  protected:
    void paintEvent(QPaintEvent* event) override;
};
