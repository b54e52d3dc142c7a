// Accessible interfaces of the client area, the board table and its cells,
// the announcement object, and the words of the announcements.
#include "boardaccessible.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QPointer>
#include <QStatusBar>

#include "board.h"
#include "clientarea.h"

namespace {
// Card words are translated in the context "BoardAccessible", like every spoken text here.
const char* const kRanks[] = {QT_TRANSLATE_NOOP("BoardAccessible", "ace"),   QT_TRANSLATE_NOOP("BoardAccessible", "two"),
                              QT_TRANSLATE_NOOP("BoardAccessible", "three"), QT_TRANSLATE_NOOP("BoardAccessible", "four"),
                              QT_TRANSLATE_NOOP("BoardAccessible", "five"),  QT_TRANSLATE_NOOP("BoardAccessible", "six"),
                              QT_TRANSLATE_NOOP("BoardAccessible", "seven"), QT_TRANSLATE_NOOP("BoardAccessible", "eight"),
                              QT_TRANSLATE_NOOP("BoardAccessible", "nine"),  QT_TRANSLATE_NOOP("BoardAccessible", "ten"),
                              QT_TRANSLATE_NOOP("BoardAccessible", "jack"),  QT_TRANSLATE_NOOP("BoardAccessible", "queen"),
                              QT_TRANSLATE_NOOP("BoardAccessible", "king")};
// Indexed by (cardId - 1) % 4, as kRanks is by (cardId - 1) / 4, so the order of both lists is
// tied to the card numbering.
const char* const kSuits[] = {QT_TRANSLATE_NOOP("BoardAccessible", "clubs"), QT_TRANSLATE_NOOP("BoardAccessible", "spades"),
                              QT_TRANSLATE_NOOP("BoardAccessible", "diamonds"), QT_TRANSLATE_NOOP("BoardAccessible", "hearts")};
// Factory tells the announcement widgets from other plain widgets by this object name.
const char* const kNotifierName = "announcement";

QRect GlobalCellRect(const ClientArea& area, int position)
{
    // Interfaces count cards by deal position, while the board's arrays are indexed by cell
    // number; CellOf leads from one to the other. The right and bottom edges are exclusive, so
    // plain differences give the size.
    const CellRect& r = area.GameBoard().cellRect[area.GameBoard().CellOf(position)];
    return QRect(area.mapToGlobal(QPoint(r.left, r.top)), QSize(r.right - r.left, r.bottom - r.top));
}

// One card cell: its name, its place in the table, and the action that
// turns it as a click does.
class CellAccessible : public QAccessibleInterface,
                       public QAccessibleTableCellInterface,
                       public QAccessibleActionInterface {
public:
    CellAccessible(ClientArea* area, QAccessibleInterface* table, int position)
        : area(area), boardTable(table), position(position)
    {
    }

    // A position drops out when a later deal has fewer cards, and becomes valid again when enough
    // are dealt: after going from 50 cards to 32, positions 32 to 49 are invalid.
    bool isValid() const override { return area && position < area->GameBoard().CardsInPlay(); }
    // A cell is no QObject, so Qt cannot find its interface through an object; BoardAccessible
    // registers it and keeps its Id instead.
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return area ? area->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override { return boardTable; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    // A list item in the table, not a table cell: screen readers read the
    // whole row when the focus enters a cell of another row (Orca's default),
    // so Up and Down would speak ten cells before telling where the ring is.
    // A list item is spoken alone, by its name, which holds its row and column.
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override { return isValid() ? GlobalCellRect(*area, position) : QRect(); }

    QString text(QAccessible::Text t) const override
    {
        if (t != QAccessible::Name || !isValid())
            return QString();
        return PositionAccessibleName(*area, position);
    }

    QAccessible::State state() const override
    {
        QAccessible::State s;
        s.focusable = true;
        // Only one position can match the focus ring, and none is focused while the keyboard focus
        // is outside the client area, for example in one of its bars.
        s.focused = area && area->hasFocus() && area->FocusedPosition() == position;
        return s;
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        // The caller gets a bare void pointer and casts it to the interface it asked for, so the
        // cast to that base has to happen here: each base lies at its own address within the
        // object.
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
    // Position 13 on a board of 8 columns is column 5 of row 1, both counted from 0. Without a
    // client area there is no board to ask, and the answer is -1.
    int columnIndex() const override { return area ? position % area->GameBoard().state.columns : -1; }
    int rowIndex() const override { return area ? position / area->GameBoard().state.columns : -1; }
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
        // The queued call uses copies, not this cell, which may be deleted before the call runs.
        // With the client area as its context, Qt drops the call if the area is destroyed first.
        ClientArea* target = area;
        const int p = position;
        QMetaObject::invokeMethod(target, [target, p] { target->CellAction(p); }, Qt::QueuedConnection);
    }

private:
    // Becomes null when the widget is destroyed, which the checks on area here rely on.
    QPointer<ClientArea> area;
    // The table deletes its cells in its own destructor, so this pointer stays good for the cell's
    // life.
    QAccessibleInterface* boardTable;
    int position;
};

// The board: a table of the cells in play, row by row as dealt.
class BoardAccessible : public QAccessibleInterface, public QAccessibleTableInterface {
public:
    explicit BoardAccessible(ClientArea* area) : area(area) {}
    ~BoardAccessible() override
    {
        // The cells belong to no QObject whose end would remove them from Qt's registry, so they
        // are deleted here by Id. An Id of 0 marks a position nobody asked for.
        for (QAccessible::Id id : cells)
            if (id)
                QAccessible::deleteAccessibleInterface(id);
    }

    bool isValid() const override { return area != nullptr; }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return area ? area->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(area.data()); }
    int childCount() const override { return area ? area->GameBoard().CardsInPlay() : 0; }
    QAccessible::Role role() const override { return QAccessible::Table; }
    void setText(QAccessible::Text, const QString&) override {}

    QAccessibleInterface* child(int index) const override
    {
        // The check comes before the list grows, so its length is bounded by the largest deal
        // asked about.
        if (index < 0 || index >= childCount())
            return nullptr;
        // New entries are 0, meaning not made yet. The list never shrinks: after a smaller deal
        // the higher cells stay registered and are used again by a larger one.
        if (index >= int(cells.size()))
            cells.resize(index + 1, 0);
        if (!cells[index])
            cells[index] = QAccessible::registerAccessibleInterface(
                new CellAccessible(area, const_cast<BoardAccessible*>(this), index));
        return QAccessible::accessibleInterface(cells[index]);
    }

    int indexOfChild(const QAccessibleInterface* child) const override
    {
        // Compares with the cells already made and makes none. A cell beyond the cards now in play
        // is no longer a child and gives -1.
        for (int i = 0; i < int(cells.size()) && i < childCount(); ++i)
            if (cells[i] && QAccessible::accessibleInterface(cells[i]) == child)
                return i;
        return -1;
    }

    QAccessibleInterface* childAt(int x, int y) const override
    {
        const QPoint local = area->mapFromGlobal(QPoint(x, y));
        // CellAtPoint takes client coordinates and gives a cell number, which must become a deal
        // position before child() can use it. A negative number means there is no cell at the
        // point.
        const int cell = area->GameBoard().CellAtPoint(local.x(), local.y());
        return cell < 0 ? nullptr : child(area->GameBoard().PositionOf(cell));
    }

    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name ? QCoreApplication::translate("BoardAccessible", "Duvo32 board") : QString();
    }

