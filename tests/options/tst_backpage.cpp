// The Select Deck page on the real sheet: the marks as drawn, choosing backs, bitmap files, Apply and Cancel.
#include <QPainter>
#include <QtTest>

#include "optionsfixture.h"
#include "commondialogs.h"
#include "files.h"
#include "pictures.h"

namespace {

constexpr int kBackTab = 1;

const QRgb kRed = qRgb(255, 0, 0);
const QRgb kGrey = qRgb(192, 192, 192);

// A bitmap file of one colour: 8 bits with a two-colour table, so that it also has a palette.
QByteArray SolidBitmap(uint32_t rgb, int width = 6, int height = 4)
{
    QByteArray bytes;
    auto put = [&bytes](uint32_t value, int size) {
        for (int i = 0; i < size; ++i)
            bytes.append(char((value >> (8 * i)) & 0xFF));
    };
    const int row = (width + 3) / 4 * 4;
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
    for (uint32_t field : {0u, uint32_t(row * height), 2835u, 2835u, 2u, 0u})
        put(field, 4);
    put(0x000000, 4);
    put(rgb, 4);  // 0xRRGGBB is stored blue, green, red, 0
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < row; ++x)
            bytes.append(char(x < width ? 1 : 0));
    return bytes;
}

QRgb At(const QImage& image, int x, int y)
{
    const qreal dpr = image.devicePixelRatio();
    return image.pixel(int((x + 0.5) * dpr), int((y + 0.5) * dpr)) & 0xFFFFFF;
}

// Every pixel of the two-pixel ring just outside `r` has colour `c`.
bool RingIs(const QImage& image, const PageRect& r, QRgb c)
{
    c &= 0xFFFFFF;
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
    const int border = (r.right - r.left - kCardPictureWidth) / 2;
    if (border < 0 || r.bottom - r.top != kCardPictureHeight + 2 * border)
        return false;
    const QImage picture = ResourcePicture(number, dpr).toImage().convertToFormat(QImage::Format_RGB32);
    if (picture.width() != qRound(kCardPictureWidth * dpr))
        return false;
    const int inset = qRound(6 * dpr);
    const int x0 = qRound((r.left + border) * dpr), y0 = qRound((r.top + border) * dpr);
    for (int y = inset; y < picture.height() - inset; ++y)
        for (int x = inset; x < picture.width() - inset; ++x) {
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
    QRgb frame;
};

PictureView Look(CBackDlg& page, const QImage& image, int k)
{
    const PageRect r = page.PictureRect(kFirstBackPicture + k);
    const bool selected = ShowsPicture(image, r, kFirstSelectedBackPicture + k);
    if (!selected && !ShowsPicture(image, r, kFirstBackPicture + k))
        return {false, 1};  // neither look: wrong
    const QRgb ground = page.palette().color(page.backgroundRole()).rgb();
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
    QTest::mouseClick(sheet.windowHandle(), Qt::LeftButton, {}, page.mapTo(&sheet, point));
}

// Cell `cell` of the board as the screen shows it, in device pixels.
QImage BoardCell(CMainFrame& frame, int cell)
{
    QImage image = ClientDeviceImage(frame);
    const qreal dpr = image.devicePixelRatio();
    image.setDevicePixelRatio(1);
    const CellRect& r = frame.GameBoard().cellRect[cell];
    QImage copy = image.copy(QRect(qRound(r.left * dpr), qRound(r.top * dpr), qRound(kCardWidth * dpr),
                                   qRound(kCardHeight * dpr)));
    copy.setDevicePixelRatio(dpr);
    return copy;
}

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

QRgb BoardCentre(CMainFrame& frame)
{
    const QImage cell = BoardCell(frame, 0);
    return cell.pixel(cell.width() / 2, cell.height() / 2) & 0xFFFFFF;
}

QString CheckText(CBackDlg& page) { return page.Template().Text(IDC_FROM_FILE); }
bool Checked(CBackDlg& page) { return page.Template().IsChecked(IDC_FROM_FILE); }

}  // namespace

