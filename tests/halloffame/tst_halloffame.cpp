// The Hall of Fame dialog and the name dialog, driven with keys and clicks as a player would.
#include "answermodal.h"
#include "challoffamedlg.h"
#include "chighscoredlg.h"
#include "gamesettings.h"
#include "messagebox.h"
#include "resourceids.h"
#include "translations.h"

#include <QAccessible>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

namespace {

using Table = std::array<HallOfFameEntry, kHallOfFameRows>;

// Reads what the dialog displays, not the stored table. The five row labels must have consecutive
// ids starting at IDC_FIRST_HALL_OF_FAME_ROW.
QStringList Rows(const CDialog& dialog)
{
    QStringList rows;
    for (int k = 0; k < kHallOfFameRows; ++k)
        rows << dialog.Template().Text(IDC_FIRST_HALL_OF_FAME_ROW + k);
    return rows;
}

QPushButton* Button(const CDialog& dialog, int id) { return dialog.Template().PushButton(id); }

// Saves a picture of the dialog where DUVO_SCREENSHOTS names a folder.
void Screenshot(QWidget* dialog, const char* name)
{
    // With the variable unset or empty nothing is drawn or written, so ordinary runs leave no
    // files. The result of the save is not checked, so a bad folder does not fail a test.
    const QString dir = qEnvironmentVariable("DUVO_SCREENSHOTS");
    if (!dir.isEmpty())
        dialog->grab().save(QDir(dir).filePath(QLatin1String(name)));
}

}  // namespace

// Lets a whole table travel as a test data column. The declaration has to stand at global scope,
// and the alias is needed because the comma in the array type would split the macro's argument.
Q_DECLARE_METATYPE(Table)

class TstHallOfFame : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup() { InstallLanguage(QString()); }  // English again after a test in another language

    void rowsShowTheTable_data();
    void rowsShowTheTable();
    void rowsAreSpokenWithTheirPlace_data();
    void rowsAreSpokenWithTheirPlace();
    void resetClearsEveryRowAndStaysOpen();
    void anonymousShownInTheLanguageStoredInEnglish_data();
    void anonymousShownInTheLanguageStoredInEnglish();
    void escapeAndCloseBoxNeverReset_data();
    void escapeAndCloseBoxNeverReset();
    void resetDisabledFromNameDialog();

    void nameDialogOpensEmptyWithFocusInField();
    void nameFieldIsNamedByThePrompt();
    void highScoresFollowsTheField();
    void nameOnClose_data();
    void nameOnClose();
    void highScoresShowsTableWithTypedName();
    void nameLimitedToFieldWidth();
    void longestNameKeepsItsRowOnOneLine_data();
    void longestNameKeepsItsRowOnOneLine();
    void looksTidy();
};

// The dialogs read and write these globals directly, so they are put back before each data row.
// Otherwise a name or a flag left by one test would change what the next one shows.
void TstHallOfFame::init()
{
    gameSettings = GameSettings{};
    highScoreName.clear();
    hallOfFameFromNameDialog = 0;
}

void TstHallOfFame::rowsShowTheTable_data()
{
    QTest::addColumn<Table>("table");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("shown");
    QTest::newRow("never filled") << GameSettings{}.hallOfFame << ""
        << QStringList(5, QStringLiteral("Anonymous  :  0"));
    QTest::newRow("filled") << Table{{{"Ann", 8230}, {"Bob", 4150}, {"Cy", 900}, {"Dee Dee", 800}, {"E", 0}}} << ""
        << QStringList{"Ann  :  8230", "Bob  :  4150", "Cy  :  900", "Dee Dee  :  800", "E  :  0"};
    // The row with the empty name is the score just won, whose owner is still typing. It borrows
    // highScoreName for display.
    QTest::newRow("empty name shows the typed name")
        << Table{{{"Ann", 8230}, {"", 5000}, {"Bob", 4150}, {"Cy", 900}, {"Dee", 800}}} << "Zoë"
        << QStringList{"Ann  :  8230", "Zoë  :  5000", "Bob  :  4150", "Cy  :  900", "Dee  :  800"};
    // With nothing typed either, the name part is simply empty and the text begins with the
    // separator's two blanks.
    QTest::newRow("empty name, nothing typed")
        << Table{{{"", 1200}, {"Ann", 800}, {"Bob", 0}, {"Cy", 0}, {"Dee", 0}}} << ""
        << QStringList{"  :  1200", "Ann  :  800", "Bob  :  0", "Cy  :  0", "Dee  :  0"};
}

