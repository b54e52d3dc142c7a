// The Select Deck page on the real sheet: the marks as drawn, choosing backs, bitmap files, Apply and Cancel.
#include <QPainter>
#include <QtTest>

#include "optionsfixture.h"
#include "commondialogs.h"
#include "files.h"
#include "bitmapfiles.h"
#include "pictures.h"

namespace {

// Drives the Select Deck page inside the real options sheet and checks the settings, the page as
// drawn and the board behind it. The helpers make bitmap files, read pixels by logical position
// and judge a picture's look and frame. A test builds a main window over chosen settings, then
// hands RunOptions a script that opens the tab, clicks and closes the sheet. The settings and the
// loaded backs are globals that the page changes at once, so scripts check them while the sheet is
// open and tests check again what OK or Cancel left.
constexpr int kBackTab = 1;

// qRgb sets the alpha byte to 255 while At() clears it, so this needs masking with 0xFFFFFF before
// a comparison.
const QRgb kRed = qRgb(255, 0, 0);
const QRgb kGrey = qRgb(192, 192, 192);

// A bitmap file of one colour: 8 bits with a two-colour table, so that it also has a palette.
QByteArray SolidBitmap(uint32_t rgb, int width = 6, int height = 4)
{
    QByteArray bytes;
    // Appends the low `size` bytes of the value, lowest first, as the format stores its numbers:
    // 62 in 4 bytes becomes 3E 00 00 00.
    auto put = [&bytes](uint32_t value, int size) {
        for (int i = 0; i < size; ++i)
            bytes.append(char((value >> (8 * i)) & 0xFF));
    };
    // Rows are padded to a multiple of 4 bytes: a width of 6 gives 8, a width of 9 gives 12.
    const int row = (width + 3) / 4 * 4;
    // File header, 40-byte info header and two colour entries of 4 bytes: the pixels start at byte
    // 62, and the default 6 by 4 file is 62 + 32 = 94 bytes long.
    const uint32_t pixelOffset = 14 + 40 + 2 * 4;
    bytes.append("BM");
    put(pixelOffset + uint32_t(row * height), 4);
    put(0, 4);
    put(pixelOffset, 4);
    put(40, 4);
    put(uint32_t(width), 4);
    put(uint32_t(height), 4);
    put(1, 2);
    put(8, 2);
    // The rest of the info header: no compression, the size of the pixel data, the resolution
    // across and down, two colours in use, and no count of important ones.
    for (uint32_t field : {0u, uint32_t(row * height), 2835u, 2835u, 2u, 0u})
        put(field, 4);
    put(0x000000, 4);
    put(rgb, 4);  // 0xRRGGBB is stored blue, green, red, 0
    // Picture pixels are index 1, the given colour, and padding is index 0. The rows are all
    // alike, so the bottom-up row order of the format does not matter.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < row; ++x)
            bytes.append(char(x < width ? 1 : 0));
    return bytes;
}

QRgb At(const QImage& image, int x, int y)
{
    // Takes the device pixel under the middle of a logical one: x = 3 at ratio 2 reads column 7,
    // at ratio 1.5 column 5. The alpha byte is dropped, so callers compare plain 0xRRGGBB values.
    const qreal dpr = image.devicePixelRatio();
    return image.pixel(int((x + 0.5) * dpr), int((y + 0.5) * dpr)) & 0xFFFFFF;
}

// Every pixel of the two-pixel ring just outside `r` has colour `c`.
bool RingIs(const QImage& image, const PageRect& r, QRgb c)
{
    c &= 0xFFFFFF;
    // The bands above and below take in the corners; the second loop adds the two sides. `right`
    // and `bottom` count as the first column and row outside the rectangle.
    for (int x = r.left - 2; x < r.right + 2; ++x)
        for (int y : {r.top - 2, r.top - 1, r.bottom, r.bottom + 1})
            if (At(image, x, y) != c)
                return false;
    for (int y = r.top; y < r.bottom; ++y)
        for (int x : {r.left - 2, r.left - 1, r.right, r.right + 1})
            if (At(image, x, y) != c)
                return false;
    return true;
}

// Not the same as !RingIs, which is already true when one pixel differs: here a single pixel of
// the colour in the bands above and below, corners included, makes the answer false.
bool RingHasNo(const QImage& image, const PageRect& r, QRgb c)
{
    c &= 0xFFFFFF;
    for (int x = r.left - 2; x < r.right + 2; ++x)
        for (int y : {r.top - 2, r.top - 1, r.bottom, r.bottom + 1})
            if (At(image, x, y) == c)
                return false;
    return true;
}

// The picture control shows resource picture `number` unscaled at the page's pixel ratio
// (compared away from the rounded corners, where the page shows through).
bool ShowsPicture(const QImage& image, const PageRect& r, int number)
{
    const qreal dpr = image.devicePixelRatio();
    // The control may be larger than the picture by an equal border on all sides. Half the extra
    // width gives the border, and the height must then fit exactly, or the picture would be
    // stretched or off centre.
    const int border = (r.right - r.left - kCardPictureWidth) / 2;
    if (border < 0 || r.bottom - r.top != kCardPictureHeight + 2 * border)
        return false;
    const QImage picture = ResourcePicture(number, dpr).toImage().convertToFormat(QImage::Format_RGB32);
    // A picture supplied at another pixel ratio has another width, and comparing it pixel by pixel
    // would mean nothing.
    if (picture.width() != qRound(kCardPictureWidth * dpr))
        return false;
    const int inset = qRound(6 * dpr);
    const int x0 = qRound((r.left + border) * dpr), y0 = qRound((r.top + border) * dpr);
    for (int y = inset; y < picture.height() - inset; ++y)
        for (int x = inset; x < picture.width() - inset; ++x) {
            // Allows each channel to differ by 2, for rounding in drawing; anything more counts as
            // another picture.
            const QRgb a = picture.pixel(x, y), b = image.pixel(x0 + x, y0 + y);
            if (std::abs(qRed(a) - qRed(b)) > 2 || std::abs(qGreen(a) - qGreen(b)) > 2
                || std::abs(qBlue(a) - qBlue(b)) > 2)
                return false;
        }
    return true;
}

// How the page shows picture k: its look, and its frame (0 when none shows: never drawn, or the
// unmarking grey painted in the page's own colour).
struct PictureView {
    bool selectedLook;
    // Without alpha: kRed when marked, 0 for no frame, and 1 for anything else. No test expects 1,
    // so a broken look or a partly painted ring always fails the comparison.
    QRgb frame;
};

PictureView Look(CBackDlg& page, const QImage& image, int k)
{
    const PageRect r = page.PictureRect(kFirstBackPicture + k);
    // The selected look is tried first and the plain one only if that fails; a picture that
    // matches neither returns frame 1 at once.
    const bool selected = ShowsPicture(image, r, kFirstSelectedBackPicture + k);
    if (!selected && !ShowsPicture(image, r, kFirstBackPicture + k))
        return {false, 1};  // neither look: wrong
    const QRgb ground = page.palette().color(page.backgroundRole()).rgb();
    // The ring has to be of one colour all round. One that is part red and part ground, such as a
    // mark only half erased, passes neither test and gives 1.
    const QRgb frame = RingIs(image, r, kRed) ? kRed : RingIs(image, r, ground) ? 0 : 1;
    return {selected, frame & 0xFFFFFF};
}

QPoint PictureCenter(CBackDlg& page, int k)
{
    const PageRect r = page.PictureRect(kFirstBackPicture + k);
    return QPoint((r.left + r.right) / 2, (r.top + r.bottom) / 2);
}

// A click where the player clicks: through the sheet's window, so that it reaches whatever is there.
void ClickAt(COptionsSheet& sheet, QWidget& page, QPoint point)
{
    // The position is converted from the page's coordinates to the sheet's, since the event goes
    // to the sheet's window and not to the page.
    QTest::mouseClick(sheet.windowHandle(), Qt::LeftButton, {}, page.mapTo(&sheet, point));
}

// Cell `cell` of the board as the screen shows it, in device pixels.
QImage BoardCell(CMainFrame& frame, int cell)
{
    // The image is in device pixels, so the cell is scaled by hand: a left edge of 10 at ratio 2
    // starts at column 20. The ratio is put back on the copy because the callers read it there.
    QImage image = ClientDeviceImage(frame);
    const qreal dpr = image.devicePixelRatio();
    image.setDevicePixelRatio(1);
    const CellRect& r = frame.GameBoard().cellRect[cell];
    QImage copy = image.copy(QRect(qRound(r.left * dpr), qRound(r.top * dpr), qRound(kCardWidth * dpr),
                                   qRound(kCardHeight * dpr)));
    copy.setDevicePixelRatio(dpr);
    return copy;
}

// Builds the expected cell itself: the window colour first, then the picture over it, so that
// transparent parts such as the corners also have to match. It looks at cell 0 only and takes the
// window colour from the current settings.
bool BoardShowsBack(CMainFrame& frame, int number)
{
    const QImage cell = BoardCell(frame, 0);
    const qreal dpr = cell.devicePixelRatio();
    QImage expected(cell.size(), QImage::Format_RGB32);
    expected.setDevicePixelRatio(dpr);
    expected.fill(ColorFromColorRef(gameSettings.windowColor));
    QPainter painter(&expected);
    painter.drawPixmap(0, 0, ResourcePicture(number, dpr));
    painter.end();
    return SamePicture(cell, expected);
}

// One pixel is enough to tell the file backs apart, because SolidBitmap fills them with a single
// colour.
QRgb BoardCentre(CMainFrame& frame)
{
    const QImage cell = BoardCell(frame, 0);
    return cell.pixel(cell.width() / 2, cell.height() / 2) & 0xFFFFFF;
}

QString CheckText(CBackDlg& page) { return page.Template().Text(IDC_FROM_FILE); }
bool Checked(CBackDlg& page) { return page.Template().IsChecked(IDC_FROM_FILE); }

}  // namespace

