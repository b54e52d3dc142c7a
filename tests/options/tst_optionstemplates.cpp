// The three page templates: every id once, every control inside its page and its group, tab
// stops by kind and in the order of the page, the texts of the game; and the real sheet's widgets
// as the templates lay them out, the radio groups and the odds list's one-line look.
#include <QGroupBox>
#include <QLabel>
#include <QScrollBar>
#include <QtTest>

#include <set>

#include "dialogs.h"
#include "optionsfixture.h"

namespace {

using K = ControlKind;
constexpr int kNone = kNoControlId;
constexpr int kPageWidth = 340, kPageHeight = 189;  // dialog units

struct PageExpected {
    int templateId;
    const char* caption;
    std::vector<int> tabOrder;  // the tab stops, in the order Tab visits them
};

std::vector<int> BackPageTabOrder()
{
    std::vector<int> order;
    for (int k = 0; k < kStandardBackCount; ++k)
        order.push_back(IDC_FIRST_BACK_PICTURE + k);
    order.insert(order.end(), {IDC_SELECT_FILE, IDC_FROM_FILE});
    return order;
}

std::vector<int> SoundPageTabOrder()
{
    std::vector<int> order;
    for (const SoundRowControls& row : kSoundRowControls)
        order.insert(order.end(), {row.play, row.browse, row.enable});
    return order;
}

const PageExpected& Page(int templateId)
{
    static const PageExpected pages[] = {
        {IDD_RULE_PAGE,
         "Game Rules ... ",
         {IDC_TIMED_GAME, IDC_TIMER_BEEP, IDC_CHEAT_ENABLE, IDC_SHUFFLE_ENABLE, IDC_WINDOW_COLOR, IDC_SHUFFLE_WARN,
          IDC_ODDS, IDC_INVISIBLE, IDC_MIX_MATCHED}},
        {IDD_BACK_PAGE, "Select Deck ... ", BackPageTabOrder()},
        {IDD_SOUND_PAGE, "Sounds ... ", SoundPageTabOrder()},
    };
    for (const PageExpected& p : pages)
        if (p.templateId == templateId)
            return p;
    return pages[0];
}

int SheetIndex(int templateId)
{
    return templateId == IDD_RULE_PAGE ? 0 : templateId == IDD_BACK_PAGE ? 1 : 2;
}

// The texts of the templates, by page and control.
struct GivenText {
    const char* page;
    int templateId;
    int id;  // kNone: a group box without an id
    QString text;
};

std::vector<GivenText> GivenTexts()
{
    std::vector<GivenText> texts;
    auto add = [&texts](const char* page, int templateId, int id, const QString& text) {
        texts.push_back({page, templateId, id, text});
    };
    const char* r = "Game Rules";
    add(r, IDD_RULE_PAGE, kNone, "Game Type");
    add(r, IDD_RULE_PAGE, IDC_MATCH_SUIT, "Match &Suite");
    add(r, IDD_RULE_PAGE, IDC_MATCH_VALUE, "Match &Value");
    add(r, IDD_RULE_PAGE, IDC_MATCH_COLOR_AND_VALUE, "&Match Color && Value");
    add(r, IDD_RULE_PAGE, kNone, "Number of Cards");
    for (int count : kOfferedCardCounts)  // each radio button's id is its count
        add(r, IDD_RULE_PAGE, count, QString("&%1").arg(count));
    add(r, IDD_RULE_PAGE, IDC_TIMED_GAME, "&Timed Game");
    add(r, IDD_RULE_PAGE, IDC_TIMER_BEEP, "Timer &Beep");
    add(r, IDD_RULE_PAGE, IDC_CHEAT_ENABLE, "C&heat enable");
    add(r, IDD_RULE_PAGE, kNone, "Options");
    add(r, IDD_RULE_PAGE, IDC_SHUFFLE_ENABLE, "E&nable");
    add(r, IDD_RULE_PAGE, IDC_WINDOW_COLOR, "Change &Window Color");
    add(r, IDD_RULE_PAGE, IDC_SHUFFLE_GROUP, "Random Shuffle");
    add(r, IDD_RULE_PAGE, IDC_SHUFFLE_WARN, "&Warn (Play Sound)");
    add(r, IDD_RULE_PAGE, IDC_ODDS_LABEL, "Odds :");
    add(r, IDD_RULE_PAGE, kNone, "Card Back");
    add(r, IDD_RULE_PAGE, IDC_INVISIBLE, "&Invisible");
    add(r, IDD_RULE_PAGE, IDC_MIX_MATCHED, "Mi&x Matched");
    add("Select Deck", IDD_BACK_PAGE, IDC_SELECT_FILE, "&Select ...");
    add("Select Deck", IDD_BACK_PAGE, kNone, "From File :");
    const char* const groups[] = {"Start Duvo", "Win Game", "Lose Game", "Cheat", "Achieve High Score"};
    for (int e = 0; e < kSoundEventCount; ++e) {
        add("Sounds", IDD_SOUND_PAGE, kNone, groups[e]);
        add("Sounds", IDD_SOUND_PAGE, kSoundRowControls[e].play, "Play");
        add("Sounds", IDD_SOUND_PAGE, kSoundRowControls[e].browse, "Browse");
    }
    return texts;
}

QRect UnitRect(const DialogControlData& c) { return QRect(c.x, c.y, c.cx, c.cy); }

QByteArray Where(const DialogControlData& c)
{
    return QByteArray::number(c.id) + " \"" + c.text.toUtf8() + "\"";
}

}  // namespace

