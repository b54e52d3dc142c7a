// The main window's client area, which is the board: its input (mouse, keys
// and the keys held as buttons), its picture, the focus ring and the
// announcements of what each turn did.
#pragma once

#include <QWidget>
#include <functional>

#include "backimages.h"
#include "board.h"
#include "boardaccessible.h"
#include "boardpicture.h"
#include "keyboardplay.h"

class CrtRandom;

// Talks to the game in cells: a click is hit-tested by the board, a key or
// an accessible action presses the focused cell. The window lays its bars
// over it (they are its children) and runs the end of a game.
class ClientArea : public QWidget {
    Q_OBJECT
public:
    // `gameOver` runs when a release lost or won the game.
    ClientArea(Board& board, const GameSettings& settings, CrtRandom& random, BackSources backs,
               std::function<void(Outcome)> gameOver, QWidget* parent);

    // The left and right buttons, from the mouse or from the window's own
    // handlers; the release may end the game.
    void LeftButtonDown(QPoint point);
    void LeftButtonUp();
    void RightButtonDown();
    void RightButtonUp();
    // A cell's accessible action: the ring goes to deal position `position`
    // and the card there is pressed and released.
    void CellAction(int position);

    // What a paint of `dirty` shows: the first paint deals the first game;
    // the focus ring lies over the board, in the gaps around the card.
    void Paint(QPainter& painter, const QRect& dirty);
    void DrawCell(int row, int column) { picture.DrawCell(row, column); }
    void EraseCell(int row, int column) { picture.EraseCell(row, column); }
    // The whole board is redrawn at the next paint.
    void InvalidateBoard() { picture.Invalidate(); }
    void PrepareBacks() const { picture.PrepareBacks(); }

    // Releases the buttons held on the board, as when the mouse capture is
    // cancelled: their real releases will not come back here.
    void CancelMode();
    // A dialog or another window takes the keys: held keys are let go.
    void ReleaseHeldKeys();

    // Moves the ring to deal position `position` and tells assistive
    // technology where it went; true when the ring moved.
    bool MoveFocusTo(int position);
    void Announce(const QString& announcement) { announcer.Announce(announcement); }
    // Announces a change of the board (a pair judged, a new game) so that a
    // player on the keys hears the ring's cell first: when the ring is shown
    // and did not move (a move is spoken by the screen reader), the
    // announcement starts with the name of its cell.
    void AnnounceAfterRing(const QString& announcement, bool ringMoved);
    BoardAnnouncer& Announcer() { return announcer; }

    const Board& GameBoard() const { return board; }
    // The card whose face the cell shows on the screen; 0 when none.
    int ShownFace(int cell) const { return picture.ShownFace(cell); }
    int FocusedCell() const { return cursor.Cell(); }
    int FocusedPosition() const { return cursor.Position(); }
    bool FocusRingShown() const;

signals:
    // The window lays its bars out again.
    void Resized();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void PressFocusedCell();
    void UpdateFocusRing(const QRect& oldRing);
    // After the cursor moved from `oldRing` at `before`: repaint both rings and,
    // if it left its cell, tell assistive technology where it went (true).
    bool FollowCursor(const QRect& oldRing, int before);
    // Moves the ring off a cell just matched; true when it moved.
    bool KeepFocusOnCards();
    void FocusChanged();

    Board& board;
    std::function<void(Outcome)> gameOver;
    BoardPicture picture;
    KeyboardCursor cursor;
    BoardAnnouncer announcer;
    // Space or Enter held is the left button held; C held is the right button.
    KeyHold leftButtonHold{this, [this] { PressFocusedCell(); }, [this] { LeftButtonUp(); }};
    KeyHold peekHold{this, [this] { RightButtonDown(); }, [this] { RightButtonUp(); }};
    Qt::MouseButtons held;  // pressed here and not yet released
};
