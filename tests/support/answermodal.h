// Test helper: answers the next modal dialog from a timer while the code under test waits in it.
#pragma once

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <functional>

// Calls `answer` with the next visible modal widget that is not `skip`, from
// the event loop of that dialog. Schedule it before the call that opens the dialog.
// Qt's offscreen platform makes every window it shows active, a little after the
// show: there the answer waits for that, so the dialog has the focus and its
// shortcuts work, as when a player sees it (QWindow::isActive() already holds
// while only the dialog's owner is active, so the application's active window is
// what counts). An X server without a window manager need not activate a dialog
// again when one above it closes, so there the answer comes once the dialog shows.
inline void AnswerNextModal(std::function<void(QWidget*)> answer, QWidget* skip = nullptr)
{
    auto* timer = new QTimer;
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, answer = std::move(answer), skip] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || modal == skip || !modal->isVisible())
            return;
        if (QGuiApplication::platformName() == QLatin1String("offscreen") && QApplication::activeWindow() != modal)
            return;
        timer->stop();
        timer->deleteLater();
        answer(modal);
    });
    timer->start();
}
