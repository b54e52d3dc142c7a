// The board's picture: the look of each cell, the file back, the full redraw and the blit.
#include "boardpicture.h"

#include <QPainter>
#include <QWidget>

#include "backimages.h"
#include "cdib.h"
#include "commondialogs.h"
#include "crtrandom.h"
#include "pictures.h"
#include "resourceids.h"

namespace {
// The card area and the one-pixel strip along its left and top edges.
QRect EraseRect(int x, int y) { return QRect(x - 1, y - 1, kCardWidth + 1, kCardHeight + 1); }
}  // namespace

QColor BoardPicture::WindowColor() const { return ColorFromColorRef(ColorRef(settings.windowColor)); }

void BoardPicture::PrepareBacks() const
{
    if (settings.invisibleBack || !settings.mixMatched)
        return;
    std::vector<int> numbers;
    for (int k = 0; k < kStandardBackCount; ++k)
        numbers.push_back(kFirstBackPicture + k);
    PrerenderPictures(numbers, area.devicePixelRatioF(), WindowColor());
}

void BoardPicture::Invalidate()
{
    invalid = true;
    fileBackCard = QPixmap();
    area.update();
}

// Looks hold pixmaps at the area's pixel ratio. A new ratio or size of the
// area means a full redraw at the next paint, as for a new window.
void BoardPicture::FitArea()
{
    const qreal dpr = area.devicePixelRatioF();
    if (lookSize == area.size() && lookRatio == dpr)
        return;
    lookSize = area.size();
    lookRatio = dpr;
    invalid = true;
}

bool BoardPicture::RedrawDue()
{
    FitArea();
    return invalid;
}

void BoardPicture::RedrawBoard()
{
    FitArea();
    invalid = false;
    boardColor = WindowColor();
    for (CellLook& look : looks)
        look = CellLook();
    // Exactly the cells in play, in deal order; matched cells stay blank.
    const BoardState& s = board.state;
    const int inPlay = board.CardsInPlay();
    int visited = 0;
    for (int row = 0; row < s.rows && visited < inPlay; ++row) {
        for (int column = 0; column < s.columns && visited < inPlay; ++column, ++visited) {
            const int cell = Board::CellNumber(row, column);
            if (!board.matched[cell])
                looks[cell] = CardLook(row, column);
        }
    }
}

// A paint draws nothing new, so exposes consume no random backs and show the
// board exactly as it was last drawn.
void BoardPicture::Paint(QPainter& painter, const QRect& dirty) const
{
    // In device pixels, where the looks' pictures are made: a card is then
    // copied pixel for pixel at any scale, instead of through the painter's
    // scaling, which takes Qt's much slower path from a scale of 2 up.
    const qreal dpr = painter.device()->devicePixelRatioF();
    const auto device = [dpr](const QRect& r) {
        return QRect(qRound(r.x() * dpr), qRound(r.y() * dpr), qRound(r.width() * dpr), qRound(r.height() * dpr));
    };
    painter.save();
    painter.setTransform(QTransform::fromScale(1 / dpr, 1 / dpr));
    const auto fill = [&](const QRect& r, const QColor& color) {
        const QRect part = r.intersected(dirty);
        if (!part.isEmpty())
            painter.fillRect(device(part), color);
    };
    // The background only around the card areas of the grid in use: every
    // cell there paints its whole card area below, so each pixel is written once.
    const BoardState& s = board.state;
    int bandTop = dirty.top();
    for (int row = 0; row <= s.rows; ++row) {
        const int cardTop = row < s.rows ? board.cellRect[Board::CellNumber(row, 0)].top : dirty.bottom() + 1;
        fill(QRect(dirty.left(), bandTop, dirty.width(), cardTop - bandTop), boardColor);
        if (row == s.rows)
            break;
        int left = dirty.left();
        for (int column = 0; column <= s.columns; ++column) {
            const int cardLeft =
                column < s.columns ? board.cellRect[Board::CellNumber(row, column)].left : dirty.right() + 1;
            fill(QRect(left, cardTop, cardLeft - left, kCardHeight), boardColor);
            left = cardLeft + kCardWidth;
        }
        bandTop = cardTop + kCardHeight;
    }
    for (int row = 0; row < s.rows; ++row) {
        for (int column = 0; column < s.columns; ++column) {
            const int cell = Board::CellNumber(row, column);
            const CellLook& look = looks[cell];
            const int x = board.cellRect[cell].left;
            const int y = board.cellRect[cell].top;
            if (!EraseRect(x, y).intersects(dirty))
                continue;
            if (look.strip.isValid())
                fill(EraseRect(x, y), look.strip);
            const QRect card(x, y, kCardWidth, kCardHeight);
            switch (look.kind) {
            case CellLook::Kind::Nothing:
                fill(card, boardColor);
                break;
            case CellLook::Kind::Card:
                painter.drawPixmap(device(card).topLeft(), look.card);  // clipped to what is repainted
                break;
            case CellLook::Kind::Filled:
                fill(card, look.fill);
                break;
            }
        }
    }
    painter.restore();
}

