// How the dialogs look, in a light and a dark palette: group frames around their controls, back
// pictures centred in frames that fit them, the odds list enabled and disabled, plain buttons,
// and the focus mark of the first control from the moment a dialog opens.
#include <QGroupBox>
#include <QLabel>
#include <QScrollBar>
#include <QStyleOption>

#include "caboutdlg.h"
#include "messagebox.h"
#include "optionsfixture.h"

namespace {

QPalette DarkPalette()
{
    QPalette p = QApplication::palette();
    const QColor window(45, 45, 48), text(230, 230, 230), disabled(130, 130, 130);
    p.setColor(QPalette::Window, window);
    p.setColor(QPalette::WindowText, text);
    p.setColor(QPalette::Base, QColor(30, 30, 32));
    p.setColor(QPalette::Text, text);
    p.setColor(QPalette::Button, QColor(60, 60, 64));
    p.setColor(QPalette::ButtonText, text);
    p.setColor(QPalette::Light, QColor(80, 80, 84));
    p.setColor(QPalette::Midlight, QColor(70, 70, 74));
    p.setColor(QPalette::Mid, QColor(40, 40, 42));
    p.setColor(QPalette::Dark, QColor(25, 25, 27));
    p.setColor(QPalette::Highlight, QColor(42, 130, 218));
    for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(QPalette::Disabled, role, disabled);
    return p;
}

int Distance(const QColor& a, const QColor& b)
{
    return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue());
}

// `widget` as it is drawn, at one device pixel per logical pixel.
QImage Picture(QWidget* widget) { return widget->grab().toImage().convertToFormat(QImage::Format_RGB32); }

// The palette in use for the test's row; the original comes back at the end of the row.
class PaletteScope {
public:
    explicit PaletteScope(bool dark) : before(QApplication::palette())
    {
        if (dark)
            QApplication::setPalette(DarkPalette());
    }
    ~PaletteScope() { QApplication::setPalette(before); }

private:
    QPalette before;
};

void AddPalettes()
{
    QTest::addColumn<bool>("dark");
    QTest::newRow("light") << false;
    QTest::newRow("dark") << true;
}

}  // namespace

class TestDialogLooks : public QObject {
    Q_OBJECT
private slots:
    void groupFramesHoldTheirControls_data();
    void groupFramesHoldTheirControls();
    void backPicturesSitCentredInFramesThatFit_data() { AddPalettes(); }
    void backPicturesSitCentredInFramesThatFit();
    void oddsListReadsAsAList_data();
    void oddsListReadsAsAList();
    void buttonsArePlainText();
    void firstControlShowsItsFocusMark();
};

void TestDialogLooks::groupFramesHoldTheirControls_data()
{
    QTest::addColumn<bool>("dark");
    QTest::addColumn<int>("page");
    for (bool dark : {false, true})
        for (int page : {0, 1, 2})
            QTest::addRow("%s page %d", dark ? "dark" : "light", page) << dark << page;
}

void TestDialogLooks::groupFramesHoldTheirControls()
{
    // The frame's top line is drawn where the layout expects it, through the middle of the title:
    // every control laid out inside a group box lies wholly inside its frame, clear of its lines.
    QFETCH(bool, dark);
    QFETCH(int, page);
    const PaletteScope palette(dark);
    auto frame = MakeOptionsFrame();
    QVERIFY(frame);
    QStringList faults;
    QVERIFY(RunOptions(*frame, [&](COptionsSheet& sheet) {
        OpenTab(sheet, page);
        QWidget* shown = sheet.Page(page);
        const QImage image = Picture(shown);
        const QColor ground = shown->palette().color(QPalette::Window);
        for (QGroupBox* box : shown->findChildren<QGroupBox*>()) {
            // The top line: the first pixel down the box's right part that is not the page's colour.
            const int x = box->geometry().right() - 6;
            int line = -1;
            for (int y = box->geometry().top(); y < box->geometry().bottom() && line < 0; ++y)
                if (Distance(image.pixelColor(x, y), ground) > 24)
                    line = y;
            if (line < 0) {
                faults << QString("group \"%1\" draws no frame").arg(box->title());
                continue;
            }
            const QRect inner(box->geometry().left() + 2, line + 2, box->width() - 4, box->geometry().bottom() - 2 - line - 2);
            for (QWidget* control : shown->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
                if (control == box || qobject_cast<QGroupBox*>(control) || !control->isVisible())
                    continue;
                const QRect r = control->geometry();
                if (box->geometry().contains(r.center()) && !inner.contains(r))
                    faults << QString("%1 at %2,%3 %4x%5 crosses the frame of \"%6\" (line at %7)")
                                  .arg(control->metaObject()->className())
                                  .arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height())
                                  .arg(box->title()).arg(line);
            }
        }
    }));
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
}