class TestBackPage : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();

    void marksChosenBackOnOpen_data();
    void marksChosenBackOnOpen();
    void fileBackInUseOnOpen();
    void clickingPictures();
    void clickingTheChosenPictureLeavesTheFileBack();
    void fromFileBoxWithoutFile();
    void fromFileBoxCannotBeCleared();
    void selectedFileLoadsButWaitsForTheBox();
    void sameFileIsNotReloaded();
    void cancelledFileDialogChangesNothing();
    void fileThatIsNotABitmap_data();
    void fileThatIsNotABitmap();
    void nameWithLineBreakIsRefused_data();
    void nameWithLineBreakIsRefused();
    void fromFileWhenTheFileHasGone();
    void applyShowsTheBackAndCancelRestoresIt();
    void cancelReloadsTheFileBack();
    void cancelFallsBackWhenTheFileHasGone();
    void invisibleBackNeverMarksModified();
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

void TestBackPage::cleanup() { frame.reset(); }

// A new file each time: the file dialog remembers what it saw of a folder.
QString TestBackPage::Bitmap(const QString& name, uint32_t rgb)
{
    static int serial = 0;
    return WriteFile(QDir(home.path()), QStringLiteral("%1-%2").arg(++serial).arg(name), SolidBitmap(rgb));
}

void TestBackPage::marksChosenBackOnOpen_data()
{
    QTest::addColumn<int>("standardBack");
    QTest::addColumn<bool>("withFile");
    QTest::newRow("back 57, no file") << 57 << false;
    QTest::newRow("back 53, a file not in use") << 53 << true;
    QTest::newRow("back 64") << 64 << false;
}

void TestBackPage::marksChosenBackOnOpen()
{
    QFETCH(int, standardBack);
    QFETCH(bool, withFile);
    const QString file = withFile ? Bitmap("blue.bmp", 0x0000FF) : QString();
    frame = MakeOptionsFrame([&](GameSettings& g) {
        g.standardBack = standardBack;
        g.backFile = file.toStdString();
    });
    QVERIFY(frame);
    QVERIFY(RunOptions(*frame, [&](COptionsSheet& sheet) {
        OpenTab(sheet, kBackTab);
        CBackDlg& page = BackPage(sheet);
        QVERIFY(page.IsInitialised());
        const QImage image = GrabDevicePixels(page);
        const int chosen = standardBack - kFirstBackPicture;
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
            QVERIFY(!view.selectedLook);
            QVERIFY(RingHasNo(image, page.PictureRect(kFirstBackPicture + k), kRed));
        }
        QVERIFY(Checked(page));
        QCOMPARE(CheckText(page), file);

        // Choosing another back marks it; the old standard back was never marked, so it gets no frame.
        ClickAt(sheet, page, PictureCenter(page, 0));
        QCOMPARE(gameSettings.backFromFile, 0);
        QCOMPARE(gameSettings.standardBack, 53);
        QVERIFY(!Checked(page));
        const QImage after = GrabDevicePixels(page);
        QVERIFY(Look(page, after, 0).selectedLook);
        QCOMPARE(Look(page, after, 0).frame, kRed & 0xFFFFFF);
        QVERIFY(!Look(page, after, 4).selectedLook);
        QCOMPARE(Look(page, after, 4).frame, 0u);
        ClickCancel(sheet);
    }));
}

