// What a screen-reader player hears of the program started in another
// language (LANG and LANGUAGE set, as a desktop in that language sets them):
// the menus opened by F10 and by Alt and a letter, the options sheet's pages
// and controls, and the board's cell names, turned cards and verdicts, all in
// that language, by real keys with Orca running. What Orca must say is read
// from the program's built translation of each English text.
#include <QMenu>
#include <QMenuBar>
#include <QTabWidget>
#include <QTranslator>
#include <QtTest>
#include <clocale>

#include "boardaccessible.h"
#include "crtrandom.h"
#include "dialogtemplate.h"
#include "menu.h"
#include "optionsfixture.h"
#include "qtwarnings.h"
#include "speechtranscript.h"
#include "translations.h"

using namespace speech;

namespace {
// A menu's or control's text as spoken: without its accelerator after the
// tab, its mnemonic marks, or the dots and colon that end a caption or a
// group's title ("Game Rules ... ", "From File :").
QString Spoken(const QString& text)
{
    QString plain = StripMnemonics(text.section(u'\t', 0, 0));
    while (plain.endsWith(u'.') || plain.endsWith(u' ') || plain.endsWith(u':'))
        plain.chop(1);
    return plain.simplified();  // a thin or no-break space is heard as a space
}

// The letter that Alt opens a menu with: the one after its mnemonic mark.
QString Mnemonic(const QString& text)
{
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] == u'&' && text[i + 1] != u'&')
            return text[i + 1].toLower();
        if (text[i] == u'&')
            ++i;
    }
    return QString();
}

// Notes when a key's press reaches the program, past the accessibility bridge.
class KeyWatch : public QObject {
public:
    explicit KeyWatch(int key) : key(key) {}
    bool pressed = false;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == key)
            pressed = true;
        return false;
    }

private:
    int key;
};
}  // namespace

class TestScreenReaderLanguage : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void menusSheetAndBoardAreSpokenInTheLanguage_data();
    void menusSheetAndBoardAreSpokenInTheLanguage();

private:
    QString Translated(const char* context, const char* english, int n = -1);
    void Key(const QString& key, const std::function<bool()>& done);
    void AltKey(const QString& letter, const std::function<bool()>& done);
    void MoveTo(int cell);
    void HearMenus();
    void HearOptionsSheet();
    void HearTurnsAndVerdicts();
    std::unique_ptr<CMainFrame> frame;
    QTranslator translation;
};

void TestScreenReaderLanguage::initTestCase()
{
    QVERIFY2(!TranscriptPath().isEmpty(), "run inside screenreader-session.sh");
    qInstallMessageHandler(CollectWarnings);
    SetTimeSource([] { return int64_t(1234567); });  // the same deal every run
}

void TestScreenReaderLanguage::cleanupTestCase()
{
    frame.reset();
    SetTimeSource({});
    qInstallMessageHandler(nullptr);
    qInfo("transcript: %s", qPrintable(Transcript()));
}

void TestScreenReaderLanguage::menusSheetAndBoardAreSpokenInTheLanguage_data()
{
    QTest::addColumn<QString>("locale");    // LANG and LANGUAGE the program was started with
    QTest::addColumn<QString>("language");  // the translation it must have chosen for it
    QTest::newRow("German") << "de_DE.UTF-8" << "de";
    QTest::newRow("French") << "fr_FR.UTF-8" << "fr";
}

// A text's translation from the built translation file, empty when it has
// none; the count of a plural text put in, as the program's lookup does.
QString TestScreenReaderLanguage::Translated(const char* context, const char* english, int n)
{
    QString text = translation.translate(context, english, nullptr, n);
    if (text.isEmpty())
        qWarning("no translation of \"%s\" in %s", english, qPrintable(translation.filePath()));
    return n < 0 ? text : text.replace(QLatin1String("%n"), QString::number(n));
}

