// The options pages from the keyboard: Tab stops, mnemonics, arrow keys in the radio groups, the odds list.
#include <QtTest>

#include "optionsfixture.h"

namespace {

// Every widget that Tab reaches from the focus, in order, once round the sheet.
QList<QWidget*> TabChain(COptionsSheet& sheet)
{
    QList<QWidget*> chain;
    for (int i = 0; i < 100; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget* now = QApplication::focusWidget();
        if (!now || chain.contains(now) || now->window() != &sheet)
            break;
        chain << now;
    }
    return chain;
}

// The sheet active, with the focus in it.
bool WaitForFocus(COptionsSheet& sheet)
{
    return QTest::qWaitFor([&] {
        return QApplication::focusWidget() && QApplication::focusWidget()->window() == &sheet;
    });
}

// Waits for the click that a mnemonic starts (the button is shown pressed for a moment first).
void PressMnemonic(QWidget* page, Qt::Key key)
{
    QTest::keyClick(page, key, Qt::AltModifier);
    QTest::qWait(200);
}

QString Describe(const QList<QWidget*>& widgets)
{
    QStringList names;
    for (QWidget* w : widgets) {
        const auto* button = qobject_cast<QAbstractButton*>(w);
        names << (button ? button->text() : QString::fromLatin1(w->metaObject()->className()));
    }
    return names.join(QStringLiteral(", "));
}

}  // namespace

class TestOptionsKeyboard : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void tabReachesTheTabStopsOnly();
    void radioButtonsStayOutOfTheTabChain_data();
    void radioButtonsStayOutOfTheTabChain();
    void arrowKeysChooseWithinAGroup_data();
    void arrowKeysChooseWithinAGroup();
    void oddsLineCannotBeDeselected_data();
    void oddsLineCannotBeDeselected();
    void soundPageTabOrder();

private:
    std::unique_ptr<CMainFrame> frame;
};

void TestOptionsKeyboard::init()
{
    frame = MakeOptionsFrame([](GameSettings& s) { s.randomShuffle = 1; });
    QVERIFY(frame);
}

void TestOptionsKeyboard::cleanup() { frame.reset(); }

void TestOptionsKeyboard::tabReachesTheTabStopsOnly()
{
    QString chain;
    QVERIFY(RunOptions(*frame, [&](COptionsSheet& sheet) {
        QVERIFY(WaitForFocus(sheet));
        // The first tab stop of the page has the focus when the sheet opens.
        QCOMPARE(QApplication::focusWidget(), PageButton(RulePage(sheet), IDC_TIMED_GAME));
        chain = Describe(TabChain(sheet));
        ClickCancel(sheet);
    }));
    // In template order: the check boxes, the colour button and the odds list, no radio button;
    // then the sheet's tabs and buttons.
    QCOMPARE(chain, QStringLiteral("Timer &Beep, C&heat enable, E&nable, Change &Window Color, &Warn (Play Sound), "
                                   "QListWidget, &Invisible, Mi&x Matched, QTabBar, OK, Cancel, Help, &Timed Game"));
}

void TestOptionsKeyboard::radioButtonsStayOutOfTheTabChain_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("radio");
    QTest::newRow("Alt+S, Match Suite") << int(Qt::Key_S) << IDC_MATCH_SUIT;
    QTest::newRow("Alt+M, Match Color & Value") << int(Qt::Key_M) << IDC_MATCH_COLOR_AND_VALUE;
    QTest::newRow("Alt+2, 24 cards") << int(Qt::Key_2) << IDC_CARDS_24;
    QTest::newRow("Alt+1, 16 cards") << int(Qt::Key_1) << IDC_CARDS_16;
}

void TestOptionsKeyboard::radioButtonsStayOutOfTheTabChain()
{
    QFETCH(int, key);
    QFETCH(int, radio);
    bool focused = false, checked = false;
    QString radiosInChain;
    QVERIFY(RunOptions(*frame, [&](COptionsSheet& sheet) {
        QVERIFY(WaitForFocus(sheet));
        CRuleDlg& page = RulePage(sheet);
        // A mnemonic reaches a radio button although Tab does not.
        PressMnemonic(&page, Qt::Key(key));
        focused = QApplication::focusWidget() == page.Control(radio);
        checked = page.Template().IsChecked(radio);
        const QList<QWidget*> chain = TabChain(sheet);
        QList<QWidget*> radios;
        for (QWidget* w : chain)
            if (qobject_cast<QRadioButton*>(w))
                radios << w;
        radiosInChain = Describe(radios);
        ClickCancel(sheet);
    }));
    QVERIFY(focused);
    QVERIFY(checked);
    QCOMPARE(radiosInChain, QString());
}

