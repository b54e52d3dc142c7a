// The Sounds page on the real sheet: captions, Play on the program's sound device, Browse, the boxes, Cancel.
#include <QtTest>

#include "wavetesting.h"
#include "optionsfixture.h"
#include "sound.h"

namespace {

// Index counted from zero: tabNeverOpenedLeavesSoundsAlone visits pages 1 and 0 as the other ones.
constexpr int kSoundTab = 2;

// A copy of the sound settings at one moment. Both arrays are held by value, so later edits to
// gameSettings leave an earlier snapshot unchanged and the two can be compared as a whole.
struct SoundFields {
    std::array<std::string, kSoundEventCount> files;
    std::array<int32_t, kSoundEventCount> enabled;
    // Aggregate initialisation fills the members in declaration order, so files must stay declared
    // before enabled.
    static SoundFields Now() { return {gameSettings.soundFile, gameSettings.soundEnabled}; }
    bool operator==(const SoundFields&) const = default;
};

}  // namespace

// The tests share one pattern: MakeOptionsFrame takes a lambda that fills the settings, RunOptions
// runs a script against the open sheet, and results copied into locals are compared once the sheet
// has closed. The globals gameSettings and soundDeviceId carry the outcome. A QVERIFY or QCOMPARE
// that fails inside a script returns from that lambda only, skipping the rest of it, including the
// click that closes the sheet.
class TestSoundPage : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();

    void rowsShowTheirFiles();
    void playUsesTheProgramsDevice();
    void playWithoutFileDoesNothing();
    void browseStartsAtHomeWithoutFile();
    void browseOpensOnTheRowsFile();
    void browseCancelledKeepsThePath_data();
    void browseCancelledKeepsThePath();
    void browseRefusesNameWithLineBreak();
    void boxesTurnSoundsOnAndOff();
    void cancelRestoresEveryRow();
    void tabNeverOpenedLeavesSoundsAlone_data();
    void tabNeverOpenedLeavesSoundsAlone();

private:
    QString Wave(const QString& name);
    // Rebuilt by each test with its own settings and released in cleanup.
    std::unique_ptr<CMainFrame> frame;
    // Holds the wave files and doubles as HOME. The directory is removed with the test object, so
    // paths made by Wave stay valid through the whole run.
    QTemporaryDir home;
};

void TestSoundPage::initTestCase()
{
    QVERIFY(home.isValid());
    qputenv("HOME", QFile::encodeName(home.path()));  // the file dialog's starting folder
}

// Qt Test calls this after each test function and each data row, also after a failure, so no frame
// survives into the next one.
void TestSoundPage::cleanup() { frame.reset(); }

QString TestSoundPage::Wave(const QString& name)
{
    // The counter is static and runs on across tests, so asking twice for "win.wav" gives two
    // files, such as "1-win.wav" and "2-win.wav", and none overwrites another.
    static int serial = 0;
    const QString path = QDir(home.path()).filePath(QStringLiteral("%1-%2").arg(++serial).arg(name));
    // An empty string reports that the file could not be written. In the settings it would look
    // like a row without a file.
    return WriteToneWave(path, ToneWave{}) ? path : QString();
}

void TestSoundPage::rowsShowTheirFiles()
{
    const QString win = Wave("win.wav");
    // This file is never created: the caption comes from the stored path, whether or not anything
    // exists there.
    const QString odd = QDir(home.path()).filePath("R&D/cheat.wav");  // shown as it is, "&" and all
    frame = MakeOptionsFrame([&](GameSettings& g) {
        g.soundFile[SoundWin] = win.toStdString();
        // The rows cover a file with its box ticked, a file with its box clear, and a ticked box
        // without a file, which shows that caption and tick do not depend on each other.
        g.soundEnabled[SoundWin] = 1;
        g.soundFile[SoundCheat] = odd.toStdString();
        g.soundEnabled[SoundLose] = 1;  // on, but no file
    });
    QVERIFY(frame);
    QStringList captions, shown;
    QList<bool> ticked;
    QVERIFY(RunOptions(*frame, [&](COptionsSheet& sheet) {
        OpenTab(sheet, kSoundTab);
        CSoundDlg& page = SoundPage(sheet);
        QVERIFY(page.IsInitialised());
        for (int k = 0; k < kSoundEventCount; ++k) {
            QAbstractButton* box = PageButton(page, kSoundRowControls[k].enable);
            captions << box->text();
            ticked << box->isChecked();
            // The box can be used even in a row that has no file.
            QVERIFY(box->isEnabled());
            QCOMPARE(PageButton(page, kSoundRowControls[k].play)->text(), QStringLiteral("Play"));
            QCOMPARE(PageButton(page, kSoundRowControls[k].browse)->text(), QStringLiteral("Browse"));
        }
        ClickCancel(sheet);
    }));
    const QString none = QStringLiteral("No File Selected");
    // A button reads a single "&" as a mnemonic mark, so the page has to double it: "R&D" becomes
    // "R&&D" in text() and appears on screen as "R&D". The list also fixes the row order, with Win
    // at index 1 and Cheat at index 3.
    QCOMPARE(captions, (QStringList{none, win, none, QString(odd).replace("&", "&&"), none}));
    QCOMPARE(ticked, (QList<bool>{false, true, true, false, false}));
}

