// Dialog templates: dialog units to pixels, controls by id, radio groups, tab order, field width.
#include "answermodal.h"
#include "cdialog.h"
#include "dialogtemplate.h"
#include "messagebox.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

namespace {

using K = ControlKind;

// A template with one control of every kind and two radio groups.
DialogTemplateData Sample()
{
    // The outer values are template id, title, width and height in dialog units, and point size; a
    // control lists id, kind, text, x, y, width, height and flags. Order matters: kGroupStart on
    // 10 and 20 splits the radio buttons into two groups, label 41 stands right before field 42 to
    // become its label, and the tab test follows this sequence. The group box has id -1 and is not
    // looked up.
    return {900, QStringLiteral("Sample"), 200, 120, 8, {
        {1, K::DefPushButton, "OK", 140, 7, 50, 14, kGroupStart | kTabStop},
        {2, K::PushButton, "Cancel", 140, 24, 50, 14, kTabStop},
        {-1, K::GroupBox, "Kind", 5, 5, 100, 60, 0},
        {10, K::AutoRadioButton, "&One", 10, 15, 60, 10, kGroupStart},
        {11, K::AutoRadioButton, "&Two", 10, 27, 60, 10, 0},
        {20, K::AutoRadioButton, "&Three", 10, 45, 60, 10, kGroupStart},
        {21, K::AutoRadioButton, "&Four", 60, 45, 40, 10, 0},
        {30, K::AutoCheckBox, "&Check", 10, 70, 60, 10, kTabStop},
        {31, K::AutoCheckBox, "Off", 80, 70, 60, 10, kTabStop | kDisabled},
        {40, K::StaticLeft, "A && B", 10, 85, 60, 8, kNoPrefix},
        {41, K::StaticCenter, "&Name", 10, 95, 30, 8, 0},
        {42, K::Edit, "", 45, 93, 60, 12, kTabStop},
        {43, K::ListBox, "", 110, 93, 40, 12, kTabStop},
        {50, K::Picture, "", 150, 60, 40, 40, kSunken},
        {51, K::Icon, "", 110, 60, 20, 20, 0},
    }};
}

// Adding half the divisor rounds to the nearest integer for the non-negative values used here: 5
// units at a base of 7 give (35 + 2) / 4 = 9, where plain division gives 8. The tests work out
// expected pixels with this and not with the template's own mapping, so an error there cannot hide
// itself.
int MulDivRounded(int a, int b, int c) { return (a * b + c / 2) / c; }

// The least that is needed to run a template through CDialog, with no parent window. The tab order
// and modal tests use it; the others instantiate into a plain QWidget.
class TestDialog : public CDialog {
public:
    explicit TestDialog(const DialogTemplateData& d) : CDialog(d, nullptr) {}
};

}  // namespace

// Most checks build a template into a bare widget and compare the resulting Qt widgets with the
// template data, while tab order and modal results go through a real dialog. Pixel sizes follow
// from the application font, the one piece of state that tests change and cleanup puts back.
class TstDialogTemplate : public QObject {
    Q_OBJECT
private slots:
    // Without this, a font set by one test would change the base units, and so the sizes, in the
    // tests after it.
    void cleanup() { QApplication::setFont(defaultFont); }

    void baseUnitsFromFont_data();
    void baseUnitsFromFont();
    void positionsInDialogUnits_data();
    void positionsInDialogUnits();
    void largerPointSizeScalesFont();
    void controlsFoundByIdWithTheirKind_data();
    void controlsFoundByIdWithTheirKind();
    void flagsAndTexts();
    void radioGroupsAreExclusiveAndSeparate();
    void uncheckInsideExclusiveGroup();
    void tabOrderFollowsTemplateAndSkipsNonTabStops();
    void groupBoxLetsClicksThrough();
    void picturesTakeTheirPixmapSize();
    void listBoxShowsWholeLines();
    void fieldWithoutScrollRefusesWiderText();
    void dialogFlow_data();
    void dialogFlow();

private:
    // Read while the test object is constructed, before any test has called setFont. This needs
    // the application object to exist already.
    const QFont defaultFont = QApplication::font();
};

void TstDialogTemplate::baseUnitsFromFont_data()
{
    QTest::addColumn<int>("pointSize");
    QTest::newRow("8 pt") << 8;
    QTest::newRow("9 pt") << 9;
    QTest::newRow("12 pt") << 12;
    QTest::newRow("20 pt") << 20;
}

