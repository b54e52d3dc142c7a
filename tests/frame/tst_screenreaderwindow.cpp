// What a screen-reader player hears beyond the turns, with Orca running:
// the toggles' keys, the timed game's low-score warnings, the help-mode
// prompt, and the Hall of Fame's rows and name field.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextBrowser>
#include <QtTest>

#include "boardaccessible.h"
#include "challoffamedlg.h"
#include "chighscoredlg.h"
#include "crtrandom.h"
#include "framefixture.h"
#include "answermodal.h"
#include "messagebox.h"
#include "qtwarnings.h"
#include "resourceids.h"
#include "speechtranscript.h"
#include "stringtable.h"

using namespace speech;

class TestScreenReaderWindow : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void helpModePromptIsSpoken();
    void togglesAndLowScoreAreSpoken();
    void hallOfFameRowsAndNameFieldAreSpoken();
    void helpLinksAndTablesAreSpoken();

private:
    std::unique_ptr<CMainFrame> frame;
};

void TestScreenReaderWindow::initTestCase()
{
    QVERIFY2(!TranscriptPath().isEmpty(), "run inside screenreader-session.sh");
    qInstallMessageHandler(CollectWarnings);
    SetTimeSource([] { return int64_t(1234567); });  // the same deal every run
    frame = MakeFrame([](GameSettings& s) {
        s.cardCount = 16;
        s.cheatEnabled = 0;
    });
    QVERIFY(frame);
    frame->Client()->setFocus();
    QVERIFY(Heard("Row 1, column 1, face down.", 0));  // the board's cell under the ring
    QVERIFY(Quiet());                                  // Orca settled
}

void TestScreenReaderWindow::cleanupTestCase()
{
    frame.reset();
    SetTimeSource({});
    qInstallMessageHandler(nullptr);
    const QStringList accessibility = QtWarnings().filter(QRegularExpression("ccessib|Fix my children"));
    QVERIFY2(accessibility.isEmpty(), qPrintable(accessibility.join('\n')));
    qInfo("transcript: %s", qPrintable(Transcript()));
}

// F7, F5 and F6 by real keys say what they did; the clock of the timed game
// that F5 dealt then warns at 20 and at 10, once each.
void TestScreenReaderWindow::togglesAndLowScoreAreSpoken()
{
    qint64 mark = TranscriptSize();
    QVERIFY(Key("F7", [] { return gameSettings.cheatEnabled == 1; }));
    QVERIFY(Heard("Cheat on: hold C to peek.", mark));
    mark = TranscriptSize();
    // Without the timer F6 changes nothing, and says so.
    QVERIFY(Key("F6", [&] { return Transcript(mark).contains("No timer beep: the timer is off."); }));
    mark = TranscriptSize();
    QVERIFY(Key("F5", [] { return gameSettings.timerEnabled == 1; }));
    QVERIFY(Heard("Timer on. New game, 16 cards. Score 20.", mark));
    mark = TranscriptSize();
    QVERIFY(Key("F6", [] { return gameSettings.timerBeep == 1; }));
    QVERIFY(Heard("Timer beep on.", mark));
    mark = TranscriptSize();
    QVERIFY(Key("F6", [] { return gameSettings.timerBeep == 0; }));
    QVERIFY(Heard("Timer beep off.", mark));

    // The first card starts the clock, which counts while the window is active.
    Board& board = frame->GameBoard();
    QVERIFY(Key("space", [&] { return board.faceUp[0] == 1; }));
    mark = TranscriptSize();
    board.state.score = 22;
    QVERIFY(Heard("Score 20 and falling.", mark));
    board.state.score = 12;
    QVERIFY(Heard("Score 10 and falling.", mark));
    const int before = board.state.score;
    QVERIFY(WaitFor([&] { return board.state.score <= before - 2; }, kSpeechWaitMs));
    Spin(500);  // what the last tick said has been spoken
    QCOMPARE(Transcript(mark).count("and falling"), 2);
    mark = TranscriptSize();
    QVERIFY(Key("F5", [] { return gameSettings.timerEnabled == 0; }));  // the clock stops
    QVERIFY(Heard("Timer off. New game, 16 cards. Score 20.", mark));
}

// Shift+F1's prompt is spoken as well as shown; Escape leaves help mode.
void TestScreenReaderWindow::helpModePromptIsSpoken()
{
    const QString prompt = LoadString(AFX_IDS_HELPMODEMESSAGE);
    const qint64 mark = TranscriptSize();
    QVERIFY(Key("shift+F1", [&] { return frame->PaneText(ID_SEPARATOR) == prompt; }));
    QVERIFY(Heard(prompt, mark));
    QVERIFY(Key("Escape", [&] { return frame->PaneText(ID_SEPARATOR) != prompt; }));
}

