// The help window driven through WinHelp: topics by context number, links, history, closing, messages.
#include "files.h"
#include "helpviewer.h"
#include "resourceids.h"
#include "translations.h"

#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTimer>
#include <QToolButton>

#include <cstdio>

namespace {

// A bare name with no folder, so each use of it also exercises the search for the help file. Tests
// that need contents of their own pass a full path instead.
const QString kHelpFile = QStringLiteral("Duvo32.hlp");

// The text of the first level-one heading of the page on show.
QString Heading(const HelpViewer* viewer)
{
    // The rendered document is walked block by block in reading order, so the result is what the
    // player sees and not what the file's source says.
    const QTextDocument* document = viewer->Browser()->document();
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next())
        if (block.blockFormat().headingLevel() == 1)
            return block.text();
    // A page without such a heading gives an empty string, which fails the caller's comparison
    // instead of stopping the program.
    return QString();
}

// Clicks the first link of the page on show whose target is `href`.
bool ClickLink(HelpViewer* viewer, const QString& href)
{
    // Works on the laid-out text and sends a real mouse event, so the link has to be on the page
    // and clickable. The return value only says that a link was found and clicked; callers check
    // for themselves which page came up.
    QTextBrowser* browser = viewer->Browser();
    const QTextDocument* document = browser->document();
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            // The whole target must match, with its # or scheme: "#topic-7" finds the link,
            // "topic-7" would not.
            if (fragment.charFormat().anchorHref() != href)
                continue;
            QTextCursor cursor(browser->document());
            // Aims at the middle of the link, since a point at its very edge could miss it. A
            // fragment at position 40 with 11 characters is clicked at 40 + 5 = 45.
            cursor.setPosition(fragment.position() + fragment.length() / 2);
            // Order matters here: ensureCursorVisible() scrolls to the browser's own cursor, so
            // that is set first, and cursorRect() is in viewport coordinates, so it is read only
            // after the scrolling.
            browser->setTextCursor(cursor);
            browser->ensureCursorVisible();
            const QPoint point = browser->cursorRect(cursor).center();
            // The viewport gets the event because it is the child widget that receives the mouse
            // in a scroll area, and the point is relative to it.
            QTest::mouseClick(browser->viewport(), Qt::LeftButton, Qt::NoModifier, point);
            // Leaves at once, because the click may have replaced the page and with it the blocks
            // and fragments that the loops walk over.
            return true;
        }
    }
    return false;
}

// Looks the button up by object name, so renaming one in the viewer breaks these tests. The result
// is null when there is no such button.
QToolButton* Button(HelpViewer* viewer, const char* name)
{
    return viewer->findChild<QToolButton*>(QString::fromLatin1(name));
}

// A minimal help file with topics 5 and 7 and no topic 0. Topic 99 stands only inside an HTML
// comment, to catch a parser that searches the raw text. The heading goes in unescaped, so it must
// not hold markup, and it tells apart files that are otherwise the same.
QByteArray SmallHelpFile(const QByteArray& firstHeading)
{
    return "<!DOCTYPE html>\n<!-- <section data-context=\"99\"><h1>In a comment</h1></section> -->\n"
           "<html><head><style>h1 { font-size: large; }</style></head><body>\n"
           "<section id=\"topic-5\" data-context=\"5\"><h1>" + firstHeading + "</h1>"
           "<p><a href=\"#topic-7\">Seven</a></p></section>\n"
           "<section id=\"topic-7\" data-context=\"7\"><h1>Seven</h1></section>\n"
           "</body></html>\n";
}

}  // namespace

// Most tests follow one path: WinHelp() is called as the program would call it,
// HelpViewer::Instance() gives the window that came up, and its page, context number and buttons
// are compared with what was asked for. That window is shared by the whole process, so cleanup()
// closes it after each test and each data row. The tests of the file search instead copy this
// executable into a temporary folder tree and run it with --find-help, which main() answers
// without opening a window.
class TestHelpViewer : public QObject {
    Q_OBJECT
private slots:
    void cleanup();