// The window is a member and not a local, so that cleanup() also destroys it when a failed check
// has left a test early. The globals behind the page outlive it; a test therefore sets up the
// values it depends on through the frame's setup function.
class TestBackPage : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();

    void marksChosenBackOnOpen_data();
    void marksChosenBackOnOpen();
    void fileBackInUseOnOpen();
    void clicksOnThePage_data();
    void clicksOnThePage();
    void selectedFileLoadsButWaitsForTheBox();
    void fileThatIsNotABitmap_data();
    void fileThatIsNotABitmap();
    void imageMagickBmp3FileIsUsed();
    void nameWithLineBreakIsRefused_data();
    void nameWithLineBreakIsRefused();
    void applyShowsTheBackAndCancelRestoresIt();
    void cancelReloadsTheFileBack();
    void cancelFallsBackWhenTheFileHasGone();
    void tabNeverOpened_data();
    void tabNeverOpened();

private:
    QString Bitmap(const QString& name, uint32_t rgb);
    std::unique_ptr<CMainFrame> frame;
    QTemporaryDir home;
};

void TestBackPage::initTestCase()
{
    QVERIFY(home.isValid());
    // The file dialogs start in the home folder: a temporary one, never the user's.
    qputenv("HOME", QFile::encodeName(home.path()));
}

