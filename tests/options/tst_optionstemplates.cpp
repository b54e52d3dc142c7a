// The three page templates as laid out: every control's id (each one once), kind, text, place, size and tab stop, and the odds list's one-line look.
#include <QGroupBox>
#include <QLabel>
#include <QScrollBar>
#include <QtTest>

#include <set>

#include "dialogs.h"
#include "optionsfixture.h"

namespace {

using K = ControlKind;

struct Expected {
    int id;
    K kind;
    const char* text;
    int x, y, cx, cy;
    bool tabStop;
    bool groupStart;
};

constexpr int kNone = kNoControlId;

// The Game Rules template, in tab order.
const Expected kRulePage[] = {
    {kNone, K::GroupBox, "Game Type", 7, 7, 160, 67, false, false},
    {IDC_MATCH_SUIT, K::AutoRadioButton, "Match &Suite", 13, 21, 138, 13, false, true},
    {IDC_MATCH_VALUE, K::AutoRadioButton, "Match &Value", 13, 38, 138, 13, false, false},
    {IDC_MATCH_COLOR_AND_VALUE, K::AutoRadioButton, "&Match Color && Value", 13, 55, 138, 13, false, false},
    {kNone, K::GroupBox, "Number of Cards", 7, 78, 326, 35, false, false},
    {IDC_CARDS_8, K::AutoRadioButton, "&8", 25, 94, 42, 10, false, true},
    {IDC_CARDS_16, K::AutoRadioButton, "&16", 77, 94, 42, 10, false, false},
    {IDC_CARDS_24, K::AutoRadioButton, "&24", 129, 94, 42, 10, false, false},
    {IDC_CARDS_32, K::AutoRadioButton, "&32", 181, 94, 42, 10, false, false},
    {IDC_CARDS_40, K::AutoRadioButton, "&40", 233, 94, 42, 10, false, false},
    {IDC_CARDS_50, K::AutoRadioButton, "&50", 285, 94, 42, 10, false, false},
    {IDC_TIMED_GAME, K::AutoCheckBox, "&Timed Game", 182, 21, 137, 14, true, false},
    {IDC_TIMER_BEEP, K::AutoCheckBox, "Timer &Beep", 182, 38, 137, 14, true, false},
    {IDC_CHEAT_ENABLE, K::AutoCheckBox, "C&heat enable", 182, 55, 137, 14, true, false},
    {kNone, K::GroupBox, "Options", 173, 7, 160, 67, false, false},
    {IDC_SHUFFLE_ENABLE, K::AutoCheckBox, "E&nable", 13, 128, 137, 14, true, false},
    {IDC_WINDOW_COLOR, K::PushButton, "Change &Window Color", 173, 165, 160, 17, true, false},
    {IDC_SHUFFLE_GROUP, K::GroupBox, "Random Shuffle", 7, 117, 160, 65, false, false},
    {IDC_SHUFFLE_WARN, K::AutoCheckBox, "&Warn (Play Sound)", 13, 143, 137, 14, true, false},
    {IDC_ODDS, K::ListBox, "", 68, 162, 92, 14, true, false},
    {IDC_ODDS_LABEL, K::StaticLeft, "Odds :", 14, 163, 50, 13, false, false},
    {kNone, K::GroupBox, "Card Back", 173, 117, 160, 43, false, false},
    {IDC_INVISIBLE, K::AutoCheckBox, "&Invisible", 182, 128, 137, 14, true, false},
    {IDC_MIX_MATCHED, K::AutoCheckBox, "Mi&x Matched", 182, 143, 137, 14, true, false},
};

// The Select Deck template, in tab order.
const Expected kBackPage[] = {
    {IDC_FIRST_BACK_PICTURE, K::Picture, "", 7, 7, 55, 65, true, true},
    {IDC_FIRST_BACK_PICTURE + 1, K::Picture, "", 62, 7, 50, 62, true, false},
    {IDC_FIRST_BACK_PICTURE + 2, K::Picture, "", 117, 7, 50, 62, true, false},
    {IDC_FIRST_BACK_PICTURE + 3, K::Picture, "", 172, 7, 50, 62, true, false},
    {IDC_FIRST_BACK_PICTURE + 4, K::Picture, "", 227, 7, 50, 62, true, false},
    {IDC_FIRST_BACK_PICTURE + 5, K::Picture, "", 282, 7, 50, 62, true, false},
    {IDC_FIRST_BACK_PICTURE + 6, K::Picture, "", 7, 76, 50, 62, true, false},
    {IDC_FIRST_BACK_PICTURE + 7, K::Picture, "", 62, 76, 50, 62, true, false},
    {IDC_FIRST_BACK_PICTURE + 8, K::Picture, "", 117, 76, 50, 62, true, false},
    {IDC_FIRST_BACK_PICTURE + 9, K::Picture, "", 173, 76, 50, 62, true, false},
    {IDC_FIRST_BACK_PICTURE + 10, K::Picture, "", 227, 76, 50, 62, true, false},
    {IDC_FIRST_BACK_PICTURE + 11, K::Picture, "", 282, 76, 50, 62, true, false},
    {IDC_SELECT_FILE, K::PushButton, "&Select ...", 257, 158, 70, 18, true, false},
    {kNone, K::GroupBox, "From File :", 7, 145, 326, 37, false, false},
    {IDC_FROM_FILE, K::AutoCheckBox, "", 13, 162, 240, 10, true, false},
};

// The Sounds template, in tab order: each row's group box, Play, Browse, check box.
const Expected kSoundPage[] = {
    {kNone, K::GroupBox, "Start Duvo", 7, 7, 326, 34, false, false},
    {IDC_PLAY_START, K::PushButton, "Play", 291, 17, 35, 18, true, false},
    {IDC_BROWSE_START, K::PushButton, "Browse", 255, 17, 35, 18, true, false},
    {IDC_ENABLE_START, K::AutoCheckBox, "", 13, 17, 239, 18, true, false},
    {kNone, K::GroupBox, "Win Game", 7, 42, 326, 34, false, false},
    {IDC_PLAY_WIN, K::PushButton, "Play", 291, 52, 35, 18, true, false},
    {IDC_BROWSE_WIN, K::PushButton, "Browse", 255, 52, 35, 18, true, false},
    {IDC_ENABLE_WIN, K::AutoCheckBox, "", 13, 52, 239, 18, true, false},
    {kNone, K::GroupBox, "Lose Game", 7, 77, 326, 34, false, false},
    {IDC_PLAY_LOSE, K::PushButton, "Play", 291, 87, 35, 18, true, false},
    {IDC_BROWSE_LOSE, K::PushButton, "Browse", 255, 87, 35, 18, true, false},
    {IDC_ENABLE_LOSE, K::AutoCheckBox, "", 13, 87, 239, 18, true, false},
    {kNone, K::GroupBox, "Cheat", 7, 112, 326, 34, false, false},
    {IDC_PLAY_CHEAT, K::PushButton, "Play", 291, 122, 35, 18, true, false},
    {IDC_BROWSE_CHEAT, K::PushButton, "Browse", 255, 122, 35, 18, true, false},
    {IDC_ENABLE_CHEAT, K::AutoCheckBox, "", 13, 122, 239, 18, true, false},
    {kNone, K::GroupBox, "Achieve High Score", 7, 147, 326, 34, false, false},
    {IDC_PLAY_HIGH_SCORE, K::PushButton, "Play", 291, 158, 35, 18, true, false},
    {IDC_BROWSE_HIGH_SCORE, K::PushButton, "Browse", 255, 158, 35, 18, true, false},
    {IDC_ENABLE_HIGH_SCORE, K::AutoCheckBox, "", 13, 159, 239, 18, true, false},
};

struct PageExpected {
    int templateId;
    const char* caption;
    const Expected* controls;
    int count;
};

const PageExpected kPages[] = {
    {IDD_RULE_PAGE, "Game Rules ... ", kRulePage, int(std::size(kRulePage))},
    {IDD_BACK_PAGE, "Select Deck ... ", kBackPage, int(std::size(kBackPage))},
    {IDD_SOUND_PAGE, "Sounds ... ", kSoundPage, int(std::size(kSoundPage))},
};

int SheetIndex(int templateId)
{
    return templateId == IDD_RULE_PAGE ? 0 : templateId == IDD_BACK_PAGE ? 1 : 2;
}

}  // namespace

