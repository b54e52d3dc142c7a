// The help text's accessible text interface and the help window's announcements.
#include "helpaccessible.h"

#include <QAbstractTextDocumentLayout>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextBoundaryFinder>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextLayout>

namespace {

// Serves the help browser's text to screen readers and speaks short messages through a tiny
// hidden-away widget. The factory picks an accessible object by class name and object name: the
// text interface for the browser, a plain notification object for the announcer. Text is read from
// a cleaned copy of the document, built afresh on each request, whose offsets equal cursor
// positions, so offsets pass to and from QTextCursor unconverted. Qt keeps the accessible object
// it first makes for a widget, so the factory has to be installed before either widget is first
// queried.
const char* const kHelpTextName = "helpText";
const char* const kHelpNotifierName = "helpAnnouncement";

// The document's characters, one for one: the markers of frames and table
// cells (U+FDD0, U+FDD1) and the separators of paragraphs and lines become
// line breaks, no-break spaces spaces, and an inline picture a space.
QString CleanText(const QTextDocument& document)
{
    // Each replacement below swaps one character for one. Dropping or inserting any would shift
    // every later offset away from the document's cursor positions.
    QString text = document.toRawText();
    for (QChar& c : text) {
        switch (c.unicode()) {
        case 0xFDD0:
        case 0xFDD1:
        case QChar::ParagraphSeparator:
        case QChar::LineSeparator: c = u'\n'; break;
        case QChar::Nbsp:
        case QChar::ObjectReplacementCharacter: c = u' '; break;
        default: break;
        }
    }
    return text;
}

class HelpTextAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit HelpTextAccessible(QTextEdit* edit) : QAccessibleWidget(edit, QAccessible::EditableText) {}

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        // The cast matters: the text interface is the second base class, so its address differs
        // from `this`, and a void pointer could not be adjusted afterwards.
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        // The role given in the constructor is editable text, so this flag is what tells a reader
        // that typing is not possible.
        s.readOnly = Edit()->isReadOnly();
        s.multiLine = true;
        s.selectableText = true;
        return s;
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value)
            return Text();
        return QAccessibleWidget::text(t);
    }

    // QAccessibleTextInterface
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override
    {
        *startOffset = *endOffset = 0;
        const QTextCursor cursor = Edit()->textCursor();
        // A text edit has at most one selection, so only index 0 can yield a range; other indexes
        // leave 0, 0.
        if (selectionIndex == 0 && cursor.hasSelection()) {
            *startOffset = cursor.selectionStart();
            *endOffset = cursor.selectionEnd();
        }
    }
    int selectionCount() const override { return Edit()->textCursor().hasSelection() ? 1 : 0; }
    // Replaces the current selection, as there is room for only one.
    void addSelection(int startOffset, int endOffset) override { setSelection(0, startOffset, endOffset); }
    void removeSelection(int selectionIndex) override
    {
        if (selectionIndex != 0)
            return;
        QTextCursor cursor = Edit()->textCursor();
        cursor.clearSelection();
        Edit()->setTextCursor(cursor);
    }
    void setSelection(int selectionIndex, int startOffset, int endOffset) override
    {
        if (selectionIndex != 0)
            return;
        QTextCursor cursor = Edit()->textCursor();
        // The first call places the anchor, the second drags the caret away from it. An end below
        // the start is kept as a backward selection: 8, 3 leaves the caret at 3.
        cursor.setPosition(Clamped(startOffset));
        cursor.setPosition(Clamped(endOffset), QTextCursor::KeepAnchor);
        Edit()->setTextCursor(cursor);
    }
    int cursorPosition() const override { return Edit()->textCursor().position(); }
    void setCursorPosition(int position) override
    {
        QTextCursor cursor = Edit()->textCursor();
        cursor.setPosition(Clamped(position));
        Edit()->setTextCursor(cursor);
    }
    QString text(int startOffset, int endOffset) const override
    {
        const QString all = Text();
        startOffset = std::clamp(startOffset, 0, int(all.size()));
        // Clamped against the already clamped start, so a reversed range gives an empty string:
        // with 10 characters, (12, 5) becomes 10, 10.
        endOffset = std::clamp(endOffset, startOffset, int(all.size()));
        return all.mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return int(Text().size()); }
    QRect characterRect(int offset) const override
    {
        QTextCursor cursor(Edit()->document());
        cursor.setPosition(Clamped(offset));
        QRect r = Edit()->cursorRect(cursor);
        // A cursor rectangle is only as wide as the caret, so it is widened to an average
        // character; the width is an approximation, not the glyph's own.
        r.setWidth(std::max(r.width(), Edit()->fontMetrics().averageCharWidth()));
        return QRect(Edit()->viewport()->mapToGlobal(r.topLeft()), r.size());
    }
    int offsetAtPoint(const QPoint& point) const override
    {
        const QPoint local = Edit()->viewport()->mapFromGlobal(point);
        // Without this test a point outside the view would still map to the nearest text position.
        if (!Edit()->viewport()->rect().contains(local))
            return -1;
        return Edit()->cursorForPosition(local).position();
    }
    void scrollToSubstring(int startIndex, int endIndex) override
    {
        QTextCursor cursor(Edit()->document());
        cursor.setPosition(Clamped(endIndex));
        Edit()->ensureCursorVisible();
        cursor.setPosition(Clamped(startIndex));
        QRect r = Edit()->cursorRect(cursor);
        // The rectangle is relative to the viewport, so adding its top to the scroll value brings
        // the start to the upper edge: value 300 and top -40 give 260.
        if (!Edit()->viewport()->rect().contains(r))
            Edit()->verticalScrollBar()->setValue(Edit()->verticalScrollBar()->value() + r.top());
    }
    // Reports the whole text as a single run without attributes, whatever the offset.
    QString attributes(int offset, int* startOffset, int* endOffset) const override
    {
        *startOffset = 0;
        *endOffset = characterCount();
        Q_UNUSED(offset);
        return QString();
    }
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundary, int* start, int* end) const override
    {
        Boundaries(offset, boundary, start, end);
        return text(*start, *end);
    }
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundary, int* start, int* end) const override
    {
        int atStart = 0, atEnd = 0;
        Boundaries(offset, boundary, &atStart, &atEnd);
        if (atStart <= 0) {
            *start = *end = 0;
            return QString();
        }
        // The character just before the current piece lies in the previous one. For paragraphs of
        // "ab\ncd" at offset 4, the current piece is 3 to 5, so offset 2 is looked up and gives 0
        // to 3.
        Boundaries(atStart - 1, boundary, start, end);
        return text(*start, *end);
    }
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundary, int* start, int* end) const override
    {
        int atStart = 0, atEnd = 0;
        Boundaries(offset, boundary, &atStart, &atEnd);
        if (atEnd >= characterCount()) {
            *start = *end = characterCount();
            return QString();
        }
        // Ends are exclusive, so the end of this piece is the first offset of the next.
        Boundaries(atEnd, boundary, start, end);
        return text(*start, *end);
    }

