// Colour and open-file dialogs over Qt's own, non-native so tests can answer them.
#include "commondialogs.h"

#include <QColorDialog>
#include <QApplication>
#include <QCoreApplication>
#include <QFileDialog>
#include <QPointer>
#include <QFileInfo>

#include "messagebox.h"

QColor ColorFromColorRef(ColorRef ref)
{
    return QColor(int(ref & 0xFF), int((ref >> 8) & 0xFF), int((ref >> 16) & 0xFF));
}

ColorRef ColorRefFromColor(const QColor& color)
{
    return ColorRef(color.red()) | (ColorRef(color.green()) << 8) | (ColorRef(color.blue()) << 16);
}

ColorRef ChooseColor(QWidget* parent, ColorRef initial)
{
    QColorDialog dialog(parent);
    dialog.setOption(QColorDialog::DontUseNativeDialog);
    // Black (0) is preselected too: Qt's dialog would otherwise start on
    // white, and OK without a change would turn a black board white.
    dialog.setCurrentColor(ColorFromColorRef(initial));
    if (dialog.exec() != QDialog::Accepted)
        return initial;
    return ColorRefFromColor(dialog.selectedColor());
}

QString ChooseOpenFile(QWidget* parent, const QString& title, const QString& filterLabel,
                       const QStringList& patterns, const QString& initialPath,
                       const QString& initialDir)
{
    // Qt matches name filters with the file system's case rules; list both cases.
    QStringList both;
    for (const QString& p : patterns) {
        both << p.toUpper();
        if (p.toLower() != p.toUpper())
            both << p.toLower();
    }
    QFileDialog dialog(parent, title);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setOption(QFileDialog::HideNameFilterDetails);  // show the label as given
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setNameFilter(filterLabel + " (" + both.join(' ') + ")");
    if (!initialPath.isEmpty()) {
        const QFileInfo info(initialPath);
        dialog.setDirectory(info.absolutePath());
        dialog.selectFile(info.fileName());
    } else {
        dialog.setDirectory(initialDir);
    }
    // The window and control that opened the dialog get the keyboard back
    // when it closes, however it closed: without a window manager's help (or
    // with the accessibility bridge delaying the closing key) the X server
    // otherwise leaves the focus nowhere, and the sheet hears no key at all.
    const QPointer<QWidget> focus = QApplication::focusWidget();
    const int result = dialog.exec();
    if (focus) {
        focus->window()->activateWindow();
        focus->setFocus(Qt::OtherFocusReason);
    }
    if (result != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    const QString chosen = QFileInfo(dialog.selectedFiles().first()).absoluteFilePath();
    if (chosen.contains(QLatin1Char('\n')) || chosen.contains(QLatin1Char('\r'))) {
        MessageBox(parent,
                   QCoreApplication::translate("ChooseOpenFile",
                                               "The name of this file or of its folder holds a line break, so Duvo32 "
                                               "cannot keep it in its settings.\nRename it, or choose another file."),
                   QStringLiteral("Duvo32"), MB_OK | MB_ICONEXCLAMATION);
        return QString();
    }
    return chosen;
}