// Qt Test calls this after each test function and each data row, so no window is left over when
// the next one is made.
void TestBackPage::cleanup() { frame.reset(); }

// A new file each time: the file dialog remembers what it saw of a folder.
QString TestBackPage::Bitmap(const QString& name, uint32_t rgb)
{
    // Counts through the whole run, so even rows that ask for the same name get different files,
    // such as "1-green.bmp" and "4-green.bmp".
    static int serial = 0;
    return WriteFile(QDir(home.path()), QStringLiteral("%1-%2").arg(++serial).arg(name), SolidBitmap(rgb));
}

void TestBackPage::marksChosenBackOnOpen_data()
{
    QTest::addColumn<int>("standardBack");
    QTest::addColumn<bool>("withFile");
    // Back numbers start at 53, so 57 is picture 4, and 53 and 64 are the first and last pictures.
    QTest::newRow("back 57, no file") << 57 << false;
    QTest::newRow("back 53, a file not in use") << 53 << true;
    QTest::newRow("back 64") << 64 << false;
}

void TestBackPage::marksChosenBackOnOpen()
{
    QFETCH(int, standardBack);
    QFETCH(bool, withFile);
    const QString file = withFile ? Bitmap("blue.bmp", 0x0000FF) : QString();
    // Only the file's name is set, not its use: the page must show the name beside an unchecked
    // box and still mark the standard back.
    frame = MakeOptionsFrame([&](GameSettings& g) {
        g.standardBack = standardBack;
        g.backFile = file.toStdString();
    });
    QVERIFY(frame);
    // A failed check inside the script returns from the script alone. RunOptions then cancels the
    // sheet and returns true, so the lines after it still run.
    QVERIFY(RunOptions(*frame, [&](COptionsSheet& sheet) {
        OpenTab(sheet, kBackTab);
        CBackDlg& page = BackPage(sheet);
        QVERIFY(page.IsInitialised());
        const QImage image = GrabDevicePixels(page);
        const int chosen = standardBack - kFirstBackPicture;
        // All pictures are looked at, not just the chosen one, so a second mark would be noticed
        // too.
        for (int k = 0; k < kStandardBackCount; ++k) {
            const PictureView view = Look(page, image, k);
            QVERIFY2(view.selectedLook == (k == chosen), qPrintable(QString::number(k)));
            QVERIFY2(view.frame == (k == chosen ? kRed & 0xFFFFFF : 0u), qPrintable(QString::number(k)));
        }
        QVERIFY(!Checked(page));
        QCOMPARE(CheckText(page), withFile ? file : QStringLiteral("No File Selected"));
        ClickCancel(sheet);
    }));
}

void TestBackPage::fileBackInUseOnOpen()
{
    const QString file = Bitmap("green.bmp", 0x00FF00);
    frame = MakeOptionsFrame([&](GameSettings& g) {
        g.standardBack = 57;
        g.backFromFile = 1;
        g.backFile = file.toStdString();
    });
    QVERIFY(frame);
    QVERIFY(RunOptions(*frame, [&](COptionsSheet& sheet) {
        OpenTab(sheet, kBackTab);
        CBackDlg& page = BackPage(sheet);
        const QImage image = GrabDevicePixels(page);
        for (int k = 0; k < kStandardBackCount; ++k) {
            const PictureView view = Look(page, image, k);
            // Back 57 is still the stored standard back, but it is not in use and so must not look
            // chosen.
            QVERIFY(!view.selectedLook);
            QVERIFY(RingHasNo(image, page.PictureRect(kFirstBackPicture + k), kRed));
        }
        QVERIFY(Checked(page));
        QCOMPARE(CheckText(page), file);

        // Choosing another back marks it; the old standard back was never marked, so it gets no frame.
        ClickAt(sheet, page, PictureCenter(page, 0));
        // The click has taken effect before OK or Apply: the file is out of use and picture 0,
        // back 53, is in use.
        QCOMPARE(gameSettings.backFromFile, 0);
        QCOMPARE(gameSettings.standardBack, 53);
        QVERIFY(!Checked(page));
        const QImage after = GrabDevicePixels(page);
        QVERIFY(Look(page, after, 0).selectedLook);
        QCOMPARE(Look(page, after, 0).frame, kRed & 0xFFFFFF);
        // Picture 4 is back 57, the standard back that was stored while the file was in use.
        QVERIFY(!Look(page, after, 4).selectedLook);
        QCOMPARE(Look(page, after, 4).frame, 0u);
        ClickCancel(sheet);
    }));
}