    // From the first cell's corner to the last row's far corner.
    QRect rect() const override
    {
        QRect bounds;
        if (!isValid())
            return bounds;
        // Uniting with the empty rectangle gives the first cell's own. All cells are taken in
        // because the last one alone would not mark the right edge when its row is shorter than
        // the others.
        for (int p = 0; p < childCount(); ++p)
            bounds |= GlobalCellRect(*area, p);
        return bounds;
    }

    QAccessible::State state() const override
    {
        QAccessible::State s;
        s.focusable = true;
        s.focused = area && area->hasFocus();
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
        // Without the column check, column 8 of row 0 on an 8-column board would give the first
        // cell of row 1. A row past the end is caught by child(). With the client area gone
        // columnCount is 0, so the null pointer is not reached below.
        if (row < 0 || column < 0 || column >= columnCount())
            return nullptr;
        return child(row * area->GameBoard().state.columns + column);
    }
    int columnCount() const override
    {
        // With fewer cards than one full row, only the columns that hold a card count; an empty
        // board has none.
        return area ? std::min(childCount(), int(area->GameBoard().state.columns)) : 0;
    }
    int rowCount() const override
    {
        if (!area)
            return 0;
        const int columns = area->GameBoard().state.columns;
        // Rounds up so that a partly filled last row counts: 20 cards in 8 columns give 27 / 8 = 3
        // rows.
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
    QPointer<ClientArea> area;
    mutable std::vector<QAccessible::Id> cells;  // by deal position, made on first use
};

// The client area: the board first, then its child bars (toolbar, status bar).
class ClientAccessible : public QAccessibleWidget {
public:
    explicit ClientAccessible(ClientArea* area)
        : QAccessibleWidget(area, QAccessible::Client),
          area(area),
          board(QAccessible::registerAccessibleInterface(new BoardAccessible(area)))
    {
    }
    // Deleting the board's interface also deletes its cells, through the board's destructor.
    ~ClientAccessible() override { QAccessible::deleteAccessibleInterface(board); }

