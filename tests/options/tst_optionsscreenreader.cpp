// The options sheet under Orca and the accessibility bridge, by real keys:
// the focus back in the sheet after either file dialog, however it closed.
#include <QFileDialog>
#include <QTemporaryDir>
#include <QtTest>

#include "bmpbuilder.h"
#include "files.h"
#include "optionsfixture.h"
#include "speechtranscript.h"
#include "wavetesting.h"

class TestOptionsScreenReader : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QVERIFY2(!speech::TranscriptPath().isEmpty(), "run inside screenreader-session.sh"); }
    void init()
    {
        frame = MakeOptionsFrame();
        QVERIFY(frame);
    }
    void cleanup() { frame.reset(); }

    void fileDialogGivesTheFocusBack_data();
    void fileDialogGivesTheFocusBack();

private:
    std::unique_ptr<CMainFrame> frame;
};

void TestOptionsScreenReader::fileDialogGivesTheFocusBack_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("browse");
    QTest::addColumn<QString>("closeKey");
    QTest::newRow("a sound, accepted with Return") << 2 << IDC_BROWSE_WIN << "Return";
    QTest::newRow("a sound, cancelled with Escape") << 2 << IDC_BROWSE_WIN << "Escape";
    QTest::newRow("a back, accepted with Return") << 1 << IDC_SELECT_FILE << "Return";
}

// Browse on the Sounds page, or Select on the Select Deck page, opens the
// file dialog by Space; however it is closed, the focus is back in the sheet
// on that button: Tab moves on, and Return closes the sheet with OK. (What
// Orca says is printed for the reader, not checked: on a loaded machine Orca
// now and then answers nothing for half a minute. What it is told is checked
// without it, in tst_optionsspoken.)
void TestOptionsScreenReader::fileDialogGivesTheFocusBack()
{
    QFETCH(int, page);
    QFETCH(int, browse);
    QFETCH(QString, closeKey);
    QTemporaryDir dir;
    const QString file = page == 2 ? dir.filePath("tone.wav") : dir.filePath("back.bmp");
    BmpFields bitmap;
    bitmap.colorsUsed = 2;
    bitmap.colors = {0x00FF00, 0x000000};
    bitmap.pixels = PackRows(8, {{0, 0}, {0, 0}});
    QVERIFY(page == 2 ? WriteToneWave(file, ToneWave{}) : WriteFile(file, BuildBmp(bitmap)));

    bool closed = false;
    int result = -1;
    WhenModal<COptionsSheet>([&](COptionsSheet* sheet) {
        // However the script ends, the sheet closes and the test goes on.
        const auto closeSheet = qScopeGuard([&] {
            qInfo("focus at the end: %s; Orca said: %s", QApplication::focusWidget() ? QApplication::focusWidget()->metaObject()->className() : "none",
                  qPrintable(speech::Transcript()));
            if (sheet->isVisible())
                sheet->reject();
            closed = true;
        });
        auto focusInSheet = [sheet] {
            QWidget* focus = QApplication::focusWidget();
            return focus && focus->window() == sheet && QApplication::activeWindow() == sheet;
        };
        QTabWidget* tabs = sheet->findChild<QTabWidget*>();
        QVERIFY(speech::WaitFor(focusInSheet, speech::kSpeechWaitMs));
        // Control+Tab to the page.
        while (tabs->currentIndex() != page) {
            const int before = tabs->currentIndex();
            QVERIFY(speech::Key("ctrl+Tab", [&] { return tabs->currentIndex() != before; }));
        }
        QWidget* button = sheet->Page(page)->Template().Control(browse);
        button->setFocus(Qt::TabFocusReason);

        // The file dialog is answered from its own modal loop, by keys.
        bool answered = false;
        WhenModal<QFileDialog>([&](QFileDialog* dialog) {
            const auto done = qScopeGuard([&] { answered = true; });
            if (closeKey == "Return") {
                QVERIFY(speech::Xdotool({"type", "--delay", "20", file}));
                QVERIFY(speech::WaitFor([&] {
                    auto* edit = dialog->findChild<QLineEdit*>("fileNameEdit");
                    return edit && edit->text() == file;
                }, speech::kSpeechWaitMs));
            }
            QVERIFY(speech::Key(closeKey, [&] { return !dialog->isVisible(); }));
        });
        QVERIFY(speech::Key("space", [&] { return answered; }));

        // The focus is back in the sheet, on the button that opened the
        // dialog.
        QVERIFY(speech::WaitFor(focusInSheet, speech::kSpeechWaitMs));
        QCOMPARE(QApplication::focusWidget(), button);
        // Tab moves on from it, and Return is the sheet's OK.
        QWidget* here = QApplication::focusWidget();
        QVERIFY(speech::Key("Tab", [&] { return QApplication::focusWidget() != here; }));
        QVERIFY(QApplication::focusWidget()->window() == sheet);
        QVERIFY(speech::Key("Return", [&] { return !sheet->isVisible(); }));
        result = sheet->result();
    });
    QVERIFY(speech::Xdotool({"key", "F4"}));
    QVERIFY(speech::WaitFor([&] { return closed; }, 4 * speech::kSpeechWaitMs));
    QCOMPARE(result, int(QDialog::Accepted));
    if (closeKey == "Return") {
        const std::string chosen = page == 2 ? gameSettings.soundFile[1] : gameSettings.backFile;
        QCOMPARE(QString::fromStdString(chosen), file);
    }
}

OPTIONS_TEST_MAIN(TestOptionsScreenReader)
#include "tst_optionsscreenreader.moc"