    void showsTopicAskedFor_data();
    void showsTopicAskedFor();
    void oneWindowReusedNotModal();
    void linksAndHistory();
    void escapeAndQuitClose();
    void textForScreenReadersIsClean();
    void tabToALinkSaysIt();
    void programEndsWithItsOwnWindow();
    void missingTopicSaysSo();
    void missingFileSaysSo();
    void smallFileByPath();
    void changedFileIsReread();
    void findsFileInstalledOrBeside();
    void findsFileInPlayersLanguage_data();
    void findsFileInPlayersLanguage();
    void showsTopicInPlayersLanguage_data();
    void showsTopicInPlayersLanguage();
    void screenshots();
};

// Qt Test runs this after every test function and data row, failed ones too, so a window left open
// by a failed check is not carried into the next test.
void TestHelpViewer::cleanup() { WinHelp(kHelpFile, HELP_QUIT, 0); }

void TestHelpViewer::showsTopicAskedFor_data()
{
    // Qt Test insists that a streamed value has exactly its column's type, and QFETCH has to name
    // the same type. That is why the rows write 0ul beside 0l and cast the expected context to
    // long.
    QTest::addColumn<unsigned>("command");
    QTest::addColumn<unsigned long>("data");
    QTest::addColumn<long>("context");
    QTest::addColumn<QString>("heading");
    // The context numbers the program asks for: how to play and the keyboard from the Help menu,
    // the contents from Help Topics and F1.
    QTest::newRow("how to play") << HELP_CONTEXT << IDH_HOW_TO_PLAY << long(IDH_HOW_TO_PLAY) << "How to play";
    QTest::newRow("keyboard") << HELP_CONTEXT << IDH_KEYBOARD << long(IDH_KEYBOARD) << "Keyboard shortcuts";
    QTest::newRow("finder") << HELP_FINDER << 0ul << 0l << "Duvo32 Help";
    // The number passed along with HELP_CONTENTS must have no effect: 12345 still leads to the
    // contents page, context 0.
    QTest::newRow("contents") << HELP_CONTENTS << 12345ul << 0l << "Duvo32 Help";
    // Context 0 asked for by number is the contents page too, the same as with the two commands
    // above.
    QTest::newRow("context 0") << HELP_CONTEXT << 0ul << 0l << "Duvo32 Help";
}

void TestHelpViewer::showsTopicAskedFor()
{
    QFETCH(unsigned, command);
    QFETCH(unsigned long, data);
    QFETCH(long, context);
    QFETCH(QString, heading);

    QVERIFY(WinHelp(kHelpFile, command, data));
    HelpViewer* viewer = HelpViewer::Instance();
    // A failed QVERIFY returns from the test, so the pointer is not used below when no window came
    // up.
    QVERIFY(viewer);
    QVERIFY(viewer->isVisible());
    QCOMPARE(viewer->windowTitle(), QStringLiteral("Duvo32 Help"));
    QCOMPARE(viewer->CurrentContext(), context);
    QCOMPARE(Heading(viewer), heading);
    // Only the one topic is on show, not the whole file.
    QVERIFY(!viewer->Browser()->toPlainText().contains(QStringLiteral("Where your settings are kept")) ||
            context == 0);
}