class TestOptionsTemplates : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void templateHoldsEveryControl_data();
    void templateHoldsEveryControl();
    void pageShowsEveryControl_data();
    void pageShowsEveryControl();
    void radioGroups();
    void oddsListIsOneLineTall_data();
    void oddsListIsOneLineTall();

private:
    std::unique_ptr<CMainFrame> frame;
};

void TestOptionsTemplates::init()
{
    frame = MakeOptionsFrame([](GameSettings& s) { s.randomShuffle = 1; });
    QVERIFY(frame);
}

void TestOptionsTemplates::cleanup() { frame.reset(); }

void TestOptionsTemplates::templateHoldsEveryControl_data()
{
    QTest::addColumn<int>("templateId");
    for (const PageExpected& p : kPages)
        QTest::newRow(p.caption) << p.templateId;
}

void TestOptionsTemplates::templateHoldsEveryControl()
{
    QFETCH(int, templateId);
    const PageExpected& p = kPages[SheetIndex(templateId)];
    const DialogTemplateData& d = DialogResource(templateId);
    QCOMPARE(d.caption, QString::fromLatin1(p.caption));
    QCOMPARE(d.cx, 340);
    QCOMPARE(d.cy, 189);
    QCOMPARE(d.pointSize, 8);
    QCOMPARE(int(d.controls.size()), p.count);
    for (int i = 0; i < p.count; ++i) {
        const Expected& e = p.controls[i];
        const DialogControlData& c = d.controls[size_t(i)];
        const QByteArray where = QByteArray::number(i) + " (" + QByteArray::number(e.id) + " " + e.text + ")";
        QVERIFY2(c.id == e.id, where);
        QVERIFY2(c.kind == e.kind, where);
        QVERIFY2(c.text == QString::fromLatin1(e.text), where);
        QVERIFY2(QRect(c.x, c.y, c.cx, c.cy) == QRect(e.x, e.y, e.cx, e.cy), where);
        QVERIFY2(bool(c.flags & kTabStop) == e.tabStop, where);
        QVERIFY2(bool(c.flags & kGroupStart) == e.groupStart, where);
        QVERIFY2(!(c.flags & kDisabled), where);
    }
    // A control is found by its id, so no two controls of a page share one.
    std::set<int> ids;
    for (const DialogControlData& c : d.controls)
        QVERIFY2(c.id == kNone || ids.insert(c.id).second, QByteArray::number(c.id));
}

