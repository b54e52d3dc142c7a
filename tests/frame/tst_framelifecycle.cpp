// The frame window from creation to quitting: the start sound, the clock of each timed deal, the won game's name, the quit.
#include <QAction>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QtTest>

#include "framefixture.h"
#include "helpviewer.h"
#include "resourceids.h"

namespace {
// Records whether the bars existed when the start sound was played.
class SoundProbeFrame : public CMainFrame {
public:
    // Replaces the playing of the sound altogether: the path is only recorded, so the test needs
    // neither a sound device nor an existing file.
    void PlaySoundFile(const std::string& path) override
    {
        played.push_back(path);
        // Set at each call, so it speaks for the first sound only while `played` holds one entry,
        // which the test compares beforehand.
        barsAtFirstSound = ToolBar() != nullptr || StatusBar() != nullptr;
    }
    std::vector<std::string> played;
    // Starts as true so that a frame which never plays a sound cannot pass the check for missing
    // bars.
    bool barsAtFirstSound = true;
};
}  // namespace

// Tests what the frame does at the two ends of its life and at each deal. The settings are
// globals, so a test sets them before the frame is created, either through the function given to
// MakeFrame or directly.
class TestFrameLifecycle : public QObject {
    Q_OBJECT
private slots:
    void cleanup();

    void startSoundBeforeAnyBar();
    void everyTimedDealStartsClock();
    void hallOfFameNameHoweverDialogCloses_data();
    void hallOfFameNameHoweverDialogCloses();
    void quitGameClosesHelpAndStopsClock();

private:
    std::unique_ptr<CMainFrame> frame;
};

void TestFrameLifecycle::cleanup()
{
    WinHelp(kHelpFileName, HELP_QUIT, 0);
    while (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
    frame.reset();
}

void TestFrameLifecycle::startSoundBeforeAnyBar()
{
    gameSettings = GameSettings();
    gameSettings.soundEnabled[SoundStart] = 1;
    gameSettings.soundFile[SoundStart] = "/nonexistent/start.wav";
    // This test needs its own frame class and so cannot use MakeFrame; it prepares the global
    // settings and the screen width itself before Create reads them.
    screenWidth = ScreenWidth();
    SoundProbeFrame probe;
    QVERIFY(probe.Create(QRect(30, 30, 800, 620)));
    QCOMPARE(probe.played, std::vector<std::string>{"/nonexistent/start.wav"});
    QVERIFY(!probe.barsAtFirstSound);

    // The file name stays set, so the enabled flag alone decides that the second frame is silent.
    gameSettings.soundEnabled[SoundStart] = 0;
    SoundProbeFrame silent;
    QVERIFY(silent.Create(QRect(30, 30, 800, 620)));
    QVERIFY(silent.played.empty());
}

void TestFrameLifecycle::everyTimedDealStartsClock()
{
    frame = MakeFrame([](GameSettings& s) { s.timerEnabled = 1; });
    QVERIFY(frame);
    QVERIFY(frame->ClockRunning());  // the first paint's deal
    // Quitting stops the clock but leaves the frame usable, so the next deal has to start the
    // clock again by itself. Each way of dealing is tried from this stopped state.
    QCOMPARE(QuitInsideLoop(*frame), 1);
    QVERIFY(!frame->ClockRunning());
    QTest::keyClick(frame.get(), Qt::Key_F2);
    QVERIFY(frame->ClockRunning());
    QCOMPARE(QuitInsideLoop(*frame), 1);
    QVERIFY(!frame->ClockRunning());
    frame->NewGame();  // the Options command's way
    QVERIFY(frame->ClockRunning());
    // Switching the option off stops the running clock at once, and the F2 deal that follows must
    // leave it stopped.
    QTest::keyClick(frame.get(), Qt::Key_F5);  // timer off
    QVERIFY(!frame->ClockRunning());
    QTest::keyClick(frame.get(), Qt::Key_F2);
    QVERIFY(!frame->ClockRunning());
}

void TestFrameLifecycle::hallOfFameNameHoweverDialogCloses_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("byOk");
    QTest::addColumn<QString>("stored");
    // "Kim" is expected although OK was never pressed: Escape keeps what was typed. The name
    // "Anonymous" is filled in only by OK.
    QTest::newRow("Escape after a name") << "Kim" << false << "Kim";
    QTest::newRow("Escape with nothing typed") << "" << false << "";
    QTest::newRow("OK with nothing typed") << "" << true << "Anonymous";
    QTest::newRow("OK after a name") << "Lee" << true << "Lee";
}

void TestFrameLifecycle::hallOfFameNameHoweverDialogCloses()
{
    QFETCH(QString, typed);
    QFETCH(bool, byOk);
    QFETCH(QString, stored);
    frame = MakeFrame([](GameSettings& s) { s.cardCount = 8; });
    QVERIFY(frame);
    // Plants a name from an earlier win; if the dialog's result were not taken over, this one
    // would show up in the table.
    highScoreName = "left over";
    // Must be set up before the board is cleared, because the dialog opens inside the click that
    // ends the game and holds up that click until it is answered.
    AnswerNextModal([typed, byOk](QWidget* dialog) {
        auto* name = dialog->findChild<QLineEdit*>();
        QVERIFY(name);
        QTest::keyClicks(name, typed);
        // The question about another game follows as soon as the name dialog closes, so its answer
        // is arranged before the closing key is sent.
        AnswerNextModal([](QWidget* box) { qobject_cast<QMessageBox*>(box)->button(QMessageBox::Yes)->click(); });
        QTest::keyClick(name, byOk ? Qt::Key_Return : Qt::Key_Escape);
    });
    // Clears the board without a miss by clicking cells of equal key two at a time; a group of
    // four cells gives two pairs.
    for (auto& [key, cells] : KeyGroups(*frame))
        for (size_t i = 0; i + 1 < cells.size(); i += 2) {
            ClickCell(*frame, cells[i]);
            ClickCell(*frame, cells[i + 1]);
        }
    QCOMPARE(QString::fromStdString(gameSettings.hallOfFame[0].name), stored);
    // Eight cards are four pairs: 10 + 4 x 5 = 30 points, worth 300 + 800 = 1100. The score is the
    // same however the dialog was closed.
    QCOMPARE(gameSettings.hallOfFame[0].score, 1100);
}

void TestFrameLifecycle::quitGameClosesHelpAndStopsClock()
{
    frame = MakeFrame([](GameSettings& s) { s.timerEnabled = 1; });
    QVERIFY(frame);
    frame->MenuAction(ID_HELP_HOW_TO_PLAY)->trigger();
    QCOMPARE(HelpContext(), long(IDH_HOW_TO_PLAY));
    // Opening help does not stop the clock. Checking this first gives the stopped clock after the
    // quit its meaning.
    QVERIFY(frame->ClockRunning());
    QCOMPARE(QuitInsideLoop(*frame), 1);
    // Checked here, before cleanup closes the help on its own account.
    QVERIFY(!HelpViewer::Instance());
    QVERIFY(!frame->ClockRunning());
}

QTEST_MAIN(TestFrameLifecycle)
#include "tst_framelifecycle.moc"