void TestHelpViewer::oneWindowReusedNotModal()
{
    QVERIFY(WinHelp(kHelpFile, HELP_CONTEXT, IDH_HOW_TO_PLAY));
    HelpViewer* first = HelpViewer::Instance();
    QVERIFY(WinHelp(kHelpFile, HELP_CONTEXT, IDH_KEYBOARD));
    // The second request must change the page of the window already open, so the pointer stays the
    // same while the heading changes.
    QCOMPARE(HelpViewer::Instance(), first);
    QCOMPARE(Heading(first), QStringLiteral("Keyboard shortcuts"));
    // Counts the viewers among all top-level widgets, because comparing Instance() alone would not
    // show a second window left behind by the other call.
    int viewers = 0;
    for (QWidget* widget : QApplication::topLevelWidgets())
        viewers += qobject_cast<HelpViewer*>(widget) ? 1 : 0;
    QCOMPARE(viewers, 1);
    QVERIFY(!first->isModal());
    QVERIFY(!QApplication::activeModalWidget());
    QVERIFY(first->isWindow());
    // A sensible size that fits on the screen.
    const QRect area = first->screen()->availableGeometry();
    // frameGeometry() includes the title bar and borders, so the whole window has to fit in the
    // area that panels and taskbars leave free. On failure the position and size are printed.
    QVERIFY2(area.contains(first->frameGeometry()), qPrintable(QStringLiteral("%1,%2 %3x%4")
             .arg(first->x()).arg(first->y()).arg(first->width()).arg(first->height())));
    QVERIFY(first->width() >= 400 && first->height() >= 400);
    // Asked again after the player has closed it, it opens again.
    first->close();
    // Once closed, the window no longer counts as the current one, even though nobody called
    // HELP_QUIT.
    QVERIFY(!HelpViewer::Instance());
    QVERIFY(WinHelp(kHelpFile, HELP_CONTEXT, IDH_HOW_TO_PLAY));
    QVERIFY(HelpViewer::Instance());
    QCOMPARE(Heading(HelpViewer::Instance()), QStringLiteral("How to play"));
    QVERIFY(!Button(HelpViewer::Instance(), "backButton")->isEnabled());  // a fresh history
}

void TestHelpViewer::linksAndHistory()
{
    // The history runs contents (0), How to play (300), The Hall of Fame. Back twice returns to 0,
    // forward once to 300, and the keys then repeat the trip between 0 and 300 before Alt+C ends
    // it on the contents.
    QVERIFY(WinHelp(kHelpFile, HELP_FINDER, 0));
    HelpViewer* viewer = HelpViewer::Instance();
    // The clicks are aimed at places in the laid-out page, so the window has to be on screen
    // first.
    QVERIFY(QTest::qWaitForWindowExposed(viewer));
    QToolButton* back = Button(viewer, "backButton");
    QToolButton* forward = Button(viewer, "forwardButton");
    QToolButton* contents = Button(viewer, "contentsButton");
    // Checked together before the first use, as Button() gives null for a name it does not find.
    QVERIFY(back && forward && contents);
    QVERIFY(!back->isEnabled());

    // The number in the link's target is the topic's context number, so #topic-300 must arrive at
    // IDH_HOW_TO_PLAY.
    QVERIFY(ClickLink(viewer, QStringLiteral("#topic-300")));
    QCOMPARE(viewer->CurrentContext(), long(IDH_HOW_TO_PLAY));
    QCOMPARE(Heading(viewer), QStringLiteral("How to play"));
    QVERIFY(back->isEnabled());

    // A link inside a topic to another topic.
    QVERIFY(ClickLink(viewer, QStringLiteral("#topic-500")));
    QCOMPARE(Heading(viewer), QStringLiteral("The Hall of Fame"));

    QTest::mouseClick(back, Qt::LeftButton);
    QCOMPARE(viewer->CurrentContext(), long(IDH_HOW_TO_PLAY));
    QTest::mouseClick(back, Qt::LeftButton);
    QCOMPARE(viewer->CurrentContext(), 0l);
    // At the oldest page only the way forward is left, so the two buttons must have changed over.
    QVERIFY(!back->isEnabled());
    QVERIFY(forward->isEnabled());
    QTest::mouseClick(forward, Qt::LeftButton);
    QCOMPARE(viewer->CurrentContext(), long(IDH_HOW_TO_PLAY));

    // The keys of the help topic: Alt+Left, Alt+Right, Alt+C.
    viewer->Browser()->setFocus();
    QTest::keyClick(viewer->Browser(), Qt::Key_Left, Qt::AltModifier);
    QCOMPARE(viewer->CurrentContext(), 0l);
    QTest::keyClick(viewer->Browser(), Qt::Key_Right, Qt::AltModifier);
    QCOMPARE(viewer->CurrentContext(), long(IDH_HOW_TO_PLAY));
    // Alt+C is a mnemonic, and Qt matches shortcuts only in the active window, so this wait has to
    // come before the key.
    QVERIFY(QTest::qWaitForWindowActive(viewer));
    QTest::keyClick(viewer->Browser(), Qt::Key_C, Qt::AltModifier);
    QTRY_COMPARE(viewer->CurrentContext(), 0l);  // a mnemonic clicks after a short animation
    QCOMPARE(Heading(viewer), QStringLiteral("Duvo32 Help"));
}