void BoardPicture::DrawCell(int row, int column)
{
    FitArea();
    CellLook& look = looks[Board::CellNumber(row, column)];
    // The strip an erase left lies outside the card area and stays.
    const QColor strip = look.strip;
    look = CardLook(row, column);
    look.strip = strip;
    ShowCell(row, column);
}

void BoardPicture::EraseCell(int row, int column)
{
    FitArea();
    CellLook& look = looks[Board::CellNumber(row, column)];
    look = FilledLook(WindowColor());
    look.strip = look.fill;
    ShowCell(row, column);
}

void BoardPicture::ShowCell(int row, int column)
{
    const CellRect& r = board.cellRect[Board::CellNumber(row, column)];
    area.update(EraseRect(r.left, r.top));
}

// What a draw of the cell shows now, with the window colour of this moment.
// Every look covers the whole card area, so a cell drawn again shows nothing
// of what it showed before.
BoardPicture::CellLook BoardPicture::CardLook(int row, int column)
{
    const int i = Board::CellNumber(row, column);
    if (board.faceUp[i]) {
        CellLook look = PictureLook(board.cellImage[i]);
        if (look.kind == CellLook::Kind::Card)
            look.face = board.cellImage[i];
        return look;
    }
    if (settings.invisibleBack)
        return FilledLook(WindowColor());
    if (settings.mixMatched) {
        // A fresh random back at every draw, from the game's one generator.
        const int k = random.Rand() % 13;
        if (k < kStandardBackCount)
            return PictureLook(kFirstBackPicture + k);
        if (settings.backFromFile)
            return FileBackLook();
        return PictureLook(kFirstBackPicture + kStandardBackCount - 1);
    }
    if (settings.backFromFile)
        return FileBackLook();
    return PictureLook(backs.standard.Number());
}

BoardPicture::CellLook BoardPicture::FilledLook(const QColor& color)
{
    CellLook look;
    look.kind = CellLook::Kind::Filled;
    look.fill = color;
    return look;
}

// Picture `number` over the window colour; a cell without a picture shows the window colour.
BoardPicture::CellLook BoardPicture::PictureLook(int number) const
{
    const QPixmap picture = PictureOnColor(number, lookRatio, WindowColor());
    if (picture.isNull())
        return FilledLook(WindowColor());
    CellLook look;
    look.kind = CellLook::Kind::Card;
    look.card = picture;
    return look;
}

// The file back stretched to the card, outlined in black on its outermost
// pixels. Composed once at the looks' pixel ratio, then blitted like a picture.
BoardPicture::CellLook BoardPicture::FileBackLook()
{
    CDIB* backDib = backs.file;
    if (fileBackCard.isNull() || fileBackRatio != lookRatio || fileBackSource != backDib) {
        QPixmap card(QSize(kCardWidth, kCardHeight) * lookRatio);
        card.setDevicePixelRatio(lookRatio);
        QPainter onCard(&card);
        if (!backDib || backDib->Draw(onCard, 0, 0, kCardWidth, kCardHeight) == 0)
            onCard.fillRect(QRect(0, 0, kCardWidth, kCardHeight), WindowColor());
        const QColor black(0, 0, 0);
        onCard.fillRect(QRect(0, 0, kCardWidth, 1), black);
        onCard.fillRect(QRect(0, kCardHeight - 1, kCardWidth, 1), black);
        onCard.fillRect(QRect(0, 0, 1, kCardHeight), black);
        onCard.fillRect(QRect(kCardWidth - 1, 0, 1, kCardHeight), black);
        onCard.end();
        card.setDevicePixelRatio(1);  // copied pixel for pixel, like the pictures
        fileBackCard = card;
        fileBackRatio = lookRatio;
        fileBackSource = backDib;
    }
    CellLook look;
    look.kind = CellLook::Kind::Card;
    look.card = fileBackCard;
    return look;
}