void TestBackPage::clickingPictures()
{
    frame = MakeOptionsFrame([](GameSettings& g) { g.standardBack = 57; });
    QVERIFY(frame);
    QVERIFY(RunOptions(*frame, [&](COptionsSheet& sheet) {
        OpenTab(sheet, kBackTab);
        CBackDlg& page = BackPage(sheet);
        GrabDevicePixels(page);

        // The chosen picture: nothing happens.
        ClickAt(sheet, page, PictureCenter(page, 4));
        QCOMPARE(gameSettings.standardBack, 57);
        QVERIFY(!sheet.ApplyButton()->isEnabled());

        // Between two pictures: nothing either.
        const PageRect r0 = page.PictureRect(53), r1 = page.PictureRect(54);
        ClickAt(sheet, page, QPoint((r0.right + r1.left) / 2, (r0.top + r0.bottom) / 2));
        QCOMPARE(gameSettings.standardBack, 57);

        // Another picture: the mark moves, the back is chosen at once.
        ClickAt(sheet, page, PictureCenter(page, 0));
        QCOMPARE(gameSettings.standardBack, 53);
        QCOMPARE(standardBackBitmap.Number(), 53);
        QCOMPARE(gameSettings.backFromFile, 0);
        QVERIFY(sheet.ApplyButton()->isEnabled());
        QImage image = GrabDevicePixels(page);
        PictureView chosen = Look(page, image, 0), left = Look(page, image, 4);
        QVERIFY(chosen.selectedLook);
        QCOMPARE(chosen.frame, kRed & 0xFFFFFF);
        QVERIFY(!left.selectedLook);
        QCOMPARE(left.frame, 0u);

        // And on along the second row; the pictures themselves take no clicks.
        // The left and top edges belong to the picture, the right and bottom ones do not.
        const PageRect last = page.PictureRect(64);
        ClickAt(sheet, page, QPoint(last.right, last.bottom - 1));
        QCOMPARE(gameSettings.standardBack, 53);
        ClickAt(sheet, page, QPoint(last.left, last.top));
        QCOMPARE(gameSettings.standardBack, 64);
        image = GrabDevicePixels(page);
        QVERIFY(Look(page, image, 11).selectedLook);
        QCOMPARE(Look(page, image, 11).frame, kRed & 0xFFFFFF);
        QCOMPARE(Look(page, image, 0).frame, 0u);
        QVERIFY(!Look(page, image, 0).selectedLook);
        ClickOk(sheet);
    }));
    QCOMPARE(gameSettings.standardBack, 64);
    QVERIFY(BoardShowsBack(*frame, 64));
}

void TestBackPage::clickingTheChosenPictureLeavesTheFileBack()
{
    const QString file = Bitmap("green.bmp", 0x00FF00);
    frame = MakeOptionsFrame([&](GameSettings& g) {
        g.standardBack = 58;
        g.backFromFile = 1;
        g.backFile = file.toStdString();
    });
    QVERIFY(frame);
    QVERIFY(standardBackBitmap.IsEmpty());  // the file back was loaded at start-up
    QVERIFY(RunOptions(*frame, [&](COptionsSheet& sheet) {
        OpenTab(sheet, kBackTab);
        CBackDlg& page = BackPage(sheet);
        GrabDevicePixels(page);
        ClickAt(sheet, page, PictureCenter(page, 5));
        QCOMPARE(gameSettings.backFromFile, 0);
        QCOMPARE(gameSettings.standardBack, 58);
        QCOMPARE(standardBackBitmap.Number(), 58);
        QVERIFY(!Checked(page));
        QCOMPARE(CheckText(page), file);  // the file stays chosen, only not in use
        const QImage image = GrabDevicePixels(page);
        QVERIFY(Look(page, image, 5).selectedLook);
        QCOMPARE(Look(page, image, 5).frame, kRed & 0xFFFFFF);
        ClickOk(sheet);
    }));
    QCOMPARE(gameSettings.backFile, file.toStdString());
    QVERIFY(BoardShowsBack(*frame, 58));
}