void TstHallOfFame::rowsShowTheTable()
{
    QFETCH(Table, table);
    QFETCH(QString, typed);
    QFETCH(QStringList, shown);
    gameSettings.hallOfFame = table;
    highScoreName = typed.toStdString();
    // Declared before the dialog so that it is destroyed after it. The other way round the owner
    // would delete a child that lives on the stack.
    QWidget owner;
    CHallOfFameDlg dialog(&owner);
    // Registered before DoModal, which does not return until the dialog closes; the lambda runs
    // while it is open. A check that fails inside leaves the lambda, not the test function.
    AnswerNextModal([&](QWidget* modal) {
        QCOMPARE(modal, &dialog);
        QCOMPARE(modal->windowTitle(), QStringLiteral("Duvo32 - Hall of Fame"));
        QCOMPARE(Rows(dialog), shown);
        QCOMPARE(QApplication::focusWidget(), Button(dialog, IDOK));
        QVERIFY(Button(dialog, IDC_RESET)->isEnabled());
        // Sent to whatever holds the focus, which the line above has shown to be OK, so Return
        // closes the dialog with IDOK.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    });
    QCOMPARE(dialog.DoModal(), IDOK);
    QCOMPARE(dialog.parentWidget(), &owner);
    QCOMPARE(gameSettings.hallOfFame[1].name, table[1].name);  // showing changes nothing
}

void TstHallOfFame::rowsAreSpokenWithTheirPlace_data()
{
    QTest::addColumn<Table>("table");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("spoken");
    QStringList anonymous;
    for (int k = 1; k <= kHallOfFameRows; ++k)
        anonymous << QStringLiteral("Place %1: Anonymous, score 0").arg(k);
    QTest::newRow("rows alike") << GameSettings{}.hallOfFame << "" << anonymous;
    // The name "%1 %2" catches text built by chained arg calls. After place and name are filled
    // in, a third call would replace the %1 inside the name and speak "900 %2" in place of the
    // player's name.
    QTest::newRow("filled, a name with markers, the typed name")
        << Table{{{"Ann", 8230}, {"", 5000}, {"%1 %2", 900}, {"Dee Dee", 800}, {"E", 0}}} << "Zoë"
        << QStringList{"Place 1: Ann, score 8230", "Place 2: Zoë, score 5000", "Place 3: %1 %2, score 900",
                       "Place 4: Dee Dee, score 800", "Place 5: E, score 0"};
}

// Each row's accessible name says its place, so a screen reader reads rows
// alike as five rows; Reset leaves them so.
void TstHallOfFame::rowsAreSpokenWithTheirPlace()
{
    QFETCH(Table, table);
    QFETCH(QString, typed);
    QFETCH(QStringList, spoken);
    gameSettings.hallOfFame = table;
    highScoreName = typed.toStdString();
    CHallOfFameDlg dialog(nullptr);
    // Asks the labels anew on each call, because Reset changes their names while the dialog is
    // open.
    auto names = [&] {
        QStringList rows;
        for (int k = 0; k < kHallOfFameRows; ++k) {
            QAccessibleInterface* row =
                QAccessible::queryAccessibleInterface(dialog.Template().Control(IDC_FIRST_HALL_OF_FAME_ROW + k));
            // A row without an accessible interface yields an empty string, which fails the
            // comparison instead of crashing the test.
            rows << (row ? row->text(QAccessible::Name) : QString());
        }
        return rows;
    };
    AnswerNextModal([&](QWidget*) {
        QCOMPARE(names(), spoken);
        QTest::mouseClick(Button(dialog, IDC_RESET), Qt::LeftButton);
        for (int k = 0; k < kHallOfFameRows; ++k)
            QCOMPARE(names()[k], QStringLiteral("Place %1: Anonymous, score 0").arg(k + 1));
        QTest::mouseClick(Button(dialog, IDOK), Qt::LeftButton);
    });
    QCOMPARE(dialog.DoModal(), IDOK);
}

void TstHallOfFame::resetClearsEveryRowAndStaysOpen()
{
    gameSettings.hallOfFame = {{{"Ann", 8230}, {"Bob", 4150}, {"Cy", 900}, {"Dee", 800}, {"E", 10}}};
    CHallOfFameDlg dialog(nullptr);
    AnswerNextModal([&](QWidget*) {
        QTest::mouseClick(Button(dialog, IDC_RESET), Qt::LeftButton);
        QVERIFY(dialog.isVisible());
        QCOMPARE(Rows(dialog), QStringList(5, QStringLiteral("Anonymous  :  0")));
        // The rows could be right while the record is not, so the stored table is checked apart
        // from the display.
        for (const HallOfFameEntry& entry : gameSettings.hallOfFame) {
            QCOMPARE(entry.name, std::string("Anonymous"));
            QCOMPARE(entry.score, 0);
        }
        // Alt+R presses Reset too; then OK closes.
        gameSettings.hallOfFame[0] = {"Ann", 100};
        // The key goes to the dialog, not to the button, so it proves that the shortcut finds
        // Reset by itself.
        QTest::keyClick(&dialog, Qt::Key_R, Qt::AltModifier);
        // A shortcut presses the button with a short animation and the click follows a moment
        // later, so the result is polled for instead of read at once.
        QTRY_COMPARE(gameSettings.hallOfFame[0].name, std::string("Anonymous"));
        QVERIFY(dialog.isVisible());
        QTest::mouseClick(Button(dialog, IDOK), Qt::LeftButton);
    });
    QCOMPARE(dialog.DoModal(), IDOK);
}

void TstHallOfFame::anonymousShownInTheLanguageStoredInEnglish_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("shown");
    QTest::newRow("German") << "de" << "Anonym";
    QTest::newRow("French") << "fr" << "Anonyme";
}

// In another language an empty row shows the word for it in that language,
// after a reset too, while the record keeps the stored "Anonymous".
void TstHallOfFame::anonymousShownInTheLanguageStoredInEnglish()
{
    QFETCH(QString, language);
    QFETCH(QString, shown);
    // A translation that does not load stops the test here, before English rows could be taken for
    // wrong ones.
    QVERIFY(InstallLanguage(language));
    gameSettings.hallOfFame = {{{"Ann", 8230}, {"Anonymous", 0}, {"Anonymous", 0}, {"Anonymous", 0}, {"Anonymous", 0}}};
    CHallOfFameDlg dialog(nullptr);
    AnswerNextModal([&](QWidget*) {
        // A real name is shown as it is; just the placeholder is translated.
        QCOMPARE(Rows(dialog)[0], QStringLiteral("Ann  :  8230"));
        QCOMPARE(Rows(dialog)[1], shown + "  :  0");
        QTest::mouseClick(Button(dialog, IDC_RESET), Qt::LeftButton);
        QCOMPARE(Rows(dialog), QStringList(5, shown + "  :  0"));
        QTest::mouseClick(Button(dialog, IDOK), Qt::LeftButton);
    });
    QCOMPARE(dialog.DoModal(), IDOK);
    // The translated word lives in the row texts alone. The reset made in German or French must
    // have stored the English one.
    for (const HallOfFameEntry& entry : gameSettings.hallOfFame)
        QCOMPARE(entry.name, std::string("Anonymous"));
}

void TstHallOfFame::escapeAndCloseBoxNeverReset_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("Escape") << "escape";
    QTest::newRow("close box") << "close";
}