void TstDialogTemplate::baseUnitsFromFont()
{
    QFETCH(int, pointSize);
    QFont font = defaultFont;
    font.setPointSize(pointSize);
    const QFontMetrics metrics(font);
    const QString letters = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    // The horizontal unit is the average advance over the 52 letters, rounded to nearest: a total
    // of 390 pixels gives 7.5 and so 8.
    const int expectedX = int(std::lround(metrics.horizontalAdvance(letters) / 52.0));
    const QSize units = DialogTemplate::BaseUnits(font);
    QCOMPARE(units.width(), expectedX);
    // The vertical unit is ascent plus descent, without the leading between lines.
    QCOMPARE(units.height(), metrics.ascent() + metrics.descent());
}

void TstDialogTemplate::positionsInDialogUnits_data()
{
    QTest::addColumn<int>("appPointSize");
    QTest::newRow("desktop 9 pt") << 9;
    QTest::newRow("desktop 11 pt") << 11;
    QTest::newRow("desktop 16 pt") << 16;
}

void TstDialogTemplate::positionsInDialogUnits()
{
    QFETCH(int, appPointSize);
    QFont font = defaultFont;
    font.setPointSize(appPointSize);
    // Must come before Instantiate, which takes its base font from the application.
    QApplication::setFont(font);
    const QSize units = DialogTemplate::BaseUnits(font);
    const int bx = units.width(), by = units.height();

    QWidget into;
    const DialogTemplateData data = Sample();
    const DialogTemplate t = DialogTemplate::Instantiate(data, &into);
    // The sample asks for 8 points, and at that size the application font is used unscaled
    // whatever its own size is.
    QCOMPARE(t.BaseUnits(), units);
    // Four horizontal units or eight vertical units make one base unit. With a base of 7 by 15
    // pixels, 200 by 120 becomes 350 by 225.
    QCOMPARE(into.size(), QSize(MulDivRounded(200, bx, 4), MulDivRounded(120, by, 8)));
    // Equal limits mean that the window cannot be resized.
    QCOMPARE(into.minimumSize(), into.maximumSize());
    QCOMPARE(into.windowTitle(), QStringLiteral("Sample"));
    for (const DialogControlData& c : data.controls) {
        // Picture and icon take their size from their image, as picturesTakeTheirPixmapSize
        // checks, and a negative id cannot be used for a lookup.
        if (c.id == 50 || c.id == 51 || c.id < 0)
            continue;
        // Position and size are rounded separately, not from the far edge. With a vertical base of
        // 15, control 11 has y 27 as 51 and height 10 as 19, so it ends at 70, while 37 units
        // converted at once would give 69.
        const QRect expected(MulDivRounded(c.x, bx, 4), MulDivRounded(c.y, by, 8),
                             MulDivRounded(c.cx, bx, 4), MulDivRounded(c.cy, by, 8));
        QRect actual = t.Control(c.id)->geometry();
        if (c.kind == K::ListBox)  // whole lines only; see listBoxShowsWholeLines
            actual.setHeight(expected.height());
        QCOMPARE(actual, expected);
    }
}

void TstDialogTemplate::largerPointSizeScalesFont()
{
    QFont font = defaultFont;
    font.setPointSize(10);
    QApplication::setFont(font);
    QWidget into;
    DialogTemplateData data = Sample();
    data.pointSize = 16;
    const DialogTemplate t = DialogTemplate::Instantiate(data, &into);
    // The application size is scaled by the template's size over 8: 10 * 16 / 8 = 20.
    QCOMPARE(into.font().pointSize(), 20);
    // The units must come from the scaled font, or the controls would be too small for their text.
    QCOMPARE(t.BaseUnits(), DialogTemplate::BaseUnits(into.font()));
}

void TstDialogTemplate::controlsFoundByIdWithTheirKind_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("className");
    QTest::newRow("default push button") << 1 << "QPushButton";
    QTest::newRow("push button") << 2 << "QPushButton";
    QTest::newRow("radio") << 10 << "QRadioButton";
    QTest::newRow("check box") << 30 << "QCheckBox";
    QTest::newRow("static left") << 40 << "QLabel";
    QTest::newRow("static centre") << 41 << "QLabel";
    QTest::newRow("edit") << 42 << "QLineEdit";
    QTest::newRow("list box") << 43 << "QListWidget";
    QTest::newRow("picture") << 50 << "QLabel";
    QTest::newRow("icon") << 51 << "QLabel";
}

