#pragma once
// The widget of a property page: a row of labels across the top (each an
// element of its own), optional scroll buttons when the labels do not fit,
// and the page bound to the selected label below them.

#include <QAbstractButton>
#include <QWidget>

#include <vector>

class QToolButton;
struct QEleRec;

namespace quillo::data {

class PPageLabel : public QAbstractButton {
    Q_OBJECT
  public:
    explicit PPageLabel(QWidget* parent);
    QSize sizeHint() const override;

  protected:
    void paintEvent(QPaintEvent* event) override;
};

class PPageWidget : public QWidget {
    Q_OBJECT
  public:
    struct Label {
        QEleRec* ele = nullptr;
        QEleRec* page = nullptr;
        int width = 0;  // 0: fit the text
    };

    explicit PPageWidget(QWidget* parent = nullptr);

    // The labels still alive (a label element may be destroyed on its own).
    std::vector<Label>& labels();
    int selected() const { return selected_; }
    void setSelected(int index);
    void setLabelHeight(int height);
    void setLabelSpacing(int spacing);
    void enableScrollButtons(bool enable);
    int labelHeight() const { return labelHeight_; }
    // Places the labels, the scroll buttons and the selected page.
    void relayout();

  protected:
    void resizeEvent(QResizeEvent* event) override;
    bool event(QEvent* event) override;

  private:
    int labelWidth(const Label& label) const;
    void scrollBy(int step);

    std::vector<Label> labels_;
    int selected_ = -1;
    int labelHeight_ = 25;
    int spacing_ = 1;
    bool scrollButtons_ = true;
    int firstShown_ = 0;
    QToolButton* left_;
    QToolButton* right_;
};

}  // namespace quillo::data
