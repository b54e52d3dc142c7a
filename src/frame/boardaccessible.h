// The window for assistive technology: the client area holding the toolbar,
// the board as a table of cells (list items whose names tell their place, and
// a card only while it is face up) and the status bar, and the announcements
// of what each turn did.
#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>
#include <deque>

class Board;
class ClientArea;
class QStatusBar;
struct TurnResult;

// The accessible name of a cell: "Row 2, column 5, face down", "Row 2,
// column 5, queen of hearts, face up" or "Row 2, column 5, matched".
// `shownFace` is the card whose face the cell shows on the screen (0: none).
QString CellAccessibleName(const Board& board, int shownFace, int row, int column);

// The accessible name of the cell at deal position `position`, as the client
// area shows it.
QString PositionAccessibleName(const ClientArea& area, int position);

// The card's name for a CardId: "queen of hearts".
QString CardName(int cardId);

// What a press or release did, in words ("No match: seven of hearts, ace
// of spades. Score 57."); empty when it did nothing worth telling.
QString TurnAnnouncement(const TurnResult& result);

// Installs the factory that gives the client area, the board and the
// announcement object their interfaces.
void InstallBoardAccessibility();

// Tells assistive technology what happens on the board. Screen readers
// speak an object of the notification role inside the status bar when it is
// shown, and a cell when it takes the focus; they ignore changes of names and
// descriptions. So the cell under the focus ring gets a focus event whenever
// the ring moves, and each announcement is the name of a new notification
// object, shown.
class BoardAnnouncer {
public:
    // Creates a notification object in the status bar. While the player
    // hides the status bar, announcements are made in the bar's parent, so
    // that they are still spoken (prefixed "notification" there).
    void Attach(QStatusBar* statusBar);
    void Announce(const QString& announcement);
    // The cell under the focus ring has the focus (only while the board has it).
    void FocusCell(ClientArea& area);
    const QString& LastAnnouncement() const { return last; }

private:
    // The last announcements' objects live on until a screen reader has
    // surely read them.
    static constexpr size_t kNotifiersKept = 16;
    void AddNotifier(QWidget* home, const QString& name);

    QStatusBar* statusBar = nullptr;
    std::deque<QPointer<QWidget>> notifiers;
    QString last;
};