void TestBackPage::clicksOnThePage_data()
{
    // The first four columns are the starting state and the clicks. The others are expected while
    // the sheet is still open, before OK.
    QTest::addColumn<int>("startBack");
    QTest::addColumn<QString>("startFile");  // "": none; "green": chosen, not in use; "green in use"
    QTest::addColumn<bool>("invisible");
    QTest::addColumn<QString>("clicks");
    QTest::addColumn<int>("back");
    QTest::addColumn<int>("fromFile");
    QTest::addColumn<QString>("file");  // "none", "start" or "picked" (a red file)
    QTest::addColumn<int>("apply");  // whether Apply is enabled; -1: not looked at
    QTest::addColumn<int>("marked");    // the picture marked, -1 for none (the file back in use)
    QTest::addColumn<int>("dibWidth");  // of the file back afterwards; 0: not looked at
    // Clicks: pK picture K; "gap" between the first two pictures; "outside" on the last
    // picture's right and bottom edges, "corner" on its top-left corner; "box" the From File
    // box; "pick", "pick-same", "pick-cancel" the Select button answered with a new file, the
    // current one, or Cancel; "rewrite" the current file made 9 pixels wide; "remove" it deleted.
    QTest::newRow("the chosen picture") << 57 << "" << false << "p4" << 57 << 0 << "none" << 0 << 4 << 0;
    // A click that lands on no picture leaves the settings alone, so Apply stays disabled and
    // picture 4, back 57, stays marked.
    QTest::newRow("between two pictures") << 57 << "" << false << "gap" << 57 << 0 << "none" << 0 << 4 << 0;
    QTest::newRow("another picture") << 57 << "" << false << "p0" << 53 << 0 << "none" << 1 << 0 << 0;
    QTest::newRow("the last picture's far edges, then its corner")
        << 57 << "" << false << "outside corner" << 64 << 0 << "none" << 1 << 11 << 0;
    // The number stays 58, yet this is a change, because the click takes the file out of use;
    // hence Apply is enabled.
    QTest::newRow("the chosen picture while the file back is in use")
        << 58 << "green in use" << false << "p5" << 58 << 0 << "start" << 1 << 5 << 0;
    QTest::newRow("the box without a file") << 55 << "" << false << "box" << 55 << 0 << "none" << 0 << 2 << 0;
    // The file is 9 wide on disk after "rewrite" while the loaded one is 6, so a width of 6 at the
    // end shows that the click on the checked box read nothing.
    QTest::newRow("the box cannot be cleared, nor the file read again")
        << 53 << "green in use" << false << "rewrite box" << 53 << 1 << "start" << -1 << -1 << 6;
    QTest::newRow("the same file picked again is not read again")
        << 53 << "green in use" << false << "rewrite pick-same" << 53 << 1 << "start" << 0 << -1 << 6;
    QTest::newRow("the file dialog cancelled") << 53 << "" << false << "pick-cancel" << 53 << 0 << "none" << 0 << 0 << 0;
    // With invisible backs the choice is stored and marked as usual, but Apply stays disabled.
    QTest::newRow("invisible backs: a picture") << 53 << "" << true << "p6" << 59 << 0 << "none" << 0 << 6 << 0;
    // The pick alone leaves picture 6 in use; only the box switches to the file, after which no
    // picture is marked.
    QTest::newRow("invisible backs: a file and its box")
        << 53 << "" << true << "p6 pick box" << 59 << 1 << "picked" << 0 << -1 << 6;
    // The box goes back to the standard back, so that the page shows what the board shows.
    QTest::newRow("the box when the file has gone")
        << 62 << "green" << false << "remove box" << 62 << 0 << "start" << 0 << 9 << 0;
}