void TstHallOfFame::escapeAndCloseBoxNeverReset()
{
    QFETCH(QString, how);
    const Table table{{{"Ann", 8230}, {"Bob", 4150}, {"Cy", 900}, {"Dee", 800}, {"E", 10}}};
    gameSettings.hallOfFame = table;
    CHallOfFameDlg dialog(nullptr);
    AnswerNextModal([&](QWidget* modal) {
        // The two ways take different paths, a key press handled through the focused control and a
        // close request to the window, yet both have to end in IDCANCEL.
        if (how == "escape")
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        else
            modal->close();
    });
    QCOMPARE(dialog.DoModal(), IDCANCEL);
    QVERIFY(!dialog.isVisible());
    // Each of the five entries differs from what a reset writes, so even a single cleared row
    // would show.
    for (int k = 0; k < kHallOfFameRows; ++k) {
        QCOMPARE(gameSettings.hallOfFame[k].name, table[k].name);
        QCOMPARE(gameSettings.hallOfFame[k].score, table[k].score);
    }
}

void TstHallOfFame::resetDisabledFromNameDialog()
{
    // Raised before the dialog is built and opened, as the name dialog does when it opens the
    // table.
    hallOfFameFromNameDialog = 1;
    CHallOfFameDlg dialog(nullptr);
    AnswerNextModal([&](QWidget*) {
        QVERIFY(!Button(dialog, IDC_RESET)->isEnabled());
        // Tries both ways to press Reset, the shortcut and the mouse, as a disabled button must
        // ignore each of them.
        QTest::keyClick(&dialog, Qt::Key_R, Qt::AltModifier);
        QTest::mouseClick(Button(dialog, IDC_RESET), Qt::LeftButton);
        QVERIFY(dialog.isVisible());
        QTest::mouseClick(Button(dialog, IDOK), Qt::LeftButton);
    });
    // Written after the lambda was registered but before DoModal runs it, so the entry is in place
    // when the two presses are tried.
    gameSettings.hallOfFame[0] = {"Ann", 900};
    QCOMPARE(dialog.DoModal(), IDOK);
    QCOMPARE(gameSettings.hallOfFame[0].name, std::string("Ann"));
}