void TestOptionsTemplates::pageShowsEveryControl_data() { templateHoldsEveryControl_data(); }

// The widgets of the page on the real sheet: text, place and size in pixels from the dialog units.
void TestOptionsTemplates::pageShowsEveryControl()
{
    QFETCH(int, templateId);
    const PageExpected& p = kPages[SheetIndex(templateId)];
    QVERIFY(RunOptions(*frame, [&](COptionsSheet& sheet) {
        OpenTab(sheet, SheetIndex(templateId));
        CPropertyPage* page = sheet.Page(SheetIndex(templateId));
        const DialogTemplate& ui = page->Template();
        QCOMPARE(page->size(), QSize(ui.MapX(340), ui.MapY(189)));
        for (int i = 0; i < p.count; ++i) {
            const Expected& e = p.controls[i];
            QWidget* w = ui.ControlAt(i);
            const QByteArray where = QByteArray::number(i) + " (" + QByteArray::number(e.id) + " " + e.text + ")";
            QVERIFY2(w && w->isVisible(), where);
            const QRect r = ui.MapRect(e.x, e.y, e.cx, e.cy);
            if (e.kind == K::Picture) {
                // A picture keeps its corner and takes the size of its bitmap, 71 x 96, inside its border.
                QVERIFY2(w->pos() == r.topLeft(), where);
                auto* label = qobject_cast<QLabel*>(w);
                QVERIFY2(label && label->frameWidth() > 0, where);
                QVERIFY2(w->size() == QSize(71, 96) + QSize(2, 2) * label->frameWidth(), where);
            } else if (e.kind == K::ListBox) {
                QVERIFY2(w->pos() == r.topLeft() && w->width() == r.width(), where);
            } else {
                QVERIFY2(w->geometry() == r, where);
            }
            if (e.id != kNone && e.kind != K::Picture && e.kind != K::ListBox && *e.text)
                QVERIFY2(ui.Text(e.id) == QString::fromLatin1(e.text), where);
            if (e.kind == K::GroupBox && e.id == kNone)
                QVERIFY2(qobject_cast<QGroupBox*>(w)->title() == QString::fromLatin1(e.text), where);
            const bool tabStop = (w->focusPolicy() & Qt::TabFocus) != 0;
            QVERIFY2(tabStop == e.tabStop, where);
        }
        ClickCancel(sheet);
    }));
}