// Each setting changes at once; the marks, the box and Apply show it; OK shows it on the board.
void TestBackPage::clicksOnThePage()
{
    QFETCH(int, startBack);
    QFETCH(QString, startFile);
    QFETCH(bool, invisible);
    QFETCH(QString, clicks);
    QFETCH(int, back);
    QFETCH(int, fromFile);
    QFETCH(QString, file);
    QFETCH(int, apply);
    QFETCH(int, marked);
    QFETCH(int, dibWidth);
    const QString start = startFile.isEmpty() ? QString() : Bitmap("green.bmp", 0x00FF00);
    // Made for every row, before the window and its dialogs exist, though only some of the rows
    // pick it.
    const QString picked = Bitmap("red.bmp", 0xFF0000);
    frame = MakeOptionsFrame([&](GameSettings& g) {
        g.standardBack = startBack;
        g.backFile = start.toStdString();
        g.backFromFile = startFile.endsWith("in use") ? 1 : 0;
        g.invisibleBack = invisible ? 1 : 0;
    });
    QVERIFY(frame);
    if (startFile.endsWith("in use"))
        QVERIFY(standardBackBitmap.IsEmpty());  // the file back was loaded at start-up
    const QString expectedFile = file == "start" ? start : file == "picked" ? picked : QString();
    const QStringList steps = clicks.split(' ');
    // Kept to see whether a file was read: an untouched back leaves the pointer as it was.
    CDIB* const dibBefore = backDib;
    QStringList offered;
    QString message;
    QVERIFY(RunOptions(*frame, [&](COptionsSheet& sheet) {
        OpenTab(sheet, kBackTab);
        CBackDlg& page = BackPage(sheet);
        GrabDevicePixels(page);
        const PageRect first = page.PictureRect(53), second = page.PictureRect(54), last = page.PictureRect(64);
        for (const QString& step : steps) {
            // "pick" and its variants also begin with p, so they are kept out here. The rest is
            // the picture's index: "p10" would click picture 10.
            if (step.startsWith('p') && !step.startsWith("pick")) {
                ClickAt(sheet, page, PictureCenter(page, step.mid(1).toInt()));
            } else if (step == "gap") {
                ClickAt(sheet, page, QPoint((first.right + second.left) / 2, (first.top + first.bottom) / 2));
            } else if (step == "outside") {
                // x = last.right is the first column past the picture as the ring helpers count
                // it, while last.bottom - 1 is its bottom row. The "corner" step takes the first
                // pixel inside.
                ClickAt(sheet, page, QPoint(last.right, last.bottom - 1));
            } else if (step == "corner") {
                ClickAt(sheet, page, QPoint(last.left, last.top));
            } else if (step == "box") {
                Click(PageButton(page, IDC_FROM_FILE));
            } else if (step.startsWith("pick")) {
                // "pick-cancel" falls through to an empty string, which AnswerFileDialog takes as
                // Cancel.
                const QString answer = step == "pick" ? picked : step == "pick-same" ? start : QString();
                // The answer has to be waiting before the click, because the click does not return
                // until the dialog has closed.
                WhenModal<QFileDialog>([&offered, answer](QFileDialog* dialog) {
                    offered = dialog->selectedFiles();
                    AnswerFileDialog(dialog, answer);
                });
                Click(PageButton(page, IDC_SELECT_FILE));
                if (!start.isEmpty())
                    QCOMPARE(offered, QStringList{start});  // the dialog opens on the current file
            } else if (step == "rewrite") {
                // Writes over the same path, so the settings still name the file while its
                // contents are now 9 pixels wide.
                QVERIFY(!WriteFile(QDir(home.path()), QFileInfo(start).fileName(), SolidBitmap(0x00FF00, 9, 4)).isEmpty());
            } else if (step == "remove") {
                QVERIFY(QFile::remove(start));
                // Prepared here for the "box" step that follows: the message comes up inside that
                // click, and the script could not go on while it is open.
                WhenModal<QMessageBox>([&message](QMessageBox* box) {
                    message = box->text();
                    box->button(QMessageBox::Ok)->click();
                });
            } else {
                QFAIL(qPrintable("unknown step " + step));
            }
        }
        QCOMPARE(gameSettings.standardBack, back);
        QCOMPARE(gameSettings.backFromFile, fromFile);
        QCOMPARE(gameSettings.backFile, expectedFile.toStdString());
        // The number of the loaded standard bitmap is only looked at when a standard back is in
        // use; with a file back it may not have been loaded.
        if (!fromFile)
            QCOMPARE(standardBackBitmap.Number(), back);
        QCOMPARE(Checked(page), fromFile != 0);
        QCOMPARE(CheckText(page), expectedFile.isEmpty() ? QStringLiteral("No File Selected") : expectedFile);
        if (apply >= 0)
            QCOMPARE(sheet.ApplyButton()->isEnabled(), apply == 1);
        if (dibWidth)
            QCOMPARE(backDib->GetWidth(), dibWidth);
        // The list is searched for whole steps, so "pick-same" and "pick-cancel" are not exempt:
        // they too must leave the loaded back as it was.
        if (!steps.contains("pick") && !steps.contains("box"))
            QCOMPARE(backDib, dibBefore);  // nothing was read
        const QImage image = GrabDevicePixels(page);
        for (int k = 0; k < kStandardBackCount; ++k) {
            const PictureView view = Look(page, image, k);
            QVERIFY2(view.selectedLook == (k == marked), qPrintable(QString::number(k)));
            QVERIFY2(view.frame == (k == marked ? kRed & 0xFFFFFF : 0u), qPrintable(QString::number(k)));
        }
        ClickOk(sheet);
    }));
    if (steps.contains("remove"))
        QCOMPARE(message, QStringLiteral("Unable to Load Bitmap File"));
    // The board shows the back as soon as it is visible.
    if (invisible) {
        // The setting is changed behind the page's back, so the board has to be told to draw
        // itself again before it is read.
        gameSettings.invisibleBack = 0;
        frame->InvalidateBoard();
    }
    // Of the files only the picked one is red; the starting one is green, also after "rewrite".
    if (fromFile)
        QCOMPARE(BoardCentre(*frame), expectedFile == picked ? 0xFF0000u : 0x00FF00u);
    else
        QVERIFY(BoardShowsBack(*frame, back));
}

