// The Game Options sheet on a screen narrower than 800 pixels: at most 32 cards.
#include <QtTest>

#include "optionsfixture.h"

class TestOptionsNarrow : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { frame.reset(); }
    void largeCountsAreOffNarrowScreens_data();
    void largeCountsAreOffNarrowScreens();

private:
    std::unique_ptr<CMainFrame> frame;
};

void TestOptionsNarrow::largeCountsAreOffNarrowScreens_data()
{
    QTest::addColumn<int>("stored");  // cardCount when the sheet opens
    QTest::addColumn<bool>("ok");
    QTest::newRow("50, Cancel") << 50 << false;
    QTest::newRow("40, OK") << 40 << true;
    QTest::newRow("24, OK") << 24 << true;
}

void TestOptionsNarrow::largeCountsAreOffNarrowScreens()
{
    QFETCH(int, stored);
    QFETCH(bool, ok);
    frame = MakeOptionsFrame();
    QVERIFY(frame);
    QVERIFY(screenWidth < kWideScreen);
    gameSettings.cardCount = stored;  // as a stored value may say
    frame->GameBoard().state.score = kNoNewGameMarker;
    bool fortyEnabled = true, fiftyEnabled = true, applyEnabled = true;
    int32_t countAtOpen = 0;
    QStringList checked;  // the texts of the checked card counts
    QVERIFY(RunOptions(*frame, [&](COptionsSheet& sheet) {
        CRuleDlg& page = RulePage(sheet);
        countAtOpen = gameSettings.cardCount;
        fortyEnabled = page.Control(IDC_CARDS_40)->isEnabled();
        fiftyEnabled = page.Control(IDC_CARDS_50)->isEnabled();
        for (int id : {IDC_CARDS_8, IDC_CARDS_16, IDC_CARDS_24, IDC_CARDS_32, IDC_CARDS_40, IDC_CARDS_50})
            if (page.Template().IsChecked(id))
                checked << page.Template().Text(id);
        Click(PageButton(page, IDC_CARDS_50));  // disabled: nothing happens
        applyEnabled = sheet.ApplyButton()->isEnabled();
        ok ? ClickOk(sheet) : ClickCancel(sheet);
    }));
    const int expected = std::min(stored, kNarrowMaxCards);
    QVERIFY(!fortyEnabled);
    QVERIFY(!fiftyEnabled);
    QCOMPARE(countAtOpen, int32_t(expected));
    QCOMPARE(checked, QStringList{QStringLiteral("&%1").arg(expected)});
    QVERIFY(!applyEnabled);
    // The clamped count is the page's opening value: no new game, and Cancel keeps it.
    QCOMPARE(gameSettings.cardCount, int32_t(expected));
    QCOMPARE(frame->State().score, kNoNewGameMarker);
}

OPTIONS_TEST_MAIN(TestOptionsNarrow)
#include "tst_optionsnarrow.moc"
