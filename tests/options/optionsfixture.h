// Helpers for the options tests: the real frame and application, and the sheet driven inside its modal loop.
#pragma once

#include <QAbstractButton>
#include <QCheckBox>
#include <QColorDialog>
#include <QAbstractItemView>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

#include "framefixture.h"
#include "cbackdlg.h"
#include "cgameapp.h"
#include "coptionssheet.h"
#include "cruledlg.h"
#include "csounddlg.h"
#include "resourceids.h"

// The application object of the test program, made in main().
inline CGameApp* testApp = nullptr;

// The tests' main(): the real application object, then the test object.
#define OPTIONS_TEST_MAIN(TestClass)                        \
    int main(int argc, char** argv)                         \
    {                                                       \
        CGameApp app(argc, argv);                           \
        testApp = &app;                                     \
        TestClass test;                                     \
        return QTest::qExec(&test, argc, argv);             \
    }

// A shown main window whose Game Options command runs the application's handler, as at start-up.
inline std::unique_ptr<CMainFrame> MakeOptionsFrame(const std::function<void(GameSettings&)>& setup = {})
{
    standardBackBitmap.DeleteObject();  // as at start-up: loaded by the window's creation, if at all
    std::unique_ptr<CMainFrame> frame = MakeFrame(setup);
    if (!frame)
        return frame;
    testApp->m_pMainFrame = frame.get();
    frame->Router().AddHandler(CommandRouter::Target::Application, ID_OPTIONS_GAME,
                               [] { testApp->OnOptionsGame(); });
    frame->Router().RunIdleUpdate();
    return frame;
}

// Runs `answer` on the next visible modal widget of type T, from that widget's own event loop,
// once the dialog is the active window (it has the focus and its shortcuts work, as when a player
// sees it). Activation arrives after the dialog shows; QWindow::isActive() already holds while
// only the dialog's owner is active, so the application's active window is what is waited for.
template <class T>
void WhenModal(std::function<void(T*)> answer)
{
    auto* timer = new QTimer;
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, answer = std::move(answer)] {
        auto* modal = dynamic_cast<T*>(QApplication::activeModalWidget());
        if (!modal || !modal->isVisible() || QApplication::activeWindow() != modal)
            return;
        timer->stop();
        timer->deleteLater();
        answer(modal);
    });
    timer->start();
}

// Opens the options sheet with F4 and runs `script` in it; the script closes the sheet
// (a script that stops early on a failed check leaves it to be cancelled here).
inline bool RunOptions(CMainFrame& frame, std::function<void(COptionsSheet&)> script)
{
    bool ran = false;
    WhenModal<COptionsSheet>([&ran, script = std::move(script)](COptionsSheet* sheet) {
        ran = true;
        script(*sheet);
        if (sheet->isVisible())
            sheet->reject();
    });
    frame.activateWindow();
    if (!QTest::qWaitForWindowActive(&frame))
        return false;
    QTest::keyClick(&frame, Qt::Key_F4);
    QApplication::processEvents();
    return ran;
}

// Clicks a check box or radio button on its indicator, a push button in its middle.
inline void Click(QAbstractButton* button)
{
    if (qobject_cast<QCheckBox*>(button) || qobject_cast<QRadioButton*>(button))
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
    else
        QTest::mouseClick(button, Qt::LeftButton);
}

inline void OpenTab(COptionsSheet& sheet, int index)
{
    QTabBar* bar = sheet.findChild<QTabBar*>();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index).center());
}

inline CRuleDlg& RulePage(COptionsSheet& sheet) { return *dynamic_cast<CRuleDlg*>(sheet.Page(0)); }
inline CBackDlg& BackPage(COptionsSheet& sheet) { return *dynamic_cast<CBackDlg*>(sheet.Page(1)); }
inline CSoundDlg& SoundPage(COptionsSheet& sheet) { return *dynamic_cast<CSoundDlg*>(sheet.Page(2)); }

inline QAbstractButton* PageButton(CPropertyPage& page, int id) { return page.Template().Button(id); }

inline void ClickOk(COptionsSheet& sheet) { QTest::mouseClick(sheet.OkButton(), Qt::LeftButton); }
inline void ClickCancel(COptionsSheet& sheet) { QTest::mouseClick(sheet.CancelButton(), Qt::LeftButton); }
inline void ClickApply(COptionsSheet& sheet) { QTest::mouseClick(sheet.ApplyButton(), Qt::LeftButton); }

// Answers an open-file dialog with `path` (a file that exists), or cancels it when `path` is empty.
inline void AnswerFileDialog(QFileDialog* dialog, const QString& path)
{
    if (path.isEmpty()) {
        dialog->reject();
        return;
    }
    // The dialog fills its views from another thread and may select its starting
    // file late; the typed name, with no selection, is what it then returns.
    dialog->selectFile(path);
    for (QAbstractItemView* view : dialog->findChildren<QAbstractItemView*>())
        view->clearSelection();
    if (auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
        edit->setText(path);
    static_cast<QDialog*>(dialog)->accept();
}

// Answers the next open-file dialog with `path`, then the message box that the pick brings up:
// `seen` looks at the box before it is closed with OK.
inline void PickFileAnsweringMessage(const QString& path, std::function<void(QMessageBox*)> seen)
{
    WhenModal<QFileDialog>([path, seen = std::move(seen)](QFileDialog* dialog) {
        WhenModal<QMessageBox>([seen](QMessageBox* box) {
            seen(box);
            box->button(QMessageBox::Ok)->click();
        });
        AnswerFileDialog(dialog, path);
    });
}

