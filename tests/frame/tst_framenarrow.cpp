// The main window on a screen narrower than 800 pixels: the 4 x 8 board, no
// toolbar, and the keys and menus still working.
#include <QAction>
#include <QLabel>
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

    // A prompt too long for the narrow message pane ends with an ellipsis: the
    // pane looks as it would showing the elided text, while its text stays whole.
    void longPromptEndsWithEllipsis()
    {
        auto frame = MakeFrame();
        QVERIFY(frame);
        QTest::keyClick(frame.get(), Qt::Key_F1, Qt::ShiftModifier);
        const QString prompt("Select an object on which to get Help");
        QCOMPARE(frame->PaneText(ID_SEPARATOR), prompt);
        QLabel* pane = nullptr;
        for (QLabel* label : frame->StatusBar()->findChildren<QLabel*>())
            if (label->text() == prompt)
                pane = label;
        QVERIFY(pane);
        QVERIFY2(pane->width() < pane->fontMetrics().horizontalAdvance(prompt),
                 qPrintable(QString::number(pane->width())));
        const QImage whole = pane->grab().toImage();
        const QString elided = pane->fontMetrics().elidedText(prompt, Qt::ElideRight, pane->contentsRect().width() - 4);
        QVERIFY(elided.endsWith(QChar(0x2026)));
        pane->setText(elided);
        QCOMPARE(pane->grab().toImage(), whole);
        pane->setText(prompt.left(elided.size() - 1));  // the same letters cut off without the ellipsis
        QVERIFY(pane->grab().toImage() != whole);
        QTest::keyClick(frame.get(), Qt::Key_Escape);
    }
};

QTEST_MAIN(TestFrameNarrow)
#include "tst_framenarrow.moc"