// Each radio group is exclusive on its own: one rule and one card count are checked at a time.
void TestOptionsTemplates::radioGroups()
{
    QVERIFY(RunOptions(*frame, [&](COptionsSheet& sheet) {
        CRuleDlg& page = RulePage(sheet);
        DialogTemplate& ui = page.Template();
        QVERIFY(ui.IsChecked(IDC_MATCH_COLOR_AND_VALUE) && ui.IsChecked(IDC_CARDS_50));
        Click(ui.Button(IDC_MATCH_SUIT));
        QVERIFY(ui.IsChecked(IDC_MATCH_SUIT) && !ui.IsChecked(IDC_MATCH_COLOR_AND_VALUE) && ui.IsChecked(IDC_CARDS_50));
        Click(ui.Button(IDC_CARDS_16));
        QVERIFY(ui.IsChecked(IDC_MATCH_SUIT) && ui.IsChecked(IDC_CARDS_16) && !ui.IsChecked(IDC_CARDS_50));
        QVERIFY(ui.Button(IDC_MATCH_SUIT)->group() && ui.Button(IDC_MATCH_SUIT)->group() == ui.Button(IDC_MATCH_COLOR_AND_VALUE)->group());
        QVERIFY(ui.Button(IDC_CARDS_8)->group() && ui.Button(IDC_CARDS_8)->group() == ui.Button(IDC_CARDS_50)->group());
        QVERIFY(ui.Button(IDC_CARDS_8)->group() != ui.Button(IDC_MATCH_SUIT)->group());
        ClickCancel(sheet);
    }));
}

void TestOptionsTemplates::oddsListIsOneLineTall_data()
{
    QTest::addColumn<int>("shuffleOdds");
    QTest::addColumn<int>("line");
    QTest::newRow("1 in 5") << 5 << 0;
    QTest::newRow("1 in 10") << 10 << 1;
    QTest::newRow("1 in 25") << 25 << 2;
    QTest::newRow("1 in 50") << 50 << 3;
}

// One line shows at a time, the chosen one, with a scroll bar for the others.
void TestOptionsTemplates::oddsListIsOneLineTall()
{
    QFETCH(int, shuffleOdds);
    QFETCH(int, line);
    gameSettings.shuffleOdds = shuffleOdds;
    QVERIFY(RunOptions(*frame, [&](COptionsSheet& sheet) {
        QListWidget* odds = RulePage(sheet).Template().ListBox(IDC_ODDS);
        QVERIFY(odds->frameWidth() > 0);
        QCOMPARE(odds->viewport()->height(), odds->sizeHintForRow(0));
        QVERIFY(odds->verticalScrollBar()->isVisible());
        QCOMPARE(odds->isSortingEnabled(), false);
        QCOMPARE(odds->selectionMode(), QAbstractItemView::SingleSelection);
        QCOMPARE(odds->visualItemRect(odds->item(line)).top(), 0);  // the chosen line is the one on show
        // The other lines come into view with the keyboard, the chosen one moving along.
        odds->setFocus();
        QTest::keyClick(odds, Qt::Key_End);
        QCOMPARE(odds->visualItemRect(odds->item(3)).top(), 0);
        QCOMPARE(gameSettings.shuffleOdds, 50);
        ClickCancel(sheet);
    }));
    QCOMPARE(gameSettings.shuffleOdds, shuffleOdds);
}

OPTIONS_TEST_MAIN(TestOptionsTemplates)
#include "tst_optionstemplates.moc"
