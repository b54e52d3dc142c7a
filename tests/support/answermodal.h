// Test helper: answers the next modal dialog from a timer while the code under test waits in it.
#pragma once

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <functional>

// Calls `answer` with the next visible modal widget that is not `skip`, from
// the event loop of that dialog. Schedule it before the call that opens the dialog.
inline void AnswerNextModal(std::function<void(QWidget*)> answer, QWidget* skip = nullptr)
{
    auto* timer = new QTimer;
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, answer = std::move(answer), skip] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || modal == skip || !modal->isVisible())
            return;
        timer->stop();
        timer->deleteLater();
        answer(modal);
    });
    timer->start();
}
