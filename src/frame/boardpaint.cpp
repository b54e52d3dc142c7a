// Painting the board: the surface the cells are drawn into, OnPaint, DrawCell and EraseCell.
#include <QPainter>

#include "backimages.h"
#include "cbackpalette.h"
#include "cdib.h"
#include "clientarea.h"
#include "cmainframe.h"
#include "commondialogs.h"
#include "crtrandom.h"
#include "resourceids.h"

namespace {
QColor WindowColor() { return ColorFromColorRef(ColorRef(gameSettings.windowColor)); }

int CellX(int column) { return 8 + 78 * column; }

// Picture `number` over the window colour; a cell without a picture shows the window colour.
void DrawPicture(QPainter& painter, int x, int y, int number)
{
    const QPixmap picture = PictureOnColor(number, painter.device()->devicePixelRatioF(), WindowColor());
    if (picture.isNull())
        painter.fillRect(QRect(x, y, kCardWidth, kCardHeight), WindowColor());
    else
        painter.drawPixmap(x, y, picture);
}
}  // namespace

void CMainFrame::InvalidateBoard()
{
    boardInvalid = true;
    // The back image or the window colour may have changed with it.
    fileBackCard = QPixmap();
    if (client)
        client->update();
}

// The surface has the client area's size at the screen's pixel ratio; a new
// surface means a full redraw.
void CMainFrame::EnsureSurface()
{
    const qreal dpr = client->devicePixelRatioF();
    const QSize size = client->size() * dpr;
    if (surface.size() == size && surface.devicePixelRatioF() == dpr)
        return;
    surface = QPixmap(size);
    surface.setDevicePixelRatio(dpr);
    boardInvalid = true;
}

void CMainFrame::OnPaint(QPainter& painter, const QRect& dirty)
{
    EnsureSurface();
    if (boardInvalid) {
        boardInvalid = false;
        RedrawBoard();
    }
    painter.drawPixmap(dirty, surface, QRectF(QPointF(dirty.topLeft()) * surface.devicePixelRatioF(),
                                              QSizeF(dirty.size()) * surface.devicePixelRatioF()));
    // The focus ring lies over the surface, in the gaps around the card.
    if (FocusRingShown())
        cursor.PaintRing(painter, WindowColor());
}

void CMainFrame::RedrawBoard()
{
    QPainter painter(&surface);
    painter.fillRect(QRect(QPoint(0, 0), client->size()), WindowColor());
    BoardState& s = board.state;
    if (board.NeedsFirstDeal()) {
        s.firstPickNext = 1;
        board.DealCards(gameSettings.cardCount);
    }
    // Exactly the cells in play, in deal order; matched cells stay blank.
    const int inPlay = board.CardsInPlay();
    int visited = 0;
    for (int row = 0; row < s.rows && visited < inPlay; ++row) {
        for (int column = 0; column < s.columns && visited < inPlay; ++column, ++visited) {
            if (!board.matched[Board::CellNumber(row, column)])
                DrawCellOn(painter, row, column);
        }
    }
}

void CMainFrame::DrawCell(int row, int column)
{
    EnsureSurface();
    {
        QPainter painter(&surface);
        DrawCellOn(painter, row, column);
    }
    ShowCell(row, column);
}

void CMainFrame::EraseCell(int row, int column)
{
    EnsureSurface();
    const int x = CellX(column);
    const int y = board.state.topOffset + 100 * row;
    {
        QPainter painter(&surface);
        painter.fillRect(QRect(x - 1, y - 1, kCardWidth + 1, kCardHeight + 1), WindowColor());
    }
    ShowCell(row, column);
}

void CMainFrame::ShowCell(int row, int column)
{
    const int x = CellX(column);
    const int y = board.state.topOffset + 100 * row;
    client->update(QRect(x - 1, y - 1, kCardWidth + 1, kCardHeight + 1));
}

// Every branch covers the whole cell, so a cell drawn again shows nothing of what it showed before.
void CMainFrame::DrawCellOn(QPainter& painter, int row, int column)
{
    const int x = CellX(column);
    const int y = board.state.topOffset + 100 * row;
    const int i = Board::CellNumber(row, column);

    if (board.faceUp[i]) {
        DrawPicture(painter, x, y, board.cellImage[i]);
    } else if (gameSettings.invisibleBack) {
        painter.fillRect(QRect(x, y, kCardWidth, kCardHeight), WindowColor());
    } else if (gameSettings.mixMatched) {
        // A fresh random back at every draw, from the game's one generator.
        const int k = GameRandom().Rand() % 13;
        if (k < kStandardBackCount)
            DrawPicture(painter, x, y, kFirstBackPicture + k);
        else if (gameSettings.backFromFile)
            DrawFileBack(painter, x, y);
        else
            DrawPicture(painter, x, y, kFirstBackPicture + kStandardBackCount - 1);
    } else if (gameSettings.backFromFile) {
        DrawFileBack(painter, x, y);
    } else {
        DrawPicture(painter, x, y, standardBackBitmap.Number());
    }
}

// The file back stretched to the card, outlined in black on its outermost
// pixels. Composed once at the surface's ratio, then blitted like a picture.
void CMainFrame::DrawFileBack(QPainter& painter, int x, int y)
{
    const qreal dpr = painter.device()->devicePixelRatioF();
    if (fileBackCard.isNull() || fileBackCard.devicePixelRatioF() != dpr || fileBackSource != backDib) {
        QPixmap card(QSize(kCardWidth, kCardHeight) * dpr);
        card.setDevicePixelRatio(dpr);
        QPainter onCard(&card);
        if (!backDib || backDib->Draw(onCard, 0, 0, kCardWidth, kCardHeight) == 0)
            onCard.fillRect(QRect(0, 0, kCardWidth, kCardHeight), WindowColor());
        const QColor black(0, 0, 0);
        onCard.fillRect(QRect(0, 0, kCardWidth, 1), black);
        onCard.fillRect(QRect(0, kCardHeight - 1, kCardWidth, 1), black);
        onCard.fillRect(QRect(0, 0, 1, kCardHeight), black);
        onCard.fillRect(QRect(kCardWidth - 1, 0, 1, kCardHeight), black);
        onCard.end();
        fileBackCard = card;
        fileBackSource = backDib;
    }
    painter.drawPixmap(x, y, fileBackCard);
}