void TstDialogTemplate::controlsFoundByIdWithTheirKind()
{
    QFETCH(int, id);
    QFETCH(QString, className);
    QWidget into;
    const DialogTemplate t = DialogTemplate::Instantiate(Sample(), &into);
    QWidget* w = t.Control(id);
    QVERIFY(w);
    QCOMPARE(w->parentWidget(), &into);
    // The meta-object name has to match exactly, so a subclass that declares its own Q_OBJECT
    // would fail here.
    QCOMPARE(QString::fromLatin1(w->metaObject()->className()), className);
    QVERIFY(!t.Control(999));
    // Id 1 exists but is a push button, so the typed lookup gives null and not a wrongly cast
    // pointer.
    QVERIFY(!t.Edit(1));  // typed helpers check the kind
}

void TstDialogTemplate::flagsAndTexts()
{
    QWidget into;
    DialogTemplate t = DialogTemplate::Instantiate(Sample(), &into);
    QVERIFY(t.PushButton(1)->isDefault());
    QVERIFY(!t.PushButton(2)->isDefault());
    QVERIFY(!t.CheckBox(31)->isEnabled());
    QVERIFY(t.CheckBox(30)->isEnabled());
    QCOMPARE(t.Label(40)->text(), QStringLiteral("A && B"));  // shown as it is
    QVERIFY(!t.Label(40)->buddy());
    QCOMPARE(t.Label(41)->buddy(), t.Control(42));             // its mnemonic focuses the field
    // alignment() also carries vertical flags, so the horizontal part is masked out before
    // comparing.
    QCOMPARE(t.Label(41)->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    QCOMPARE(t.Label(40)->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
    QCOMPARE(t.RadioButton(10)->text(), QStringLiteral("&One"));
    QCOMPARE(t.RadioButton(10)->shortcut(), QKeySequence(QKeySequence::mnemonic("&One")));
    // This frame width of 2 is what adds 4 pixels to each dimension in
    // picturesTakeTheirPixmapSize.
    QCOMPARE(t.Label(50)->frameWidth(), 2);
    QCOMPARE(t.Label(51)->frameWidth(), 0);

    // SetText and Text work by id across kinds: first on a check box caption, then on the contents
    // of a field.
    t.SetText(30, QStringLiteral("Changed"));
    QCOMPARE(t.Text(30), QStringLiteral("Changed"));
    t.SetText(42, QStringLiteral("typed"));
    QCOMPARE(t.Edit(42)->text(), QStringLiteral("typed"));
    t.SetEnabled(31, true);
    QVERIFY(t.CheckBox(31)->isEnabled());
}

void TstDialogTemplate::radioGroupsAreExclusiveAndSeparate()
{
    QWidget into;
    DialogTemplate t = DialogTemplate::Instantiate(Sample(), &into);
    into.show();
    QVERIFY(QTest::qWaitForWindowExposed(&into));
    QTest::mouseClick(t.RadioButton(10), Qt::LeftButton);
    // Both stay checked although the radio buttons share one parent, so exclusivity must follow
    // the template's groups and not the parent widget.
    QTest::mouseClick(t.RadioButton(20), Qt::LeftButton);
    QVERIFY(t.IsChecked(10));
    QVERIFY(t.IsChecked(20));
    QTest::mouseClick(t.RadioButton(11), Qt::LeftButton);
    QVERIFY(!t.IsChecked(10));
    QVERIFY(t.IsChecked(11));
    QVERIFY(t.IsChecked(20));  // the other group is untouched
    QTest::mouseClick(t.RadioButton(21), Qt::LeftButton);
    QVERIFY(!t.IsChecked(20));
    QVERIFY(t.IsChecked(11));
    QTest::mouseClick(t.RadioButton(21), Qt::LeftButton);  // a click never clears it
    QVERIFY(t.IsChecked(21));
}

void TstDialogTemplate::uncheckInsideExclusiveGroup()
{
    QWidget into;
    DialogTemplate t = DialogTemplate::Instantiate(Sample(), &into);
    t.SetChecked(10, true);
    // Qt ignores setChecked(false) on the checked button of an exclusive group, so SetChecked has
    // to do more than pass the call on. The group must end with nothing checked, and with its
    // exclusivity intact for the steps below.
    t.SetChecked(10, false);
    QVERIFY(!t.IsChecked(10));
    QVERIFY(!t.IsChecked(11));
    t.SetChecked(11, true);
    t.SetChecked(10, true);
    QVERIFY(!t.IsChecked(11));  // still exclusive afterwards
}

void TstDialogTemplate::tabOrderFollowsTemplateAndSkipsNonTabStops()
{
    DialogTemplateData data = Sample();
    TestDialog dialog(data);
    DialogTemplate& t = dialog.Template();
    // Tab skips disabled widgets, so 31 is enabled to give it a place in the expected order.
    t.SetEnabled(31, true);
    dialog.show();
    // The window must be active, not just visible, because QApplication::focusWidget() is null
    // without an active window.
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    t.Control(1)->setFocus();
    // Tab stops in template order: OK, Cancel, Check, Off, the field, the list, back to OK.
    const int expected[] = {2, 30, 31, 42, 43, 1};
    for (int id : expected) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), t.Control(id));
    }
    // From OK, going backwards wraps round to the list, the last tab stop.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), t.Control(43));
    // Radio buttons without the tab-stop flag are reached by their mnemonic only.
    QCOMPARE(t.Control(10)->focusPolicy(), Qt::ClickFocus);
    // Alt+F is the mnemonic of "&Four", which is control 21.
    QTest::keyClick(&dialog, Qt::Key_F, Qt::AltModifier);
    QCOMPARE(QApplication::focusWidget(), t.Control(21));
    // Polled, because Qt answers a mnemonic with an animated click that checks the button a moment
    // later.
    QTRY_VERIFY(t.IsChecked(21));
}

