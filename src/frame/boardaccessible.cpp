// Accessible interfaces of the client area, the board table and its cells,
// the announcement object, and the words of the announcements.
#include "boardaccessible.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QStatusBar>

#include "board.h"
#include "clientarea.h"
#include "cmainframe.h"

namespace {
const char* const kRanks[] = {"ace", "two", "three", "four", "five", "six", "seven",
                              "eight", "nine", "ten", "jack", "queen", "king"};
const char* const kSuits[] = {"clubs", "spades", "diamonds", "hearts"};
const char* const kNotifierName = "announcement";

int CellOf(const CMainFrame& frame, int position)
{
    const int columns = frame.GameBoard().state.columns;
    return Board::CellNumber(position / columns, position % columns);
}

QRect GlobalCellRect(const CMainFrame& frame, int position)
{
    const CellRect& r = frame.GameBoard().cellRect[CellOf(frame, position)];
    return QRect(frame.Client()->mapToGlobal(QPoint(r.left, r.top)), QSize(r.right - r.left, r.bottom - r.top));
}

// One card cell: its name, its place in the table, and the action that
// turns it as a click does.
class CellAccessible : public QAccessibleInterface,
                       public QAccessibleTableCellInterface,
                       public QAccessibleActionInterface {
public:
    CellAccessible(CMainFrame& frame, QAccessibleInterface* table, int position)
        : frame(frame), boardTable(table), position(position)
    {
    }

    bool isValid() const override { return frame.Client() && position < frame.GameBoard().CardsInPlay(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return frame.windowHandle(); }
    QAccessibleInterface* parent() const override { return boardTable; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessible::Role role() const override { return QAccessible::Cell; }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override { return isValid() ? GlobalCellRect(frame, position) : QRect(); }

    QString text(QAccessible::Text t) const override
    {
        if (t != QAccessible::Name || !isValid())
            return QString();
        return CellAccessibleName(frame, rowIndex(), columnIndex());
    }

    QAccessible::State state() const override
    {
        QAccessible::State s;
        s.focusable = true;
        s.focused = frame.Client() && frame.Client()->hasFocus() && frame.FocusedPosition() == position;
        return s;
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TableCellInterface)
            return static_cast<QAccessibleTableCellInterface*>(this);
        if (type == QAccessible::ActionInterface)
            return static_cast<QAccessibleActionInterface*>(this);
        return nullptr;
    }

    // QAccessibleTableCellInterface
    bool isSelected() const override { return false; }
    QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return position % frame.GameBoard().state.columns; }
    int rowIndex() const override { return position / frame.GameBoard().state.columns; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override { return boardTable; }

    // QAccessibleActionInterface. The turn may end the game and ask a
    // question, so it runs once the caller's request has been answered.
    QStringList actionNames() const override { return {pressAction()}; }
    QStringList keyBindingsForAction(const QString& name) const override
    {
        return name == pressAction() ? QStringList{QStringLiteral("Space")} : QStringList();
    }
    void doAction(const QString& name) override
    {
        if (name != pressAction() || !isValid())
            return;
        CMainFrame* target = &frame;
        const int p = position;
        QMetaObject::invokeMethod(target, [target, p] { target->OnCellAction(p); }, Qt::QueuedConnection);
    }

private:
    CMainFrame& frame;
    QAccessibleInterface* boardTable;
    int position;
};

// The board: a table of the cells in play, row by row as dealt.
class BoardAccessible : public QAccessibleInterface, public QAccessibleTableInterface {
public:
    explicit BoardAccessible(CMainFrame& frame) : frame(frame) {}
    ~BoardAccessible() override
    {
        for (QAccessible::Id id : cells)
            if (id)
                QAccessible::deleteAccessibleInterface(id);
    }

    bool isValid() const override { return frame.Client() != nullptr; }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return frame.windowHandle(); }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(frame.Client()); }
    int childCount() const override { return frame.GameBoard().CardsInPlay(); }
    QAccessible::Role role() const override { return QAccessible::Table; }
    void setText(QAccessible::Text, const QString&) override {}

    QAccessibleInterface* child(int index) const override
    {
        if (index < 0 || index >= childCount())
            return nullptr;
        if (index >= int(cells.size()))
            cells.resize(index + 1, 0);
        if (!cells[index])
            cells[index] = QAccessible::registerAccessibleInterface(
                new CellAccessible(frame, const_cast<BoardAccessible*>(this), index));
        return QAccessible::accessibleInterface(cells[index]);
    }

    int indexOfChild(const QAccessibleInterface* child) const override
    {
        for (int i = 0; i < int(cells.size()) && i < childCount(); ++i)
            if (cells[i] && QAccessible::accessibleInterface(cells[i]) == child)
                return i;
        return -1;
    }

    QAccessibleInterface* childAt(int x, int y) const override
    {
        for (int p = 0; p < childCount(); ++p)
            if (GlobalCellRect(frame, p).contains(x, y))
                return child(p);
        return nullptr;
    }

    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name ? QStringLiteral("Duvo32 board") : QString();
    }

    // From the first cell's corner to the last row's far corner.
    QRect rect() const override
    {
        QRect bounds;
        if (!isValid())
            return bounds;
        for (int p = 0; p < childCount(); ++p)
            bounds |= GlobalCellRect(frame, p);
        return bounds;
    }

    QAccessible::State state() const override
    {
        QAccessible::State s;
        s.focusable = true;
        s.focused = frame.Client() && frame.Client()->hasFocus();
        return s;
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        return type == QAccessible::TableInterface ? static_cast<QAccessibleTableInterface*>(this) : nullptr;
    }

    // QAccessibleTableInterface: no captions, headers or selection.
    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int row, int column) const override
    {
        if (row < 0 || column < 0 || column >= columnCount())
            return nullptr;
        return child(row * frame.GameBoard().state.columns + column);
    }
    int columnCount() const override { return std::min(childCount(), int(frame.GameBoard().state.columns)); }
    int rowCount() const override
    {
        const int columns = frame.GameBoard().state.columns;
        return (childCount() + columns - 1) / columns;
    }
    int selectedCellCount() const override { return 0; }
    QList<QAccessibleInterface*> selectedCells() const override { return {}; }
    QString columnDescription(int) const override { return QString(); }
    QString rowDescription(int) const override { return QString(); }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent*) override {}

