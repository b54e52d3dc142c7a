// The main window's client area: shows the board and passes paint
// and mouse messages to the frame's handlers.
#pragma once

#include <QWidget>

class CMainFrame;

class ClientArea : public QWidget {
    Q_OBJECT
public:
    ClientArea(CMainFrame& frame, QWidget* parent);

    // Releases the buttons held on the board, as when the mouse capture is
    // cancelled: their real releases will not come back here.
    void CancelMode();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    CMainFrame& frame;
    Qt::MouseButtons held;  // pressed here and not yet released
};