private:
    // The cast holds because the factory creates this class only for a QTextBrowser, which derives
    // from QTextEdit.
    QTextEdit* Edit() const { return static_cast<QTextEdit*>(widget()); }
    QString Text() const { return CleanText(*Edit()->document()); }
    // The upper limit is the count itself, since a cursor may stand after the last character.
    int Clamped(int offset) const { return std::clamp(offset, 0, characterCount()); }

    // The piece of the text of `boundary` kind around `offset`.
    void Boundaries(int offset, QAccessible::TextBoundaryType boundary, int* start, int* end) const
    {
        const QString all = Text();
        const int count = int(all.size());
        offset = std::clamp(offset, 0, count);
        switch (boundary) {
        // At the end of the text the last character is given: 5 of 5 yields 4 to 5. Empty text
        // yields 0, 0.
        case QAccessible::CharBoundary:
            *start = std::min(offset, std::max(count - 1, 0));
            *end = std::min(*start + 1, count);
            return;
        case QAccessible::WordBoundary:
        case QAccessible::SentenceBoundary: {
            QTextBoundaryFinder finder(boundary == QAccessible::WordBoundary ? QTextBoundaryFinder::Word
                                                                             : QTextBoundaryFinder::Sentence,
                                       all);
            finder.setPosition(offset);
            // The end of the text is itself a boundary but starts nothing, so the finder steps
            // back to the last piece: "one two" at offset 7 gives 4 to 7.
            if (!finder.isAtBoundary() || offset == count)
                finder.toPreviousBoundary();
            *start = std::max(int(finder.position()), 0);
            finder.setPosition(*start);
            const qsizetype next = finder.toNextBoundary();
            *end = next < 0 ? count : int(next);
            return;
        }
        case QAccessible::LineBoundary: {
            // The line of the laid-out block that holds the offset.
            const QTextBlock block = Edit()->document()->findBlock(offset);
            const QTextLayout* layout = block.isValid() ? block.layout() : nullptr;
            if (layout && layout->lineCount() > 0) {
                // A layout counts from the start of its block, hence the subtraction here and the
                // addition below.
                const QTextLine line = layout->lineForTextPosition(offset - block.position());
                if (line.isValid()) {
                    *start = block.position() + line.textStart();
                    *end = std::min(*start + line.textLength() + 1, count);
                    return;
                }
            }
            // A block with no laid-out lines has no line to report, so its paragraph stands in.
            [[fallthrough]];
        }
        case QAccessible::ParagraphBoundary: {
            // A break belongs to the paragraph it ends, so the search starts before the offset: in
            // "ab\ncd", offset 2 gives 0 to 3 and offset 3 gives 3 to 5. Offset 0 is handled apart
            // because a start of -1 would search from the end of the string.
            const qsizetype before = offset > 0 ? all.lastIndexOf(u'\n', offset - 1) : -1;
            const qsizetype after = all.indexOf(u'\n', offset);
            *start = int(before + 1);
            *end = after < 0 ? count : int(after + 1);
            return;
        }
        case QAccessible::NoBoundary:
        default:
            *start = 0;
            *end = count;
            return;
        }
    }
};