// The topic with tables, as a screen reader reads it: the same length and
// offsets as the document, no marker characters, and each table cell on a
// line of its own, whole words and lines where the text has them.
void TestHelpViewer::textForScreenReadersIsClean()
{
    QVERIFY(WinHelp(kHelpFile, HELP_CONTEXT, IDH_HOW_TO_PLAY));
    HelpViewer* viewer = HelpViewer::Instance();
    QVERIFY(QTest::qWaitForWindowExposed(viewer));
    QTextBrowser* browser = viewer->Browser();
    // toRawText() keeps the markers and separators that toPlainText() would replace, with one
    // character for each document position. Its length is therefore the length the accessible text
    // must have.
    const QString raw = browser->document()->toRawText();
    QVERIFY(raw.contains(QChar(0xFDD0)));  // the topic has a table
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(browser);
    QVERIFY(accessible);
    QAccessibleTextInterface* text = accessible->textInterface();
    QVERIFY(text);
    const int count = text->characterCount();
    QCOMPARE(count, int(raw.size()));
    const QString all = text->text(0, count);
    QCOMPARE(accessible->text(QAccessible::Value), all);
    // Table cell markers, paragraph and line separators and the placeholder for embedded objects
    // must not reach the reader. As the length was compared above, each has to be replaced by
    // exactly one other character; dropping it would shift the offsets that follow.
    for (const QChar c : {QChar(0xFDD0), QChar(0xFDD1), QChar(QChar::ParagraphSeparator), QChar(QChar::LineSeparator),
                          QChar(QChar::ObjectReplacementCharacter)})
        QVERIFY2(!all.contains(c), qPrintable(QString::number(c.unicode(), 16)));
    const int cell = int(all.indexOf(QStringLiteral("Match Face Value")));
    // Above 0 and not just found, because the character before the cell is read next.
    QVERIFY(cell > 0);
    QCOMPARE(all[cell - 1], QChar(u'\n'));
    int start = 0, end = 0;
    // With M at cell, "Match" covers 0 to 4, the space is 5 and "Face" covers 6 to 9. Offset 7 is
    // thus the "a" of "Face", and the word found must start at 6.
    QCOMPARE(text->textAtOffset(cell + 7, QAccessible::WordBoundary, &start, &end), QStringLiteral("Face"));
    QCOMPARE(start, cell + 6);
    // Trimmed because the line may be given with the break that ends it; what matters is that the
    // neighbouring cells are not in it.
    QCOMPARE(text->textAtOffset(cell + 2, QAccessible::LineBoundary, &start, &end).trimmed(),
             QStringLiteral("Match Face Value"));
    QCOMPARE(text->textAtOffset(cell, QAccessible::CharBoundary, &start, &end), QStringLiteral("M"));
    // The gap between two words counts as a piece of its own: after "Match" comes the space at
    // offset 5, and the same space comes before "Face".
    QCOMPARE(text->textAfterOffset(cell + 2, QAccessible::WordBoundary, &start, &end), QStringLiteral(" "));
    QCOMPARE(text->textBeforeOffset(cell + 7, QAccessible::WordBoundary, &start, &end), QStringLiteral(" "));
    // The offsets are the document's: a character's place is the cursor's there.
    QTextCursor cursor(browser->document());
    cursor.setPosition(cell);
    // characterRect() answers in screen coordinates and cursorRect() in those of the viewport, so
    // the latter is mapped before the two are compared.
    QCOMPARE(text->characterRect(cell).topLeft(),
             browser->viewport()->mapToGlobal(browser->cursorRect(cursor).topLeft()));
}

