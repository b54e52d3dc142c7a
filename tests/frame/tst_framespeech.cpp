// What the window says beyond the turns: the toggles' keys, the timed game's
// low-score warnings and the help-mode prompt; and F10, which opens the menus.
#include <QMenu>
#include <QMenuBar>
#include <QtTest>

#include "boardaccessible.h"
#include "framefixture.h"
#include "resourceids.h"
#include "stringtable.h"

namespace {
// Stands for "nothing said since", so that a repeated text is seen as said again.
const QString kSilence = QStringLiteral("(silence)");

// Steps of a timed game: a positive n is n clock ticks; a negative n sets the
// score to -n as a miss, a peek or a match would; 0 deals a new game (F2)
// and turns its first card, which starts the clock.
using Steps = QList<int>;
}  // namespace

class TestFrameSpeech : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { frame.reset(); }

    void togglesSayWhatTheyDid_data();
    void togglesSayWhatTheyDid();
    void lowScoreIsWarnedOncePerGame_data();
    void lowScoreIsWarnedOncePerGame();
    void helpModePromptIsSaid();
    void f10OpensTheMenusAndEscapeGivesTheBoardBack();

private:
    std::unique_ptr<CMainFrame> frame;
};

void TestFrameSpeech::togglesSayWhatTheyDid_data()
{
    QTest::addColumn<int>("timer");
    QTest::addColumn<int>("beep");
    QTest::addColumn<int>("cheat");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("words");
    QTest::newRow("F5 timer on") << 0 << 0 << 0 << int(Qt::Key_F5) << "Timer on. New game, 16 cards. Score 20.";
    QTest::newRow("F5 timer off") << 1 << 1 << 0 << int(Qt::Key_F5) << "Timer off. New game, 16 cards. Score 20.";
    QTest::newRow("F6 beep on") << 1 << 0 << 0 << int(Qt::Key_F6) << "Timer beep on.";
    QTest::newRow("F6 beep off") << 1 << 1 << 0 << int(Qt::Key_F6) << "Timer beep off.";
    QTest::newRow("F6 without timer") << 0 << 0 << 0 << int(Qt::Key_F6) << "No timer beep: the timer is off.";
    QTest::newRow("F7 cheat on") << 0 << 0 << 0 << int(Qt::Key_F7) << "Cheat on: hold C to peek.";
    QTest::newRow("F7 cheat off") << 1 << 0 << 1 << int(Qt::Key_F7) << "Cheat off.";
}

// Each toggle's key says the state it left, through the board's announcements,
// and twice in a row says both states.
void TestFrameSpeech::togglesSayWhatTheyDid()
{
    QFETCH(int, timer);
    QFETCH(int, beep);
    QFETCH(int, cheat);
    QFETCH(int, key);
    QFETCH(QString, words);
    frame = MakeFrame([&](GameSettings& s) {
        s.cardCount = 16;
        s.timerEnabled = timer;
        s.timerBeep = beep;
        s.cheatEnabled = cheat;
    });
    QVERIFY(frame);
    BoardAnnouncer& announcer = frame->Announcer();
    announcer.Announce(kSilence);
    QTest::keyClick(frame.get(), Qt::Key(key));
    QCOMPARE(announcer.LastAnnouncement(), words);
    // The menu item says the same as its key.
    const int id = key == Qt::Key_F5 ? ID_OPTIONS_TIMER : key == Qt::Key_F6 ? ID_OPTIONS_TIMER_BEEP : ID_OPTIONS_CHEAT;
    announcer.Announce(kSilence);
    frame->MenuAction(id)->trigger();
    QVERIFY(announcer.LastAnnouncement() != kSilence);
    QTest::keyClick(frame.get(), Qt::Key(key));
    QCOMPARE(announcer.LastAnnouncement(), words);
}