void TestSoundPage::playUsesTheProgramsDevice()
{
    const QString win = Wave("win.wav");
    frame = MakeOptionsFrame([&](GameSettings& g) { g.soundFile[SoundWin] = win.toStdString(); });
    QVERIFY(frame);
    // Cleared first, so that a nonzero id read later must come from this test's own clicks and not
    // from an earlier test.
    soundDeviceId = 0;
    uint16_t first = 0, second = 0;
    QVERIFY(RunOptions(*frame, [&](COptionsSheet& sheet) {
        OpenTab(sheet, kSoundTab);
        CSoundDlg& page = SoundPage(sheet);
        QVERIFY(!PageButton(page, kSoundRowControls[SoundWin].enable)->isChecked());  // Play ignores the box
        Click(PageButton(page, kSoundRowControls[SoundWin].play));
        first = soundDeviceId;
        // A second press while the first sound may still be playing must again end with a device
        // held.
        Click(PageButton(page, kSoundRowControls[SoundWin].play));
        second = soundDeviceId;
        ClickOk(sheet);
    }));
    QVERIFY(first != 0);
    QVERIFY(second != 0);
    // The sound plays on after the sheet has closed, on the device the program holds.
    QCOMPARE(soundDeviceId, second);
}

void TestSoundPage::playWithoutFileDoesNothing()
{
    const QString win = Wave("win.wav");
    frame = MakeOptionsFrame([&](GameSettings& g) {
        g.soundFile[SoundWin] = win.toStdString();
        // The silent row is ticked on purpose: if Play does nothing there, the missing path is the
        // reason and not the box.
        g.soundEnabled[SoundStart] = 1;
    });
    QVERIFY(frame);
    uint16_t playing = 0, afterEmptyPlay = 0;
    QVERIFY(RunOptions(*frame, [&](COptionsSheet& sheet) {
        OpenTab(sheet, kSoundTab);
        CSoundDlg& page = SoundPage(sheet);
        Click(PageButton(page, kSoundRowControls[SoundWin].play));
        playing = soundDeviceId;
        // An empty path would close the device held: the Play button never sends one.
        Click(PageButton(page, kSoundRowControls[SoundStart].play));
        afterEmptyPlay = soundDeviceId;
        ClickCancel(sheet);
    }));
    QVERIFY(playing != 0);
    // The same nonzero id before and after means that the empty row neither closed nor replaced
    // the device that Win had opened.
    QCOMPARE(afterEmptyPlay, playing);
}

void TestSoundPage::browseStartsAtHomeWithoutFile()
{
    const QString chosen = Wave("lose.WAV");
    frame = MakeOptionsFrame();
    QVERIFY(frame);
    QString title, directory;
    QStringList filters;
    std::string whileOpen;
    QString caption;
    QVERIFY(RunOptions(*frame, [&](COptionsSheet& sheet) {
        OpenTab(sheet, kSoundTab);
        CSoundDlg& page = SoundPage(sheet);
        // The answer is set up before the click, because the click comes back only after the
        // dialog has closed.
        WhenModal<QFileDialog>([&](QFileDialog* dialog) {
            title = dialog->windowTitle();
            directory = dialog->directory().absolutePath();
            filters = dialog->nameFilters();
            AnswerFileDialog(dialog, chosen);
        });
        Click(PageButton(page, kSoundRowControls[SoundLose].browse));
        // Read while the sheet is still open, to show that the choice reaches gameSettings without
        // waiting for OK.
        whileOpen = gameSettings.soundFile[SoundLose];
        caption = PageButton(page, kSoundRowControls[SoundLose].enable)->text();
        // Stored at once: Play plays it before OK.
        soundDeviceId = 0;
        Click(PageButton(page, kSoundRowControls[SoundLose].play));
        QVERIFY(soundDeviceId != 0);
        ClickOk(sheet);
    }));
    QCOMPARE(title, QStringLiteral("Duvo32 - Select Wave File"));
    // Canonical paths resolve symbolic links, so a temporary folder reached through a link still
    // compares equal.
    QCOMPARE(QDir(directory).canonicalPath(), QDir(home.path()).canonicalPath());
    QCOMPARE(filters.size(), 1);
    QVERIFY(filters.first().startsWith(QStringLiteral("Wave files (*.WAV)")));
    QCOMPARE(whileOpen, chosen.toStdString());
    QCOMPARE(caption, chosen);
    QCOMPARE(gameSettings.soundFile[SoundLose], chosen.toStdString());
    QCOMPARE(gameSettings.soundEnabled[SoundLose], 0);  // choosing a file does not turn the sound on
}

