// The card counts from the keyboard on a screen narrower than 800 pixels: the arrow keys pass over the disabled 40 and 50, round the group.
#include <QtTest>

#include "optionsfixture.h"

// Runs one arrow key press per data row: a mnemonic picks the starting count, the arrow moves from
// it, and OK closes the sheet before the resulting setting is compared.
class TestOptionsNarrowKeys : public QObject {
    Q_OBJECT
private slots:
    // Runs after each data row, even one that ended early on a failed check.
    void cleanup() { frame.reset(); }
    void arrowKeysSkipDisabledCounts_data();
    void arrowKeysSkipDisabledCounts();

private:
    std::unique_ptr<CMainFrame> frame;
};

void TestOptionsNarrowKeys::arrowKeysSkipDisabledCounts_data()
{
    QTest::addColumn<int>("mnemonic");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("cardCount");
    // Right from 32 passes 40 and 50, then wraps to 8.
    QTest::newRow("Right from 32") << int(Qt::Key_3) << int(Qt::Key_Right) << 8;
    QTest::newRow("Down from 32") << int(Qt::Key_3) << int(Qt::Key_Down) << 8;
    QTest::newRow("Left from 32") << int(Qt::Key_3) << int(Qt::Key_Left) << 24;
    // Backwards from the first button, the wrap meets 50 and 40 before stopping at 32.
    QTest::newRow("Left from 8") << int(Qt::Key_8) << int(Qt::Key_Left) << 32;
}

void TestOptionsNarrowKeys::arrowKeysSkipDisabledCounts()
{
    QFETCH(int, mnemonic);
    QFETCH(int, key);
    QFETCH(int, cardCount);
    frame = MakeOptionsFrame();
    QVERIFY(frame);
    QCOMPARE(gameSettings.cardCount, 32);
    // Starts false because a failed check inside the lambda returns from the lambda only.
    bool focusOnEnabledCount = false;
    QVERIFY(RunOptions(*frame, [&](COptionsSheet& sheet) {
        QVERIFY(QTest::qWaitFor([&] {
            return QApplication::focusWidget() && QApplication::focusWidget()->window() == &sheet;
        }));
        CRuleDlg& page = RulePage(sheet);
        QTest::keyClick(&page, Qt::Key(mnemonic), Qt::AltModifier);
        // The arrow key must start from the button the mnemonic chose.
        QTest::qWait(200);  // the click a mnemonic starts
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
        QWidget* focus = QApplication::focusWidget();
        focusOnEnabledCount = focus && focus->isEnabled() && focus != page.Control(IDC_CARDS_40) && focus != page.Control(IDC_CARDS_50);
        ClickOk(sheet);
    }));
    QVERIFY(focusOnEnabledCount);
    QCOMPARE(gameSettings.cardCount, int32_t(cardCount));
}

OPTIONS_TEST_MAIN(TestOptionsNarrowKeys)
#include "tst_optionsnarrowkeys.moc"
