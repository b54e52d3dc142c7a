// Plays the real application through a scripted game and saves a picture of each window
// and dialog, with what it finds wrong in them:
//   app_screenshots <output folder> [dark]
// Pictures are named <name>.png, or <name>@2x.png at a device pixel ratio of 2. Each one is
// announced as "shot <name> <width>x<height> dpr=<ratio> window=<width>x<height> outer=<width>x<height>" (the
// window's content, then the whole window with its frame), each fault as "problem <name>: <what>".
#include <QAbstractButton>
#include <QCheckBox>
#include <QDir>
#include <QEventLoop>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStatusBar>
#include <QStyle>
#include <QStyleFactory>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <QToolBar>
#include <QPainter>
#include <cmath>
#include <cstdio>
#include <functional>
#include <map>
#include <vector>

#include "answermodal.h"
#include "cgameapp.h"
#include "clientarea.h"
#include "cmainframe.h"
#include "commondialogs.h"
#include "cpropertysheet.h"
#include "crtrandom.h"
#include "gamesettings.h"
#include "keygroups.h"
#include "helpviewer.h"
#include "pictures.h"
#include "resourceids.h"

namespace {
// Set once at the start of main, before the application object exists; Save writes every picture
// beneath it.
QString outputFolder;

// The format may hold one or two %s: when it has only one, the empty default for b is passed as
// well and printf ignores it. The flush after every line lets a reader on a pipe follow the run
// and keeps the lines already printed if the program dies later.
void Report(const char* format, const QString& a, const QString& b = {})
{
    std::printf(format, qPrintable(a), qPrintable(b));
    std::printf("\n");
    std::fflush(stdout);
}

void Problem(const QString& shot, const QString& what) { Report("problem %s: %s", shot, what); }

// WCAG contrast ratio of two colours, 1 (same) to 21 (black on white).
double Contrast(QRgb a, QRgb b)
{
    // Relative luminance, 0 for black and 1 for white. Each channel is first brought from its
    // stored sRGB value to linear light, because the weights for red, green and blue hold only for
    // linear values.
    const auto luminance = [](QRgb c) {
        const auto channel = [](int v) {
            const double s = v / 255.0;
            return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * channel(qRed(c)) + 0.7152 * channel(qGreen(c)) + 0.0722 * channel(qBlue(c));
    };
    // The lighter colour goes on top, so the order of the arguments does not matter and the result
    // is at least 1. White on black gives (1 + 0.05) / (0 + 0.05) = 21.
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The most frequent colour of `area` in `image` is taken as its background; the text drawn
// on it must stand out from it somewhere, as well as normal text does.
struct TextColours {
    QColor text, background;
    // Stays 0 when the area lies wholly outside the picture. That is below any real ratio, so
    // Inspect reports such a text too.
    double contrast = 0;
};

// Counts the colours in the area, takes the most frequent as the background, then takes the colour
// with the highest contrast to it as the text. An area of a single colour gives that colour twice
// and a contrast of 1. The colours returned are the rounded ones from the count, so a channel of
// 45 comes back as 40.
TextColours TextContrast(const QImage& image, const QRect& area)
{
    std::map<QRgb, int> counts;
    // Clipped to the picture, since a widget may reach past its edge. QRect's bottom and right are
    // the last row and column inside, hence the <= in the loops, which do not run at all for an
    // empty rectangle.
    const QRect inside = area & image.rect();
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            ++counts[image.pixel(x, y) & 0xFFF8F8F8u];  // a gentle gradient counts as one colour
    TextColours found;
    if (counts.empty())
        return found;
    QRgb background = counts.begin()->first;
    for (const auto& [colour, count] : counts)
        if (count > counts[background])
            background = colour;
    QRgb text = background;
    for (const auto& [colour, count] : counts)
        if (Contrast(colour, background) > Contrast(text, background))
            text = colour;
    return {QColor(text), QColor(background), Contrast(text, background)};
}

// The text as it is seen, without mnemonic marks and on one line: "E&nable" becomes "Enable". Used
// for measuring titles and button texts as well as for messages, where a line break would split a
// report in two.
QString Plain(QString text) { return text.remove('&').replace('\n', ' ').replace('\r', ""); }

// Text widgets whose text does not fit their rectangle, widgets that overlap a sibling,
// and text that cannot be told from its background in the picture.
void Inspect(const QString& shot, QWidget* window, const QImage& picture)
{
    // Widgets measure in logical pixels and the picture in device pixels. At a ratio of 2, a
    // widget at 10,20 of size 30x15 covers 20,40 and 60x30 in the picture.
    const qreal dpr = picture.devicePixelRatio();
    const auto area = [&](QWidget* w, const QRect& local) {
        const QRect r(w->mapTo(window, local.topLeft()), local.size());
        return QRect(qRound(r.x() * dpr), qRound(r.y() * dpr), qRound(r.width() * dpr), qRound(r.height() * dpr));
    };
    QList<QWidget*> widgets = window->findChildren<QWidget*>();
    // findChildren leaves out the window itself, which has to be looked at too: an open menu is a
    // window and carries its own text.
    widgets.prepend(window);
    for (QWidget* w : widgets) {
        // Passes over what the picture does not show: widgets hidden inside the window, such as
        // those on a tab page that is not in front, and children that are windows of their own and
        // so are not part of the grab.
        if (w != window && (!w->isVisibleTo(window) || w->window() != window))
            continue;
        QString text;
        // Zero means that nothing is demanded in that direction, since no width or height is below
        // it. Each branch sets only what it can judge.
        int needWidth = 0, needHeight = 0;
        const QFontMetrics metrics(w->font());
        if (auto* label = qobject_cast<QLabel*>(w); label && !label->text().isEmpty()) {
            text = label->text();
            // A wrapped label adapts to any width by growing downwards, so only its height at the
            // present width can be too small. An unwrapped one has to fit in both directions.
            if (label->wordWrap()) {
                needHeight = label->heightForWidth(label->width());
            } else {
                needWidth = label->sizeHint().width();
                needHeight = label->sizeHint().height();
            }
        } else if (auto* check = qobject_cast<QCheckBox*>(w)) {
            text = check->text();
            needWidth = check->sizeHint().width();
        } else if (auto* radio = qobject_cast<QRadioButton*>(w)) {
            text = radio->text();
            needWidth = radio->sizeHint().width();
        } else if (auto* button = qobject_cast<QPushButton*>(w)) {
            text = button->text();
            // Worked out from the text and the style's margin on both sides rather than taken from
            // the size hint, which may ask for more than the text needs.
            needWidth = metrics.horizontalAdvance(Plain(text)) + 2 * w->style()->pixelMetric(QStyle::PM_ButtonMargin);
            needHeight = metrics.height();
        } else if (qobject_cast<QTextBrowser*>(w)) {
            text = "the help text";
        } else if (qobject_cast<QMenu*>(w)) {
            text = "the menu's items";
        } else if (auto* group = qobject_cast<QGroupBox*>(w)) {
            // Only the title's width is checked. A group box surrounds other widgets by design, so
            // it leaves the loop before the contrast and overlap checks.
            needWidth = metrics.horizontalAdvance(Plain(group->title())) + 2 * metrics.averageCharWidth();
            if (needWidth > w->width())
                Problem(shot, QString("group box \"%1\" is %2 wide for a title of %3")
                                  .arg(Plain(group->title())).arg(w->width()).arg(needWidth));
            continue;
        }
        if (text.isEmpty())
            continue;
        if (needWidth > w->width())
            Problem(shot, QString("\"%1\" is %2 wide and needs %3").arg(Plain(text)).arg(w->width()).arg(needWidth));
        if (needHeight > w->height())
            Problem(shot, QString("\"%1\" is %2 high and needs %3").arg(Plain(text)).arg(w->height()).arg(needHeight));
        // Disabled widgets are exempt, because their text is meant to look faint. 4.5 is the WCAG
        // minimum for text of normal size.
        if (w->isEnabled()) {
            const TextColours colours = TextContrast(picture, area(w, w->rect()));
            if (colours.contrast < 4.5)
                Problem(shot, QString("\"%1\" stands out %2:1 from its background (%3 on %4)")
                                  .arg(Plain(text))
                                  .arg(colours.contrast, 0, 'f', 1)
                                  .arg(colours.text.name(), colours.background.name()));
        }
        // Siblings that share pixels, other than a frame around them.
        if (w == window)
            continue;
        // The children of a widget include layouts and other objects that are not widgets, which
        // the cast filters out.
        for (QObject* other : w->parentWidget()->children()) {
            auto* sibling = qobject_cast<QWidget*>(other);
            if (!sibling || sibling == w || !sibling->isVisibleTo(window) || qobject_cast<QGroupBox*>(sibling))
                continue;
            if (w->geometry().intersects(sibling->geometry()) && w < sibling)
                Problem(shot, QString("\"%1\" overlaps a %2").arg(Plain(text), sibling->metaObject()->className()));
        }
    }
}

// Waits for the window to show and settle, grabs it, writes the file, announces it and then
// examines the picture, with `check` as an additional test for one window. A failure is reported
// and the run goes on, so that one bad window does not cost the remaining pictures. It runs the
// event loop while it waits, so timers and other events are handled during the call.
void Save(const QString& name, QWidget* window, const std::function<void(const QImage&)>& check = {})
{
    if (!QTest::qWaitForWindowExposed(window))
        Problem(name, "the window is never shown");
    // A real wait in the event loop, so the idle update refreshes the status panes first.
    QEventLoop settle;
    QTimer::singleShot(100, &settle, &QEventLoop::quit);
    settle.exec();
    const QPixmap pixmap = window->grab();
    const qreal dpr = pixmap.devicePixelRatio();
    const QString file = name + (dpr >= 2 ? "@2x" : "") + ".png";
    if (!pixmap.save(outputFolder + "/" + file))
        Problem(name, "cannot write " + file);
    // RGB32 makes every pixel opaque, so comparisons of pixel values depend on the colour alone.
    // The ratio is set on the image because Inspect and CheckBoard read it from there.
    QImage image = pixmap.toImage().convertToFormat(QImage::Format_RGB32);
    image.setDevicePixelRatio(dpr);
    // The first size is in device pixels and the other two are in logical ones: a window of
    // 800x600 at a ratio of 2 is announced as 1600x1200 with window=800x600.
    std::printf("shot %s %dx%d dpr=%g window=%dx%d outer=%dx%d\n", qPrintable(name), pixmap.width(), pixmap.height(),
                dpr, window->width(), window->height(), window->frameGeometry().width(),
                window->frameGeometry().height());
    std::fflush(stdout);
    Inspect(name, window, image);
    if (check)
        check(image);
}

// The middle of a cell in the client area's coordinates, which is what the mouse events sent to
// that widget expect.
QPoint CellPoint(CMainFrame& frame, int cell)
{
    const CellRect& r = frame.GameBoard().cellRect[cell];
    return QPoint((r.left + r.right) / 2, (r.top + r.bottom) / 2);
}

// Unmatched cells in play by match key.
std::map<int, std::vector<int>> KeyGroups(CMainFrame& frame) { return KeyGroups(frame.GameBoard(), CardsBy::Cell, true); }

void Click(CMainFrame& frame, int cell)
{
    QTest::mouseClick(frame.Client(), Qt::LeftButton, {}, CellPoint(frame, cell));
}

// The board picture shows the window colour in an emptied cell, and each face-up card as
// its picture drawn at the picture's full resolution.
void CheckBoard(CMainFrame& frame, const QImage& image, int emptied, const std::vector<int>& faceUp)
{
    const qreal dpr = image.devicePixelRatio();
    // Cell rectangles are relative to the client area, but the picture shows the whole frame with
    // its bars, so each has to be shifted by the client's position before it is scaled.
    const QPoint client = frame.Client()->mapTo(&frame, QPoint(0, 0));
    const auto cellArea = [&](int cell) {
        const CellRect& r = frame.GameBoard().cellRect[cell];
        return QRect(qRound((client.x() + r.left) * dpr), qRound((client.y() + r.top) * dpr),
                     qRound(kCardWidth * dpr), qRound(kCardHeight * dpr));
    };
    const QColor window = ColorFromColorRef(ColorRef(gameSettings.windowColor));
    const QPoint middle = cellArea(emptied).center();
    if (image.pixelColor(middle).rgb() != window.rgb())
        Problem("board", QString("an emptied cell shows %1, not the window colour %2")
                             .arg(image.pixelColor(middle).name(), window.name()));
    for (int cell : faceUp) {
        QImage expected(cellArea(cell).size(), QImage::Format_RGB32);
        // The window colour lies under the card's picture, so any transparent parts of it compare
        // as they appear on the board.
        expected.fill(window);
        expected.setDevicePixelRatio(dpr);
        QPainter painter(&expected);
        painter.drawPixmap(0, 0, ResourcePicture(frame.GameBoard().cellImage[cell], dpr));
        painter.end();
        const QImage shown = image.copy(cellArea(cell));
        // Counts pixels whose three channel differences add up to more than 48: 16 in each channel
        // still passes, 17 in each counts. Up to a fiftieth of the area may differ, which is 200
        // pixels for a card of 100x100.
        int differing = 0;
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x) {
                const QRgb p = shown.pixel(x, y), q = expected.pixel(x, y);
                if (std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q)) > 48)
                    ++differing;
            }
        // The rounded corners and the focus ring may differ; a scaled-up picture differs everywhere.
        if (differing > shown.width() * shown.height() / 50)
            Problem("board", QString("card in cell %1 differs from its picture in %2 pixels").arg(cell).arg(differing));
    }
}