// Every key here waits for the bridge to deliver it before it is typed
// again: one typed twice would go on to the next item, page or cell, or take
// a letter meant for the menu bar as a menu item's.
void TestScreenReaderLanguage::Key(const QString& key, const std::function<bool()>& done)
{
    QVERIFY2(speech::Key(key, done, kKeyHeldMs), qPrintable(key));
}

// Alt and a letter as a player types them: Alt held down until the program
// has it, the letter typed until `done`, Alt let go. (Typed together, the
// two reach the program each as late as Orca answers about it, and on a
// loaded machine a letter alone now and then.)
void TestScreenReaderLanguage::AltKey(const QString& letter, const std::function<bool()>& done)
{
    KeyWatch alt(Qt::Key_Alt);
    qApp->installEventFilter(&alt);
    const auto letGo = qScopeGuard([&] {
        qApp->removeEventFilter(&alt);
        Xdotool({"keyup", "alt"});
    });
    QVERIFY(Xdotool({"keydown", "alt"}));
    QVERIFY2(WaitFor([&] { return alt.pressed; }, kKeyHeldMs), "Alt did not reach the program");
    QVERIFY2(speech::Key(letter, done, kKeyHeldMs), qPrintable("alt+" + letter));
}

// Arrows to `cell`, each move waited for: the ring moves as the key arrives.
void TestScreenReaderLanguage::MoveTo(int cell)
{
    for (int step = 0; step < 30 && frame->FocusedCell() != cell; ++step) {
        const int here = frame->FocusedCell();
        const QString key = here / 10 != cell / 10 ? (here / 10 < cell / 10 ? "Down" : "Up")
                                                  : (here % 10 < cell % 10 ? "Right" : "Left");
        Key(key, [&] { return frame->FocusedCell() != here; });
        if (QTest::currentTestFailed())
            return;
    }
    QCOMPARE(frame->FocusedCell(), cell);
}

// Started in the row's language, the program is heard in it throughout.
void TestScreenReaderLanguage::menusSheetAndBoardAreSpokenInTheLanguage()
{
    QFETCH(QString, locale);
    QFETCH(QString, language);
    // The application object chose the language at its start from the
    // environment; the C library has the locale (scripts/deps.sh --tests
    // generates it), so nothing fell back to English or to C.
    QVERIFY2(qEnvironmentVariable("LANG") == locale && qEnvironmentVariable("LANGUAGE") == locale,
             qPrintable(QString("start this row with LANG=%1 LANGUAGE=%1").arg(locale)));
    QCOMPARE(QString::fromLatin1(std::setlocale(LC_MESSAGES, nullptr)), locale);
    QCOMPARE(CurrentLanguage(), language);
    QVERIFY(translation.load("duvo32_" + language, ":/translations"));

    frame = MakeOptionsFrame([](GameSettings& s) {
        s.cardCount = 16;
        s.standardBack = kFirstStandardBack;  // the basket weave
    });
    QVERIFY(frame);
    frame->Client()->setFocus();
    const QString board = Translated("BoardAccessible", "Duvo32 board");
    const QString faceDown = Translated("BoardAccessible", "Row %1, column %2, face down");
    QVERIFY(!board.isEmpty() && !faceDown.isEmpty());
    QVERIFY(Heard(board, 0));
    QVERIFY(Heard(faceDown.arg(1).arg(1), 0));  // the cell under the ring, alone
    QVERIFY(Quiet());

    HearMenus();
    if (QTest::currentTestFailed())
        return;
    HearOptionsSheet();
    if (QTest::currentTestFailed())
        return;
    HearTurnsAndVerdicts();

    // Qt warns of nothing about the accessible objects.
    const QStringList accessibility = QtWarnings().filter(QRegularExpression("ccessib|Fix my children"));
    QVERIFY2(accessibility.isEmpty(), qPrintable(accessibility.join('\n')));
}

