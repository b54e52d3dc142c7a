// Property sheet: pages initialised on first visit, apply and cancel reach only those, Apply and Help.
#include "answermodal.h"
#include "cpropertysheet.h"
#include "messagebox.h"

#include <QCheckBox>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QtTest>
#include <memory>

namespace {

// Drives a property sheet through simulated clicks and key presses, and checks which page
// callbacks run and in what order. Each page appends its callbacks to this shared list as a word
// plus the page index. A test queues a lambda with AnswerNextModal, then calls DoModal. The lambda
// works the open sheet and closes it, and once DoModal has returned the test compares its result
// and the whole list. Because the comparison is exact, an extra, missing or reordered callback
// fails the test.
QStringList journal;

DialogTemplateData PageTemplate(int id, const QString& caption)
{
    return {id, caption, 200, 100, 8, {
        {100, ControlKind::AutoCheckBox, "&Change", 10, 10, 80, 12, kTabStop},
    }};
}

const DialogTemplateData pageTemplates[3] = {
    PageTemplate(1, QStringLiteral("First ... ")),
    PageTemplate(2, QStringLiteral("Second ... ")),
    PageTemplate(3, QStringLiteral("Third ... ")),
};

class RecordingPage : public CPropertyPage {
public:
    // The index picks the template and is also the number written to the journal, so it must be 0
    // to 2 and should match the position the page is added at.
    RecordingPage(int index) : CPropertyPage(pageTemplates[index]), index(index)
    {
        // QCheckBox emits clicked for user clicks but not for setChecked, so setting the box from
        // code would leave the page unmodified.
        connect(Template().CheckBox(100), &QCheckBox::clicked, this, [this] { SetModified(true); });
    }
    // The answer OnApply gives. A refusal is still journalled, because OnApply logs before it
    // returns this.
    bool acceptApply = true;

protected:
    bool OnInitDialog() override { return Log("init"), true; }
    void OnSetActive() override { Log("active"); }
    bool OnApply() override { return Log("apply"), acceptApply; }
    void OnCancel() override { Log("cancel"); }

private:
    void Log(const char* what) { journal << QStringLiteral("%1%2").arg(QLatin1String(what)).arg(index); }
    int index;
};

struct Sheet {
    // Opens on page `first`. Pages are added in index order, so tab i, pages[i] and journal suffix
    // i all mean the same page. The sheet gets plain pointers, while the array keeps ownership.
    Sheet(int first = 0) : sheet(QStringLiteral("Options"), nullptr, first)
    {
        for (int i = 0; i < 3; ++i) {
            pages[i] = std::make_unique<RecordingPage>(i);
            sheet.AddPage(pages[i].get());
        }
    }
    std::unique_ptr<RecordingPage> pages[3];  // deleted after the sheet, as a caller's might be
    CPropertySheet sheet;
};

QTabBar* TabBar(CPropertySheet& sheet) { return sheet.findChild<QTabWidget*>()->tabBar(); }

void ClickTab(CPropertySheet& sheet, int index)
{
    // Clicks the middle of the tab as a user would, so the page change goes through the tab bar's
    // own mouse handling.
    QTabBar* bar = TabBar(sheet);
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index).center());
}

}  // namespace

class TstPropertySheet : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs this slot before each test function and again before each data row, so every
    // expected journal starts from empty.
    void init() { journal.clear(); }

    void opensOnFirstPageWithCaptions_data();
    void opensOnFirstPageWithCaptions();
    void pagesInitialisedOnFirstVisitOnly();
    void okAppliesInitialisedPages();
    void cancelResetsInitialisedPages_data();
    void cancelResetsInitialisedPages();
    void applyFollowsModified();
    void refusedApplyKeepsSheetOpen();
    void helpButton();
    void pagesDeletedBeforeSheet();
};

void TstPropertySheet::opensOnFirstPageWithCaptions_data()
{
    QTest::addColumn<int>("first");
    QTest::newRow("page 0") << 0;
    QTest::newRow("page 2") << 2;
}

