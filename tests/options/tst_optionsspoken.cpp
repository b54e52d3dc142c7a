// What a screen reader hears of the options sheet: each control with its
// group, the odds list and the backs by name, the pages, a rule chosen by its mnemonic.
#include <QAccessible>
#include <QtTest>

#include "optionsfixture.h"
#include "translations.h"

namespace {
// A widget without an accessible interface gives an empty string, so the caller's comparison fails
// instead of a null pointer being used.
QString SpokenName(QWidget* w)
{
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(w);
    return accessible ? accessible->text(QAccessible::Name) : QString();
}

// Records whether a radio button was already checked when it got the focus.
class CheckedAtFocus : public QObject {
public:
    // Counts the focus events, so the test can tell that the button got the focus once and not
    // that the flag merely kept its starting value.
    int focused = 0;
    bool checked = false;

protected:
    // An event filter sees the event before the button does, so the state recorded is the one at
    // the arrival of the focus. Returning false lets the event go on to the button.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::FocusIn) {
            ++focused;
            // The cast is unchecked, so this filter may be installed on buttons only.
            checked = static_cast<QAbstractButton*>(watched)->isChecked();
        }
        return false;
    }
};
}  // namespace

class TestOptionsSpoken : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        frame = MakeOptionsFrame([](GameSettings& s) { 
            // The row for the chosen back expects the picture at IDC_FIRST_BACK_PICTURE + 3 to be
            // spoken as selected, which depends on this value.
            s.standardBack = 56;
            // Neither rule reached by a mnemonic below is selected at the start, so its key press
            // makes a real change.
            s.gameType = MatchFaceValue;
        });
        QVERIFY(frame);
    }
    void cleanup() { frame.reset(); }

    void controlsAreSpokenWithTheirGroup_data();
    void controlsAreSpokenWithTheirGroup();
    void pagesAreNamedPanels();
    void pagesAndGroupsAreNamedInTheLanguage_data();
    void pagesAndGroupsAreNamedInTheLanguage();
    void mnemonicSelectsTheRuleBeforeItIsFocused_data();
    void mnemonicSelectsTheRuleBeforeItIsFocused();

private:
    std::unique_ptr<CMainFrame> frame;
};

void TestOptionsSpoken::controlsAreSpokenWithTheirGroup_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("name");
    // A name is the group's title, then the control's own text, without the mnemonic mark. This
    // tells apart buttons with the same text, such as the Play of each sound; a control outside
    // any group has its text alone.
    QTest::newRow("a rule") << 0 << IDC_MATCH_VALUE << "Game Type, Match Value";
    QTest::newRow("a card count") << 0 << IDC_CARDS_24 << "Number of Cards, 24";
    QTest::newRow("an option") << 0 << IDC_TIMED_GAME << "Options, Timed Game";
    QTest::newRow("the shuffle") << 0 << IDC_SHUFFLE_ENABLE << "Random Shuffle, Enable";
    QTest::newRow("the odds list") << 0 << IDC_ODDS << "Random Shuffle, Odds";
    QTest::newRow("a card back option") << 0 << IDC_MIX_MATCHED << "Card Back, Mix Matched";
    QTest::newRow("outside any group") << 0 << IDC_WINDOW_COLOR << "Change Window Color";
    QTest::newRow("a back") << 1 << IDC_FIRST_BACK_PICTURE << "red and blue basket weave";
    QTest::newRow("another back") << 1 << IDC_FIRST_BACK_PICTURE + 9 << "castle on a hill at night";
    QTest::newRow("the chosen back") << 1 << IDC_FIRST_BACK_PICTURE + 3 << "red roses on black, selected";
    QTest::newRow("the back from a file") << 1 << IDC_FROM_FILE << "From File, No File Selected";
    QTest::newRow("the first Play") << 2 << IDC_PLAY_START << "Start Duvo, Play";
    QTest::newRow("a Browse") << 2 << IDC_BROWSE_WIN << "Win Game, Browse";
    QTest::newRow("a sound's file") << 2 << IDC_ENABLE_LOSE << "Lose Game, No File Selected";
    QTest::newRow("the last Play") << 2 << IDC_PLAY_HIGH_SCORE << "Achieve High Score, Play";
}

void TestOptionsSpoken::controlsAreSpokenWithTheirGroup()
{
    QFETCH(int, page);
    QFETCH(int, id);
    QFETCH(QString, name);
    // Set after the name has matched, so it also shows that the callback got that far.
    bool heard = false;
    QVERIFY(RunOptions(*frame, [&](COptionsSheet& sheet) {
        OpenTab(sheet, page);
        // The chosen back shows its selected look once the page is painted.
        QTRY_COMPARE(SpokenName(sheet.Page(page)->Template().Control(id)), name);
        heard = true;
        ClickCancel(sheet);
    }));
    QVERIFY(heard);
}