void TestOptionsKeyboard::arrowKeysChooseWithinAGroup_data()
{
    QTest::addColumn<int>("start");  // reached by its mnemonic
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("gameType");
    QTest::addColumn<int>("cardCount");
    QTest::newRow("Up from Match Color & Value") << IDC_MATCH_COLOR_AND_VALUE << int(Qt::Key_Up) << 1 << 50;
    QTest::newRow("Down from Match Suite") << IDC_MATCH_SUIT << int(Qt::Key_Down) << 1 << 50;
    QTest::newRow("Right from 24") << IDC_CARDS_24 << int(Qt::Key_Right) << 0 << 32;
    QTest::newRow("Left from 24") << IDC_CARDS_24 << int(Qt::Key_Left) << 0 << 16;
    // The keys follow the order of the group, round from its last button to its first.
    QTest::newRow("Right from Match Suite") << IDC_MATCH_SUIT << int(Qt::Key_Right) << 1 << 50;
    QTest::newRow("Down from Match Color & Value") << IDC_MATCH_COLOR_AND_VALUE << int(Qt::Key_Down) << 2 << 50;
    QTest::newRow("Left from Match Suite") << IDC_MATCH_SUIT << int(Qt::Key_Left) << 0 << 50;
    QTest::newRow("Up from 24") << IDC_CARDS_24 << int(Qt::Key_Up) << 0 << 16;
}

void TestOptionsKeyboard::arrowKeysChooseWithinAGroup()
{
    QFETCH(int, start);
    QFETCH(int, key);
    QFETCH(int, gameType);
    QFETCH(int, cardCount);
    const Qt::Key mnemonic = start == IDC_MATCH_COLOR_AND_VALUE ? Qt::Key_M
        : start == IDC_MATCH_SUIT                             ? Qt::Key_S
                                                          : Qt::Key_2;
    bool stayedOutOfTabChain = false;
    QVERIFY(RunOptions(*frame, [&](COptionsSheet& sheet) {
        QVERIFY(WaitForFocus(sheet));
        CRuleDlg& page = RulePage(sheet);
        PressMnemonic(&page, mnemonic);
        QCOMPARE(QApplication::focusWidget(), page.Control(start));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
        const QList<QWidget*> chain = TabChain(sheet);
        stayedOutOfTabChain = std::none_of(chain.begin(), chain.end(),
                                           [](QWidget* w) { return qobject_cast<QRadioButton*>(w); });
        ClickOk(sheet);
    }));
    // The arrow key moves the check within the group only, and the handler writes the setting.
    QCOMPARE(gameSettings.gameType, int32_t(gameType));
    QCOMPARE(gameSettings.cardCount, int32_t(cardCount));
    QVERIFY(stayedOutOfTabChain);
}

void TestOptionsKeyboard::oddsLineCannotBeDeselected_data()
{
    QTest::addColumn<bool>("mouse");
    QTest::newRow("Ctrl+click on the line") << true;
    QTest::newRow("Ctrl+Space") << false;
}

void TestOptionsKeyboard::oddsLineCannotBeDeselected()
{
    QFETCH(bool, mouse);
    gameSettings.shuffleOdds = 25;
    int selectedRow = -1;
    QVERIFY(RunOptions(*frame, [&](COptionsSheet& sheet) {
        QVERIFY(WaitForFocus(sheet));
        QListWidget* odds = RulePage(sheet).Template().ListBox(IDC_ODDS);
        odds->setFocus();
        if (mouse) {
            const QRect line = odds->visualItemRect(odds->item(2));
            QTest::mouseClick(odds->viewport(), Qt::LeftButton, Qt::ControlModifier, line.center());
        } else {
            QTest::keyClick(odds, Qt::Key_Space, Qt::ControlModifier);
        }
        const QList<QListWidgetItem*> selected = odds->selectedItems();
        selectedRow = selected.isEmpty() ? -1 : odds->row(selected.first());
        ClickOk(sheet);
    }));
    // A single-choice list always holds its choice, as the odds in the settings do.
    QCOMPARE(selectedRow, 2);
    QCOMPARE(gameSettings.shuffleOdds, 25);
}

void TestOptionsKeyboard::soundPageTabOrder()
{
    QString chain;
    QVERIFY(RunOptions(*frame, [&](COptionsSheet& sheet) {
        QVERIFY(WaitForFocus(sheet));
        OpenTab(sheet, 2);
        CSoundDlg& page = SoundPage(sheet);
        page.Control(IDC_PLAY_START)->setFocus(Qt::TabFocusReason);
        chain = Describe(TabChain(sheet));
        ClickCancel(sheet);
    }));
    // Row by row: Browse after Play, then the row's check box.
    QStringList rows;
    for (int k = 0; k < 5; ++k)
        rows << (k ? QStringLiteral("Play, Browse, No File Selected") : QStringLiteral("Browse, No File Selected"));
    QCOMPARE(chain, rows.join(QStringLiteral(", ")) + QStringLiteral(", QTabBar, OK, Cancel, Help, Play"));
}

OPTIONS_TEST_MAIN(TestOptionsKeyboard)
#include "tst_optionskeyboard.moc"