void TstDialogTemplate::groupBoxLetsClicksThrough()
{
    // The group box comes after the check box in the template and covers it.
    DialogTemplateData data{901, "Boxes", 100, 60, 8, {
        {5, K::AutoCheckBox, "Inside", 10, 15, 60, 10, kTabStop},
        {-1, K::GroupBox, "Frame", 5, 5, 90, 50, 0},
    }};
    QWidget into;
    DialogTemplate t = DialogTemplate::Instantiate(data, &into);
    into.show();
    QVERIFY(QTest::qWaitForWindowExposed(&into));
    QCheckBox* box = t.CheckBox(5);
    // Siblings created later lie on top, so at this point the group box covers the check box.
    const QPoint centre = box->geometry().center();
    // The click lands where the window system would deliver it.
    QWidget* hit = into.childAt(centre);
    QCOMPARE(hit, box);
    // The click goes to the widget found by childAt. Sending it straight to the check box would
    // pass even if the frame were swallowing the mouse. The point is converted into that widget's
    // own coordinates.
    QTest::mouseClick(hit, Qt::LeftButton, {}, hit->mapFrom(&into, centre));
    QVERIFY(box->isChecked());
}

void TstDialogTemplate::picturesTakeTheirPixmapSize()
{
    QWidget into;
    DialogTemplate t = DialogTemplate::Instantiate(Sample(), &into);
    // Remembered because a new picture may change the control's size but must leave its top left
    // corner in place.
    const QPoint corner = t.Control(50)->pos();
    QPixmap pixmap(71, 96);
    pixmap.fill(Qt::red);
    t.SetPicture(50, pixmap);
    QCOMPARE(t.Control(50)->pos(), corner);
    // The pixmap decides, not the 40 by 40 units of the template: 71 + 2 * 2 = 75 and 96 + 2 * 2 =
    // 100.
    QCOMPARE(t.Control(50)->size(), QSize(75, 100));  // 2-pixel sunken border around it
    QCOMPARE(t.Label(50)->pixmap().size(), QSize(71, 96));
    QPixmap hiDpi(142, 192);
    // At a ratio of 2, 142 by 192 device pixels are 71 by 96 logical ones, so the control must
    // keep the same size.
    hiDpi.setDevicePixelRatio(2);
    t.SetPicture(50, hiDpi);
    QCOMPARE(t.Control(50)->size(), QSize(75, 100));

    QPixmap iconPixmap(64, 64);
    iconPixmap.fill(Qt::blue);
    t.SetIcon(51, QIcon(iconPixmap));
    // Icons are shown at 32 by 32, whatever the size of the source image or the template's 20 by
    // 20 units.
    QCOMPARE(t.Control(51)->size(), QSize(32, 32));
    QVERIFY(t.Control(51)->testAttribute(Qt::WA_TransparentForMouseEvents));
}

