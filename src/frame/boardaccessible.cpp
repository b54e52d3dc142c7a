// Accessible interfaces of the board table and its cells.
#include "boardaccessible.h"

#include <QAccessible>
#include <QAccessibleWidget>

#include "clientarea.h"
#include "cmainframe.h"

namespace {
const char* const kRanks[] = {"ace", "two", "three", "four", "five", "six", "seven",
                              "eight", "nine", "ten", "jack", "queen", "king"};
const char* const kSuits[] = {"clubs", "spades", "diamonds", "hearts"};

class CellAccessible : public QAccessibleInterface {
public:
    CellAccessible(CMainFrame& frame, int position) : frame(frame), position(position) {}

    bool isValid() const override { return frame.Client() && position < frame.GameBoard().CardsInPlay(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return frame.windowHandle(); }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(frame.Client()); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessible::Role role() const override { return QAccessible::Cell; }
    void setText(QAccessible::Text, const QString&) override {}

    QString text(QAccessible::Text t) const override
    {
        if (t != QAccessible::Name)
            return QString();
        const int columns = frame.State().columns;
        return CellAccessibleName(frame, position / columns, position % columns);
    }

    QRect rect() const override
    {
        const int columns = frame.State().columns;
        const CellRect& r = frame.GameBoard().cellRect[Board::CellNumber(position / columns, position % columns)];
        return QRect(frame.Client()->mapToGlobal(QPoint(r.left, r.top)), QSize(r.right - r.left, r.bottom - r.top));
    }

    QAccessible::State state() const override
    {
        QAccessible::State s;
        s.focusable = true;
        const int cell = Board::CellNumber(position / frame.State().columns, position % frame.State().columns);
        s.focused = frame.Client()->hasFocus() && frame.FocusedCell() == cell;
        s.disabled = frame.GameBoard().matched[cell] != 0;
        return s;
    }

private:
    CMainFrame& frame;
    int position;
};

class BoardAccessible : public QAccessibleWidget {
public:
    BoardAccessible(ClientArea* area, CMainFrame& frame)
        : QAccessibleWidget(area, QAccessible::Table, "Duvo32 board"), frame(frame)
    {
    }
    ~BoardAccessible() override
    {
        for (QAccessible::Id id : cells)
            QAccessible::deleteAccessibleInterface(id);
    }

    int childCount() const override { return frame.GameBoard().CardsInPlay(); }

    QAccessibleInterface* child(int index) const override
    {
        if (index < 0 || index >= childCount())
            return nullptr;
        if (index >= int(cells.size()))
            cells.resize(index + 1, 0);
        if (!cells[index])
            cells[index] = QAccessible::registerAccessibleInterface(new CellAccessible(frame, index));
        return QAccessible::accessibleInterface(cells[index]);
    }

    int indexOfChild(const QAccessibleInterface* child) const override
    {
        for (int i = 0; i < int(cells.size()); ++i)
            if (cells[i] && QAccessible::accessibleInterface(cells[i]) == child)
                return i;
        return -1;
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Description)
            return frame.Announcer().LastAnnouncement();
        return QAccessibleWidget::text(t);
    }

private:
    CMainFrame& frame;
    mutable std::vector<QAccessible::Id> cells;
};

QAccessibleInterface* Factory(const QString& className, QObject* object)
{
    if (className != QLatin1String("ClientArea"))
        return nullptr;
    auto* area = static_cast<ClientArea*>(object);
    auto* frame = qobject_cast<CMainFrame*>(area->window());
    return frame ? new BoardAccessible(area, *frame) : nullptr;
}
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

void InstallBoardAccessibility()
{
    static bool installed = false;
    if (!installed)
        QAccessible::installFactory(Factory);
    installed = true;
}

void BoardAnnouncer::Announce(CMainFrame& frame, const QString& announcement)
{
    if (!frame.Client())
        return;
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(frame.Client());
    const int count = frame.GameBoard().CardsInPlay();
    const int columns = frame.State().columns;
    names.resize(count);
    for (int p = 0; p < count; ++p) {
        const QString name = CellAccessibleName(frame, p / columns, p % columns);
        if (name == names[p])
            continue;
        names[p] = name;
        if (QAccessibleInterface* cell = table ? table->child(p) : nullptr) {
            QAccessibleEvent changed(cell, QAccessible::NameChanged);
            QAccessible::updateAccessibility(&changed);
        }
    }
    if (announcement.isEmpty())
        return;
    last = announcement;
    QAccessibleEvent description(frame.Client(), QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&description);
}