void ShootBoard(CMainFrame& frame)
{
    // One pair matched, the next card turned and its partner's search under way.
    auto groups = KeyGroups(frame);
    // The map is ordered by key, so the choice of cells is the same for the same deal. The cell
    // number is copied out because `first` refers into the map that is replaced after the match.
    const auto& first = groups.begin()->second;
    const int emptied = first[0];
    Click(frame, first[0]);
    Click(frame, first[1]);
    groups = KeyGroups(frame);
    // The fourth and the eighth group have different keys, so these two cards do not match and
    // stay in play. At least eight groups must be left after the first pair is gone.
    const int turned = std::next(groups.begin(), 3)->second[0];
    const int pressed = std::next(groups.begin(), 7)->second[0];
    Click(frame, turned);
    // Pressed without a release, so the button is still down while the picture is taken;
    // CheckBoard expects this card face up as well. The release at the end of the function
    // completes the click before the next scene starts.
    QTest::mousePress(frame.Client(), Qt::LeftButton, {}, CellPoint(frame, pressed));
    frame.Client()->clearFocus();
    Save("board", &frame, [&](const QImage& image) { CheckBoard(frame, image, emptied, {turned, pressed}); });

    const BoardState& s = frame.State();
    // The bottom of a QRect is its last row inside: a toolbar 37 rows high that starts at row 0
    // ends at row 36 and just clears cards that start at 37.
    if (QToolBar* toolbar = frame.ToolBar(); toolbar && toolbar->geometry().bottom() >= s.topOffset)
        Problem("board", QString("the toolbar reaches row %1, over the first cards at %2")
                             .arg(toolbar->geometry().bottom()).arg(s.topOffset));
    const CellRect& last = frame.GameBoard().cellRect[Board::CellNumber(s.rows - 1, s.columns - 1)];
    if (last.bottom > frame.StatusBar()->geometry().top())
        Problem("board", "the status bar covers the last row");
    QTest::mouseRelease(frame.Client(), Qt::LeftButton, {}, CellPoint(frame, pressed));
}