// F10 opens the first menu, its first item spoken; Down and Right walk on,
// each item spoken; Escape gives the board back. Alt and the Help menu's
// letter open that menu, Right the first one beside it, each item spoken;
// Escape twice leaves the menu bar. (Orca says a Qt menu's items, not its
// title.)
void TestScreenReaderLanguage::HearMenus()
{
    const std::vector<MenuPopup>& texts = MainMenu();
    const QList<QAction*> menus = frame->menuBar()->actions();
    QCOMPARE(menus.size(), qsizetype(texts.size()));
    auto open = [&](size_t popup) { return [&, popup] { return QApplication::activePopupWidget() == menus[popup]->menu(); }; };
    auto active = [&](size_t popup) { return menus[popup]->menu()->activeAction(); };
    // The spoken words of the menu's current item, from the translation of its English text.
    auto current = [&](size_t popup) {
        for (const MenuItem& item : texts[popup].items)
            if (item.text && active(popup) && Spoken(MenuText(item.text)) == Spoken(active(popup)->text()))
                return Spoken(Translated("Menu", item.text));
        return QString("(no item of the menu is current)");
    };
    auto hear = [&](const QString& key, size_t popup, const std::function<bool()>& done) {
        QVERIFY(Quiet());
        const qint64 mark = TranscriptSize();
        if (key.startsWith("alt+"))
            AltKey(key.mid(4), done);
        else
            Key(key, done);
        QVERIFY(Heard(current(popup), mark));
    };

    hear("F10", 0, open(0));
    if (QTest::currentTestFailed())
        return;
    for (int down = 0; down < 2; ++down) {
        const QAction* before = active(0);
        hear("Down", 0, [&] { return active(0) != before; });
    }
    hear("Right", 1, open(1));
    Key("Escape", [&] { return !QApplication::activePopupWidget() && frame->Client()->hasFocus(); });

    const size_t help = texts.size() - 1;
    const QString letter = Mnemonic(Translated("Menu", texts[help].text));
    QVERIFY(!letter.isEmpty());
    hear("alt+" + letter, help, open(help));
    if (QTest::currentTestFailed())
        return;
    hear("Right", 0, open(0));
    Key("Escape", [] { return !QApplication::activePopupWidget(); });
    Key("Escape", [&] { return frame->Client()->hasFocus(); });
}

// F4 opens the sheet, its caption and first page spoken; Control+Tab goes to
// each page, spoken by its name and the control that takes the focus; Tab
// goes to other controls, each spoken by its group's title and its own text.
// Escape closes the sheet.
void TestScreenReaderLanguage::HearOptionsSheet()
{
    auto inGroup = [this](const char* group, const char* text) {
        return Spoken(Translated("DialogTemplate", group)) + ", " + Spoken(Translated("DialogTemplate", text));
    };
    struct Stop {
        int page;
        int id;  // the control Tab goes to; 0: the one the page gives the focus to
        QString heard;
    };
    const QString chosenBack = Translated("CBackDlg", "%1, selected").arg(Translated("BackDesign", "red and blue basket weave"));
    const Stop stops[] = {
        {0, IDC_TIMER_BEEP, inGroup("Options", "Timer &Beep")},
        {0, IDC_CHEAT_ENABLE, inGroup("Options", "C&heat enable")},
        {1, 0, chosenBack},
        {2, 0, inGroup("Start Duvo", "Play")},
        {2, IDC_BROWSE_START, inGroup("Start Duvo", "Browse")},
    };
    const char* const pages[] = {"Game Rules ... ", "Select Deck ... ", "Sounds ... "};
    const QString caption = Translated("COptionsSheet", "Duvo32 - Game Options");
    QVERIFY(!caption.isEmpty());

    bool opened = false, closed = false;
    qint64 mark = TranscriptSize();
    WhenModal<COptionsSheet>([&](COptionsSheet* sheet) {
        opened = true;
        const auto closeSheet = qScopeGuard([&] {
            if (sheet->isVisible())
                sheet->reject();
            closed = true;
        });
        QTabWidget* tabs = sheet->findChild<QTabWidget*>();
        QVERIFY(tabs);
        bool entered = true;  // the focus has just come into the page
        for (const Stop& stop : stops) {
            QVERIFY(!stop.heard.startsWith(u',') && !stop.heard.endsWith(u' '));  // each text has its translation
            if (tabs->currentIndex() != stop.page) {
                QVERIFY(Quiet());
                mark = TranscriptSize();
                Key("ctrl+Tab", [&] { return tabs->currentIndex() == stop.page; });
                entered = true;
            }
            if (entered) {
                // The page is heard by its name as the focus comes into it,
                // the first one after the sheet's caption.
                const QString name = Spoken(Translated("DialogTemplate", pages[stop.page]));
                QVERIFY(!name.isEmpty());
                if (stop.page == 0)
                    QVERIFY(Heard(caption, mark));
                QVERIFY(Heard(name, mark));
                entered = false;
            }
            if (stop.id != 0) {
                QWidget* control = sheet->Page(stop.page)->Template().Control(stop.id);
                QVERIFY(control);
                for (int tab = 0; tab < 20 && QApplication::focusWidget() != control; ++tab) {
                    QVERIFY(Quiet());
                    mark = TranscriptSize();
                    QWidget* before = QApplication::focusWidget();
                    Key("Tab", [&] { return QApplication::focusWidget() != before; });
                }
                QCOMPARE(QApplication::focusWidget(), control);
            }
            QVERIFY(Heard(stop.heard, mark));
        }
        QVERIFY(Quiet());
        Key("Escape", [&] { return !sheet->isVisible(); });
    });
    Key("F4", [&] { return opened; });
    QVERIFY(WaitFor([&] { return closed; }, 4 * kSpeechWaitMs));
    frame->activateWindow();  // as a window manager would, the sheet gone
    QVERIFY(WaitFor([&] { return frame->Client()->hasFocus(); }, kSpeechWaitMs));
    QVERIFY(Quiet());
}