    QAccessibleInterface* Board() const { return QAccessible::accessibleInterface(board); }

    // The board is no child widget, so it is added to the widget's own count. It takes index 0 and
    // moves every child widget up by one, a shift that child and indexOfChild must both keep to.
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
        // Not found has to stay -1; adding 1 to it would give 0, the board's index.
        return index < 0 ? -1 : index + 1;
    }
    QAccessibleInterface* focusChild() const override
    {
        if (!area || !area->hasFocus())
            return nullptr;
        // Goes straight to the cell with the focus ring, past the board between them. The result
        // is null if the focused position holds no card in play.
        return Board()->child(area->FocusedPosition());
    }

private:
    QPointer<ClientArea> area;
    // The registry's Id of the board, registered in the constructor and released in the
    // destructor.
    QAccessible::Id board;
};

// Qt calls this with the object's class name and then those of its base classes until a factory
// answers. Other widgets therefore also arrive here as "QWidget", and the object name has to
// decide. A null result leaves the object to Qt's other factories.
QAccessibleInterface* Factory(const QString& className, QObject* object)
{
    if (className == QLatin1String("ClientArea"))
        return new ClientAccessible(static_cast<ClientArea*>(object));
    if (className == QLatin1String("QWidget") && object->objectName() == QLatin1String(kNotifierName))
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Notification);
    return nullptr;
}

// Takes a cell number, not a deal position: cells are numbered kMaxColumns to a row however many
// columns are in play. If that were 10, cell 23 would be row 3, column 4.
QString CellWords(int cell) { return QCoreApplication::translate("BoardAccessible", "row %1, column %2").arg(cell / kMaxColumns + 1).arg(cell % kMaxColumns + 1); }
}  // namespace

QString CardName(int cardId)
{
    // Card numbers run from 1 to 52, four suits to each rank. Card 7 gives c = 6, so rank 1 and
    // suit 2: the two of diamonds. Any other number, 0 included, gives an empty name.
    const int c = cardId - 1;
    if (c < 0 || c > 51)
        return QString();
    return QCoreApplication::translate("BoardAccessible", "%1 of %2").arg(QCoreApplication::translate("BoardAccessible", kRanks[c / 4]),
                                                                  QCoreApplication::translate("BoardAccessible", kSuits[c % 4]));
}

QString CellAccessibleName(const Board& board, int shownFace, int row, int column)
{
    const int cell = Board::CellNumber(row, column);
    // Tested before the shown face, so a matched cell is called matched and its card is not named,
    // whatever face is passed in. Rows and columns come in counted from 0 and are spoken from 1.
    if (board.matched[cell])
        return QCoreApplication::translate("BoardAccessible", "Row %1, column %2, matched").arg(row + 1).arg(column + 1);
    // The shown face is a card number, with 0 for none; only here does the card's name get out, so
    // a face-down card is not given away.
    if (shownFace)
        return QCoreApplication::translate("BoardAccessible", "Row %1, column %2, %3, face up")
            .arg(row + 1)
            .arg(column + 1)
            .arg(CardName(shownFace));
    return QCoreApplication::translate("BoardAccessible", "Row %1, column %2, face down").arg(row + 1).arg(column + 1);
}

QString PositionAccessibleName(const ClientArea& area, int position)
{
    const Board& board = area.GameBoard();
    const int columns = board.state.columns;
    // The division uses the columns in play, because positions follow the deal: position 13 with 8
    // columns is spoken as row 2, column 6.
    return CellAccessibleName(board, area.ShownFace(board.CellOf(position)), position / columns, position % columns);
}

