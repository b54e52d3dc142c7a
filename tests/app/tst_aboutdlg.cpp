// The About box: only the icon, the version line and OK, laid out inside the box.
#include "answermodal.h"
#include "caboutdlg.h"
#include "messagebox.h"
#include "pictures.h"

#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

// Opens the About box modally and examines it from a callback that is registered before DoModal,
// since DoModal does not return until the box is closed. One test checks the contents and layout
// and ends with a click on OK; the other closes the box by keyboard, once for each row of its
// data, and compares the result code.
class TstAboutDlg : public QObject {
    Q_OBJECT
private slots:
    void showsIconVersionAndOk();
    void closes_data();
    void closes();
};

void TstAboutDlg::showsIconVersionAndOk()
{
    QWidget owner;
    CAboutDlg dialog(&owner);
    AnswerNextModal([&](QWidget* modal) {
        QCOMPARE(modal, &dialog);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("About Duvo32"));
        QCOMPARE(dialog.parentWidget(), &owner);
        // Direct children only, so that parts inside a control do not count as controls of the
        // box.
        const QList<QWidget*> controls = dialog.findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
        QCOMPARE(controls.size(), 3);

        QLabel* icon = nullptr;
        QLabel* version = nullptr;
        QPushButton* ok = nullptr;
        for (QWidget* w : controls) {
            QVERIFY(w->isVisible());
            QVERIFY(dialog.rect().contains(w->geometry()));
            for (QWidget* other : controls)
                if (other != w)
                    QVERIFY(!w->geometry().intersects(other->geometry()));
            // The label that holds a picture is the icon, the other is the version line. With
            // exactly three controls, all three pointers are set only if there is one of each
            // kind.
            if (auto* label = qobject_cast<QLabel*>(w))
                (label->pixmap().isNull() ? version : icon) = label;
            else
                ok = qobject_cast<QPushButton*>(w);
        }
        QVERIFY(icon && version && ok);
        const QImage expected = AppIcon().pixmap(QSize(32, 32), icon->devicePixelRatioF()).toImage();
        QCOMPARE(icon->pixmap().toImage(), expected);
        QCOMPARE(icon->contentsRect().size(), QSize(32, 32));
        QCOMPARE(version->text(), QStringLiteral("Duvo32 Version 3.0"));
        QVERIFY(version->fontMetrics().horizontalAdvance(version->text()) <= version->width());
        QCOMPARE(ok->text(), QStringLiteral("OK"));
        QVERIFY(ok->isDefault());
        QCOMPARE(QApplication::focusWidget(), ok);

        // Saves a picture only when the variable names a folder; otherwise the test leaves no file
        // behind.
        const QString dir = qEnvironmentVariable("DUVO_SCREENSHOTS");
        if (!dir.isEmpty())
            dialog.grab().save(QDir(dir).filePath(QStringLiteral("about.png")));
        QTest::mouseClick(ok, Qt::LeftButton);
    });
    QCOMPARE(dialog.DoModal(), IDOK);
}

void TstAboutDlg::closes_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("result");
    QTest::newRow("Enter") << int(Qt::Key_Return) << IDOK;
    QTest::newRow("Space on OK") << int(Qt::Key_Space) << IDOK;
    QTest::newRow("Escape") << int(Qt::Key_Escape) << IDCANCEL;
}

void TstAboutDlg::closes()
{
    QFETCH(int, key);
    QFETCH(int, result);
    CAboutDlg dialog(nullptr);
    // Sent to the widget that has the focus, as a real key press would be: Space works only
    // because OK has the focus when the box opens.
    AnswerNextModal([&](QWidget*) { QTest::keyClick(QApplication::focusWidget(), Qt::Key(key)); });
    QCOMPARE(dialog.DoModal(), result);
}

QTEST_MAIN(TstAboutDlg)
#include "tst_aboutdlg.moc"