void TestOptionsSpoken::pagesAreNamedPanels()
{
    QStringList names;
    QVERIFY(RunOptions(*frame, [&](COptionsSheet& sheet) {
        // No tab is opened here: all three pages must have their names from the start, before they
        // are first shown. The names lack the dots that follow them in the tab captions.
        for (int page = 0; page < 3; ++page) {
            QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(sheet.Page(page));
            QVERIFY(accessible);
            QCOMPARE(accessible->role(), QAccessible::Grouping);
            names << accessible->text(QAccessible::Name);
        }
        ClickCancel(sheet);
    }));
    QCOMPARE(names, QStringList({"Game Rules", "Select Deck", "Sounds"}));
}

void TestOptionsSpoken::pagesAndGroupsAreNamedInTheLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("pages");
    QTest::addColumn<QString>("timedGame");  // the check box with its group's title
    QTest::addColumn<QString>("firstPlay");
    // The group's title and the control's text must both be translated, so each expected name
    // checks the two together.
    QTest::newRow("German") << "de" << QStringList{"Spielregeln", "Kartenrücken", "Klänge"}
                            << "Optionen, Auf Zeit spielen" << "Duvo starten, Testen";
    QTest::newRow("French") << "fr" << QStringList{"Règles du jeu", "Jeu de cartes", "Sons"}
                            << "Options, Partie chronométrée" << "Lancement de Duvo, Écouter";
}

// In another language the pages and the groups' titles in the controls' names
// are spoken in it, as the texts shown are.
void TestOptionsSpoken::pagesAndGroupsAreNamedInTheLanguage()
{
    QFETCH(QString, language);
    QFETCH(QStringList, pages);
    QFETCH(QString, timedGame);
    QFETCH(QString, firstPlay);
    // Installed before the sheet is opened, since the sheet and its pages are built with the texts
    // of the language in force.
    QVERIFY(InstallLanguage(language));
    // The guard runs on every way out, including the return after a failed check, so the language
    // does not carry over into the tests that follow.
    const auto english = qScopeGuard([] { InstallLanguage(QString()); });
    QStringList names;
    QString timed, play;
    QVERIFY(RunOptions(*frame, [&](COptionsSheet& sheet) {
        for (int page = 0; page < 3; ++page)
            names << SpokenName(sheet.Page(page));
        timed = SpokenName(sheet.Page(0)->Template().Control(IDC_TIMED_GAME));
        // The sound page is opened before the name of its Play button is read, as its controls
        // belong to a page not yet shown.
        OpenTab(sheet, 2);
        play = SpokenName(sheet.Page(2)->Template().Control(IDC_PLAY_START));
        ClickCancel(sheet);
    }));
    QCOMPARE(names, pages);
    QCOMPARE(timed, timedGame);
    QCOMPARE(play, firstPlay);
}

void TestOptionsSpoken::mnemonicSelectsTheRuleBeforeItIsFocused_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("id");
    // The keys are the mnemonics of the buttons: M and S change the rule, and 3 picks the 32
    // cards.
    QTest::newRow("Match Color & Value") << int(Qt::Key_M) << IDC_MATCH_COLOR_AND_VALUE;
    QTest::newRow("Match Suite") << int(Qt::Key_S) << IDC_MATCH_SUIT;
    QTest::newRow("32 cards") << int(Qt::Key_3) << IDC_CARDS_32;
}

// A screen reader speaks the radio button as it gets the focus: it must be selected by then.
void TestOptionsSpoken::mnemonicSelectsTheRuleBeforeItIsFocused()
{
    QFETCH(int, key);
    QFETCH(int, id);
    CheckedAtFocus watch;
    bool chosen = false;
    QVERIFY(RunOptions(*frame, [&](COptionsSheet& sheet) {
        QAbstractButton* radio = PageButton(RulePage(sheet), id);
        // The button must start unselected, otherwise finding it checked at focus would say
        // nothing about the order.
        QVERIFY(!radio->isChecked());
        // Installed before the key is sent, so the first focus event is not missed.
        radio->installEventFilter(&watch);
        QTest::keyClick(&RulePage(sheet), Qt::Key(key), Qt::AltModifier);
        QTRY_VERIFY(radio->isChecked());
        chosen = true;
        // Removed while the sheet is still open, so that focus changes during closing are not
        // counted.
        radio->removeEventFilter(&watch);
        ClickCancel(sheet);
    }));
    QVERIFY(chosen);
    // Exactly one focus event: with none, the flag below was not recorded at all, and with more it
    // would describe only the last one.
    QCOMPARE(watch.focused, 1);
    QVERIFY(watch.checked);
}

OPTIONS_TEST_MAIN(TestOptionsSpoken)
#include "tst_optionsspoken.moc"