void TestFrameSpeech::lowScoreIsWarnedOncePerGame_data()
{
    QTest::addColumn<int>("timer");
    QTest::addColumn<Steps>("steps");
    QTest::addColumn<QStringList>("heard");
    const QStringList all{"Score 20 and falling.", "Score 10 and falling.", "Score 5 and falling."};
    QTest::newRow("run down from 23 to below 0") << 1 << Steps{-23, 30} << all;
    QTest::newRow("a start at a threshold skips it") << 1 << Steps{-10, 8} << QStringList{all[2]};
    QTest::newRow("a peek past two thresholds") << 1 << Steps{-25, 2, -12, 3} << QStringList{all[1]};
    QTest::newRow("a match lifts it back: not said again") << 1 << Steps{-12, 2, -14, 6} << QStringList{all[1]};
    QTest::newRow("a new game says them again")
        << 1 << Steps{-21, 1, -11, 1, 0, -21, 1} << QStringList{all[0], all[1], all[0]};
    QTest::newRow("an untimed game says nothing") << 0 << Steps{-23, 30} << QStringList{};
}

// The clock's ticks warn at 20, 10 and 5, each once per game.
void TestFrameSpeech::lowScoreIsWarnedOncePerGame()
{
    QFETCH(int, timer);
    QFETCH(Steps, steps);
    QFETCH(QStringList, heard);
    frame = MakeFrame([&](GameSettings& s) { s.timerEnabled = timer; });
    QVERIFY(frame);
    BoardAnnouncer& announcer = frame->Announcer();
    Board& board = frame->GameBoard();
    ClickCell(*frame, 0);  // the clock counts from the first card
    QStringList said;
    for (int step : steps) {
        if (step < 0) {
            board.state.score = -step;
        } else if (step == 0) {
            QTest::keyClick(frame.get(), Qt::Key_F2);
            ClickCell(*frame, 0);
        }
        for (int tick = 0; tick < step; ++tick) {
            announcer.Announce(kSilence);
            const int before = board.state.score;
            frame->OnTimer();
            QCOMPARE(board.state.score, before - timer);
            if (announcer.LastAnnouncement() != kSilence)
                said << announcer.LastAnnouncement();
        }
    }
    QCOMPARE(said, heard);
}

// Shift+F1's prompt, shown in the status bar, is said as well.
void TestFrameSpeech::helpModePromptIsSaid()
{
    frame = MakeFrame();
    QVERIFY(frame);
    QTest::keyClick(frame.get(), Qt::Key_F1, Qt::ShiftModifier);
    QCOMPARE(frame->Announcer().LastAnnouncement(), LoadString(AFX_IDS_HELPMODEMESSAGE));
    QCOMPARE(frame->PaneText(ID_SEPARATOR), LoadString(AFX_IDS_HELPMODEMESSAGE));
    QTest::keyClick(frame.get(), Qt::Key_Escape);
    QApplication::restoreOverrideCursor();
}

// F10 opens the first menu with its first item current; the arrows then move
// in the menus, never the focus ring; each menu opened so has the focus (a
// screen reader reads what has it); Escape closes them and the arrows move
// the ring again.
void TestFrameSpeech::f10OpensTheMenusAndEscapeGivesTheBoardBack()
{
    frame = MakeFrame();
    QVERIFY(frame);
    const QList<QAction*> menus = frame->menuBar()->actions();
    QVERIFY(menus.size() >= 2);
    for (int round = 0; round < 2; ++round) {
        const int ring = frame->FocusedCell();
        QTest::keyClick(frame.get(), Qt::Key_F10);
        QTRY_VERIFY(QApplication::activePopupWidget());
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QVERIFY(menu);
        QCOMPARE(menu, menus[0]->menu());
        QCOMPARE(menu->activeAction(), menu->actions().first());
        QTRY_COMPARE(QApplication::focusWidget(), menu);
        QTest::keyClick(menu, Qt::Key_Down);
        QVERIFY(menu->activeAction() != menu->actions().first());
        QTest::keyClick(menu, Qt::Key_Right);
        QTRY_COMPARE(QApplication::activePopupWidget(), menus[1]->menu());
        QTRY_COMPARE(QApplication::focusWidget(), menus[1]->menu());
        QCOMPARE(frame->FocusedCell(), ring);
        QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
        QTRY_VERIFY(!QApplication::activePopupWidget());
        QVERIFY(frame->Client()->hasFocus());
        QCOMPARE(frame->menuBar()->activeAction(), nullptr);
        QTest::keyClick(frame->Client(), Qt::Key_Right);
        QCOMPARE(frame->FocusedCell(), ring + 1);
    }
}

QTEST_MAIN(TestFrameSpeech)
#include "tst_framespeech.moc"