void TstPropertySheet::opensOnFirstPageWithCaptions()
{
    QFETCH(int, first);
    Sheet s(first);
    AnswerNextModal([&](QWidget* modal) {
        QCOMPARE(modal, &s.sheet);
        QCOMPARE(modal->windowTitle(), QStringLiteral("Options"));
        QCOMPARE(TabBar(s.sheet)->tabText(0), QStringLiteral("First ... "));
        QCOMPARE(TabBar(s.sheet)->tabText(1), QStringLiteral("Second ... "));
        QCOMPARE(TabBar(s.sheet)->tabText(2), QStringLiteral("Third ... "));
        QCOMPARE(s.sheet.ActiveIndex(), first);
        QVERIFY(s.pages[first]->isVisible());
        QVERIFY(!s.sheet.ApplyButton()->isEnabled());
        QVERIFY(s.sheet.OkButton()->isDefault());
        // Checked against page 0 even when the sheet opens on page 2, so a page not yet visited
        // has to fit too.
        QVERIFY(s.sheet.width() >= s.pages[0]->width());
        QTest::mouseClick(s.sheet.CancelButton(), Qt::LeftButton);
    });
    QCOMPARE(s.sheet.DoModal(), IDCANCEL);
    // Only the opening page appears. For first = 2 the list is init2, active2, cancel2, with
    // nothing from pages 0 and 1.
    QCOMPARE(journal, QStringList({QStringLiteral("init%1").arg(first), QStringLiteral("active%1").arg(first),
                                   QStringLiteral("cancel%1").arg(first)}));
}

void TstPropertySheet::pagesInitialisedOnFirstVisitOnly()
{
    Sheet s;
    AnswerNextModal([&](QWidget*) {
        QVERIFY(s.pages[0]->IsInitialised());
        QVERIFY(!s.pages[1]->IsInitialised());
        ClickTab(s.sheet, 1);
        ClickTab(s.sheet, 0);
        ClickTab(s.sheet, 1);
        QTest::mouseClick(s.sheet.OkButton(), Qt::LeftButton);
    });
    QCOMPARE(s.sheet.DoModal(), IDOK);
    // Opening gives init0 and active0, and the first click on tab 1 gives init1 and active1. The
    // two later clicks add only active0 and active1, since both pages are initialised by then. OK
    // then applies pages 0 and 1 in page order.
    QCOMPARE(journal, QStringList({"init0", "active0", "init1", "active1", "active0", "active1",
                                   "apply0", "apply1"}));
    QVERIFY(!s.pages[2]->IsInitialised());
}

void TstPropertySheet::okAppliesInitialisedPages()
{
    Sheet s;
    AnswerNextModal([&](QWidget*) {
        ClickTab(s.sheet, 2);
        // Return goes to whichever widget has the focus, not to the OK button, so this also covers
        // the route from a page to the default button.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);  // OK is the default button
    });
    QCOMPARE(s.sheet.DoModal(), IDOK);
    // Page 0 is applied although page 2 is showing, and the unvisited page 1 is passed over.
    QCOMPARE(journal, QStringList({"init0", "active0", "init2", "active2", "apply0", "apply2"}));
}

void TstPropertySheet::cancelResetsInitialisedPages_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("Cancel button") << "button";
    QTest::newRow("Escape") << "escape";
    QTest::newRow("close box") << "close";
}

void TstPropertySheet::cancelResetsInitialisedPages()
{
    QFETCH(QString, how);
    Sheet s;
    AnswerNextModal([&](QWidget* modal) {
        ClickTab(s.sheet, 1);
        // This click marks page 1 modified, which enables Apply. A disabled button would ignore
        // the next click.
        QTest::mouseClick(s.pages[1]->Template().CheckBox(100), Qt::LeftButton);
        QTest::mouseClick(s.sheet.ApplyButton(), Qt::LeftButton);
        if (how == "button")
            QTest::mouseClick(s.sheet.CancelButton(), Qt::LeftButton);
        else if (how == "escape")
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        else
            modal->close();
    });
    QCOMPARE(s.sheet.DoModal(), IDCANCEL);
    // Apply reaches page 0 as well, though only page 1 was modified. Cancelling afterwards still
    // calls OnCancel on both pages and returns IDCANCEL, whichever way the sheet is closed.
    QCOMPARE(journal, QStringList({"init0", "active0", "init1", "active1", "apply0", "apply1",
                                   "cancel0", "cancel1"}));
    QVERIFY(!s.sheet.isVisible());
}