void TestBackPage::selectedFileLoadsButWaitsForTheBox()
{
    const QString file = Bitmap("red.bmp", 0xFF0000);
    // Back 60 is picture 7, which the script expects to stay marked until the box is checked.
    frame = MakeOptionsFrame([](GameSettings& g) { g.standardBack = 60; });
    QVERIFY(frame);
    QString title, directory;
    QStringList filters;
    QVERIFY(RunOptions(*frame, [&](COptionsSheet& sheet) {
        OpenTab(sheet, kBackTab);
        CBackDlg& page = BackPage(sheet);
        GrabDevicePixels(page);
        WhenModal<QFileDialog>([&](QFileDialog* dialog) {
            title = dialog->windowTitle();
            directory = dialog->directory().absolutePath();
            filters = dialog->nameFilters();
            AnswerFileDialog(dialog, file);
        });
        Click(PageButton(page, IDC_SELECT_FILE));
        QCOMPARE(gameSettings.backFile, file.toStdString());
        QCOMPARE(CheckText(page), file);
        // Loaded, but the standard back stays in use until the box is checked.
        QVERIFY(!QApplication::overrideCursor());  // the wait cursor is gone again
        // The width of the file and its two colour entries show that both the bitmap and its
        // palette were loaded, though neither is in use yet.
        QCOMPARE(backDib->GetWidth(), 6);
        QCOMPARE(backPalette->EntryCount(), 2);
        QCOMPARE(gameSettings.backFromFile, 0);
        QVERIFY(!Checked(page));
        QVERIFY(!sheet.ApplyButton()->isEnabled());
        QVERIFY(Look(page, GrabDevicePixels(page), 7).selectedLook);

        // Checking the box reads the file afresh.
        QVERIFY(!WriteFile(QDir(home.path()), QFileInfo(file).fileName(), SolidBitmap(0xFF0000, 8, 4)).isEmpty());
        Click(PageButton(page, IDC_FROM_FILE));
        QVERIFY(Checked(page));
        QCOMPARE(gameSettings.backFromFile, 1);
        QVERIFY(sheet.ApplyButton()->isEnabled());
        QCOMPARE(backDib->GetWidth(), 8);
        const QImage image = GrabDevicePixels(page);
        for (int k = 0; k < kStandardBackCount; ++k)
            QVERIFY(!Look(page, image, k).selectedLook);
        QCOMPARE(Look(page, image, 7).frame, 0u);
        ClickOk(sheet);
    }));
    // These were noted in the dialog's callback and are compared here, where a failure ends the
    // test itself and not just the callback.
    QCOMPARE(title, QStringLiteral("Duvo32 - Select Back from Bitmap"));
    QCOMPARE(QDir(directory).canonicalPath(), QDir(home.path()).canonicalPath());
    QCOMPARE(filters.size(), 1);
    QVERIFY(filters.first().startsWith(QStringLiteral("Windows Bitmaps (*.DIB, *.BMP)")));
    QCOMPARE(BoardCentre(*frame), 0xFF0000u);
}

void TestBackPage::fileThatIsNotABitmap_data()
{
    QTest::addColumn<bool>("hadFile");
    QTest::addColumn<QString>("kind");
    QTest::newRow("text, no file before") << false << "text";
    QTest::newRow("text, a file before") << true << "text";
    QTest::newRow("ImageMagick's default bitmap, 124-byte header") << true << "magick";
    QTest::newRow("108-byte header") << false << "108";
}

// Files the reader refuses: a text file, and bitmaps with the headers of later versions of the format.
void TestBackPage::fileThatIsNotABitmap()
{
    QFETCH(bool, hadFile);
    QFETCH(QString, kind);
    const QString previous = hadFile ? Bitmap("red.bmp", 0xFF0000) : QString();
    // A fresh name for each row, since the file dialog remembers what it saw of a folder.
    static int serial = 0;
    const QString bad = QDir(home.path()).filePath(QStringLiteral("refused%1.BMP").arg(++serial));
    if (kind == "text") {
        QVERIFY(WriteFile(bad, "these are not the pixels you are looking for"));
    } else if (kind == "magick") {
        QImage blue(6, 4, QImage::Format_RGB32);
        blue.fill(qRgb(0, 0, 255));
        const QString problem = ConvertWithImageMagick(blue, bad);
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
        // Makes sure the tool wrote the long header this row is about; with a 40-byte one the file
        // would be accepted and the row would test something else.
        QCOMPARE(BitmapHeaderSize(bad), 124);
    } else {
        QVERIFY(WriteFile(bad, WithLongerHeader(SolidBitmap(0x0000FF), 108)));
    }
    frame = MakeOptionsFrame([&](GameSettings& g) { g.backFile = previous.toStdString(); });
    QVERIFY(frame);
    CDIB* const dibBefore = backDib;
    QString text, caption;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    // Starts as true so that the check at the end also fails if the message box never came.
    bool waitCursorDuringMessage = true;
    QVERIFY(RunOptions(*frame, [&](COptionsSheet& sheet) {
        OpenTab(sheet, kBackTab);
        CBackDlg& page = BackPage(sheet);
        PickFileAnsweringMessage(bad, [&](QMessageBox* box) {
            text = box->text();
            caption = box->windowTitle();
            icon = box->icon();
            waitCursorDuringMessage = QApplication::overrideCursor() != nullptr;
        });
        Click(PageButton(page, IDC_SELECT_FILE));
        QCOMPARE(gameSettings.backFile, previous.toStdString());
        QCOMPARE(CheckText(page), hadFile ? previous : QStringLiteral("No File Selected"));
        QCOMPARE(backDib, dibBefore);
        QVERIFY(!QApplication::overrideCursor());
        // Closed with OK and not Cancel: unchanged settings then come from the refusal and not
        // from Cancel putting them back.
        ClickOk(sheet);
    }));
    QCOMPARE(text, QStringLiteral("Unable to Load Bitmap File"));
    QCOMPARE(caption, QStringLiteral("Duvo32"));
    QCOMPARE(icon, QMessageBox::Warning);
    QVERIFY(!waitCursorDuringMessage);
}

