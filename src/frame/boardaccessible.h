// The board for assistive technology: a table of cells whose names tell the
// card only while it is face up, and polite announcements of what happened.
#pragma once

#include <QString>
#include <vector>

class CMainFrame;
class QObject;
class QAccessibleInterface;

// The accessible name of a cell: "Row 2, column 5, face down", "Row 2,
// column 5, queen of hearts, face up" or "Row 2, column 5, matched".
QString CellAccessibleName(CMainFrame& frame, int row, int column);

// The card's name for a CardId: "queen of hearts".
QString CardName(int cardId);

// Installs the factory that gives the client area its table interface.
void InstallBoardAccessibility();

// Tells assistive technology what changed on the board: the cells whose
// names changed, and the board's description, which holds the last
// announcement (a match, a miss, the score), read out politely.
class BoardAnnouncer {
public:
    void Announce(CMainFrame& frame, const QString& announcement);
    const QString& LastAnnouncement() const { return last; }

private:
    std::vector<QString> names;
    QString last;
};
