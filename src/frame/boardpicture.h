// The picture of the board: what each cell shows, drawn from cached pictures,
// and the blit of any part of it into the client area.
#pragma once

#include <QColor>
#include <QPixmap>
#include <QSize>

#include "backimages.h"
#include "board.h"

class CDIB;
class CrtRandom;
class QPainter;
class QRect;
class QWidget;

// The frame asks it to draw or erase a cell when the rules say so, to draw
// the whole board afresh, and to paint a rectangle. Only drawing a cell or
// the whole board takes a random back from the game's generator; painting
// shows the board exactly as it was last drawn.
class BoardPicture {
public:
    // The board is shown in `area`, whose coordinates the cell rectangles use.
    // The window colour and the back mode come from `settings`, random backs
    // from `random`, the backs themselves from `backs`.
    BoardPicture(const Board& board, QWidget& area, const GameSettings& settings, CrtRandom& random,
                 BackSources backs)
        : board(board), area(area), settings(settings), random(random), backs(backs)
    {
    }

    // Starts rendering on other threads the backs that random backs will
    // draw, so the first paint of a random-back board need not make them all.
    void PrepareBacks() const;
    // The whole board is drawn afresh at the next paint: the back image or
    // the window colour may have changed.
    void Invalidate();
    // The next paint must draw the whole board afresh: it was invalidated, or
    // the area's size or pixel ratio is no longer the one it was drawn for.
    bool RedrawDue();
    // The background in the window colour of now, every cell blank, then each
    // unmatched cell in play as DrawCell draws it.
    void RedrawBoard();
    // The cell face up or face down as the board says, shown at the next paint.
    void DrawCell(int row, int column);
    // The card area and the one-pixel strip along its left and top edges in
    // the window colour of now, shown at the next paint.
    void EraseCell(int row, int column);
    // Fills `dirty` with the background and blits every cell reaching into it.
    void Paint(QPainter& painter, const QRect& dirty) const;

    // The window colour of the settings, as drawing uses it.
    QColor WindowColor() const;
    // The card whose face cell `cell` shows as last drawn; 0 when it shows a
    // back, the background or nothing yet. What is said of a cell comes from
    // here, never from the board: a reshuffle during a peek changes the card
    // under a face that stays on the screen until the peek ends.
    int ShownFace(int cell) const { return cell >= 0 && cell < kCellCount ? looks[cell].face : 0; }

private:
    // What one cell shows, decided when the rules drew or erased it (or at
    // the full redraw) and blitted again by every paint.
    struct CellLook {
        enum class Kind : unsigned char {
            Nothing,  // the background, as the full redraw left it
            Card,     // `card`: a picture blended over the window colour, or the composed file back
            Filled,   // the card area in `fill`, the window colour of that moment
        };
        Kind kind = Kind::Nothing;
        QPixmap card;  // in device pixels (pixel ratio 1), copied pixel for pixel
        QColor fill;
        QColor strip;  // once erased: the colour of the strip along the card's left and top edges
        int face = 0;  // the CardId whose face `card` is; 0 for a back
    };

    void FitArea();
    void ShowCell(int row, int column);
    CellLook CardLook(int row, int column);
    CellLook PictureLook(int number) const;
    CellLook FileBackLook();
    static CellLook FilledLook(const QColor& color);

    const Board& board;
    QWidget& area;
    const GameSettings& settings;
    CrtRandom& random;
    BackSources backs;
    CellLook looks[kCellCount];            // by cell number: the board as last drawn
    QColor boardColor;                     // the background, in the window colour of the last full redraw
    QSize lookSize;                        // the area's size and pixel ratio the looks were made for
    qreal lookRatio = 0;
    QPixmap fileBackCard;                  // the file back and its outline, composed once per full redraw
    qreal fileBackRatio = 0;               // the pixel ratio fileBackCard was composed at
    const CDIB* fileBackSource = nullptr;  // the image fileBackCard was composed from
    bool invalid = true;
};