void TstPropertySheet::applyFollowsModified()
{
    Sheet s;
    AnswerNextModal([&](QWidget*) {
        QPushButton* apply = s.sheet.ApplyButton();
        QVERIFY(!apply->isEnabled());
        QTest::mouseClick(s.pages[0]->Template().CheckBox(100), Qt::LeftButton);
        QVERIFY(apply->isEnabled());
        QVERIFY(s.pages[0]->IsModified());
        QTest::mouseClick(apply, Qt::LeftButton);
        QVERIFY(!apply->isEnabled());
        QVERIFY(!s.pages[0]->IsModified());
        QVERIFY(s.sheet.isVisible());  // Apply leaves the sheet open
        // Sets the flag without the check box, to show that the button follows SetModified in both
        // directions.
        s.pages[0]->SetModified(true);
        QVERIFY(apply->isEnabled());
        s.pages[0]->SetModified(false);
        QVERIFY(!apply->isEnabled());
        QTest::mouseClick(s.sheet.OkButton(), Qt::LeftButton);
    });
    QCOMPARE(s.sheet.DoModal(), IDOK);
    // The first apply0 comes from the Apply button, the second from OK, which applies the page
    // even though it is no longer modified.
    QCOMPARE(journal, QStringList({"init0", "active0", "apply0", "apply0"}));
}

void TstPropertySheet::refusedApplyKeepsSheetOpen()
{
    Sheet s;
    s.pages[1]->acceptApply = false;
    AnswerNextModal([&](QWidget*) {
        ClickTab(s.sheet, 1);
        // Leaves page 2 showing, so the later ActiveIndex of 1 can only come from the sheet
        // switching back to the page that refused.
        ClickTab(s.sheet, 2);
        // Without this flag Apply would be disabled anyway. With it, the check below shows that a
        // refused apply leaves the page modified.
        s.pages[1]->SetModified(true);
        QTest::mouseClick(s.sheet.OkButton(), Qt::LeftButton);
        QVERIFY(s.sheet.isVisible());
        QCOMPARE(s.sheet.ActiveIndex(), 1);  // shows the page that refused
        QVERIFY(s.sheet.ApplyButton()->isEnabled());
        s.pages[1]->acceptApply = true;
        QTest::mouseClick(s.sheet.OkButton(), Qt::LeftButton);
    });
    QCOMPARE(s.sheet.DoModal(), IDOK);
    // The first OK stops at page 1's refusal, so page 2 is not applied and active1 records the
    // switch back. The second OK starts over from page 0, which is therefore applied twice, and
    // this time it reaches page 2.
    QCOMPARE(journal, QStringList({"init0", "active0", "init1", "active1", "init2", "active2",
                                   "apply0", "apply1", "active1", "apply0", "apply1", "apply2"}));
}

void TstPropertySheet::helpButton()
{
    {
        Sheet s;
        AnswerNextModal([&](QWidget*) {
            QVERIFY(!s.sheet.HelpButton()->isVisible());
            // With no handler set, F1 has nothing to call, and the sheet must still close normally
            // through reject.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
            s.sheet.reject();
        });
        s.sheet.DoModal();
    }
    Sheet s;
    QList<int> asked;
    s.sheet.SetHelpHandler([&](int page) { asked << page; });
    AnswerNextModal([&](QWidget*) {
        QVERIFY(s.sheet.HelpButton()->isVisible());
        QTest::mouseClick(s.sheet.HelpButton(), Qt::LeftButton);
        ClickTab(s.sheet, 2);
        QTest::mouseClick(s.sheet.HelpButton(), Qt::LeftButton);
        ClickTab(s.sheet, 1);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
        QVERIFY(s.sheet.isVisible());
        QTest::mouseClick(s.sheet.CancelButton(), Qt::LeftButton);
    });
    QCOMPARE(s.sheet.DoModal(), IDCANCEL);
    // Pages 0 and 2 were asked for with the button and page 1 with F1. Both routes pass the index
    // of the page showing at the time.
    QCOMPARE(asked, QList<int>({0, 2, 1}));
}

void TstPropertySheet::pagesDeletedBeforeSheet()
{
    auto sheet = std::make_unique<CPropertySheet>(QStringLiteral("Options"), nullptr);
    auto first = std::make_unique<RecordingPage>(0);
    auto second = std::make_unique<RecordingPage>(1);
    sheet->AddPage(first.get());
    sheet->AddPage(second.get());
    AnswerNextModal([&](QWidget*) { QTest::mouseClick(sheet->OkButton(), Qt::LeftButton); });
    QCOMPARE(sheet->DoModal(), IDOK);
    // Deleting a page takes it out of the sheet, so the count falls from 2 to 1 and the sheet
    // holds no pointer to it when it is destroyed later.
    first.reset();
    QCOMPARE(sheet->PageCount(), 1);
    second.reset();
    sheet.reset();
    // Page 1 was never visited, so it logs nothing, and deleting the pages and the sheet adds no
    // callbacks after apply0.
    QCOMPARE(journal, QStringList({"init0", "active0", "apply0"}));
}

QTEST_MAIN(TstPropertySheet)
#include "tst_propertysheet.moc"