void TestBackPage::fromFileBoxWithoutFile()
{
    frame = MakeOptionsFrame([](GameSettings& g) { g.standardBack = 55; });
    QVERIFY(frame);
    QVERIFY(RunOptions(*frame, [&](COptionsSheet& sheet) {
        OpenTab(sheet, kBackTab);
        CBackDlg& page = BackPage(sheet);
        GrabDevicePixels(page);
        Click(PageButton(page, IDC_FROM_FILE));
        QVERIFY(!Checked(page));
        QCOMPARE(gameSettings.backFromFile, 0);
        QVERIFY(!sheet.ApplyButton()->isEnabled());
        const QImage image = GrabDevicePixels(page);
        QVERIFY(Look(page, image, 2).selectedLook);
        QCOMPARE(Look(page, image, 2).frame, kRed & 0xFFFFFF);
        ClickOk(sheet);
    }));
}

void TestBackPage::fromFileBoxCannotBeCleared()
{
    const QString file = Bitmap("green.bmp", 0x00FF00);
    frame = MakeOptionsFrame([&](GameSettings& g) {
        g.backFromFile = 1;
        g.backFile = file.toStdString();
    });
    QVERIFY(frame);
    QVERIFY(RunOptions(*frame, [&](COptionsSheet& sheet) {
        OpenTab(sheet, kBackTab);
        CBackDlg& page = BackPage(sheet);
        GrabDevicePixels(page);
        QVERIFY(Checked(page));
        QVERIFY(!WriteFile(QDir(home.path()), QFileInfo(file).fileName(), SolidBitmap(0x00FF00, 9, 4)).isEmpty());
        Click(PageButton(page, IDC_FROM_FILE));
        QVERIFY(Checked(page));
        QCOMPARE(gameSettings.backFromFile, 1);
        QCOMPARE(backDib->GetWidth(), 6);  // not read again
        ClickOk(sheet);
    }));
    QCOMPARE(BoardCentre(*frame), 0x00FF00u);
}

void TestBackPage::selectedFileLoadsButWaitsForTheBox()
{
    const QString file = Bitmap("red.bmp", 0xFF0000);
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
    QCOMPARE(title, QStringLiteral("Duvo32 - Select Back from Bitmap"));
    QCOMPARE(QDir(directory).canonicalPath(), QDir(home.path()).canonicalPath());
    QCOMPARE(filters.size(), 1);
    QVERIFY(filters.first().startsWith(QStringLiteral("Windows Bitmaps (*.DIB, *.BMP)")));
    QCOMPARE(BoardCentre(*frame), 0xFF0000u);
}

void TestBackPage::sameFileIsNotReloaded()
{
    const QString file = Bitmap("red.bmp", 0xFF0000);
    frame = MakeOptionsFrame([&](GameSettings& g) {
        g.backFromFile = 1;
        g.backFile = file.toStdString();
    });
    QVERIFY(frame);
    QStringList offered;
    QVERIFY(RunOptions(*frame, [&](COptionsSheet& sheet) {
        OpenTab(sheet, kBackTab);
        CBackDlg& page = BackPage(sheet);
        GrabDevicePixels(page);
        QVERIFY(!WriteFile(QDir(home.path()), QFileInfo(file).fileName(), SolidBitmap(0xFF0000, 9, 4)).isEmpty());
        WhenModal<QFileDialog>([&](QFileDialog* dialog) {
            offered = dialog->selectedFiles();
            AnswerFileDialog(dialog, file);
        });
        Click(PageButton(page, IDC_SELECT_FILE));
        QCOMPARE(backDib->GetWidth(), 6);  // the image read at start-up
        QVERIFY(!sheet.ApplyButton()->isEnabled());
        ClickOk(sheet);
    }));
    QCOMPARE(offered, QStringList{file});  // the dialog opens on the current file
}

void TestBackPage::cancelledFileDialogChangesNothing()
{
    frame = MakeOptionsFrame();
    QVERIFY(frame);
    CDIB* const dibBefore = backDib;
    QVERIFY(RunOptions(*frame, [&](COptionsSheet& sheet) {
        OpenTab(sheet, kBackTab);
        CBackDlg& page = BackPage(sheet);
        WhenModal<QFileDialog>([](QFileDialog* dialog) { AnswerFileDialog(dialog, {}); });
        Click(PageButton(page, IDC_SELECT_FILE));
        QCOMPARE(gameSettings.backFile, std::string());
        QCOMPARE(CheckText(page), QStringLiteral("No File Selected"));
        QCOMPARE(backDib, dibBefore);
        ClickOk(sheet);
    }));
}