void TestSoundPage::browseOpensOnTheRowsFile()
{
    QVERIFY(QDir(home.path()).mkpath("sounds"));
    // A subfolder is used so that opening on the row's file gives a different directory from the
    // home folder that a row without a file starts in.
    const QString current = QDir(home.path()).filePath("sounds/cheat.wav");
    QVERIFY(WriteToneWave(current, ToneWave{}));
    frame = MakeOptionsFrame([&](GameSettings& g) { g.soundFile[SoundCheat] = current.toStdString(); });
    QVERIFY(frame);
    QString directory;
    QStringList offered;
    QVERIFY(RunOptions(*frame, [&](COptionsSheet& sheet) {
        OpenTab(sheet, kSoundTab);
        WhenModal<QFileDialog>([&](QFileDialog* dialog) {
            directory = dialog->directory().absolutePath();
            offered = dialog->selectedFiles();
            // An empty answer cancels the dialog, so the stored path must come through unchanged.
            AnswerFileDialog(dialog, {});
        });
        Click(PageButton(SoundPage(sheet), kSoundRowControls[SoundCheat].browse));
        ClickOk(sheet);
    }));
    QCOMPARE(directory, QFileInfo(current).absolutePath());
    QCOMPARE(offered, QStringList{current});
    QCOMPARE(gameSettings.soundFile[SoundCheat], current.toStdString());
}

void TestSoundPage::browseCancelledKeepsThePath_data()
{
    QTest::addColumn<bool>("withFile");
    QTest::newRow("row without file") << false;
    QTest::newRow("row with a file") << true;
}

void TestSoundPage::browseCancelledKeepsThePath()
{
    QFETCH(bool, withFile);
    // A null QString converts to an empty std::string, so one setup serves both data rows.
    const QString current = withFile ? Wave("high.wav") : QString();
    frame = MakeOptionsFrame([&](GameSettings& g) { g.soundFile[SoundHighScore] = current.toStdString(); });
    QVERIFY(frame);
    QString caption;
    QVERIFY(RunOptions(*frame, [&](COptionsSheet& sheet) {
        OpenTab(sheet, kSoundTab);
        WhenModal<QFileDialog>([](QFileDialog* dialog) { AnswerFileDialog(dialog, {}); });
        Click(PageButton(SoundPage(sheet), kSoundRowControls[SoundHighScore].browse));
        caption = PageButton(SoundPage(sheet), kSoundRowControls[SoundHighScore].enable)->text();
        ClickOk(sheet);
    }));
    QCOMPARE(gameSettings.soundFile[SoundHighScore], current.toStdString());
    QCOMPARE(caption, withFile ? current : QStringLiteral("No File Selected"));
}

// A wave file whose name the settings file cannot hold is refused when picked,
// with a message; every row keeps its file and switch.
void TestSoundPage::browseRefusesNameWithLineBreak()
{
    const QString current = Wave("win.wav");
    const QString broken = Wave("two\nlines.wav");
    // Checked up front: with an empty path the test would no longer be about a name with a line
    // break.
    QVERIFY(!current.isEmpty() && !broken.isEmpty());
    frame = MakeOptionsFrame([&](GameSettings& g) {
        g.soundFile[SoundWin] = current.toStdString();
        g.soundEnabled[SoundWin] = 1;
    });
    QVERIFY(frame);
    const SoundFields before = SoundFields::Now();
    QString text, caption, rowCaption;
    SoundFields whileOpen;
    QVERIFY(RunOptions(*frame, [&](COptionsSheet& sheet) {
        OpenTab(sheet, kSoundTab);
        CSoundDlg& page = SoundPage(sheet);
        // Two windows follow from one click, the file dialog and then the message, so both answers
        // are prepared before Browse is pressed.
        PickFileAnsweringMessage(broken, [&](QMessageBox* box) {
            text = box->text();
            caption = box->windowTitle();
        });
        Click(PageButton(page, kSoundRowControls[SoundWin].browse));
        // Taken before OK, so that a bad path stored for a moment and put back on closing would
        // still be noticed.
        whileOpen = SoundFields::Now();
        rowCaption = PageButton(page, kSoundRowControls[SoundWin].enable)->text();
        ClickOk(sheet);
    }));
    QVERIFY2(text.contains("line break"), qPrintable(text));
    QCOMPARE(caption, QStringLiteral("Duvo32"));
    QVERIFY(whileOpen == before);
    QCOMPARE(rowCaption, current);
    QVERIFY(SoundFields::Now() == before);
}

