// Hall of Fame rows show every name exactly as typed, whatever characters it holds.
#include "answermodal.h"
#include "challoffamedlg.h"
#include "chighscoredlg.h"
#include "gamesettings.h"
#include "messagebox.h"
#include "resourceids.h"

#include <QClipboard>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

// Drives the name dialog and the Hall of Fame table as a player would and compares what they show
// with the name that went in. Each test registers an AnswerNextModal callback, which types, reads
// and clicks while DoModal runs, and compares the copied values once DoModal has returned. The
// dialogs work on the globals gameSettings and highScoreName, so init() resets them before every
// test and every data row.
class TstHallOfFameNames : public QObject {
    Q_OBJECT
private slots:
    void init();
    void storedNameShownVerbatim_data();
    void storedNameShownVerbatim();
    void typedNameShownVerbatim();
    void pastedLinesKeepTheFirst_data();
    void pastedLinesKeepTheFirst();
};

void TstHallOfFameNames::init()
{
    gameSettings = GameSettings{};
    highScoreName.clear();
    hallOfFameFromNameDialog = 0;
}

void TstHallOfFameNames::storedNameShownVerbatim_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("shown");
    // Text that looks like a place marker of a format must not be taken for one.
    QTest::newRow("percent one") << "Max%1" << "Max%1  :  4150";
    // Filling a format in two chained steps would find the marker in the inserted name as well and
    // turn this row into "4150  :  4150".
    QTest::newRow("percent two") << "%2" << "%2  :  4150";
    QTest::newRow("percent signs") << "100% & 50%" << "100% & 50%  :  4150";
    QTest::newRow("ampersand") << "Tom & Jerry" << "Tom & Jerry  :  4150";
}

void TstHallOfFameNames::storedNameShownVerbatim()
{
    QFETCH(QString, name);
    QFETCH(QString, shown);
    gameSettings.hallOfFame[0] = {name.toStdString(), 4150};
    CHallOfFameDlg dialog(nullptr);
    QString row;
    // Registered before DoModal, which returns only after the callback has clicked OK.
    AnswerNextModal([&](QWidget*) {
        row = dialog.Template().Text(IDC_FIRST_HALL_OF_FAME_ROW);
        QTest::mouseClick(dialog.Template().PushButton(IDOK), Qt::LeftButton);
    });
    QCOMPARE(dialog.DoModal(), IDOK);
    QCOMPARE(row, shown);
}

void TstHallOfFameNames::typedNameShownVerbatim()
{
    // The new row, still without a name, shows what is being typed.
    gameSettings.hallOfFame = {{{"Ann", 8230}, {"", 5000}, {"Bob", 4150}, {"Cy", 900}, {"Dee", 800}}};
    CHighScoreDlg dialog(nullptr);
    QString row;
    AnswerNextModal([&](QWidget*) {
        QLineEdit* field = dialog.Template().Edit(IDC_NAME);
        QTest::keyClicks(field, "A%1%2");
        // The inner answer has to be in place before the click below, because that click opens the
        // table it answers.
        AnswerNextModal([&](QWidget* table) {
            // The nameless entry with 5000 points is second in the list, hence the first row's id
            // plus 1.
            row = static_cast<CDialog*>(table)->Template().Text(IDC_FIRST_HALL_OF_FAME_ROW + 1);
            QTest::keyClick(table, Qt::Key_Escape);
        }, &dialog);
        QTest::mouseClick(dialog.Template().PushButton(IDC_HIGH_SCORES), Qt::LeftButton);
        // Keeps events running until the inner callback has filled row, so that OK is not pressed
        // before the table has been read.
        QTRY_VERIFY(!row.isEmpty());
        QTest::mouseClick(dialog.Template().PushButton(IDOK), Qt::LeftButton);
    });
    QCOMPARE(dialog.DoModal(), IDOK);
    QCOMPARE(row, QStringLiteral("A%1%2  :  5000"));
    QCOMPARE(highScoreName, std::string("A%1%2"));
}

void TstHallOfFameNames::pastedLinesKeepTheFirst_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("cursor");  // where the paste goes
    QTest::addColumn<int>("selected");  // letters from there that it replaces
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<QString>("kept");
    QTest::addColumn<int>("cursorAfter");
    // A single-line field holds no line break: a paste keeps its first line, as
    // the settings file could store no other.
    QTest::newRow("LF") << "" << 0 << 0 << "Ann\nBob" << "Ann" << 3;
    QTest::newRow("CR LF") << "" << 0 << 0 << "Ann Lee\r\nBob\r\n" << "Ann Lee" << 7;
    QTest::newRow("CR") << "" << 0 << 0 << "Cy\rDee" << "Cy" << 2;
    QTest::newRow("first line empty") << "" << 0 << 0 << "\nBob" << "" << 0;
    // The cursor counts UTF-16 units, so this name ends at 3 although it takes 4 bytes in UTF-8.
    QTest::newRow("one line") << "" << 0 << 0 << "Zoë" << "Zoë" << 3;
    // The two characters " X" go in at 3, which puts the cursor at 5, in front of "Lee".
    QTest::newRow("into a name") << "AnnLee" << 3 << 0 << " X\nY" << "Ann XLee" << 5;
    // The new letter equals its neighbours, so the text alone cannot tell where it went in; the
    // cursor, 2 + 1 = 3, can.
    QTest::newRow("into a name, same letters") << "Anna" << 2 << 0 << "n\nn" << "Annna" << 3;
    QTest::newRow("over a selection") << "AnnLee" << 3 << 3 << "Bo\nX" << "AnnBo" << 5;
    // The first line is empty but still replaces the selection, so the whole name goes.
    QTest::newRow("over everything") << "Ann" << 0 << 3 << "\r\n" << "" << 0;
    QTest::newRow("at the end of a name") << "Ann" << 3 << 0 << "\r\nBob" << "Ann" << 3;
}

void TstHallOfFameNames::pastedLinesKeepTheFirst()
{
    QFETCH(QString, typed);
    QFETCH(int, cursor);
    QFETCH(int, selected);
    QFETCH(QString, clipboard);
    QFETCH(QString, kept);
    QFETCH(int, cursorAfter);
    CHighScoreDlg dialog(nullptr);
    QString shown;
    // No cursor stands at -1, so a callback that never ran cannot pass for one.
    int position = -1;
    bool highScoresEnabled = false;
    AnswerNextModal([&](QWidget*) {
        QLineEdit* field = dialog.Template().Edit(IDC_NAME);
        QTest::keyClicks(field, typed);
        // With a length of 0 this only places the cursor.
        field->setSelection(cursor, selected);
        QGuiApplication::clipboard()->setText(clipboard);
        QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
        shown = field->text();
        position = field->cursorPosition();
        highScoresEnabled = dialog.Template().PushButton(IDC_HIGH_SCORES)->isEnabled();
        QTest::keyClick(field, Qt::Key_Return);
    });
    QCOMPARE(dialog.DoModal(), IDOK);
    QCOMPARE(shown, kept);
    QCOMPARE(position, cursorAfter);
    // A field left empty keeps the high-scores button off, and OK then stores "Anonymous".
    QCOMPARE(highScoresEnabled, !kept.isEmpty());
    QCOMPARE(QString::fromStdString(highScoreName), kept.isEmpty() ? QStringLiteral("Anonymous") : kept);
}

QTEST_MAIN(TstHallOfFameNames)
#include "tst_halloffamenames.moc"