void TestDialogLooks::backPicturesSitCentredInFramesThatFit()
{
    // Each back is centred in its frame, which follows the card's rounded corners: the page's own
    // colour shows at the frame's corners, and the frame shows on all four sides.
    QFETCH(bool, dark);
    const PaletteScope palette(dark);
    auto frame = MakeOptionsFrame([](GameSettings& s) { s.standardBack = kFirstBackPicture + 4; });
    QVERIFY(frame);
    QStringList faults;
    QVERIFY(RunOptions(*frame, [&](COptionsSheet& sheet) {
        OpenTab(sheet, 1);
        CBackDlg& page = BackPage(sheet);
        const QColor ground = page.palette().color(QPalette::Window);
        for (int k = 0; k < kStandardBackCount; ++k) {
            if (k == 4)
                continue;  // the marked back shows its negative, with a white outline
            auto* picture = qobject_cast<QLabel*>(page.Control(IDC_FIRST_BACK_PICTURE + k));
            const QImage image = Picture(picture);
            const int middleRow = image.height() / 2, middleColumn = image.width() / 2;
            // The card's black outline, found from each side along the middle row and column.
            const auto firstBlack = [&](int start, int step, bool across) {
                for (int i = start; i >= 0 && i < (across ? image.width() : image.height()); i += step) {
                    const QColor c = across ? image.pixelColor(i, middleRow) : image.pixelColor(middleColumn, i);
                    if (c.lightness() < 15)
                        return across ? (step > 0 ? i : image.width() - 1 - i) : (step > 0 ? i : image.height() - 1 - i);
                }
                return -1;
            };
            const int left = firstBlack(0, 1, true), right = firstBlack(image.width() - 1, -1, true);
            const int top = firstBlack(0, 1, false), bottom = firstBlack(image.height() - 1, -1, false);
            if (left != right || top != bottom || left < 1 || top < 1)
                faults << QString("back %1: card %2 %3 %4 %5 pixels in from the frame's edges")
                              .arg(k).arg(left).arg(right).arg(top).arg(bottom);
            if (Distance(image.pixelColor(0, 0), ground) > 40 ||
                Distance(image.pixelColor(image.width() - 1, image.height() - 1), ground) > 40)
                faults << QString("back %1: the frame's corners show around the card").arg(k);
            for (const QPoint& edge : {QPoint(middleColumn, 0), QPoint(middleColumn, image.height() - 1),
                                       QPoint(0, middleRow), QPoint(image.width() - 1, middleRow)})
                if (Distance(image.pixelColor(edge), ground) < 12)
                    faults << QString("back %1: no frame at %2,%3").arg(k).arg(edge.x()).arg(edge.y());
        }
    }));
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
}

void TestDialogLooks::oddsListReadsAsAList_data()
{
    QTest::addColumn<bool>("dark");
    QTest::addColumn<bool>("enabled");
    for (bool dark : {false, true})
        for (bool enabled : {true, false})
            QTest::addRow("%s %s", dark ? "dark" : "light", enabled ? "enabled" : "disabled") << dark << enabled;
}