// Arrows speak the cell the ring lands on; Space turns a card and speaks
// it; the second card of a pair speaks the verdict, a miss and a match.
void TestScreenReaderLanguage::HearTurnsAndVerdicts()
{
    Board& board = frame->GameBoard();
    const QString faceDown = Translated("BoardAccessible", "Row %1, column %2, face down");
    const QString miss = Translated("BoardAccessible", "No match: %1, %2. Score %3.");
    auto card = [&board](int cell) { return CardName(board.cellImage[cell]); };
    QVERIFY(!miss.isEmpty());

    qint64 mark = TranscriptSize();
    Key("Right", [&] { return frame->FocusedCell() == 1; });
    QVERIFY(Heard(faceDown.arg(1).arg(2), mark));
    mark = TranscriptSize();
    Key("Down", [&] { return frame->FocusedCell() == 11; });
    QVERIFY(Heard(faceDown.arg(2).arg(2), mark));

    const auto [a, b] = MismatchedPair(*frame);
    MoveTo(a);
    mark = TranscriptSize();
    Key("space", [&] { return board.faceUp[a] == 1; });
    QVERIFY(Heard(card(a), mark));
    MoveTo(b);
    const int before = frame->State().score;
    mark = TranscriptSize();
    Key("space", [&] { return frame->State().score != before; });
    QVERIFY(Heard(miss.arg(card(a), card(b)).arg(frame->State().score).simplified(), mark));

    const auto [c, d] = MatchingPair(*frame);
    MoveTo(c);
    mark = TranscriptSize();
    Key("space", [&] { return board.faceUp[c] == 1; });
    QVERIFY(Heard(card(c), mark));
    MoveTo(d);
    mark = TranscriptSize();
    Key("space", [&] { return board.matched[d] == 1; });
    const QString match = Translated("BoardAccessible", "Match: %1, %2. Score %3, %n cards left.", frame->State().remaining);
    QVERIFY(!match.isEmpty());
    QVERIFY(Heard(match.arg(card(c), card(d)).arg(frame->State().score).simplified(), mark));
}

OPTIONS_TEST_MAIN(TestScreenReaderLanguage)
#include "tst_screenreaderlanguage.moc"
