// StatusPane: one pane of the main window's status bar, sized from its texts
// in the font it is drawn with.
#pragma once

#include <QLabel>

// A fixed pane prefers the width of its sizing string and gives way, when the
// window is too narrow for every sizing string, down to the width of the text
// it shows. The message pane (no sizing string) needs the width of its idle
// text, takes whatever the fixed panes leave, and ends a text too long for it
// with an ellipsis. The label keeps the whole text, which assistive technology reads.
class StatusPane : public QLabel {
    Q_OBJECT
public:
    enum Kind { Message, Fixed };
    // Shows `sizingText` until its first update: a fixed pane's sizing string,
    // or the message pane's idle text.
    StatusPane(Kind kind, const QString& sizingText, QWidget* parent);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int Padding() const;
    int WidthFor(const QString& text) const;  // the text with padding and border

    Kind kind;
    QString sizing;
};