void TestDialogLooks::oddsListReadsAsAList()
{
    // Enabled, the chosen line shows as the list's selection; disabled, no line looks chosen, the
    // text is greyed. Either way both arrows of its scroll bar are drawn in full, each in its own
    // half of the bar, greyed where the list can go no further.
    QFETCH(bool, dark);
    QFETCH(bool, enabled);
    const PaletteScope palette(dark);
    auto frame = MakeOptionsFrame([enabled](GameSettings& s) {
        s.randomShuffle = enabled;
        s.shuffleOdds = 10;
    });
    QVERIFY(frame);
    QStringList faults;
    QVERIFY(RunOptions(*frame, [&](COptionsSheet& sheet) {
        QListWidget* odds = RulePage(sheet).Template().ListBox(IDC_ODDS);
        if (odds->isEnabled() != enabled) {
            faults << "the list's state does not follow the reshuffle";
            return;
        }
        const QImage image = Picture(odds);
        const QColor highlight = odds->palette().color(QPalette::Active, QPalette::Highlight);
        int highlighted = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                highlighted += Distance(image.pixelColor(x, y), highlight) < 30;
        if (enabled && highlighted < image.width() * 4)
            faults << QString("the chosen line is not highlighted (%1 pixels)").arg(highlighted);
        if (!enabled && highlighted > 0)
            faults << QString("the disabled list shows a highlighted line (%1 pixels)").arg(highlighted);

        QScrollBar* bar = odds->verticalScrollBar();
        if (!bar->isVisible()) {
            faults << "no scroll bar";
            return;
        }
        const QImage arrows = Picture(bar);
        const QColor face = bar->palette().color(QPalette::Button);
        const QColor ink = bar->palette().color(QPalette::Active, QPalette::ButtonText);
        const QColor greyed = bar->palette().color(QPalette::Disabled, QPalette::ButtonText);
        for (int half = 0; half < 2; ++half) {
            int inked = 0, grey = 0;
            for (int y = half * arrows.height() / 2; y < (half + 1) * arrows.height() / 2; ++y)
                for (int x = 0; x < arrows.width(); ++x) {
                    const QColor c = arrows.pixelColor(x, y);
                    inked += Distance(c, ink) < 40 && Distance(c, face) > 60;
                    grey += Distance(c, greyed) < 40 && Distance(c, face) > 30;
                }
            // Line 1 of 4 is shown: both arrows can move, unless the whole list is disabled.
            if (enabled && inked < 6)
                faults << QString("arrow %1 is not drawn (%2 pixels)").arg(half).arg(inked);
            if (!enabled && (inked > 0 || grey < 6))
                faults << QString("arrow %1 of the disabled list is not greyed (%2 inked, %3 grey)")
                              .arg(half).arg(inked).arg(grey);
        }
        if (enabled) {
            // Each arrow scrolls by a line; the choice stays where it was.
            QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(bar->width() / 2, bar->height() * 3 / 4));
            const int down = bar->value();
            QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(bar->width() / 2, bar->height() / 4));
            QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(bar->width() / 2, bar->height() / 4));
            if (down != 2 || bar->value() != 0 || odds->currentRow() != 1)
                faults << QString("the arrows scroll to %1 and %2, the choice is line %3")
                              .arg(down).arg(bar->value()).arg(odds->currentRow());
        }
    }));
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
}

void TestDialogLooks::buttonsArePlainText()
{
    // The sheet's buttons and a message box's carry no style icons, like every template button.
    auto frame = MakeOptionsFrame();
    QVERIFY(frame);
    QStringList withIcons;
    QVERIFY(RunOptions(*frame, [&](COptionsSheet& sheet) {
        for (QAbstractButton* button : sheet.findChildren<QDialogButtonBox*>().value(0)->buttons())
            if (!button->icon().isNull())
                withIcons << button->text();
    }));
    bool asked = false;
    WhenModal<QMessageBox>([&](QMessageBox* box) {
        asked = true;
        for (QAbstractButton* button : box->buttons())
            if (!button->icon().isNull())
                withIcons << button->text();
        box->reject();
    });
    MessageBox(frame.get(), "Play again?", "Duvo32", MB_YESNO | MB_ICONQUESTION);
    QVERIFY(asked);
    QVERIFY2(withIcons.isEmpty(), qPrintable(withIcons.join(", ")));
}

void TestDialogLooks::firstControlShowsItsFocusMark()
{
    // The control that has the focus when a dialog opens is drawn with its focus mark, as it would
    // be after a Tab: the style is told the focus came from the keyboard.
    auto frame = MakeOptionsFrame();
    QVERIFY(frame);
    const auto marked = [](QWidget* focused) {
        QStyleOption option;
        option.initFrom(focused);
        return (option.state & QStyle::State_HasFocus) && (option.state & QStyle::State_KeyboardFocusChange);
    };
    QString sheetFocus;
    bool sheetMarked = false;
    QVERIFY(RunOptions(*frame, [&](COptionsSheet&) {
        QWidget* focused = QApplication::focusWidget();
        auto* button = qobject_cast<QAbstractButton*>(focused);
        sheetFocus = focused ? focused->objectName() + (button ? button->text() : QString()) : QString();
        sheetMarked = focused && marked(focused);
    }));
    QCOMPARE(sheetFocus, QStringLiteral("&Timed Game"));
    QVERIFY(sheetMarked);

    bool aboutMarked = false;
    QString aboutFocus;
    WhenModal<CAboutDlg>([&](CAboutDlg* about) {
        QWidget* focused = QApplication::focusWidget();
        auto* button = qobject_cast<QAbstractButton*>(focused);
        aboutFocus = button ? button->text() : QString();
        aboutMarked = focused && marked(focused);
        about->reject();
    });
    CAboutDlg(frame.get()).DoModal();
    QCOMPARE(aboutFocus, QStringLiteral("OK"));
    QVERIFY(aboutMarked);
}

OPTIONS_TEST_MAIN(TestDialogLooks)
#include "tst_dialoglooks.moc"