// Tab and Shift+Tab move between the links of a topic, and each is said.
void TestHelpViewer::tabToALinkSaysIt()
{
    QVERIFY(WinHelp(kHelpFile, HELP_FINDER, 0));
    HelpViewer* viewer = HelpViewer::Instance();
    // A widget gets the keyboard focus only in the active window, so this comes before setFocus()
    // and the check for it.
    QVERIFY(QTest::qWaitForWindowActive(viewer));
    QTextBrowser* browser = viewer->Browser();
    browser->setFocus();
    QTRY_VERIFY(browser->hasFocus());
    // Reads what was last announced from the accessible name of a child widget. It is looked up on
    // each call, and a missing widget or one with another role gives an empty string, so an
    // ordinary label with the right text would not pass.
    auto said = [viewer] {
        QWidget* notifier = viewer->findChild<QWidget*>(QStringLiteral("helpAnnouncement"));
        QAccessibleInterface* accessible = notifier ? QAccessible::queryAccessibleInterface(notifier) : nullptr;
        return accessible && accessible->role() == QAccessible::Notification ? accessible->text(QAccessible::Name)
                                                                              : QString();
    };
    QTest::keyClick(browser, Qt::Key_Tab);
    // Tab selects the text of the link it moves to, so the selection shows where the focus is,
    // apart from what is announced.
    QCOMPARE(browser->textCursor().selectedText(), QStringLiteral("How to play"));
    QCOMPARE(said(), QStringLiteral("How to play, link."));
    QTest::keyClick(browser, Qt::Key_Tab);
    QCOMPARE(said(), QStringLiteral("Keyboard shortcuts, link."));
    // Going back must announce the first link again, though its text was already said once.
    QTest::keyClick(browser, Qt::Key_Tab, Qt::ShiftModifier);
    QCOMPARE(said(), QStringLiteral("How to play, link."));
}

void TestHelpViewer::escapeAndQuitClose()
{
    QVERIFY(WinHelp(kHelpFile, HELP_QUIT, 0));  // nothing open: nothing to do
    QVERIFY(!HelpViewer::Instance());

    QVERIFY(WinHelp(kHelpFile, HELP_CONTEXT, IDH_HOW_TO_PLAY));
    HelpViewer* viewer = HelpViewer::Instance();
    QVERIFY(QTest::qWaitForWindowExposed(viewer));
    QVERIFY(WinHelp(kHelpFile, HELP_QUIT, 0));
    QVERIFY(!viewer->isVisible());
    QVERIFY(!HelpViewer::Instance());

    QVERIFY(WinHelp(kHelpFile, HELP_CONTEXT, IDH_KEYBOARD));
    QVERIFY(QTest::qWaitForWindowExposed(viewer));
    // The key goes to the browser, which fills the role of the focused widget, and must still
    // close the window around it.
    QTest::keyClick(viewer->Browser(), Qt::Key_Escape);
    QVERIFY(!HelpViewer::Instance());

    // An unknown command is refused and must not open a window as a side effect.
    QVERIFY(!WinHelp(kHelpFile, 0x7777, 0));  // a command the window does not know
    QVERIFY(!HelpViewer::Instance());
}

// Closing the game's window ends the program even while the help window is open.
void TestHelpViewer::programEndsWithItsOwnWindow()
{
    // Stands for the program's main window. Help is opened while it is up, so two windows are open
    // when the first one closes.
    QWidget game;
    game.show();
    QVERIFY(QTest::qWaitForWindowExposed(&game));
    QVERIFY(WinHelp(kHelpFile, HELP_CONTEXT, IDH_HOW_TO_PLAY));
    // The timer fires only once exec() is running. Closing the window directly would come before
    // there is a loop to end.
    QTimer::singleShot(0, &game, &QWidget::close);
    QTimer failsafe;  // ends the loop if closing the game's window did not
    failsafe.setSingleShot(true);
    // Code 99 makes the comparison with 0 fail after ten seconds, where otherwise the test would
    // hang.
    connect(&failsafe, &QTimer::timeout, [] { QCoreApplication::exit(99); });
    failsafe.start(10000);
    QCOMPARE(QApplication::exec(), 0);
    QVERIFY(!HelpViewer::Instance());  // the help window closes with the program
}