void TstHallOfFame::nameDialogOpensEmptyWithFocusInField()
{
    // A leftover name shows that opening the dialog empties highScoreName itself, not just the
    // field.
    highScoreName = "left from last time";
    QWidget owner;
    CHighScoreDlg dialog(&owner);
    AnswerNextModal([&](QWidget* modal) {
        QCOMPARE(modal, &dialog);
        QCOMPARE(modal->windowTitle(), QStringLiteral("Duvo32 - You have achieved a great score !!!"));
        QCOMPARE(highScoreName, std::string());
        QLineEdit* field = dialog.Template().Edit(IDC_NAME);
        QCOMPARE(QApplication::focusWidget(), field);
        QCOMPARE(field->text(), QString());
        QVERIFY(!Button(dialog, IDC_HIGH_SCORES)->isEnabled());
        // As the default button, OK also answers Enter pressed in the field.
        QVERIFY(Button(dialog, IDOK)->isDefault());
        QTest::keyClick(field, Qt::Key_Escape);
    });
    QCOMPARE(dialog.DoModal(), IDCANCEL);
    QCOMPARE(dialog.parentWidget(), &owner);
}

// The field is named by the prompt above it, wherever the focus comes from.
void TstHallOfFame::nameFieldIsNamedByThePrompt()
{
    CHighScoreDlg dialog(nullptr);
    AnswerNextModal([&](QWidget*) {
        QLineEdit* field = dialog.Template().Edit(IDC_NAME);
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(field);
        QVERIFY(accessible);
        QCOMPARE(accessible->text(QAccessible::Name), QStringLiteral("Please Enter Your Name :"));
        // A screen reader can follow this relation from the field to its prompt. Exactly one label
        // is expected, and it must be the prompt, not merely some text that reads alike.
        const auto labels = accessible->relations(QAccessible::Label);
        QCOMPARE(labels.size(), 1);
        QCOMPARE(labels.first().first->text(QAccessible::Name), QStringLiteral("Please Enter Your Name :"));
        QTest::keyClick(field, Qt::Key_Escape);
    });
    QCOMPARE(dialog.DoModal(), IDCANCEL);
}

void TstHallOfFame::highScoresFollowsTheField()
{
    CHighScoreDlg dialog(nullptr);
    AnswerNextModal([&](QWidget*) {
        QLineEdit* field = dialog.Template().Edit(IDC_NAME);
        QPushButton* highScores = Button(dialog, IDC_HIGH_SCORES);
        QTest::keyClicks(field, "A");
        QVERIFY(highScores->isEnabled());
        // The name follows each keystroke and does not wait for OK, because the table can be
        // opened while the player is still typing.
        QCOMPARE(highScoreName, std::string("A"));
        QTest::keyClicks(field, "nn");
        QCOMPARE(highScoreName, std::string("Ann"));
        // The field is emptied in two ways, here by deleting a selection and below by a Backspace
        // on the last letter. Either must disable the button again.
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(field, Qt::Key_Delete);
        QVERIFY(!highScores->isEnabled());
        QCOMPARE(highScoreName, std::string());
        QTest::keyClicks(field, "B");
        QVERIFY(highScores->isEnabled());
        QTest::keyClick(field, Qt::Key_Backspace);
        QVERIFY(!highScores->isEnabled());
        QTest::keyClick(field, Qt::Key_Escape);
    });
    dialog.DoModal();
}

