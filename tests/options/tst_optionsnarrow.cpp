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
    frame->State().score = kNoNewGameMarker;
    bool fortyEnabled = true, fiftyEnabled = true, applyEnabled = true;
    int32_t countAtOpen = 0;
    QList<int> checked;
    QVERIFY(RunOptions(*frame, [&](COptionsSheet& sheet) {
        CRuleDlg& page = RulePage(sheet);
        countAtOpen = gameSettings.cardCount;
        fortyEnabled = page.Control(40)->isEnabled();
        fiftyEnabled = page.Control(50)->isEnabled();
        for (int count : {8, 16, 24, 32, 40, 50})
            if (page.Template().IsChecked(count))
                checked << count;
        Click(PageButton(page, 50));  // disabled: nothing happens
        applyEnabled = sheet.ApplyButton()->isEnabled();
        ok ? ClickOk(sheet) : ClickCancel(sheet);
    }));
    const int expected = std::min(stored, kNarrowMaxCards);
    QVERIFY(!fortyEnabled);
    QVERIFY(!fiftyEnabled);
    QCOMPARE(countAtOpen, int32_t(expected));
    QCOMPARE(checked, QList<int>{expected});
    QVERIFY(!applyEnabled);
    // The clamped count is the page's opening value: no new game, and Cancel keeps it.
    QCOMPARE(gameSettings.cardCount, int32_t(expected));
    QCOMPARE(frame->State().score, kNoNewGameMarker);
}

OPTIONS_TEST_MAIN(TestOptionsNarrow)
#include "tst_optionsnarrow.moc"
