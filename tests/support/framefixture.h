// Test helpers for tests that drive the real main window (frame and options tests).
#pragma once

#include <QAccessible>
#include <QApplication>
#include <QPainter>
#include <QStatusBar>
#include <QToolBar>
#include <QTest>
#include <QTimer>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "answermodal.h"
#include "screenimage.h"
#include "backimages.h"
#include "boardaccessible.h"
#include "cbackpalette.h"
#include "cdib.h"
#include "clientarea.h"
#include "cmainframe.h"
#include "gamesettings.h"
#include "helpviewer.h"
#include "keygroups.h"
#include "pictures.h"
#include "screenwidth.h"

// A shown, active main window on fresh default settings (adjusted by `setup`).
inline std::unique_ptr<CMainFrame> MakeFrame(const std::function<void(GameSettings&)>& setup = {})
{
    gameSettings = GameSettings();
    if (setup)
        setup(gameSettings);
    screenWidth = ScreenWidth();
    if (screenWidth < kWideScreen && gameSettings.cardCount > kNarrowMaxCards)
        gameSettings.cardCount = kNarrowMaxCards;
    delete backDib;
    backDib = new CDIB;
    delete backPalette;
    backPalette = new CBackPalette;
    auto frame = std::make_unique<CMainFrame>();
    const bool narrow = screenWidth < kWideScreen;
    if (!frame->Create(narrow ? QRect(0, 0, 640, 480) : QRect(30, 30, 800, 620)))
        return nullptr;
    frame->show();
    if (!QTest::qWaitForWindowExposed(frame.get()))
        return nullptr;
    frame->activateWindow();
    if (!QTest::qWaitForWindowActive(frame.get()))
        return nullptr;
    QApplication::processEvents();
    return frame;
}

// Moves the focus ring to `cell` with the arrow keys.
inline bool NavigateTo(CMainFrame& frame, int cell)
{
    for (int step = 0; step < 100 && frame.FocusedCell() != cell; ++step) {
        const int here = frame.FocusedCell();
        if (here / 10 != cell / 10)
            QTest::keyClick(frame.Client(), here / 10 < cell / 10 ? Qt::Key_Down : Qt::Key_Up);
        else
            QTest::keyClick(frame.Client(), here % 10 < cell % 10 ? Qt::Key_Right : Qt::Key_Left);
    }
    return frame.FocusedCell() == cell;
}

// The client area as the player sees it: in logical pixels, and in device pixels.
inline QImage ClientImage(CMainFrame& frame) { return GrabLogicalPixels(*frame.Client()); }
inline QImage ClientDeviceImage(CMainFrame& frame) { return GrabDevicePixels(*frame.Client()); }

// What a cell showing picture `number` looks like on the board: the picture
// over the window colour (its rounded corners let the colour through).
inline QImage PictureOnBoard(int number, QRgb windowColour = qRgb(128, 128, 128))
{
    QImage image(kCardWidth, kCardHeight, QImage::Format_RGB32);
    image.fill(windowColour);
    QPainter painter(&image);
    painter.drawPixmap(0, 0, ResourcePicture(number, 1.0));
    return image;
}

// Equal up to the antialiasing of the rounded corners, which depends on the
// surface the picture is blended onto.
inline bool SamePicture(const QImage& a, const QImage& b)
{
    if (a.size() != b.size())
        return false;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            if (std::abs(qRed(p) - qRed(q)) > 24 || std::abs(qGreen(p) - qGreen(q)) > 24 ||
                std::abs(qBlue(p) - qBlue(q)) > 24)
                return false;
        }
    return true;
}

inline QPoint CellCenter(const CMainFrame& frame, int cell)
{
    const CellRect& r = const_cast<CMainFrame&>(frame).GameBoard().cellRect[cell];
    return QPoint((r.left + r.right) / 2, (r.top + r.bottom) / 2);
}

// The unmatched cells in play grouped by match key, and two that match or miss.
inline std::map<int, std::vector<int>> KeyGroups(CMainFrame& frame)
{
    return KeyGroups(frame.GameBoard(), CardsBy::Cell, true);
}

inline std::pair<int, int> MismatchedPair(CMainFrame& frame) { return MismatchedPair(frame.GameBoard(), CardsBy::Cell); }
inline std::pair<int, int> MatchingPair(CMainFrame& frame) { return MatchingPair(frame.GameBoard(), CardsBy::Cell); }

// What a screen reader is told of every cell in play against what the board
// shows there: a cell named face up shows that card's face, a cell named face
// down or matched shows no card's face (the one dealt there least of all).
// Empty when they agree; otherwise the first cell that differs, and how.
inline QString SpokenDiffersFromShown(CMainFrame& frame)
{
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(&frame);
    QAccessibleTableInterface* table = nullptr;
    std::function<void(QAccessibleInterface*)> find = [&](QAccessibleInterface* node) {
        if (!table && node->role() == QAccessible::Table)
            table = node->tableInterface();
        for (int i = 0; i < node->childCount() && !table; ++i)
            if (QAccessibleInterface* child = node->child(i))
                find(child);
    };
    find(window);
    if (!table)
        return QStringLiteral("no board table");
    const Board& board = frame.GameBoard();
    const QImage shown = ClientImage(frame);
    const QRgb windowColour = shown.pixel(2, board.cellRect[0].top + kCardHeight / 2);
    for (int p = 0; p < board.CardsInPlay(); ++p) {
        const int cell = board.CellOf(p);
        QAccessibleInterface* accessible = table->cellAt(p / board.state.columns, p % board.state.columns);
        if (!accessible)
            return QStringLiteral("no accessible cell at position %1").arg(p);
        const QString name = accessible->text(QAccessible::Name);
        const CellRect& r = board.cellRect[cell];
        const QImage pixels = shown.copy(r.left, r.top, kCardWidth, kCardHeight);
        if (name.endsWith(QStringLiteral(", face up"))) {
            int named = 0;
            for (int card = 1; card <= 52 && !named; ++card)
                if (name.contains(QStringLiteral(", %1, face up").arg(CardName(card))))
                    named = card;
            if (!named || !SamePicture(pixels, PictureOnBoard(named, windowColour)))
                return QStringLiteral("\"%1\" is not what the cell shows").arg(name);
        } else if (SamePicture(pixels, PictureOnBoard(board.cellImage[cell], windowColour))) {
            return QStringLiteral("\"%1\" while the cell shows its card").arg(name);
        }
    }
    return QString();
}

inline void ClickCell(CMainFrame& frame, int cell, Qt::MouseButton button = Qt::LeftButton)
{
    QTest::mouseClick(frame.Client(), button, {}, CellCenter(frame, cell));
}

// A score no deal gives: still there afterwards means no new game was dealt.
inline constexpr int kNoNewGameMarker = 777;

// The context the help viewer shows, -2 when it is closed.
inline long HelpContext()
{
    QApplication::processEvents();
    HelpViewer* viewer = HelpViewer::Instance();
    return viewer ? viewer->CurrentContext() : -2;
}

// QuitGame ends the running event loop with code 1; outside one it would
// leave later dialogs' loops ending at once.
inline int QuitInsideLoop(CMainFrame& frame)
{
    QTimer::singleShot(0, &frame, [&frame] { frame.QuitGame(); });
    return QApplication::exec();
}