void TestHelpViewer::missingTopicSaysSo()
{
    // The call reports failure but a window opens all the same, as the message is shown as a page
    // in it.
    QVERIFY(!WinHelp(kHelpFile, HELP_CONTEXT, 4242));
    HelpViewer* viewer = HelpViewer::Instance();
    QVERIFY(viewer && viewer->isVisible());
    // Context -1 marks a page that is a message and no topic; 0 would be taken for the contents.
    QCOMPARE(viewer->CurrentContext(), -1l);
    QCOMPARE(Heading(viewer), QStringLiteral("Topic not found"));
    QVERIFY(viewer->Browser()->toPlainText().contains(QStringLiteral("4242")));
    // The message offers the way back to the contents.
    QVERIFY(ClickLink(viewer, QStringLiteral("help:0")));
    QCOMPARE(viewer->CurrentContext(), 0l);
}

void TestHelpViewer::missingFileSaysSo()
{
    QVERIFY(!WinHelp(QStringLiteral("NoSuchHelp.hlp"), HELP_CONTEXT, IDH_HOW_TO_PLAY));
    HelpViewer* viewer = HelpViewer::Instance();
    QVERIFY(viewer && viewer->isVisible());
    QCOMPARE(viewer->CurrentContext(), -1l);
    QCOMPARE(Heading(viewer), QStringLiteral("Help file not found"));
    const QString text = viewer->Browser()->toPlainText();
    QVERIFY(text.contains(QStringLiteral("NoSuchHelp.hlp")));
    // The message names the program's folder as a place where the file was expected, written with
    // the separators of the platform.
    QVERIFY(text.contains(QDir::toNativeSeparators(QCoreApplication::applicationDirPath())));
    QVERIFY(!WinHelp(QStringLiteral("NoSuchHelp.hlp"), HELP_FINDER, 0));
    QCOMPARE(Heading(viewer), QStringLiteral("Help file not found"));
    // The search on its own reports a missing file as an empty path and opens no window.
    QVERIFY(FindHelpFile(QStringLiteral("NoSuchHelp.hlp")).isEmpty());
    QVERIFY(FindHelpFile(QString()).isEmpty());

    // The same window shows the real file again afterwards.
    QVERIFY(WinHelp(kHelpFile, HELP_CONTEXT, IDH_HOW_TO_PLAY));
    // A failed request must leave the window usable: the next good one replaces the message
    // without opening another window.
    QCOMPARE(HelpViewer::Instance(), viewer);
    QCOMPARE(Heading(viewer), QStringLiteral("How to play"));
}

void TestHelpViewer::smallFileByPath()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("small.hlp"));
    QVERIFY(WriteFile(path, SmallHelpFile("Five")));

    // No contents topic: the contents command shows the first topic of the file.
    QVERIFY(WinHelp(path, HELP_FINDER, 0));
    HelpViewer* viewer = HelpViewer::Instance();
    // Topic 5 comes first in the file, so it stands in for the contents, and the context reported
    // is its real number and not the 0 asked for.
    QCOMPARE(viewer->CurrentContext(), 5l);
    QCOMPARE(Heading(viewer), QStringLiteral("Five"));
    QVERIFY(ClickLink(viewer, QStringLiteral("#topic-7")));
    QCOMPARE(Heading(viewer), QStringLiteral("Seven"));
    // A topic that is only in a comment is no topic.
    QVERIFY(!WinHelp(path, HELP_CONTEXT, 99));
    QCOMPARE(Heading(viewer), QStringLiteral("Topic not found"));
    // A file that is not there, given with its folder.
    QVERIFY(!WinHelp(dir.filePath(QStringLiteral("gone.hlp")), HELP_CONTEXT, 5));
    QCOMPARE(Heading(viewer), QStringLiteral("Help file not found"));
}

