// Help from the options sheet: the topic of the page on show, in a help window usable while the sheet is open.
#include <QTextBrowser>
#include <QToolButton>
#include <QtTest>

#include "helpviewer.h"
#include "optionsfixture.h"

namespace {

// A click delivered through the window system, as a player's is, so that a
// window blocked by a modal one does not get it.
void WindowClick(QWidget* widget, QPoint point)
{
    QWidget* top = widget->window();
    QTest::mouseClick(top->windowHandle(), Qt::LeftButton, {}, widget->mapTo(top, point));
}

}  // namespace

class TestOptionsHelp : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void helpShowsThePageTopic_data();
    void helpShowsThePageTopic();
    void helpWindowWorksWhileTheSheetIsOpen();

private:
    std::unique_ptr<CMainFrame> frame;
};

void TestOptionsHelp::init()
{
    QVERIFY2(!FindHelpFile(QString::fromLatin1(kHelpFileName)).isEmpty(), "the help file is not found");
    frame = MakeOptionsFrame();
    QVERIFY(frame);
}

void TestOptionsHelp::cleanup()
{
    WinHelp(QString::fromLatin1(kHelpFileName), HELP_QUIT, 0);
    frame.reset();
}

void TestOptionsHelp::helpShowsThePageTopic_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<bool>("f1");
    QTest::addColumn<long>("topic");
    QTest::newRow("Game Rules, Help button") << 0 << false << long(IDH_RULE_PAGE);
    QTest::newRow("Select Deck, Help button") << 1 << false << long(IDH_BACK_PAGE);
    QTest::newRow("Sounds, Help button") << 2 << false << long(IDH_SOUND_PAGE);
    QTest::newRow("Game Rules, F1") << 0 << true << long(IDH_RULE_PAGE);
    QTest::newRow("Sounds, F1") << 2 << true << long(IDH_SOUND_PAGE);
}

void TestOptionsHelp::helpShowsThePageTopic()
{
    QFETCH(int, page);
    QFETCH(bool, f1);
    QFETCH(long, topic);
    long shown = -2;
    bool sheetStayedOpen = false;
    QVERIFY(RunOptions(*frame, [&](COptionsSheet& sheet) {
        OpenTab(sheet, page);
        if (f1) {
            // F1 is a shortcut of the sheet: it needs the sheet to be the active window.
            QCOMPARE(QApplication::activeWindow(), static_cast<QWidget*>(&sheet));
            QTest::keyClick(sheet.Page(page), Qt::Key_F1);
        }
        else
            QTest::mouseClick(sheet.HelpButton(), Qt::LeftButton);
        HelpViewer* viewer = HelpViewer::Instance();
        shown = viewer ? viewer->CurrentContext() : -2;
        sheetStayedOpen = sheet.isVisible();
        ClickCancel(sheet);
    }));
    QCOMPARE(shown, topic);
    QVERIFY(sheetStayedOpen);
}

void TestOptionsHelp::helpWindowWorksWhileTheSheetIsOpen()
{
    long beforeContents = -2, afterContents = -2;
    int faceUpWhileOpen = -1;
    bool sheetStayedOpen = false;
    QVERIFY(RunOptions(*frame, [&](COptionsSheet& sheet) {
        QTest::mouseClick(sheet.HelpButton(), Qt::LeftButton);
        HelpViewer* viewer = HelpViewer::Instance();
        QVERIFY(viewer);
        QVERIFY(QTest::qWaitForWindowExposed(viewer));
        // A click in the help window reaches it: its Contents button shows the contents.
        auto* contents = viewer->findChild<QToolButton*>(QStringLiteral("contentsButton"));
        QVERIFY(contents);
        beforeContents = viewer->CurrentContext();
        WindowClick(contents, contents->rect().center());
        afterContents = viewer->CurrentContext();
        // The main window stays blocked: a click on a card turns nothing.
        WindowClick(frame->Client(), CellCenter(*frame, 0));
        faceUpWhileOpen = frame->GameBoard().faceUp[0];
        sheetStayedOpen = sheet.isVisible() && QApplication::activeModalWidget() == &sheet;
        ClickCancel(sheet);
    }));
    QCOMPARE(beforeContents, long(IDH_RULE_PAGE));
    QCOMPARE(afterContents, long(kHelpContentsContext));
    QCOMPARE(faceUpWhileOpen, 0);
    QVERIFY(sheetStayedOpen);
}

OPTIONS_TEST_MAIN(TestOptionsHelp)
#include "tst_optionshelp.moc"