// A bitmap made with ImageMagick's BMP3: output (a 40-byte header) is picked, used and drawn.
void TestBackPage::imageMagickBmp3FileIsUsed()
{
    const QString file = QDir(home.path()).filePath("magick3.bmp");
    QImage blue(6, 4, QImage::Format_RGB32);
    blue.fill(qRgb(0, 0, 255));
    const QString problem = ConvertWithImageMagick(blue, file, "BMP3");
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    // The counterpart of the refused 124-byte header: same picture, same tool, but the header size
    // the reader takes.
    QCOMPARE(BitmapHeaderSize(file), 40);
    frame = MakeOptionsFrame([](GameSettings& g) { g.standardBack = 60; });
    QVERIFY(frame);
    // A message box, which should not come, is noted and closed while this test runs.
    bool messageShown = false;
    // WhenModal does not fit a box that should not come: its timer would stay armed after this
    // test and answer a box in a later one. This timer is a local and ends with the function.
    QTimer watch;
    watch.setInterval(10);
    QObject::connect(&watch, &QTimer::timeout, [&messageShown] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            messageShown = true;
            box->button(QMessageBox::Ok)->click();
        }
    });
    watch.start();
    QVERIFY(RunOptions(*frame, [&](COptionsSheet& sheet) {
        OpenTab(sheet, kBackTab);
        CBackDlg& page = BackPage(sheet);
        GrabDevicePixels(page);
        WhenModal<QFileDialog>([&](QFileDialog* dialog) { AnswerFileDialog(dialog, file); });
        Click(PageButton(page, IDC_SELECT_FILE));
        QCOMPARE(gameSettings.backFile, file.toStdString());
        QCOMPARE(CheckText(page), file);
        Click(PageButton(page, IDC_FROM_FILE));
        QCOMPARE(gameSettings.backFromFile, 1);
        QCOMPARE(backDib->GetWidth(), 6);
        ClickOk(sheet);
    }));
    QVERIFY(!messageShown);
    QCOMPARE(BoardCentre(*frame), 0x0000FFu);
}

// A file whose name the settings file cannot hold is refused when picked, with
// a message; the back, the page and the stored settings stay as they were.
void TestBackPage::nameWithLineBreakIsRefused_data()
{
    QTest::addColumn<bool>("hadFile");
    QTest::addColumn<QString>("name");
    QTest::newRow("no file before, LF") << false << "two\nlines.bmp";
    QTest::newRow("a file before, CR") << true << "two\rlines.bmp";
}

void TestBackPage::nameWithLineBreakIsRefused()
{
    QFETCH(bool, hadFile);
    QFETCH(QString, name);
    const QString previous = hadFile ? Bitmap("red.bmp", 0xFF0000) : QString();
    const QString broken = Bitmap(name, 0x00FF00);
    // Some file systems may not take such a name; the test stops here then, before anything
    // depends on the file.
    QVERIFY(!broken.isEmpty());
    frame = MakeOptionsFrame([&](GameSettings& g) {
        // With a file before, that file is also in use, so the refusal must leave both the name
        // and the flag alone. The bool becomes 0 or 1.
        g.backFromFile = hadFile;
        g.backFile = previous.toStdString();
    });
    QVERIFY(frame);
    const GameSettings before = gameSettings;
    CDIB* const dibBefore = backDib;
    // Kept besides the pointer, because a bitmap reloaded into the same object would leave the
    // pointer equal.
    const int widthBefore = backDib->GetWidth();
    QString text, caption;
    // Starts as true, so a script that stops before reading the button makes the check below fail.
    bool applyEnabled = true;
    QVERIFY(RunOptions(*frame, [&](COptionsSheet& sheet) {
        OpenTab(sheet, kBackTab);
        CBackDlg& page = BackPage(sheet);
        PickFileAnsweringMessage(broken, [&](QMessageBox* box) {
            text = box->text();
            caption = box->windowTitle();
        });
        Click(PageButton(page, IDC_SELECT_FILE));
        QCOMPARE(gameSettings.backFile, previous.toStdString());
        QCOMPARE(gameSettings.backFromFile, int32_t(hadFile));
        QCOMPARE(CheckText(page), hadFile ? previous : QStringLiteral("No File Selected"));
        applyEnabled = sheet.ApplyButton()->isEnabled();
        // OK keeps whatever the page has stored, so the comparisons with `before` would show a
        // name that had slipped in.
        ClickOk(sheet);
    }));
    QVERIFY2(text.contains("line break"), qPrintable(text));
    QCOMPARE(caption, QStringLiteral("Duvo32"));
    QVERIFY(!applyEnabled);
    QCOMPARE(backDib, dibBefore);
    QCOMPARE(backDib->GetWidth(), widthBefore);
    QCOMPARE(gameSettings.backFile, before.backFile);
    QCOMPARE(gameSettings.backFromFile, before.backFromFile);
    QCOMPARE(gameSettings.standardBack, before.standardBack);
}

void TestBackPage::applyShowsTheBackAndCancelRestoresIt()
{
    frame = MakeOptionsFrame([](GameSettings& g) { g.standardBack = 57; });
    QVERIFY(frame);
    QVERIFY(BoardShowsBack(*frame, 57));
    // Both start as false and are checked after the sheet has closed, so a script that stops early
    // also fails the test.
    bool beforeApply = false, afterApply = false;
    QVERIFY(RunOptions(*frame, [&](COptionsSheet& sheet) {
        OpenTab(sheet, kBackTab);
        CBackDlg& page = BackPage(sheet);
        GrabDevicePixels(page);
        // Picture 2 is back 55, the number the board must show once Apply has been clicked.
        ClickAt(sheet, page, PictureCenter(page, 2));
        beforeApply = BoardShowsBack(*frame, 57);  // the board waits for Apply
        ClickApply(sheet);
        afterApply = BoardShowsBack(*frame, 55);
        // Apply does not move the point that Cancel returns to: the settings go back to those the
        // sheet opened with, back 57, and the board follows.
        ClickCancel(sheet);
    }));
    QVERIFY(beforeApply);
    QVERIFY(afterApply);
    QCOMPARE(gameSettings.standardBack, 57);
    QCOMPARE(standardBackBitmap.Number(), 57);
    QVERIFY(BoardShowsBack(*frame, 57));
}