void TstHallOfFame::nameOnClose_data()
{
    QTest::addColumn<QString>("typed");     // letters typed; "-" is a Backspace
    QTest::addColumn<QString>("how");
    QTest::addColumn<int>("result");
    QTest::addColumn<QString>("name");
    QTest::newRow("OK, empty") << "" << "ok" << IDOK << "Anonymous";
    QTest::newRow("Enter, empty") << "" << "enter" << IDOK << "Anonymous";
    // Two letters and two Backspaces leave the field empty, so this has to end like the row where
    // nothing was typed.
    QTest::newRow("OK, typed and deleted") << "Jo--" << "ok" << IDOK << "Anonymous";
    QTest::newRow("OK, typed") << "Jo Ann" << "ok" << IDOK << "Jo Ann";
    QTest::newRow("Enter, typed") << "Jo" << "enter" << IDOK << "Jo";
    QTest::newRow("Alt+O, typed") << "Jo" << "alt-o" << IDOK << "Jo";
    // Cancelling changes the result but does not discard the name: "Jo" is kept.
    QTest::newRow("Escape, typed") << "Jo" << "escape" << IDCANCEL << "Jo";
    // "Anonymous" is filled in on OK alone; after a cancel an empty name stays empty.
    QTest::newRow("Escape, empty") << "" << "escape" << IDCANCEL << "";
    QTest::newRow("close box, typed") << "Kim" << "close" << IDCANCEL << "Kim";
    QTest::newRow("close box, empty") << "" << "close" << IDCANCEL << "";
}

void TstHallOfFame::nameOnClose()
{
    QFETCH(QString, typed);
    QFETCH(QString, how);
    QFETCH(int, result);
    QFETCH(QString, name);
    CHighScoreDlg dialog(nullptr);
    AnswerNextModal([&](QWidget* modal) {
        QLineEdit* field = dialog.Template().Edit(IDC_NAME);
        for (QChar c : typed) {
            // The minus sign is taken for Backspace, so a test row cannot type one as a letter.
            if (c == u'-')
                QTest::keyClick(field, Qt::Key_Backspace);
            else
                QTest::keyClicks(field, QString(c));
        }
        if (how == "ok")
            QTest::mouseClick(Button(dialog, IDOK), Qt::LeftButton);
        else if (how == "enter")
            QTest::keyClick(field, Qt::Key_Return);
        else if (how == "alt-o")
            QTest::keyClick(field, Qt::Key_O, Qt::AltModifier);
        else if (how == "escape")
            QTest::keyClick(field, Qt::Key_Escape);
        else
            modal->close();
    });
    // The name is compared after DoModal has returned, since OK may still replace an empty one
    // while closing.
    QCOMPARE(dialog.DoModal(), result);
    QCOMPARE(QString::fromStdString(highScoreName), name);
}