private:
    CMainFrame& frame;
    mutable std::vector<QAccessible::Id> cells;  // by deal position, made on first use
};

// The client area: the board first, then its child bars (toolbar, status bar).
class ClientAccessible : public QAccessibleWidget {
public:
    ClientAccessible(ClientArea* area, CMainFrame& frame)
        : QAccessibleWidget(area, QAccessible::Client),
          frame(frame),
          board(QAccessible::registerAccessibleInterface(new BoardAccessible(frame)))
    {
    }
    ~ClientAccessible() override { QAccessible::deleteAccessibleInterface(board); }

    QAccessibleInterface* Board() const { return QAccessible::accessibleInterface(board); }

    int childCount() const override { return QAccessibleWidget::childCount() + 1; }
    QAccessibleInterface* child(int index) const override
    {
        return index == 0 ? Board() : QAccessibleWidget::child(index - 1);
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        if (child == Board())
            return 0;
        const int index = QAccessibleWidget::indexOfChild(child);
        return index < 0 ? -1 : index + 1;
    }
    QAccessibleInterface* focusChild() const override
    {
        if (!frame.Client() || !frame.Client()->hasFocus())
            return nullptr;
        return Board()->child(frame.FocusedPosition());
    }

private:
    CMainFrame& frame;
    QAccessible::Id board;
};

QAccessibleInterface* Factory(const QString& className, QObject* object)
{
    if (className == QLatin1String("ClientArea")) {
        auto* area = static_cast<ClientArea*>(object);
        auto* frame = qobject_cast<CMainFrame*>(area->window());
        return frame ? new ClientAccessible(area, *frame) : nullptr;
    }
    if (className == QLatin1String("QWidget") && object->objectName() == QLatin1String(kNotifierName))
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Notification);
    return nullptr;
}

QString CellWords(int cell) { return QString("row %1, column %2").arg(cell / kMaxColumns + 1).arg(cell % kMaxColumns + 1); }
}  // namespace

QString CardName(int cardId)
{
    const int c = cardId - 1;
    if (c < 0 || c > 51)
        return QString();
    return QString("%1 of %2").arg(kRanks[c / 4], kSuits[c % 4]);
}

QString CellAccessibleName(CMainFrame& frame, int row, int column)
{
    const Board& board = frame.GameBoard();
    const int cell = Board::CellNumber(row, column);
    const QString where = QString("Row %1, column %2, ").arg(row + 1).arg(column + 1);
    if (board.matched[cell])
        return where + "matched";
    if (board.faceUp[cell])
        return where + CardName(board.cellImage[cell]) + ", face up";
    return where + "face down";
}

QString TurnAnnouncement(const TurnResult& result)
{
    if (result.turnedCell >= 0)
        return CardName(result.turnedCard);
    if (result.peek == TurnResult::Peek::Shown)
        return QString("Peek: %1 at %2.").arg(CardName(result.peekCard), CellWords(result.peekCell));
    if (result.peek == TurnResult::Peek::Hidden)
        return QString("Peek over. Score %1.").arg(result.score);
    QString text;
    if (result.pair == TurnResult::Pair::Match)
        text = QString("Match: %1, %2. Score %3, %4 cards left.")
                   .arg(CardName(result.firstCard), CardName(result.secondCard))
                   .arg(result.score)
                   .arg(result.remaining);
    else if (result.pair == TurnResult::Pair::Miss)
        text = QString("No match: %1, %2. Score %3.")
                   .arg(CardName(result.firstCard), CardName(result.secondCard))
                   .arg(result.score);
    if (result.reshuffled)
        text += " Cards reshuffled.";
    return text;
}

void InstallBoardAccessibility()
{
    static bool installed = false;
    if (!installed)
        QAccessible::installFactory(Factory);
    installed = true;
}

void BoardAnnouncer::Attach(QStatusBar* bar)
{
    statusBar = bar;
    notifier = new QWidget(bar);
    notifier->setObjectName(kNotifierName);
    notifier->setGeometry(0, 0, 1, 1);
    notifier->lower();
}

void BoardAnnouncer::Announce(const QString& announcement)
{
    if (announcement.isEmpty())
        return;
    last = announcement;
    if (!notifier)
        return;
    // Outside any layout, one pixel under its siblings: shown, never seen.
    QWidget* home = statusBar->isHidden() ? statusBar->parentWidget() : statusBar;
    if (notifier->parentWidget() != home) {
        notifier->setParent(home);
        notifier->setGeometry(0, 0, 1, 1);
        notifier->lower();
        notifier->show();
    }
    notifier->setAccessibleName(announcement);
    QAccessibleEvent shown(notifier, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}

void BoardAnnouncer::FocusCell(CMainFrame& frame)
{
    ClientArea* area = frame.Client();
    if (!area || !area->hasFocus())
        return;
    QAccessibleInterface* client = QAccessible::queryAccessibleInterface(area);
    QAccessibleInterface* board = client ? client->child(0) : nullptr;
    QAccessibleInterface* cell = board ? board->child(frame.FocusedPosition()) : nullptr;
    if (!cell)
        return;
    QAccessibleEvent focus(cell, QAccessible::Focus);
    QAccessible::updateAccessibility(&focus);
}
