// Reads the primary screen's width through Qt.
#include "screenwidth.h"

#include <QGuiApplication>
#include <QScreen>

int ScreenWidth()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry().width() : 0;
}