void TstHallOfFame::highScoresShowsTableWithTypedName()
{
    // The won game has already entered row 1 with an empty name; the rows below moved down.
    gameSettings.hallOfFame = {{{"Ann", 8230}, {"", 5000}, {"Bob", 4150}, {"Cy", 900}, {"Dee", 800}}};
    CHighScoreDlg dialog(nullptr);
    QStringList shown;
    // These start with the values that would fail the checks at the end, so the test cannot pass
    // if the inner lambda never ran.
    bool resetEnabled = true;
    int flagWhileOpen = -1;
    AnswerNextModal([&](QWidget*) {
        QLineEdit* field = dialog.Template().Edit(IDC_NAME);
        QTest::keyClicks(field, "Zed");
        // Prepared before Alt+H is sent, because that key opens the second dialog, which then
        // blocks until something answers it.
        AnswerNextModal([&](QWidget* table) {
            auto* hall = dynamic_cast<CHallOfFameDlg*>(table);
            QVERIFY(hall);
            QCOMPARE(hall->parentWidget(), &dialog);
            // Copied into variables of the test, so the comparisons can be made after the table
            // has closed.
            shown = Rows(*hall);
            resetEnabled = Button(*hall, 2)->isEnabled();
            flagWhileOpen = hallOfFameFromNameDialog;
            Screenshot(hall, "halloffame-from-name-dialog.png");
            QTest::keyClick(hall, Qt::Key_Escape);
        }, &dialog);
        QTest::keyClick(field, Qt::Key_H, Qt::AltModifier);
        // The shortcut's click comes with a delay, so the test lets events run until the table has
        // been opened and read. Going on at once would press OK before the table had appeared.
        QTRY_VERIFY(!shown.isEmpty());
        // Back in the name dialog, which is still open, and the flag is down again.
        QVERIFY(dialog.isVisible());
        QCOMPARE(hallOfFameFromNameDialog, 0);
        QTest::mouseClick(Button(dialog, IDOK), Qt::LeftButton);
    });
    QCOMPARE(dialog.DoModal(), IDOK);
    QCOMPARE(shown, QStringList({"Ann  :  8230", "Zed  :  5000", "Bob  :  4150", "Cy  :  900", "Dee  :  800"}));
    QVERIFY(!resetEnabled);
    QCOMPARE(flagWhileOpen, 1);
    QCOMPARE(highScoreName, std::string("Zed"));
    QCOMPARE(gameSettings.hallOfFame[1].name, std::string());  // the caller stores the name
}

void TstHallOfFame::nameLimitedToFieldWidth()
{
    CHighScoreDlg dialog(nullptr);
    AnswerNextModal([&](QWidget*) {
        QLineEdit* field = dialog.Template().Edit(IDC_NAME);
        QTest::keyClicks(field, QString(100, u'M'));
        const QString kept = field->text();
        // The exact limit depends on the font, so the test asks for a sensible range: more than 5
        // letters, fewer than the 100 typed.
        QVERIFY(kept.size() > 5);
        QVERIFY(kept.size() < 100);
        QCOMPARE(QString::fromStdString(highScoreName), kept);
        // Everything typed is visible: the field never scrolls its text.
        QVERIFY(field->fontMetrics().horizontalAdvance(kept) < field->width());
        // The field is already full, so more letters must change nothing.
        QTest::keyClicks(field, "MMM");
        QCOMPARE(field->text(), kept);
        // A paste that would not fit is refused as well.
        field->selectAll();
        // The insertion would replace the selected text. Since 100 wide letters do not fit, the
        // refusal has to bring back the old name whole, not leave the field empty.
        field->insert(QString(100, u'W'));
        QCOMPARE(field->text(), kept);
        QTest::keyClick(field, Qt::Key_Return);
    });
    QCOMPARE(dialog.DoModal(), IDOK);
}

void TstHallOfFame::longestNameKeepsItsRowOnOneLine_data()
{
    QTest::addColumn<QString>("typing");
    // Three kinds of text strain the row differently: wide letters fill it with few characters,
    // words offer places to wrap, and narrow letters give the longest string.
    QTest::newRow("wide letters") << QString(100, u'W');
    QTest::newRow("words") << QStringLiteral("Mm ").repeated(40);
    QTest::newRow("narrow letters") << QString(200, u'i');
}