void TestBackPage::fileThatIsNotABitmap_data()
{
    QTest::addColumn<bool>("hadFile");
    QTest::newRow("no file before") << false;
    QTest::newRow("a file before") << true;
}

void TestBackPage::fileThatIsNotABitmap()
{
    QFETCH(bool, hadFile);
    const QString previous = hadFile ? Bitmap("red.bmp", 0xFF0000) : QString();
    const QString bad = WriteFile(QDir(home.path()), QStringLiteral("notes%1.BMP").arg(hadFile), "these are not the pixels you are looking for");
    frame = MakeOptionsFrame([&](GameSettings& g) { g.backFile = previous.toStdString(); });
    QVERIFY(frame);
    CDIB* const dibBefore = backDib;
    QString text, caption;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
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
        ClickOk(sheet);
    }));
    QCOMPARE(text, QStringLiteral("Unable to Load Bitmap File"));
    QCOMPARE(caption, QStringLiteral("Duvo32"));
    QCOMPARE(icon, QMessageBox::Warning);
    QVERIFY(!waitCursorDuringMessage);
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
    QVERIFY(!broken.isEmpty());
    frame = MakeOptionsFrame([&](GameSettings& g) {
        g.backFromFile = hadFile;
        g.backFile = previous.toStdString();
    });
    QVERIFY(frame);
    const GameSettings before = gameSettings;
    CDIB* const dibBefore = backDib;
    const int widthBefore = backDib->GetWidth();
    QString text, caption;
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

// The box goes back to the standard back so that the page shows what the board shows.
void TestBackPage::fromFileWhenTheFileHasGone()
{
    const QString file = Bitmap("red.bmp", 0xFF0000);
    frame = MakeOptionsFrame([&](GameSettings& g) {
        g.standardBack = 62;
        g.backFile = file.toStdString();
    });
    QVERIFY(frame);
    bool messageShown = false;
    QVERIFY(RunOptions(*frame, [&](COptionsSheet& sheet) {
        OpenTab(sheet, kBackTab);
        CBackDlg& page = BackPage(sheet);
        GrabDevicePixels(page);
        QVERIFY(QFile::remove(file));
        WhenModal<QMessageBox>([&](QMessageBox* box) {
            messageShown = box->text() == QStringLiteral("Unable to Load Bitmap File");
            box->button(QMessageBox::Ok)->click();
        });
        Click(PageButton(page, IDC_FROM_FILE));
        QVERIFY(!Checked(page));
        QCOMPARE(gameSettings.backFromFile, 0);
        QCOMPARE(gameSettings.standardBack, 62);
        QVERIFY(!sheet.ApplyButton()->isEnabled());
        const QImage image = GrabDevicePixels(page);
        QVERIFY(Look(page, image, 9).selectedLook);
        QCOMPARE(Look(page, image, 9).frame, kRed & 0xFFFFFF);
        ClickOk(sheet);
    }));
    QVERIFY(messageShown);
    QVERIFY(BoardShowsBack(*frame, 62));
}

