// The status bar's panes: widths measured in their own font, elided message text.
#include "statuspane.h"

#include <QPainter>
#include <QStyle>
#include <algorithm>

StatusPane::StatusPane(Kind kind, const QString& sizingText, QWidget* parent)
    : QLabel(sizingText, parent), kind(kind), sizing(sizingText)
{
    if (kind == Fixed)
        setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
}

// Half a blank on each side of the text, inside the border (2 pixels at least).
int StatusPane::Padding() const { return std::max(2, fontMetrics().horizontalAdvance(QLatin1Char(' ')) / 2); }

int StatusPane::WidthFor(const QString& text) const
{
    return fontMetrics().horizontalAdvance(text) + 2 * Padding() + 2 * frameWidth();
}

QSize StatusPane::sizeHint() const
{
    QSize hint = QLabel::sizeHint();
    // The sizing string carries its own blanks: it is measured with the border alone.
    hint.setWidth(kind == Fixed ? std::max(fontMetrics().horizontalAdvance(sizing) + 2 * frameWidth(), WidthFor(text()))
                                 : WidthFor(sizing));
    return hint;
}

QSize StatusPane::minimumSizeHint() const
{
    QSize hint = QLabel::minimumSizeHint();
    hint.setWidth(kind == Fixed ? WidthFor(text()) : WidthFor(sizing));
    return hint;
}

void StatusPane::paintEvent(QPaintEvent* event)
{
    QFrame::paintEvent(event);  // the border
    QPainter painter(this);
    const QRect area = contentsRect().adjusted(Padding(), 0, -Padding(), 0);
    const QString shown = fontMetrics().elidedText(text(), Qt::ElideRight, area.width());
    style()->drawItemText(&painter, area, int(alignment()), palette(), isEnabled(), shown, foregroundRole());
}
