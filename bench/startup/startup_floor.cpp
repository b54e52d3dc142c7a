// The start-up floor: a main window of the program's size with a menu, toolbar and status bar, ended after its first paint.
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QPainter>
#include <QPixmap>
#include <QStatusBar>
#include <QToolBar>

#include "firstpaint.h"

namespace {
// A central widget that paints every pixel, as the board does.
class Surface : public QWidget {
public:
    bool painted = false;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter(this).fillRect(rect(), QColor(128, 128, 128));
        painted = true;
    }
};
}  // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QMainWindow window;
    for (const char* title : {"&Game", "&Options", "&View", "&Help"}) {
        QMenu* menu = window.menuBar()->addMenu(title);
        for (int i = 0; i < 6; ++i)
            menu->addAction(QString("Item &%1").arg(i + 1))->setStatusTip("A command");
    }
    auto* surface = new Surface;
    window.setCentralWidget(surface);
    QToolBar* toolbar = window.addToolBar("Toolbar");
    toolbar->setIconSize(QSize(16, 15));
    for (int i = 0; i < 12; ++i) {
        QPixmap picture(16, 15);
        picture.fill(QColor(20 * i, 0, 255 - 20 * i));
        toolbar->addAction(QIcon(picture), QString());
    }
    for (int i = 0; i < 4; ++i)
        window.statusBar()->addPermanentWidget(new QLabel(QString("Pane %1").arg(i)));
    window.statusBar()->addWidget(new QLabel("Ready"), 1);

    FirstPaintReporter reporter([surface] { return surface; }, [surface] { return surface->painted; });
    app.installEventFilter(&reporter);
    // The program's window on a 1024-pixel screen.
    window.setFixedSize(800, 620);
    window.move(30, 30);
    window.show();
    surface->repaint();
    return app.exec();
}