void ShootOptions(CMainFrame& frame)
{
    // The answer has to be in place before the command is dispatched, because the sheet is modal
    // and the script can only reach it from within the callback.
    AnswerNextModal([](QWidget* modal) {
        auto* sheet = dynamic_cast<CPropertySheet*>(modal);
        if (!sheet) {
            Problem("options", "the Game Options sheet did not open");
            // Whatever opened instead still has to be closed, or it would hold up the rest of the
            // script.
            modal->close();
            return;
        }
        static const char* const names[] = {"options-rules", "options-deck", "options-sounds"};
        // Limited by the number of names as well as by the number of pages, so a further page
        // cannot read past the end of the array.
        for (int page = 0; page < sheet->PageCount() && page < 3; ++page) {
            sheet->SetActivePage(page);
            Save(names[page], sheet);
        }
        // The reshuffle turned on, for the odds list in its enabled state; Cancel undoes it.
        sheet->SetActivePage(0);
        QCheckBox* enable = nullptr;
        for (QCheckBox* box : sheet->findChildren<QCheckBox*>())
            if (box->text() == "E&nable")
                enable = box;
        if (enable) {
            // A real click rather than setChecked, so the sheet reacts as it does for a player.
            QTest::mouseClick(enable, Qt::LeftButton);
            Save("options-odds", sheet);
        } else {
            Problem("options-odds", "no \"E&nable\" check box on the first page");
        }
        sheet->reject();
    });
    frame.Router().Dispatch(ID_OPTIONS_GAME);
}

