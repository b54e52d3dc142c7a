// A button or key held on the board while a dialog or a menu takes the mouse and keys.
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QtTest>

#include "framefixture.h"
#include "helpviewer.h"
#include "resourceids.h"

class TestFrameCapture : public QObject {
    Q_OBJECT
private slots:
    void cleanup();

    void releaseDeliveredWhenDialogOpensWhileHeld();
    void peekKeyReleasedWhenDialogOpens();
    void releaseDeliveredWhenMenuOpensWhileHeld();

private:
    std::unique_ptr<CMainFrame> frame;
};

void TestFrameCapture::cleanup()
{
    WinHelp(kHelpFileName, HELP_QUIT, 0);
    while (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
    frame.reset();
}

// A dialog that opens while the second card is held takes the button's
// release; the board gets it when the dialog takes over the mouse.
void TestFrameCapture::releaseDeliveredWhenDialogOpensWhileHeld()
{
    frame = MakeFrame();
    QVERIFY(frame);
    frame->Router().AddHandler(CommandRouter::Target::Application, ID_OPTIONS_GAME, [this] {
        QMessageBox box(QMessageBox::Information, "Duvo32", "options", QMessageBox::Ok, frame.get());
        box.exec();
    });
    const auto [a, b] = MismatchedPair(*frame);
    ClickCell(*frame, a);
    QTest::mousePress(frame->Client(), Qt::LeftButton, {}, CellCenter(*frame, b));
    QCOMPARE(frame->GameBoard().faceUp[b], 1);
    int faceUpWhileOpen = -1;
    AnswerNextModal([&](QWidget* modal) {
        faceUpWhileOpen = frame->GameBoard().faceUp[a] + frame->GameBoard().faceUp[b];
        static_cast<QMessageBox*>(modal)->button(QMessageBox::Ok)->click();
    });
    QTest::keyClick(frame.get(), Qt::Key_F4);
    QCOMPARE(faceUpWhileOpen, 0);
    QCOMPARE(frame->State().score, 59);
    // The button's real release, if it still comes, is not judged twice.
    QTest::mouseRelease(frame->Client(), Qt::LeftButton, {}, CellCenter(*frame, b));
    QCOMPARE(frame->State().score, 59);
    // Play goes on normally.
    ClickCell(*frame, a);
    QCOMPARE(frame->GameBoard().faceUp[a], 1);
    QCOMPARE(frame->State().firstPickNext, 0);
}

// The same for the peek key: the key's release goes to the dialog.
void TestFrameCapture::peekKeyReleasedWhenDialogOpens()
{
    frame = MakeFrame();
    QVERIFY(frame);
    frame->Router().AddHandler(CommandRouter::Target::Application, ID_OPTIONS_GAME, [this] {
        QMessageBox box(QMessageBox::Information, "Duvo32", "options", QMessageBox::Ok, frame.get());
        box.exec();
    });
    ClickCell(*frame, 0);
    QTest::keyPress(frame->Client(), Qt::Key_C);
    QCOMPARE(frame->State().peekShown, 1);
    const int peeked = Board::CellNumber(frame->State().peekRow, frame->State().peekCol);
    int shownWhileOpen = -1;
    AnswerNextModal([&](QWidget* modal) {
        shownWhileOpen = frame->State().peekShown + frame->GameBoard().faceUp[peeked];
        QTest::keyRelease(modal, Qt::Key_C);
        static_cast<QMessageBox*>(modal)->button(QMessageBox::Ok)->click();
    });
    QTest::keyClick(frame.get(), Qt::Key_F4);
    QCOMPARE(shownWhileOpen, 0);
    QCOMPARE(frame->State().score, 50);
    // The next peek works as usual.
    frame->activateWindow();
    frame->Client()->setFocus();
    QTest::keyPress(frame->Client(), Qt::Key_C);
    QCOMPARE(frame->State().peekShown, 1);
    QTest::keyRelease(frame->Client(), Qt::Key_C);
    QTRY_COMPARE(frame->State().score, 40);  // once the grace for a repeat has passed
}

void TestFrameCapture::releaseDeliveredWhenMenuOpensWhileHeld()
{
    frame = MakeFrame();
    QVERIFY(frame);
    const auto [a, b] = MismatchedPair(*frame);
    ClickCell(*frame, a);
    QTest::mousePress(frame->Client(), Qt::LeftButton, {}, CellCenter(*frame, b));
    QTest::keyClick(frame.get(), Qt::Key_O, Qt::AltModifier);
    QMenu* options = frame->menuBar()->actions().at(1)->menu();
    QTRY_VERIFY(options->isVisible());
    QTRY_COMPARE(frame->GameBoard().faceUp[a] + frame->GameBoard().faceUp[b], 0);
    QCOMPARE(frame->State().score, 59);
    options->close();
    QTest::mouseRelease(frame->Client(), Qt::LeftButton, {}, CellCenter(*frame, b));
    QCOMPARE(frame->State().score, 59);
}

QTEST_MAIN(TestFrameCapture)
#include "tst_framecapture.moc"
