// CBackDlg: the Select Deck page (one of the twelve standard backs, or a back from a bitmap file).
#pragma once

#include <QColor>
#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "cpropertysheet.h"

class CMainFrame;

// A rectangle in page coordinates with the original's conventions: right and
// bottom are the first column and row outside it.
struct PageRect {
    int32_t left = 0;
    int32_t top = 0;
    int32_t right = 0;
    int32_t bottom = 0;

    bool Contains(QPoint point) const
    {
        return point.x() >= left && point.x() < right && point.y() >= top && point.y() < bottom;
    }
};

class CBackDlg : public CPropertyPage {
public:
    // `frame` is the main window that Apply repaints.
    explicit CBackDlg(CMainFrame* frame);

    // Redraws the mark: by the flags, unmarks the old picture and/or marks or
    // unmarks the new one. Marking shows the selected look framed in red,
    // unmarking the standard look framed in grey. Indexes are 0..11 (back 53 + index).
    virtual void UpdateSelectionMark(int32_t oldLeft, int32_t oldTop, int32_t oldRight, int32_t oldBottom,
                                     int32_t oldIndex, int32_t newLeft, int32_t newTop, int32_t newRight,
                                     int32_t newBottom, int32_t newIndex, int32_t refresh, int32_t fromFile);

    // What the page shows, for tests and tools: the colour of the frame around
    // picture `index`, none where none was drawn.
    std::optional<QColor> FrameColor(int index) const;
    // The picture of back 53..64 in page coordinates; empty for other numbers.
    PageRect PictureRect(int back) const;

protected:
    bool OnInitDialog() override;
    bool OnApply() override;
    void OnCancel() override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void OnPaint();
    void OnLButtonDown(QPoint point);
    void OnSelectFile();
    void OnFromFile();
    // Under the wait cursor: a test load of backFile and, when it reads, the
    // file back replaced by it. False when the file cannot be read.
    bool InstallFileBack() const;
    // Loads backFile into a throw-away image; true when it reads.
    bool TestLoad() const;
    // Installs backFile as the file back: a new backDib and a new backPalette.
    void ReplaceFileBack() const;
    void ShowLoadError();
    void SetCheckText(const std::string& path);
    void ShowPicture(int index, bool selectedLook);
    void Mark(int index, const PageRect& rect);
    void Unmark(int index, const PageRect& rect);
    void SetFrame(int index, const PageRect& rect, const QColor& color);

    CMainFrame* frame;
    int32_t initialStandardBack = 0;
    PageRect selectionRect;
    int32_t initialBackFromFile = 0;
    std::string initialBackFile;

    // The mark as shown: which pictures are in their selected look, and the
    // frame drawn around each picture (none until it is first marked).
    struct Frame {
        PageRect rect;
        QColor color;
    };
    std::array<bool, 12> showsSelectedLook{};
    std::array<std::optional<Frame>, 12> frames{};
    qreal picturesRatio = 0;  // the device pixel ratio the pictures were rendered at
    bool painting = false;    // inside paintEvent, which draws the mark itself
};