void ShootDialog(CMainFrame& frame, int command, const QString& name)
{
    // The callback holds its own copy of the name. It closes the dialog after the picture, which
    // lets the script continue.
    AnswerNextModal([name](QWidget* modal) {
        Save(name, modal);
        modal->close();
    });
    frame.Router().Dispatch(command);
}

void ShootMenuAndHelp(CMainFrame& frame)
{
    QMenu* menu = frame.menuBar()->actions().at(0)->menu();
    // popup returns at once, unlike exec, so the script can highlight the second item and take the
    // picture while the menu is open.
    menu->popup(frame.mapToGlobal(QPoint(0, frame.menuBar()->height())));
    menu->setActiveAction(menu->actions().at(1));
    Save("menu", menu);
    menu->hide();

    frame.Router().Dispatch(ID_HELP_HOW_TO_PLAY);
    if (HelpViewer* help = HelpViewer::Instance()) {
        Save("help", help);
        // The toolbar's buttons, pictures beside their descriptions.
        WinHelp(kHelpFileName, HELP_CONTEXT, IDH_MENUS_AND_BARS);
        QTextBrowser* browser = help->Browser();
        if (browser->find("Its buttons, from left to right")) {
            // find leaves the phrase selected; dropping the selection keeps the highlight out of
            // the picture.
            QTextCursor cursor = browser->textCursor();
            cursor.clearSelection();
            browser->setTextCursor(cursor);
            QScrollBar* bar = browser->verticalScrollBar();
            // cursorRect is relative to the visible part, so its top is added to the present
            // scroll position, less 8 pixels of space above the line. With the bar at 100 and the
            // phrase at 60, the bar moves to 152, or to its maximum if that is smaller.
            bar->setValue(std::min(bar->maximum(), bar->value() + browser->cursorRect().top() - 8));
            Save("help-toolbar", help);
        } else {
            Problem("help-toolbar", "the toolbar's topic has no table of buttons");
        }
        help->close();
    } else {
        Problem("help", "the help window did not open");
    }
}

