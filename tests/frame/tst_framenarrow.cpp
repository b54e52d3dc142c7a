// The main window on a screen narrower than 800 pixels: the 4 x 8 board, no
// toolbar, and the keys and menus still working.
#include <QAction>
#include <QtTest>

#include "framefixture.h"
#include "resourceids.h"

class TestFrameNarrow : public QObject {
    Q_OBJECT
private slots:
    void narrowBoardWithoutToolbar()
    {
        auto frame = MakeFrame();
        QVERIFY(frame);
        QCOMPARE(screenWidth, 640);
        QVERIFY(!frame->ToolBar());
        QCOMPARE(frame->State().rows, 4);
        QCOMPARE(frame->State().columns, 8);
        QCOMPARE(frame->State().topOffset, 8);
        QCOMPARE(gameSettings.cardCount, 32);
        // The last cell of the 4 x 8 grid is in play and lies inside the client area.
        const CellRect& last = frame->GameBoard().cellRect[Board::CellNumber(3, 7)];
        QVERIFY(last.right <= frame->Client()->width());
        QVERIFY(last.bottom <= frame->Client()->height() - frame->StatusBar()->height());

        QTest::keyClick(frame.get(), Qt::Key_F3);
        QCOMPARE(frame->State().gamePaused, 1);
        QVERIFY(frame->MenuAction(ID_GAME_PAUSE)->isChecked());
        QTest::keyClick(frame.get(), Qt::Key_F5);
        QCOMPARE(gameSettings.timerEnabled, 1);
        QVERIFY(frame->MenuAction(ID_OPTIONS_TIMER)->isChecked());

        // "Toolbar" does nothing and shows no check mark.
        frame->Router().Dispatch(ID_VIEW_TOOLBAR);
        frame->Router().RunIdleUpdate();
        QVERIFY(!frame->MenuAction(ID_VIEW_TOOLBAR)->isChecked());
    }
};

QTEST_MAIN(TestFrameNarrow)
#include "tst_framenarrow.moc"