void TstHallOfFame::longestNameKeepsItsRowOnOneLine()
{
    // As long a name as the field takes, typed in the name dialog and shown in the table it opens:
    // the row stays on its one line, its score whole at its end, the name cut short with an
    // ellipsis where the whole of it would not fit beside the score.
    QFETCH(QString, typing);
    // The empty name in the second row makes that row show the text typed into the name dialog.
    gameSettings.hallOfFame = {{{"Ann", 9350}, {"", 8800}, {"Bob", 4150}, {"Cy", 900}, {"Dee", 800}}};
    CHighScoreDlg dialog(nullptr);
    QString typed, shown;
    bool oneLine = false, fits = false;
    AnswerNextModal([&](QWidget*) {
        QLineEdit* field = dialog.Template().Edit(IDC_NAME);
        QTest::keyClicks(field, typing);
        // What the field accepted, which is shorter than what was sent to it. The rest of the test
        // measures against this.
        typed = field->text();
        AnswerNextModal([&](QWidget* table) {
            QLabel* row = static_cast<CDialog*>(table)->Template().Label(IDC_FIRST_HALL_OF_FAME_ROW + 1);
            shown = row->text();
            // Asks twice: the label must not want more height at its width than it has, and the
            // text laid out with wrapping must come out no taller than a single line of the font.
            oneLine = row->heightForWidth(row->width()) <= row->height() &&
                      row->fontMetrics().boundingRect(row->contentsRect(), row->alignment() | Qt::TextWordWrap,
                                                      shown).height() <= row->fontMetrics().height();
            // Measured without wrapping, so a text that was merely clipped at the label's edge
            // would be found too wide.
            fits = row->fontMetrics().horizontalAdvance(shown) <= row->contentsRect().width();
            QTest::keyClick(table, Qt::Key_Escape);
        }, &dialog);
        QTest::mouseClick(dialog.Template().PushButton(IDC_HIGH_SCORES), Qt::LeftButton);
        QTRY_VERIFY(!shown.isEmpty());
        QTest::mouseClick(dialog.Template().PushButton(IDOK), Qt::LeftButton);
    });
    QCOMPARE(dialog.DoModal(), IDOK);
    QVERIFY2(oneLine, qPrintable(shown));
    QVERIFY2(fits, qPrintable(shown));
    QVERIFY2(shown.endsWith(QStringLiteral("  :  8800")), qPrintable(shown));
    // Cuts off the separator and the score: two blanks, a colon, two blanks and four digits make 9
    // characters.
    const QString name = shown.chopped(9);
    // A name that differs from the typed one must have been shortened. It then ends with an
    // ellipsis, and what stands before that must be the beginning of the typed name.
    if (name != typed) {
        QVERIFY2(name.endsWith(QChar(0x2026)), qPrintable(shown));
        QVERIFY(typed.startsWith(name.chopped(1)));
    }
    QCOMPARE(QString::fromStdString(highScoreName), typed);  // the name itself is kept whole
}

void TstHallOfFame::looksTidy()
{
    gameSettings.hallOfFame = {{{"Ann", 8230}, {"Bob", 4150}, {"Cy", 900}, {"Dee Dee", 800}, {"Anonymous", 0}}};
    CHallOfFameDlg hall(nullptr);
    CHighScoreDlg name(nullptr);
    // The casts give both pointers the common type that the list needs, so one body can examine
    // both dialogs.
    for (CDialog* dialog : {static_cast<CDialog*>(&hall), static_cast<CDialog*>(&name)}) {
        AnswerNextModal([&, dialog](QWidget*) {
            // Typing a name enables the High Scores button and puts text in the field, so the
            // picture shows the dialog in use.
            if (dialog == &name)
                QTest::keyClicks(dialog->Template().Edit(IDC_NAME), "Dee Dee");
            // Every control lies inside the dialog, and no two controls overlap
            // except the group box that frames the rows.
            QList<QWidget*> controls;
            // Direct children alone are taken, because their geometry is given in the dialog's own
            // coordinates and can be compared with its rectangle and with each other.
            for (QWidget* w : dialog->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
                if (!w->inherits("QGroupBox"))
                    controls << w;
            for (QWidget* w : controls) {
                QVERIFY2(dialog->rect().contains(w->geometry()), w->metaObject()->className());
                for (QWidget* other : controls)
                    if (other != w)
                        QVERIFY(!w->geometry().intersects(other->geometry()));
            }
            // The condition on the dialog stands in the loop head, so the name dialog, which has
            // no such rows, skips the loop altogether.
            for (int k = 0; dialog == &hall && k < kHallOfFameRows; ++k) {
                QLabel* row = dialog->Template().Label(IDC_FIRST_HALL_OF_FAME_ROW + k);
                QVERIFY(row->fontMetrics().height() <= row->height());
            }
            Screenshot(dialog, dialog == &hall ? "halloffame.png" : "highscore.png");
            // Closes the dialog so that DoModal below returns and the loop can go on to the next
            // one.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        });
        dialog->DoModal();
    }
}

// Unlike an appless main, this one creates the application object, which widgets, focus and modal
// dialogs need.
QTEST_MAIN(TstHallOfFame)
#include "tst_halloffame.moc"