class TestOptionsTemplates : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void templateLayout_data();
    void templateLayout();
    void tabStops_data();
    void tabStops();
    void texts_data();
    void texts();
    void noOtherTexts();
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

void TestOptionsTemplates::templateLayout_data()
{
    QTest::addColumn<int>("templateId");
    QTest::newRow("Game Rules") << IDD_RULE_PAGE;
    QTest::newRow("Select Deck") << IDD_BACK_PAGE;
    QTest::newRow("Sounds") << IDD_SOUND_PAGE;
}

// A page of 340 x 189 units in 8 points under its tab's caption. A control is found by its
// id, so no two share one; each lies inside the page, and inside a group box or clear of
// it; no two controls other than group boxes overlap; none starts disabled.
void TestOptionsTemplates::templateLayout()
{
    QFETCH(int, templateId);
    const DialogTemplateData& d = DialogResource(templateId);
    QCOMPARE(d.caption, QString::fromLatin1(Page(templateId).caption));
    QCOMPARE(d.cx, kPageWidth);
    QCOMPARE(d.cy, kPageHeight);
    QCOMPARE(d.pointSize, 8);
    std::set<int> ids;
    const QRect page(0, 0, kPageWidth, kPageHeight);
    for (const DialogControlData& c : d.controls) {
        QVERIFY2(c.id == kNone || ids.insert(c.id).second, Where(c));
        QVERIFY2(page.contains(UnitRect(c)), Where(c));
        QVERIFY2(!(c.flags & kDisabled), Where(c));
        for (const DialogControlData& o : d.controls) {
            if (&o == &c)
                continue;
            const QRect a = UnitRect(c), b = UnitRect(o);
            if (o.kind == K::GroupBox && c.kind != K::GroupBox)
                QVERIFY2(b.contains(a) || !b.intersects(a), Where(c) + " across the edge of " + Where(o));
            if (o.kind != K::GroupBox && c.kind != K::GroupBox)
                QVERIFY2(!b.intersects(a), Where(c) + " over " + Where(o));
        }
    }
}

void TestOptionsTemplates::tabStops_data() { templateLayout_data(); }