void TestBackPage::cancelReloadsTheFileBack()
{
    const QString file = Bitmap("red.bmp", 0xFF0000);
    const QString other = Bitmap("blue.bmp", 0x0000FF);
    frame = MakeOptionsFrame([&](GameSettings& g) {
        g.standardBack = 54;
        g.backFromFile = 1;
        g.backFile = file.toStdString();
    });
    QVERIFY(frame);
    QCOMPARE(BoardCentre(*frame), 0xFF0000u);
    QVERIFY(RunOptions(*frame, [&](COptionsSheet& sheet) {
        OpenTab(sheet, kBackTab);
        CBackDlg& page = BackPage(sheet);
        GrabDevicePixels(page);
        // The file back is in use here, so a pick replaces it at once and enables Apply, with no
        // click on the box.
        WhenModal<QFileDialog>([&](QFileDialog* dialog) { AnswerFileDialog(dialog, other); });
        Click(PageButton(page, IDC_SELECT_FILE));
        QCOMPARE(gameSettings.backFile, other.toStdString());
        QVERIFY(sheet.ApplyButton()->isEnabled());
        ClickApply(sheet);
        QCOMPARE(BoardCentre(*frame), 0x0000FFu);
        // After the applied blue file a standard back is chosen as well, picture 10 or back 63.
        // Cancel therefore has to undo the name, the flag and the number, and load the first file
        // again.
        ClickAt(sheet, page, PictureCenter(page, 10));
        QCOMPARE(gameSettings.standardBack, 63);
        ClickCancel(sheet);
    }));
    QCOMPARE(gameSettings.standardBack, 54);
    QCOMPARE(gameSettings.backFromFile, 1);
    QCOMPARE(gameSettings.backFile, file.toStdString());
    // The board showed blue after Apply; red now means the first file was read again, not merely
    // named in the settings.
    QCOMPARE(BoardCentre(*frame), 0xFF0000u);
}

void TestBackPage::cancelFallsBackWhenTheFileHasGone()
{
    const QString file = Bitmap("red.bmp", 0xFF0000);
    frame = MakeOptionsFrame([&](GameSettings& g) {
        g.standardBack = 59;
        g.backFromFile = 1;
        g.backFile = file.toStdString();
    });
    QVERIFY(frame);
    CDIB* dibBefore = nullptr;
    bool messageShown = false;
    QVERIFY(RunOptions(*frame, [&](COptionsSheet& sheet) {
        OpenTab(sheet, kBackTab);
        CBackDlg& page = BackPage(sheet);
        GrabDevicePixels(page);
        // Takes the file out of use before it is deleted, so that Cancel has a reason to load it
        // again and finds it gone.
        ClickAt(sheet, page, PictureCenter(page, 0));
        // Noted after the click, so the comparison at the end covers just what Cancel does.
        dibBefore = backDib;
        QVERIFY(QFile::remove(file));
        // The message comes up while Cancel is being handled, so its answer must be ready before
        // that click.
        WhenModal<QMessageBox>([&](QMessageBox* box) {
            messageShown = box->text() == QStringLiteral("Unable to Load Bitmap File");
            box->button(QMessageBox::Ok)->click();
        });
        ClickCancel(sheet);
    }));
    QVERIFY(messageShown);
    // The fallback is the standard back stored when the sheet opened, 59, and not the 53 clicked
    // since. The file's name is kept; only its use is switched off.
    QCOMPARE(gameSettings.backFromFile, 0);
    QCOMPARE(gameSettings.standardBack, 59);
    QCOMPARE(gameSettings.backFile, file.toStdString());
    QCOMPARE(standardBackBitmap.Number(), 59);
    // The failed load leaves the bitmap that was loaded before in place.
    QCOMPARE(backDib, dibBefore);
    QVERIFY(BoardShowsBack(*frame, 59));
}

void TestBackPage::tabNeverOpened_data()
{
    QTest::addColumn<bool>("ok");
    QTest::newRow("OK") << true;
    QTest::newRow("Cancel") << false;
}

void TestBackPage::tabNeverOpened()
{
    QFETCH(bool, ok);
    const QString file = Bitmap("red.bmp", 0xFF0000);
    frame = MakeOptionsFrame([&](GameSettings& g) {
        g.standardBack = 61;
        g.backFromFile = 1;
        g.backFile = file.toStdString();
    });
    QVERIFY(frame);
    CDIB* const dibBefore = backDib;
    // Starts as true so that a script that never ran cannot pass for a page left unopened.
    bool initialised = true;
    QVERIFY(RunOptions(*frame, [&](COptionsSheet& sheet) {
        // A page is set up when its tab is first opened. Both ways of closing must cope with one
        // that was not, and must not store its blank controls over the settings.
        initialised = BackPage(sheet).IsInitialised();
        ok ? ClickOk(sheet) : ClickCancel(sheet);
    }));
    QVERIFY(!initialised);
    QCOMPARE(gameSettings.standardBack, 61);
    QCOMPARE(gameSettings.backFromFile, 1);
    QCOMPARE(gameSettings.backFile, file.toStdString());
    QCOMPARE(backDib, dibBefore);
    // The window's creation loaded the file back and no standard one, and closing the sheet must
    // not load one either.
    QVERIFY(standardBackBitmap.IsEmpty());
}

OPTIONS_TEST_MAIN(TestBackPage)
#include "tst_backpage.moc"