QAccessibleInterface* Factory(const QString& className, QObject* object)
{
    if (className == QLatin1String("QTextBrowser") && object->objectName() == QLatin1String(kHelpTextName))
        return new HelpTextAccessible(static_cast<QTextEdit*>(object));
    if (className == QLatin1String("QWidget") && object->objectName() == QLatin1String(kHelpNotifierName))
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Notification);
    // Null lets Qt go on to its other factories and its own default for the widget.
    return nullptr;
}

}  // namespace

void InstallHelpTextAccessibility()
{
    static bool installed = false;
    if (!installed)
        QAccessible::installFactory(Factory);
    installed = true;
}

void AnnounceInHelp(QWidget* window, const QString& words)
{
    // Only direct children count, so each window gets a notifier of its own, which it owns and
    // deletes. `window` must not be null.
    auto* notifier = window->findChild<QWidget*>(QLatin1String(kHelpNotifierName), Qt::FindDirectChildrenOnly);
    if (!notifier) {
        // Outside any layout, one pixel under its siblings: shown, never seen.
        notifier = new QWidget(window);
        // Named before it is shown, because the factory recognises the widget by this name.
        notifier->setObjectName(QLatin1String(kHelpNotifierName));
        notifier->setGeometry(0, 0, 1, 1);
        notifier->lower();
        notifier->show();
    }
    // The words go in before the event, since a reader responding to it asks for the name. The
    // event is sent on each call, even though the widget is already visible, so repeated words are
    // announced again.
    notifier->setAccessibleName(words);
    QAccessibleEvent shown(notifier, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}