// The five rows alike are each spoken, with their place; the name field, come
// back to by Tab, is spoken by its prompt. (The X server has no window manager
// to hand a dialog the keyboard, so the keys in them are sent by Qt.)
void TestScreenReaderWindow::hallOfFameRowsAndNameFieldAreSpoken()
{
    gameSettings.hallOfFame = GameSettings{}.hallOfFame;
    qint64 mark = TranscriptSize();
    {
        CHallOfFameDlg dialog(frame.get());
        bool heard = false;
        AnswerNextModal([&](QWidget*) {
            heard = true;
            for (int k = 1; k <= kHallOfFameRows; ++k)
                heard = Heard(QString("Place %1: Anonymous, score 0").arg(k), mark) && heard;
            dialog.Template().PushButton(IDOK)->click();
        });
        QCOMPARE(dialog.DoModal(), IDOK);
        QVERIFY(heard);
    }

    mark = TranscriptSize();
    CHighScoreDlg dialog(frame.get());
    bool heardOk = false, heardField = false;
    AnswerNextModal([&](QWidget* modal) {
        // As a window manager would, the new dialog gets the keyboard.
        modal->activateWindow();
        QLineEdit* field = dialog.Template().Edit(IDC_NAME);
        QPushButton* ok = dialog.Template().PushButton(IDOK);
        if (!Heard("Please Enter Your Name", mark) || !WaitFor([&] { return field->hasFocus(); }, kSpeechWaitMs))
            return dialog.reject();
        Spin(1000);  // the dialog read out
        qint64 step = TranscriptSize();
        QTest::keyClick(field, Qt::Key_Tab);
        heardOk = WaitFor([&] { return ok->hasFocus(); }, kKeyLostMs) && Heard("OK", step);
        step = TranscriptSize();
        QTest::keyClick(ok, Qt::Key_Tab);
        heardField = WaitFor([&] { return field->hasFocus(); }, kKeyLostMs) && Heard("Please Enter Your Name", step);
        QTest::keyClick(field, Qt::Key_Escape);
    });
    QCOMPARE(dialog.DoModal(), IDCANCEL);
    QVERIFY(heardOk);
    QVERIFY(heardField);
}

// In the help window the topic read out whole (Orca's say-all, the keypad's
// plus) reads its tables without marker characters; Tab to a link says it.
void TestScreenReaderWindow::helpLinksAndTablesAreSpoken()
{
    qint64 mark = TranscriptSize();
    QVERIFY(WinHelp(kHelpFileName, HELP_CONTEXT, IDH_HOW_TO_PLAY));
    HelpViewer* viewer = HelpViewer::Instance();
    QVERIFY(viewer);
    viewer->activateWindow();  // as a window manager would
    QVERIFY(WaitFor([&] { return viewer->isActiveWindow(); }, kSpeechWaitMs));
    QTextBrowser* browser = viewer->Browser();
    browser->setFocus();
    QVERIFY(Heard("How to play", mark));
    QVERIFY(Quiet());
    // The topic read out from its top, through the table of rules, to its
    // end; then Orca falls silent, and a link is not said over the reading.
    mark = TranscriptSize();
    QVERIFY(Xdotool({"key", "KP_Add"}));
    QVERIFY(Heard("Any heart matches any other heart.", mark));
    QVERIFY(Heard("a beep tells you when the cards have moved.", mark));
    QVERIFY(Quiet());
    const QString heard = Transcript(mark);
    QVERIFY(heard.contains("Match Face Value"));
    QVERIFY2(!heard.contains(QChar(0xFDD0)) && !heard.contains(QChar(0xFDD1)), qPrintable(heard));
    mark = TranscriptSize();
    QTest::keyClick(browser, Qt::Key_Tab);
    QVERIFY(Heard("Game Rules page, link.", mark));
    mark = TranscriptSize();
    QTest::keyClick(browser, Qt::Key_Tab);  // the topic names that page twice
    QVERIFY(Heard("Game Rules page, link.", mark));
    mark = TranscriptSize();
    QTest::keyClick(browser, Qt::Key_Tab);
    QVERIFY(Heard("Hall of Fame, link.", mark));
    WinHelp(kHelpFileName, HELP_QUIT, 0);
}

QTEST_MAIN(TestScreenReaderWindow)
#include "tst_screenreaderwindow.moc"
