// The Select Deck page: pictures of the twelve backs with the chosen one marked, and the back from a file.
#include "cbackdlg.h"

#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

#include "backimages.h"
#include "cbackpalette.h"
#include "cdib.h"
#include "cmainframe.h"
#include "dialogs.h"
#include "gamesettings.h"
#include "messagebox.h"
#include "pictures.h"
#include "resourceids.h"
#include "stringtable.h"

namespace {

const QColor kMarkColor(255, 0, 0);
const QColor kUnmarkColor(192, 192, 192);
constexpr int kFrameWidth = 2;

const char* const kNoFileSelected = QT_TRANSLATE_NOOP("CBackDlg", "No File Selected");
const char* const kUnableToLoad = QT_TRANSLATE_NOOP("CBackDlg", "Unable to Load Bitmap File");

// The hourglass for as long as a file is read.
class WaitCursor {
public:
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

// A button shows "&" as a mnemonic; a path must show as it is.
QString ButtonText(const std::string& text)
{
    return QString::fromStdString(text).replace(u'&', QStringLiteral("&&"));
}

bool ValidIndex(int32_t index) { return index >= 0 && index < kStandardBackCount; }

}  // namespace

CBackDlg::CBackDlg(CMainFrame* frame) : CPropertyPage(DialogResource(IDD_BACK_PAGE)), frame(frame)
{
    picturesRatio = devicePixelRatioF();
    for (int k = 0; k < kStandardBackCount; ++k) {
        Template().SetPicture(IDC_FIRST_BACK_PICTURE + k, ResourcePicture(kFirstBackPicture + k, picturesRatio),
                              kCardCornerRadius);
        Template().SetSpokenLabel(IDC_FIRST_BACK_PICTURE + k, BackDesignName(kFirstBackPicture + k));
    }
    if (QAbstractButton* select = Template().Button(IDC_SELECT_FILE))
        connect(select, &QAbstractButton::clicked, this, [this] { OnSelectFile(); });
    if (QAbstractButton* fromFile = Template().Button(IDC_FROM_FILE))
        connect(fromFile, &QAbstractButton::clicked, this, [this] { OnFromFile(); });
}

PageRect CBackDlg::PictureRect(int back) const
{
    const QWidget* picture = Control(IDC_FIRST_BACK_PICTURE + (back - kFirstBackPicture));
    if (!ValidIndex(back - kFirstBackPicture) || !picture)
        return {};
    const QRect r = picture->geometry();  // in the page's coordinates: the pictures are its children
    return {r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
}

std::optional<QColor> CBackDlg::FrameColor(int index) const
{
    const std::optional<Frame>& f = frames.at(size_t(index));
    return f ? std::optional<QColor>(f->color) : std::nullopt;
}

bool CBackDlg::OnInitDialog()
{
    initialStandardBack = gameSettings.standardBack;
    initialBackFromFile = gameSettings.backFromFile;
    initialBackFile = gameSettings.backFile;
    SetCheckText(gameSettings.backFile);
    return true;
}

bool CBackDlg::OnApply()
{
    if (frame)
        frame->InvalidateBoard();
    return true;
}

void CBackDlg::OnCancel()
{
    gameSettings.standardBack = initialStandardBack;
    gameSettings.backFromFile = initialBackFromFile;
    gameSettings.backFile = initialBackFile;
    standardBackBitmap.DeleteObject();
    if (!gameSettings.backFromFile) {
        standardBackBitmap.LoadBitmap(gameSettings.standardBack);
        return;
    }
    const bool loaded = InstallFileBack();
    if (!loaded) {
        // The file has gone since the sheet opened: fall back to the standard
        // back and keep the file back images as they are.
        ShowLoadError();
        standardBackBitmap.LoadBitmap(gameSettings.standardBack);
        gameSettings.backFromFile = 0;
    }
}

void CBackDlg::paintEvent(QPaintEvent*)
{
    painting = true;
    OnPaint();
    painting = false;

    QPainter painter(this);
    for (const std::optional<Frame>& f : frames) {
        if (!f)
            continue;
        // The two-pixel ring just outside the picture: the outline of its
        // rectangle grown by two pixels on every side. The unmarking grey is the
        // face colour of the original's dialogs: it paints the mark over in the
        // colour of the page, whatever the palette.
        const QColor color = f->color == kUnmarkColor ? palette().color(backgroundRole()) : f->color;
        const PageRect& r = f->rect;
        const int width = r.right - r.left;
        const int height = r.bottom - r.top;
        painter.fillRect(r.left - kFrameWidth, r.top - kFrameWidth, width + 2 * kFrameWidth, kFrameWidth, color);
        painter.fillRect(r.left - kFrameWidth, r.bottom, width + 2 * kFrameWidth, kFrameWidth, color);
        painter.fillRect(r.left - kFrameWidth, r.top, kFrameWidth, height, color);
        painter.fillRect(r.right, r.top, kFrameWidth, height, color);
    }
}

void CBackDlg::OnPaint()
{
    // Pictures follow the screen's pixel ratio so that they stay sharp.
    if (devicePixelRatioF() != picturesRatio) {
        picturesRatio = devicePixelRatioF();
        for (int k = 0; k < kStandardBackCount; ++k) {
            const int number = (showsSelectedLook[k] ? kFirstSelectedBackPicture : kFirstBackPicture) + k;
            Template().SetPicture(IDC_FIRST_BACK_PICTURE + k, ResourcePicture(number, picturesRatio), kCardCornerRadius);
        }
    }

    if (gameSettings.backFromFile && !gameSettings.backFile.empty()) {
        Template().SetChecked(IDC_FROM_FILE, true);
        return;
    }
    selectionRect = PictureRect(gameSettings.standardBack);
    const PageRect& s = selectionRect;
    UpdateSelectionMark(s.left, s.top, s.right, s.bottom, 0, s.left, s.top, s.right, s.bottom,
                        gameSettings.standardBack - kFirstBackPicture, 1, gameSettings.backFromFile);
}

void CBackDlg::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        OnLButtonDown(event->position().toPoint());
    CPropertyPage::mousePressEvent(event);
}

void CBackDlg::OnLButtonDown(QPoint point)
{
    for (int k = 0; k < kStandardBackCount; ++k) {
        const PageRect r = PictureRect(kFirstBackPicture + k);
        if (!r.Contains(point))
            continue;
        // The picture already chosen is chosen again only to leave the file back.
        if (gameSettings.standardBack == kFirstBackPicture + k && !gameSettings.backFromFile)
            continue;
        Template().SetChecked(IDC_FROM_FILE, false);
        const PageRect& old = selectionRect;
        UpdateSelectionMark(old.left, old.top, old.right, old.bottom, gameSettings.standardBack - kFirstBackPicture,
                            r.left, r.top, r.right, r.bottom, k, 0, gameSettings.backFromFile);
        standardBackBitmap.DeleteObject();
        standardBackBitmap.LoadBitmap(kFirstBackPicture + k);
        gameSettings.standardBack = kFirstBackPicture + k;
        selectionRect = r;
        gameSettings.backFromFile = 0;
        if (!gameSettings.invisibleBack)
            SetModified(true);
        break;
    }
}

void CBackDlg::OnSelectFile()
{
    const std::string oldPath = gameSettings.backFile;
    gameSettings.backFile = backDib->ChooseFile(oldPath);
    if (gameSettings.backFile.empty()) {
        SetCheckText({});
        return;
    }
    SetCheckText(gameSettings.backFile);
    if (gameSettings.backFile == oldPath)
        return;

    const bool loaded = InstallFileBack();
    if (!loaded) {
        ShowLoadError();
        gameSettings.backFile = oldPath;
        SetCheckText(gameSettings.backFile);
        return;
    }
    // A new file is in use at once only while the file back is on.
    if (Template().IsChecked(IDC_FROM_FILE) && !gameSettings.invisibleBack)
        SetModified(true);
}

void CBackDlg::OnFromFile()
{
    if (gameSettings.backFile.empty()) {
        Template().SetChecked(IDC_FROM_FILE, false);
        return;
    }
    if (!Template().IsChecked(IDC_FROM_FILE)) {
        // A click cannot clear the box; choosing a standard back does.
        Template().SetChecked(IDC_FROM_FILE, true);
        return;
    }

    selectionRect = PictureRect(gameSettings.standardBack);
    const PageRect& s = selectionRect;
    const int32_t index = gameSettings.standardBack - kFirstBackPicture;
    UpdateSelectionMark(s.left, s.top, s.right, s.bottom, 0, s.left, s.top, s.right, s.bottom, index, 1, 1);
    if (gameSettings.backFile != initialBackFile || !gameSettings.backFromFile) {
        const bool loaded = InstallFileBack();
        if (!loaded) {
            // The board keeps the standard back, so the page shows it again.
            ShowLoadError();
            Template().SetChecked(IDC_FROM_FILE, false);
            UpdateSelectionMark(s.left, s.top, s.right, s.bottom, 0, s.left, s.top, s.right, s.bottom, index, 1, 0);
            return;
        }
    }
    gameSettings.backFromFile = 1;
    if (!gameSettings.invisibleBack)
        SetModified(true);
}

bool CBackDlg::TestLoad() const
{
    CDIB test;
    return test.LoadFile(gameSettings.backFile);
}

bool CBackDlg::InstallFileBack() const
{
    const WaitCursor wait;
    if (!TestLoad())
        return false;
    ReplaceFileBack();
    return true;
}

void CBackDlg::ReplaceFileBack() const
{
    delete backDib;
    backDib = new CDIB;
    backDib->LoadFile(gameSettings.backFile);  // the same file has just been read
    delete backPalette;
    backPalette = new CBackPalette;
    backPalette->CreateFromDib(*backDib);
}

void CBackDlg::ShowLoadError()
{
    MessageBox(window(), QCoreApplication::translate("CBackDlg", kUnableToLoad), LoadString(AFX_IDS_APP_TITLE),
               MB_OK | MB_ICONEXCLAMATION);
}

void CBackDlg::SetCheckText(const std::string& path)
{
    QAbstractButton* box = Template().Button(IDC_FROM_FILE);
    if (!box)
        return;
    Template().SetText(IDC_FROM_FILE, path.empty() ? QCoreApplication::translate("CBackDlg", kNoFileSelected) : ButtonText(path));
    box->setToolTip(QString::fromStdString(path));  // a long path is cut off at the box's edge
}

void CBackDlg::UpdateSelectionMark(int32_t oldLeft, int32_t oldTop, int32_t oldRight, int32_t oldBottom,
                                   int32_t oldIndex, int32_t newLeft, int32_t newTop, int32_t newRight,
                                   int32_t newBottom, int32_t newIndex, int32_t refresh, int32_t fromFile)
{
    const PageRect oldRect{oldLeft, oldTop, oldRight, oldBottom};
    const PageRect newRect{newLeft, newTop, newRight, newBottom};
    if (!refresh) {
        // While the file back is in use no picture is marked, so there is nothing to unmark.
        if (!fromFile)
            Unmark(oldIndex, oldRect);
        Mark(newIndex, newRect);
    } else if (!fromFile) {
        Mark(newIndex, newRect);
    } else {
        Unmark(newIndex, newRect);
    }
}

void CBackDlg::ShowPicture(int index, bool selectedLook)
{
    if (showsSelectedLook[index] == selectedLook)
        return;
    showsSelectedLook[index] = selectedLook;
    const int number = (selectedLook ? kFirstSelectedBackPicture : kFirstBackPicture) + index;
    Template().SetPicture(IDC_FIRST_BACK_PICTURE + index, ResourcePicture(number, picturesRatio), kCardCornerRadius);
    const QString design = BackDesignName(kFirstBackPicture + index);
    Template().SetSpokenLabel(IDC_FIRST_BACK_PICTURE + index,
                              selectedLook ? QCoreApplication::translate("CBackDlg", "%1, selected").arg(design) : design);
}

void CBackDlg::Mark(int index, const PageRect& rect)
{
    if (!ValidIndex(index))
        return;
    ShowPicture(index, true);
    SetFrame(index, rect, kMarkColor);
}

void CBackDlg::Unmark(int index, const PageRect& rect)
{
    if (!ValidIndex(index))
        return;
    ShowPicture(index, false);
    SetFrame(index, rect, kUnmarkColor);
}

void CBackDlg::SetFrame(int index, const PageRect& rect, const QColor& color)
{
    std::optional<Frame>& f = frames[index];
    const bool same = f && f->color == color && f->rect.left == rect.left && f->rect.top == rect.top
        && f->rect.right == rect.right && f->rect.bottom == rect.bottom;
    if (same)
        return;
    f = Frame{rect, color};
    if (!painting)
        update();
}