void TestBackPage::applyShowsTheBackAndCancelRestoresIt()
{
    frame = MakeOptionsFrame([](GameSettings& g) { g.standardBack = 57; });
    QVERIFY(frame);
    QVERIFY(BoardShowsBack(*frame, 57));
    bool beforeApply = false, afterApply = false;
    QVERIFY(RunOptions(*frame, [&](COptionsSheet& sheet) {
        OpenTab(sheet, kBackTab);
        CBackDlg& page = BackPage(sheet);
        GrabDevicePixels(page);
        ClickAt(sheet, page, PictureCenter(page, 2));
        beforeApply = BoardShowsBack(*frame, 57);  // the board waits for Apply
        ClickApply(sheet);
        afterApply = BoardShowsBack(*frame, 55);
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
        WhenModal<QFileDialog>([&](QFileDialog* dialog) { AnswerFileDialog(dialog, other); });
        Click(PageButton(page, IDC_SELECT_FILE));
        QCOMPARE(gameSettings.backFile, other.toStdString());
        QVERIFY(sheet.ApplyButton()->isEnabled());
        ClickApply(sheet);
        QCOMPARE(BoardCentre(*frame), 0x0000FFu);
        ClickAt(sheet, page, PictureCenter(page, 10));
        QCOMPARE(gameSettings.standardBack, 63);
        ClickCancel(sheet);
    }));
    QCOMPARE(gameSettings.standardBack, 54);
    QCOMPARE(gameSettings.backFromFile, 1);
    QCOMPARE(gameSettings.backFile, file.toStdString());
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
        ClickAt(sheet, page, PictureCenter(page, 0));
        dibBefore = backDib;
        QVERIFY(QFile::remove(file));
        WhenModal<QMessageBox>([&](QMessageBox* box) {
            messageShown = box->text() == QStringLiteral("Unable to Load Bitmap File");
            box->button(QMessageBox::Ok)->click();
        });
        ClickCancel(sheet);
    }));
    QVERIFY(messageShown);
    QCOMPARE(gameSettings.backFromFile, 0);
    QCOMPARE(gameSettings.standardBack, 59);
    QCOMPARE(gameSettings.backFile, file.toStdString());
    QCOMPARE(standardBackBitmap.Number(), 59);
    QCOMPARE(backDib, dibBefore);
    QVERIFY(BoardShowsBack(*frame, 59));
}

void TestBackPage::invisibleBackNeverMarksModified()
{
    const QString file = Bitmap("red.bmp", 0xFF0000);
    frame = MakeOptionsFrame([](GameSettings& g) { g.invisibleBack = 1; });
    QVERIFY(frame);
    QVERIFY(RunOptions(*frame, [&](COptionsSheet& sheet) {
        OpenTab(sheet, kBackTab);
        CBackDlg& page = BackPage(sheet);
        GrabDevicePixels(page);
        ClickAt(sheet, page, PictureCenter(page, 6));
        QCOMPARE(gameSettings.standardBack, 59);
        QVERIFY(!sheet.ApplyButton()->isEnabled());
        WhenModal<QFileDialog>([&](QFileDialog* dialog) { AnswerFileDialog(dialog, file); });
        Click(PageButton(page, IDC_SELECT_FILE));
        Click(PageButton(page, IDC_FROM_FILE));
        QCOMPARE(gameSettings.backFromFile, 1);
        QVERIFY(!sheet.ApplyButton()->isEnabled());
        ClickOk(sheet);
    }));
    QCOMPARE(gameSettings.backFromFile, 1);
    // Shown as soon as the back is visible again.
    gameSettings.invisibleBack = 0;
    frame->InvalidateBoard();
    QCOMPARE(BoardCentre(*frame), 0xFF0000u);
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
    bool initialised = true;
    QVERIFY(RunOptions(*frame, [&](COptionsSheet& sheet) {
        initialised = BackPage(sheet).IsInitialised();
        ok ? ClickOk(sheet) : ClickCancel(sheet);
    }));
    QVERIFY(!initialised);
    QCOMPARE(gameSettings.standardBack, 61);
    QCOMPARE(gameSettings.backFromFile, 1);
    QCOMPARE(gameSettings.backFile, file.toStdString());
    QCOMPARE(backDib, dibBefore);
    QVERIFY(standardBackBitmap.IsEmpty());
}

OPTIONS_TEST_MAIN(TestBackPage)
#include "tst_backpage.moc"