void TestSoundPage::boxesTurnSoundsOnAndOff()
{
    frame = MakeOptionsFrame([](GameSettings& g) { g.soundEnabled[SoundStart] = 1; });
    QVERIFY(frame);
    std::array<int32_t, kSoundEventCount> whileOpen{};
    // Starts as true so that the final check fails if the script never reaches the line that reads
    // the button.
    bool applyEnabled = true;
    QVERIFY(RunOptions(*frame, [&](COptionsSheet& sheet) {
        OpenTab(sheet, kSoundTab);
        CSoundDlg& page = SoundPage(sheet);
        Click(PageButton(page, kSoundRowControls[SoundStart].enable));
        Click(PageButton(page, kSoundRowControls[SoundCheat].enable));  // on with no file: a silent event
        whileOpen = gameSettings.soundEnabled;
        applyEnabled = sheet.ApplyButton()->isEnabled();
        ClickOk(sheet);
    }));
    // Start went from 1 to 0 and Cheat, at index 3, from 0 to 1. The values are the same before
    // and after OK, since the boxes write at once.
    QCOMPARE(whileOpen, (std::array<int32_t, kSoundEventCount>{0, 0, 0, 1, 0}));
    QVERIFY(!applyEnabled);  // the page never marks itself modified
    QCOMPARE(gameSettings.soundEnabled, (std::array<int32_t, kSoundEventCount>{0, 0, 0, 1, 0}));
}

void TestSoundPage::cancelRestoresEveryRow()
{
    const QString start = Wave("start.wav"), win = Wave("win.wav"), other = Wave("other.wav");
    frame = MakeOptionsFrame([&](GameSettings& g) {
        g.soundFile[SoundStart] = start.toStdString();
        g.soundEnabled[SoundStart] = 1;
        g.soundFile[SoundWin] = win.toStdString();
        g.cardCount = 40;
    });
    QVERIFY(frame);
    const SoundFields before = SoundFields::Now();
    QVERIFY(RunOptions(*frame, [&](COptionsSheet& sheet) {
        // The sound page does not enable Apply by itself, so a change on the rule page has to do
        // it. This also moves cardCount away from 40.
        Click(PageButton(RulePage(sheet), IDC_CARDS_32));  // so that Apply can be pressed
        OpenTab(sheet, kSoundTab);
        CSoundDlg& page = SoundPage(sheet);
        for (int k = 0; k < kSoundEventCount; ++k) {
            // Set up again on each pass, since each Browse click opens its own file dialog.
            WhenModal<QFileDialog>([&](QFileDialog* dialog) { AnswerFileDialog(dialog, other); });
            Click(PageButton(page, kSoundRowControls[k].browse));
            Click(PageButton(page, kSoundRowControls[k].enable));
        }
        // Shows that the edits really reached the settings; otherwise the comparison after Cancel
        // would pass on values that had never changed.
        QCOMPARE(gameSettings.soundFile[SoundHighScore], other.toStdString());
        // Cancel after Apply must still go back to the values from before the sheet opened, for
        // the sounds and for cardCount alike.
        ClickApply(sheet);
        ClickCancel(sheet);
    }));
    QVERIFY(SoundFields::Now() == before);
    QCOMPARE(gameSettings.cardCount, 40);
}

void TestSoundPage::tabNeverOpenedLeavesSoundsAlone_data()
{
    QTest::addColumn<bool>("ok");
    QTest::newRow("OK") << true;
    QTest::newRow("Cancel") << false;
}

void TestSoundPage::tabNeverOpenedLeavesSoundsAlone()
{
    QFETCH(bool, ok);
    const QString win = Wave("win.wav");
    frame = MakeOptionsFrame([&](GameSettings& g) {
        g.soundFile[SoundWin] = win.toStdString();
        g.soundEnabled[SoundWin] = 1;
        g.soundEnabled[SoundHighScore] = 1;
    });
    QVERIFY(frame);
    const SoundFields before = SoundFields::Now();
    // True at first, so the check below passes only if the script ran and found the page not
    // initialised.
    bool initialised = true;
    QVERIFY(RunOptions(*frame, [&](COptionsSheet& sheet) {
        OpenTab(sheet, 1);  // the other pages only
        OpenTab(sheet, 0);
        initialised = SoundPage(sheet).IsInitialised();
        ok ? ClickOk(sheet) : ClickCancel(sheet);
    }));
    QVERIFY(!initialised);
    // A page whose controls were never filled must not write their blank state over the settings,
    // whichever button closes the sheet.
    QVERIFY(SoundFields::Now() == before);
}

OPTIONS_TEST_MAIN(TestSoundPage)
#include "tst_soundpage.moc"