// Wins the game, naming the new Hall of Fame entrant, and plays again.
void ShootNameDialog(CMainFrame& frame)
{
    AnswerNextModal([](QWidget* dialog) {
        auto* name = dialog->findChild<QLineEdit*>();
        if (!name) {
            Problem("highscore", "no name dialog after a winning game");
            dialog->close();
            return;
        }
        QTest::keyClicks(name, "Robin");
        Save("highscore", dialog);
        // Set up before Return is pressed, since that key ends the name dialog and brings up the
        // question whether to play again, which is answered with Yes.
        AnswerNextModal([](QWidget* box) {
            if (auto* question = qobject_cast<QMessageBox*>(box))
                question->button(QMessageBox::Yes)->click();
        });
        QTest::keyClick(name, Qt::Key_Return);
    });
    // The groups are read once, before the first click, and stay as they were while the cards
    // disappear. Cells of one group share a key, so they are taken in twos: a group of four gives
    // the pairs 0-1 and 2-3.
    for (auto& [key, cells] : KeyGroups(frame))
        for (size_t i = 0; i + 1 < cells.size(); i += 2) {
            Click(frame, cells[i]);
            Click(frame, cells[i + 1]);
        }
}

QPalette DarkPalette()
{
    QPalette p;
    const QColor window(45, 45, 48), base(30, 30, 32), text(230, 230, 230), disabled(130, 130, 130);
    p.setColor(QPalette::Window, window);
    p.setColor(QPalette::WindowText, text);
    p.setColor(QPalette::Base, base);
    p.setColor(QPalette::AlternateBase, window);
    p.setColor(QPalette::Text, text);
    p.setColor(QPalette::Button, QColor(60, 60, 64));
    p.setColor(QPalette::ButtonText, text);
    p.setColor(QPalette::BrightText, Qt::red);
    p.setColor(QPalette::ToolTipBase, base);
    p.setColor(QPalette::ToolTipText, text);
    p.setColor(QPalette::PlaceholderText, disabled);
    p.setColor(QPalette::Highlight, QColor(42, 130, 218));
    p.setColor(QPalette::HighlightedText, Qt::white);
    p.setColor(QPalette::Link, QColor(110, 170, 255));
    p.setColor(QPalette::LinkVisited, QColor(190, 140, 255));
    p.setColor(QPalette::Light, QColor(80, 80, 84));
    p.setColor(QPalette::Midlight, QColor(70, 70, 74));
    p.setColor(QPalette::Mid, QColor(40, 40, 42));
    p.setColor(QPalette::Dark, QColor(25, 25, 27));
    p.setColor(QPalette::Shadow, Qt::black);
    // Must come after the calls above: setColor without a colour group sets the role for all
    // groups, including Disabled, and would overwrite these.
    for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(QPalette::Disabled, role, disabled);
    return p;
}
}  // namespace