void TestHelpViewer::changedFileIsReread()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("small.hlp"));
    QVERIFY(WriteFile(path, SmallHelpFile("Before")));
    QVERIFY(WinHelp(path, HELP_CONTEXT, 5));
    QCOMPARE(Heading(HelpViewer::Instance()), QStringLiteral("Before"));
    // Same path and same topic, with the window still open, so only the file's contents tell the
    // two requests apart. "After" is one letter shorter than "Before", so the sizes differ even if
    // both writes get the same time stamp.
    QVERIFY(WriteFile(path, SmallHelpFile("After")));
    QVERIFY(WinHelp(path, HELP_CONTEXT, 5));
    QCOMPARE(Heading(HelpViewer::Instance()), QStringLiteral("After"));
}

// A copy of this program in <prefix>/bin finds the help file beside it first,
// then in <prefix>/share/duvo32, as an installed Duvo32 does.
void TestHelpViewer::findsFileInstalledOrBeside()
{
    QTemporaryDir prefix;
    QVERIFY(prefix.isValid());
    QVERIFY(QDir(prefix.path()).mkpath(QStringLiteral("bin")));
    QVERIFY(QDir(prefix.path()).mkpath(QStringLiteral("share/duvo32")));
    const QString program = prefix.filePath(QStringLiteral("bin/probe"));
    // The search starts from the folder of the running program, so this program is copied into the
    // made-up prefix and run from there.
    QVERIFY(QFile::copy(QCoreApplication::applicationFilePath(), program));
    const QString installed = prefix.filePath(QStringLiteral("share/duvo32/Duvo32.hlp"));
    QVERIFY(WriteFile(installed, SmallHelpFile("Installed")));

    // Runs the copy as a process of its own and returns the path it prints, without the line end.
    // If it does not finish, the text returned is no path, so the comparison fails and shows the
    // reason.
    auto probe = [&] {
        QProcess process;
        process.start(program, {QStringLiteral("--find-help"), kHelpFile});
        if (!process.waitForFinished(30000))
            return QStringLiteral("(probe did not finish)");
        return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
    };
    // First only the installed file exists, then both do. The second call must switch to the one
    // beside the program, which shows the order of the search and not just that both places are
    // tried.
    QCOMPARE(probe(), QFileInfo(installed).absoluteFilePath());
    const QString beside = prefix.filePath(QStringLiteral("bin/Duvo32.hlp"));
    QVERIFY(WriteFile(beside, SmallHelpFile("Beside")));
    QCOMPARE(probe(), QFileInfo(beside).absoluteFilePath());
}

void TestHelpViewer::findsFileInPlayersLanguage_data()
{
    QTest::addColumn<QStringList>("files");  // under the prefix
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("found");
    // The language goes between the name and the ending: Duvo32.hlp becomes Duvo32.de.hlp for
    // "de".
    const QStringList both{"share/duvo32/Duvo32.hlp", "share/duvo32/Duvo32.de.hlp"};
    QTest::newRow("German") << both << "de" << "share/duvo32/Duvo32.de.hlp";
    QTest::newRow("English passes the German by") << both << "" << "share/duvo32/Duvo32.hlp";
    // The language counts for more than the folder: all places are tried for the German file
    // before the English one is accepted, even one beside the program.
    QTest::newRow("the language's file installed wins over English beside the program")
        << QStringList{"bin/Duvo32.hlp", "share/duvo32/Duvo32.de.hlp"} << "de" << "share/duvo32/Duvo32.de.hlp";
    QTest::newRow("beside the program first within a language")
        << QStringList{"bin/Duvo32.pt_BR.hlp", "share/duvo32/Duvo32.pt_BR.hlp"} << "pt_BR" << "bin/Duvo32.pt_BR.hlp";
}