QString TurnAnnouncement(const TurnResult& result)
{
    // The first case that applies decides the words: a turned card, then a peek, then the outcome
    // of a pair. A turned card is announced by name alone, even if the result holds more.
    if (result.turnedCell >= 0)
        return CardName(result.turnedCard);
    if (result.peek == TurnResult::Peek::Shown)
        return QCoreApplication::translate("BoardAccessible", "Peek: %1 at %2.").arg(CardName(result.peekCard), CellWords(result.peekCell));
    if (result.peek == TurnResult::Peek::Hidden)
        return QCoreApplication::translate("BoardAccessible", "Peek over. Score %1.").arg(result.score);
    QString text;
    // The number of cards left goes to translate as the count, which fills %n and picks the plural
    // form. The two names are put in by one call, then the score takes the remaining %3.
    if (result.pair == TurnResult::Pair::Match)
        text = QCoreApplication::translate("BoardAccessible", "Match: %1, %2. Score %3, %n cards left.", nullptr, result.remaining)
                   .arg(CardName(result.firstCard), CardName(result.secondCard))
                   .arg(result.score);
    else if (result.pair == TurnResult::Pair::Miss)
        text = QCoreApplication::translate("BoardAccessible", "No match: %1, %2. Score %3.")
                   .arg(CardName(result.firstCard), CardName(result.secondCard))
                   .arg(result.score);
    if (result.reshuffled)
        text += u' ' + QCoreApplication::translate("BoardAccessible", "Cards reshuffled.");
    // Empty when nothing worth speaking happened; Announce ignores an empty text.
    return text;
}

void InstallBoardAccessibility()
{
    static bool installed = false;
    // Qt keeps the interface it has made for an object, so this must run before the client area's
    // is first asked for. Later calls do nothing.
    if (!installed)
        QAccessible::installFactory(Factory);
    installed = true;
}

void BoardAnnouncer::Attach(QStatusBar* bar)
{
    statusBar = bar;
    // This first notifier has no name and is not shown explicitly; it counts towards
    // kNotifiersKept like the later ones.
    AddNotifier(bar, QString());
}

// Outside any layout, one pixel under its siblings: shown, never seen. The
// newest is the first of its parent's children.
void BoardAnnouncer::AddNotifier(QWidget* home, const QString& name)
{
    auto* notifier = new QWidget(home);
    // Set before the accessible name, since that change is reported to accessibility and may have
    // the interface made at once. Without the object name Factory would not give it the
    // Notification role.
    notifier->setObjectName(kNotifierName);
    notifier->setAccessibleName(name);
    notifier->setGeometry(0, 0, 1, 1);
    notifier->lower();
    notifiers.push_back(notifier);
    // The newest are kept because a reader may still come for their names. New ones join at the
    // back, so the oldest go first.
    while (notifiers.size() > kNotifiersKept) {
        delete notifiers.front();
        notifiers.pop_front();
    }
}

// Each announcement is a new notification object, shown: a screen reader
// reads the name when it comes to the show event, which on a quick turn is
// after the next announcement (a key's release follows its press at once),
// so one object renamed would have the release's words spoken twice, and the
// press's never.
void BoardAnnouncer::Announce(const QString& announcement)
{
    // Returns before last is set, so an empty text does not wipe out the words announced before.
    if (announcement.isEmpty())
        return;
    last = announcement;
    if (!statusBar)
        return;
    // A child of a hidden status bar would not become visible and would send no show event, so the
    // bar's parent takes the notifier while the bar is hidden.
    AddNotifier(statusBar->isHidden() ? statusBar->parentWidget() : statusBar, announcement);
    // A widget added to a parent already on screen stays hidden until shown. The new one is at the
    // back, where AddNotifier put it.
    notifiers.back()->show();
}

void BoardAnnouncer::FocusCell(ClientArea& area)
{
    if (!area.hasFocus())
        return;
    QAccessibleInterface* client = QAccessible::queryAccessibleInterface(&area);
    // Child 0 is the board, as ClientAccessible numbers its children; the cell is made here if
    // nobody has asked for it yet.
    QAccessibleInterface* board = client ? client->child(0) : nullptr;
    QAccessibleInterface* cell = board ? board->child(area.FocusedPosition()) : nullptr;
    if (!cell)
        return;
    // The event is built from the interface, because a cell has no QObject to name as its source.
    QAccessibleEvent focus(cell, QAccessible::Focus);
    QAccessible::updateAccessibility(&focus);
}