// Fixes the clock, builds the application and starts a timer that plays the script from inside the
// event loop once the board is dealt and visible. Faults appear only as "problem" lines; the exit
// code is the application's own and does not reflect them.
int main(int argc, char* argv[])
{
    outputFolder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath();
    const bool dark = argc > 2 && QByteArray(argv[2]) == "dark";
    QDir().mkpath(outputFolder);
    // The same deal every run.
    SetTimeSource([] { return int64_t(1766368800); });
    int appArgc = 1;  // the folder and the palette are this harness's arguments, not the game's
    CGameApp app(appArgc, argv);
    if (dark) {
        // Fusion draws its controls from the palette, whereas a native style may keep its own
        // colours.
        QApplication::setStyle(QStyleFactory::create("Fusion"));
        QApplication::setPalette(DarkPalette());
    }

    QTimer readyTimer;
    QTimer* ready = &readyTimer;
    ready->setInterval(10);
    QObject::connect(ready, &QTimer::timeout, [&app, ready] {
        CMainFrame& frame = *app.m_pMainFrame;
        if (frame.GameBoard().NeedsFirstDeal() || !frame.isVisible())
            return;
        // Stopped before anything else, because Save and the modal dialogs run the event loop, and
        // another tick would start the script a second time within itself.
        ready->stop();
        // Wayland leaves activation to the compositor; X11 activates on request.
        if (QGuiApplication::platformName() != "wayland") {
            frame.activateWindow();
            if (!QTest::qWaitForWindowActive(&frame))
                Problem("board", "the main window never becomes active");
        }
        // Fixed entries with falling scores make the list look the same in every run. The Hall of
        // Fame is photographed after the name dialog, so that the new entrant can appear in it.
        gameSettings.hallOfFame = {{{"Margot", 7240}, {"Teodor", 6410}, {"Ines", 5920}, {"Kwame", 5150},
                                    {kAnonymous, 0}}};
        ShootBoard(frame);
        ShootOptions(frame);
        ShootDialog(frame, ID_APP_ABOUT, "about");
        ShootMenuAndHelp(frame);
        ShootNameDialog(frame);
        ShootDialog(frame, ID_GAME_HALL_OF_FAME, "halloffame");
        frame.Router().Dispatch(ID_APP_EXIT);
    });
    ready->start();
    return app.Run();
}