// Check boxes, push buttons, the list box and the pictures are tab stops, in the page's
// order; radio buttons, group boxes and texts are not. The first radio button or picture
// of a run starts a group. The real page's focus chain visits the tab stops in that order.
void TestOptionsTemplates::tabStops()
{
    QFETCH(int, templateId);
    const DialogTemplateData& d = DialogResource(templateId);
    std::vector<int> order;
    for (size_t i = 0; i < d.controls.size(); ++i) {
        const DialogControlData& c = d.controls[i];
        const bool stop = c.kind == K::AutoCheckBox || c.kind == K::PushButton || c.kind == K::ListBox ||
                          c.kind == K::Picture;
        QVERIFY2(bool(c.flags & kTabStop) == stop, Where(c));
        const bool runs = c.kind == K::AutoRadioButton || c.kind == K::Picture;
        const bool first = runs && (i == 0 || d.controls[i - 1].kind != c.kind);
        QVERIFY2(bool(c.flags & kGroupStart) == first, Where(c));
        if (stop)
            order.push_back(c.id);
    }
    QCOMPARE(order, Page(templateId).tabOrder);

    QVERIFY(RunOptions(*frame, [&](COptionsSheet& sheet) {
        OpenTab(sheet, SheetIndex(templateId));
        const DialogTemplate& ui = sheet.Page(SheetIndex(templateId))->Template();
        std::vector<int> visited;
        QWidget* w = ui.Control(order.front());
        for (int step = 0; step < 200 && w && visited.size() < order.size(); ++step, w = w->nextInFocusChain()) {
            if (!(w->focusPolicy() & Qt::TabFocus))
                continue;
            for (int id : order)
                if (ui.Control(id) == w)
                    visited.push_back(id);
        }
        QCOMPARE(visited, order);
        ClickCancel(sheet);
    }));
}

void TestOptionsTemplates::texts_data()
{
    QTest::addColumn<int>("templateId");
    QTest::addColumn<int>("id");  // kNone: a group box without an id
    QTest::addColumn<QString>("text");
    for (const GivenText& t : GivenTexts())
        QTest::addRow("%s: %d %s", t.page, t.id, qPrintable(t.text)) << t.templateId << t.id << t.text;
}

// The control of `id`, or a group box without an id, reads `text`.
void TestOptionsTemplates::texts()
{
    QFETCH(int, templateId);
    QFETCH(int, id);
    QFETCH(QString, text);
    const DialogTemplateData& d = DialogResource(templateId);
    const auto found = std::find_if(d.controls.begin(), d.controls.end(), [&](const DialogControlData& c) {
        return c.id == id && (id != kNone || (c.kind == K::GroupBox && c.text == text));
    });
    QVERIFY(found != d.controls.end());
    QCOMPARE(found->text, text);
}

// No template holds a text beyond those: the From File box and the sound check boxes
// get theirs at run time, the odds list its lines.
void TestOptionsTemplates::noOtherTexts()
{
    for (int templateId : {IDD_RULE_PAGE, IDD_BACK_PAGE, IDD_SOUND_PAGE}) {
        for (const DialogControlData& c : DialogResource(templateId).controls) {
            if (c.text.isEmpty())
                continue;
            const auto given = GivenTexts();
            QVERIFY2(std::any_of(given.begin(), given.end(),
                                 [&](const GivenText& t) {
                                     return t.templateId == templateId && t.id == c.id && t.text == c.text;
                                 }),
                     Where(c));
        }
    }
}

void TestOptionsTemplates::pageShowsEveryControl_data() { templateLayout_data(); }

// The widgets of the page on the real sheet: each control of its template, in its order,
// shown with its text, at its place and size in pixels from the dialog units.
void TestOptionsTemplates::pageShowsEveryControl()
{
    QFETCH(int, templateId);
    const DialogTemplateData& d = DialogResource(templateId);
    QVERIFY(RunOptions(*frame, [&](COptionsSheet& sheet) {
        OpenTab(sheet, SheetIndex(templateId));
        CPropertyPage* page = sheet.Page(SheetIndex(templateId));
        const DialogTemplate& ui = page->Template();
        QCOMPARE(page->size(), QSize(ui.MapX(kPageWidth), ui.MapY(kPageHeight)));
        for (size_t i = 0; i < d.controls.size(); ++i) {
            const DialogControlData& e = d.controls[i];
            QWidget* w = ui.ControlAt(int(i));
            const QByteArray where = QByteArray::number(int(i)) + " (" + Where(e) + ")";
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
            if (e.id != kNone && e.kind != K::Picture && e.kind != K::ListBox && !e.text.isEmpty())
                QVERIFY2(ui.Text(e.id) == e.text, where);
            if (e.kind == K::GroupBox && e.id == kNone)
                QVERIFY2(qobject_cast<QGroupBox*>(w)->title() == e.text, where);
            const bool tabStop = (w->focusPolicy() & Qt::TabFocus) != 0;
            QVERIFY2(tabStop == bool(e.flags & kTabStop), where);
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