// The help in the language the program shows, where there is one.
void TestHelpViewer::findsFileInPlayersLanguage()
{
    QFETCH(QStringList, files);
    QFETCH(QString, language);
    QFETCH(QString, found);
    QTemporaryDir prefix;
    QVERIFY(prefix.isValid());
    QVERIFY(QDir(prefix.path()).mkpath(QStringLiteral("bin")));
    QVERIFY(QDir(prefix.path()).mkpath(QStringLiteral("share/duvo32")));
    const QString program = prefix.filePath(QStringLiteral("bin/probe"));
    QVERIFY(QFile::copy(QCoreApplication::applicationFilePath(), program));
    for (const QString& file : files)
        QVERIFY(WriteFile(prefix.filePath(file), SmallHelpFile(qPrintable(file))));
    QProcess process;
    // The language is passed even when it is empty, so the copy sees four arguments in every row
    // and an empty one selects English.
    process.start(program, {QStringLiteral("--find-help"), kHelpFile, language});
    QVERIFY(process.waitForFinished(30000));
    // If the copy cannot install the language it ends without printing, and the empty output fails
    // this comparison.
    QCOMPARE(QString::fromUtf8(process.readAllStandardOutput()).trimmed(), QFileInfo(prefix.filePath(found)).absoluteFilePath());
}

void TestHelpViewer::showsTopicInPlayersLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("howToPlay");
    QTest::addColumn<QString>("keyboard");
    QTest::newRow("German") << "de" << "Spielanleitung" << "Tastenkürzel";
    QTest::newRow("French") << "fr" << "Comment jouer" << "Raccourcis clavier";
    QTest::newRow("Polish") << "pl" << "Jak grać" << "Skróty klawiszowe";
    // Runs after the translated rows, so it also shows that going back to English takes effect.
    QTest::newRow("English again") << "" << "How to play" << "Keyboard shortcuts";
}

// The Help menu's topics come from the help file in the program's language.
void TestHelpViewer::showsTopicInPlayersLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, howToPlay);
    QFETCH(QString, keyboard);
    QVERIFY(InstallLanguage(language));
    // The destructor restores English however the test ends, also when a failed check returns
    // early. Without it the tests that follow would look for English headings in a translated
    // file.
    struct English {
        ~English() { InstallLanguage(QString()); }
    } backToEnglish;
    QVERIFY(WinHelp(kHelpFile, HELP_CONTEXT, IDH_HOW_TO_PLAY));
    QCOMPARE(Heading(HelpViewer::Instance()), howToPlay);
    // The second topic is asked for with the window open, so the language must hold for later
    // requests too.
    QVERIFY(WinHelp(kHelpFile, HELP_CONTEXT, IDH_KEYBOARD));
    QCOMPARE(Heading(HelpViewer::Instance()), keyboard);
}

// Renders the window with the topics the program opens, for a look at them.
void TestHelpViewer::screenshots()
{
    // Nothing is compared with a stored picture: the test fails only if a topic cannot be shown or
    // its image cannot be made or saved. The files land in the working directory, named by
    // context, such as helpviewer-300.png.
    for (unsigned long context : {300ul, 200ul, 0ul}) {
        QVERIFY(WinHelp(kHelpFile, HELP_CONTEXT, context));
        HelpViewer* viewer = HelpViewer::Instance();
        QVERIFY(QTest::qWaitForWindowExposed(viewer));
        const QImage image = viewer->grab().toImage();
        QVERIFY(!image.isNull());
        QVERIFY(image.save(QDir::current().filePath(QStringLiteral("helpviewer-%1.png").arg(context))));
    }
}

// The probe is handled before Qt Test sees the arguments, as --find-help is not one of its
// options. Any other command line runs the tests.
int main(int argc, char** argv)
{
    // Probe mode for findsFileInstalledOrBeside: print where the help file is.
    // --find-help NAME [LANGUAGE]: where the program finds the help file NAME, in that language.
    if ((argc == 3 || argc == 4) && qstrcmp(argv[1], "--find-help") == 0) {
        // An application object is needed to know the program's own folder, where the search
        // begins. The core one is enough, so the probe needs no display.
        QCoreApplication app(argc, argv);
        if (argc == 4 && !InstallLanguage(QString::fromLocal8Bit(argv[3])))
            return 2;
        // The path is the only output, as the tests compare all of it. A file that is not found
        // prints an empty line and the exit code is still 0.
        std::printf("%s\n", qPrintable(FindHelpFile(QString::fromLocal8Bit(argv[2]))));
        return 0;
    }
    QApplication app(argc, argv);
    TestHelpViewer test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_helpviewer.moc"