void TstDialogTemplate::listBoxShowsWholeLines()
{
    QWidget into;
    DialogTemplate t = DialogTemplate::Instantiate(Sample(), &into);
    QListWidget* list = t.ListBox(43);
    list->addItems({"1 in 5", "1 in 10", "1 in 25", "1 in 50"});
    // Selected before the window is shown, so the list has to scroll to row 1 in a view that holds
    // a single line.
    list->setCurrentRow(1);
    into.show();
    QVERIFY(QTest::qWaitForWindowExposed(&into));
    const int line = list->sizeHintForRow(0);
    // The height is cut down to one full line plus the frame at top and bottom, and the next check
    // keeps it within the 12 units the template asked for.
    QCOMPARE(list->height(), line + 2 * list->frameWidth());
    QVERIFY(list->height() <= t.MapY(12));
    // The selected line is the one in view, and no part of another.
    QCOMPARE(list->indexAt(QPoint(2, 1)).row(), 1);
    // With the viewport exactly one line high, no strip of a neighbouring row can show.
    QCOMPARE(list->viewport()->height(), line);
}

void TstDialogTemplate::fieldWithoutScrollRefusesWiderText()
{
    // Two fields of the same size that differ in kNoAutoHScroll, so the second shows that the flag
    // is what limits the text.
    DialogTemplateData data{902, "Field", 100, 30, 8, {
        {7, K::Edit, "", 5, 5, 60, 14, kTabStop | kNoAutoHScroll},
        {8, K::Edit, "", 5, 20, 60, 14, kTabStop},
    }};
    QWidget into;
    DialogTemplate t = DialogTemplate::Instantiate(data, &into);
    into.show();
    QVERIFY(QTest::qWaitForWindowExposed(&into));
    QLineEdit* fixed = t.Edit(7);
    const QString many(200, u'W');
    QTest::keyClicks(fixed, many);
    const int typed = int(fixed->text().size());
    // Loose bounds, because the number that fits depends on the font: some letters must go in, but
    // not all 200.
    QVERIFY(typed > 3);
    QVERIFY(typed < 200);
    QVERIFY(fixed->fontMetrics().horizontalAdvance(fixed->text()) < fixed->width());
    // A narrow letter may still fit where a wide one did not; nothing wider ever does.
    QTest::keyClick(fixed, Qt::Key_W);
    QCOMPARE(fixed->text().size(), typed);
    // Typing at the front must be refused too: the limit is on the width of the whole text, not on
    // where the cursor stands.
    QTest::keyClick(fixed, Qt::Key_Home);
    QTest::keyClick(fixed, Qt::Key_W);
    QCOMPARE(fixed->text().size(), typed);
    QTest::keyClick(fixed, Qt::Key_Backspace);  // at the start: nothing to delete
    QTest::keyClick(fixed, Qt::Key_End);
    QTest::keyClick(fixed, Qt::Key_Backspace);
    // Just one of the two Backspace presses had something to delete, and a full field still has to
    // accept it.
    QCOMPARE(fixed->text().size(), typed - 1);

    QLineEdit* scrolling = t.Edit(8);
    QTest::keyClicks(scrolling, many);
    QCOMPARE(scrolling->text(), many);
}

void TstDialogTemplate::dialogFlow_data()
{
    // The text picks a branch in dialogFlow; "close" has none of its own and takes the final else.
    QTest::addColumn<QString>("how");
    QTest::addColumn<int>("expected");
    QTest::newRow("OK button") << "ok" << IDOK;
    QTest::newRow("Enter presses the default button") << "enter" << IDOK;
    QTest::newRow("Cancel button") << "cancel" << IDCANCEL;
    QTest::newRow("Escape") << "escape" << IDCANCEL;
    QTest::newRow("close box") << "close" << IDCANCEL;
}

void TstDialogTemplate::dialogFlow()
{
    QFETCH(QString, how);
    QFETCH(int, expected);
    TestDialog dialog(Sample());
    // Set up before DoModal, which does not return until the dialog has been answered.
    AnswerNextModal([&](QWidget* modal) {
        QCOMPARE(modal, &dialog);
        QCOMPARE(qobject_cast<QPushButton*>(QApplication::focusWidget())->text(), QStringLiteral("OK"));
        QCOMPARE(QApplication::focusWidget(), dialog.Control(1));  // first tab stop
        if (how == "ok")
            QTest::mouseClick(dialog.Template().PushButton(1), Qt::LeftButton);
        else if (how == "cancel")
            QTest::mouseClick(dialog.Template().PushButton(2), Qt::LeftButton);
        else if (how == "enter")
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        else if (how == "escape")
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        else
            modal->close();
    });
    // The result is the id of the button that ends the dialog. Escape and the close box press no
    // button and must still report IDCANCEL.
    QCOMPARE(dialog.DoModal(), expected);
    QVERIFY(!dialog.isVisible());
}

// The macro creates the QApplication before the test object, which the defaultFont member relies
// on.
QTEST_MAIN(TstDialogTemplate)
#include "tst_dialogtemplate.moc"
