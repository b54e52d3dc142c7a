// The clock of a timed game on a real X server: it counts only while the main
// window is active and not minimised, and a held button survives a dialog.
#include <QMessageBox>
#include <QPushButton>
#include <QtTest>

#include "framefixture.h"
#include "resourceids.h"

namespace {
constexpr int kQuiet = 2600;  // more than two clock periods

// Waits for a tick that counts, so each check starts from a counting clock.
bool ClockCounts(CMainFrame& frame)
{
    const int before = frame.State().score;
    return QTest::qWaitFor([&] { return frame.State().score < before; }, 5000);
}
}  // namespace

class TestFrameClock : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        frame = MakeFrame([](GameSettings& s) { s.timerEnabled = 1; });
        QVERIFY(frame);
        QVERIFY(frame->isActiveWindow());
        ClickCell(*frame, 0);  // the clock starts with the first card
    }
    void cleanup() { frame.reset(); }

    void countsWhileActive();
    void stillWhileDialogOpen();
    void stillWhileAnotherWindowActive();
    void stillWhileMinimised();
    void stillWhilePaused();

private:
    std::unique_ptr<CMainFrame> frame;
};

void TestFrameClock::countsWhileActive()
{
    QVERIFY(ClockCounts(*frame));
    QVERIFY(ClockCounts(*frame));
}

void TestFrameClock::stillWhileDialogOpen()
{
    QVERIFY(ClockCounts(*frame));
    int during = 0;
    bool activeDuring = true;
    bool modalActive = false;
    frame->Router().AddHandler(CommandRouter::Target::Application, ID_APP_ABOUT, [this] {
        QMessageBox box(QMessageBox::Information, "About Duvo32", "Duvo32 Version 3.0", QMessageBox::Ok, frame.get());
        box.exec();
    });
    AnswerNextModal([&](QWidget* modal) {
        modalActive = QTest::qWaitForWindowActive(modal);
        const int before = frame->State().score;
        QTest::qWait(kQuiet);
        during = before - frame->State().score;
        activeDuring = frame->isActiveWindow();
        static_cast<QMessageBox*>(modal)->button(QMessageBox::Ok)->click();
    });
    frame->MenuAction(ID_APP_ABOUT)->trigger();
    QVERIFY(modalActive);
    QVERIFY(!activeDuring);
    QCOMPARE(during, 0);
    frame->activateWindow();  // a window manager would hand the focus back
    QVERIFY(QTest::qWaitForWindowActive(frame.get()));
    QVERIFY(ClockCounts(*frame));
}

void TestFrameClock::stillWhileAnotherWindowActive()
{
    QVERIFY(ClockCounts(*frame));
    QWidget other;
    other.setGeometry(900, 100, 200, 100);
    other.show();
    QVERIFY(QTest::qWaitForWindowExposed(&other));
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    const int before = frame->State().score;
    QTest::qWait(kQuiet);
    QCOMPARE(frame->State().score, before);
    frame->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(frame.get()));
    QVERIFY(ClockCounts(*frame));
}

void TestFrameClock::stillWhileMinimised()
{
    QVERIFY(ClockCounts(*frame));
    frame->showMinimized();
    QVERIFY(frame->isMinimized());
    const int before = frame->State().score;
    QTest::qWait(kQuiet);
    QCOMPARE(frame->State().score, before);
    frame->showNormal();
    QVERIFY(QTest::qWaitForWindowExposed(frame.get()));
    frame->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(frame.get()));
    QVERIFY(ClockCounts(*frame));
}

void TestFrameClock::stillWhilePaused()
{
    QVERIFY(ClockCounts(*frame));
    QTest::keyClick(frame.get(), Qt::Key_F3);
    const int before = frame->State().score;
    QTest::qWait(kQuiet);
    QCOMPARE(frame->State().score, before);
    QTest::keyClick(frame.get(), Qt::Key_F3);
    QVERIFY(ClockCounts(*frame));
}

QTEST_MAIN(TestFrameClock)
#include "tst_frameclock.moc"
