// The open-file dialog in which the player picks a bitmap back, answered as a player would.
#include "bmpbuilder.h"
#include "cdib.h"

#include <QApplication>
#include <QComboBox>
#include <QDeadlineTimer>
#include <QFileDialog>
#include <QLineEdit>
#include <QListView>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <functional>

namespace {

// Calls `answer` on the open-file dialog once it is the active modal widget,
// and again every 20 ms until it returns true (the dialog has been closed).
void WhenDialogOpens(std::function<bool(QFileDialog*)> answer)
{
    // Arm the timer before calling ChooseFile, which blocks until the modal dialog closes; the
    // dialog's own event loop then fires it. The application is its parent, so it lives on after
    // this function returns.
    auto* timer = new QTimer(qApp);
    timer->setInterval(20);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, answer]() {
        // The cast gives null while no modal widget is up or when it is of another type, so such a
        // tick does nothing and the next one looks again.
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible())
            return;
        if (answer(dialog)) {
            // Stopping first keeps `answer` from being called again; deletion is deferred because
            // the timer is still emitting its own signal here.
            timer->stop();
            timer->deleteLater();
        }
    });
    timer->start();
}

// Reads the names from the dialog's list view, after its name filter and in the view's order, so
// callers sort before comparing. Empty if the view or its model is not found.
QStringList ListedNames(QFileDialog* dialog)
{
    QStringList names;
    auto* list = dialog->findChild<QListView*>(QStringLiteral("listView"));
    if (!list || !list->model())
        return names;
    // The model is a tree of folders; the view's root index is the folder on show, so its children
    // are the files listed.
    const QModelIndex root = list->rootIndex();
    for (int row = 0; row < list->model()->rowCount(root); ++row)
        names << list->model()->index(row, 0, root).data().toString();
    return names;
}

}  // namespace

class TestCdibChooseFile : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cancelReturnsCurrentPath_data();
    void cancelReturnsCurrentPath();
    void typedNameReturnsFullPath();
    void listsBitmapsInEitherCase();

private:
    // Kept apart from `backs` so that the folder a dialog starts in shows whether HOME or the
    // current file decided it.
    QTemporaryDir home;
    QTemporaryDir backs;
};

void TestCdibChooseFile::initTestCase()
{
    QVERIFY(home.isValid() && backs.isValid());
    qputenv("HOME", QFile::encodeName(home.path()));  // the dialog starts here without a current file
    BmpFields fields;
    fields.colors = Ramp(256);
    fields.pixels = PackRows(8, {{1, 2}, {3, 4}});
    const QByteArray bitmap = BuildBmp(fields);
    // Five bitmaps with extensions in mixed case; the tests below wait for a listing of 5, so that
    // number must follow this list.
    for (const char* name : {"old.bmp", "lower.bmp", "UPPER.DIB", "picked.BMP", "other.dib"})
        QVERIFY(!WriteFile(QDir(backs.path()), QString::fromLatin1(name), bitmap).isEmpty());
    // These two must stay out of the listing, which shows that the name filter is at work.
    QVERIFY(!WriteFile(QDir(backs.path()), QStringLiteral("notes.txt"), "not a bitmap").isEmpty());
    QVERIFY(!WriteFile(QDir(backs.path()), QStringLiteral("photo.png"), "not a bitmap").isEmpty());
}

void TestCdibChooseFile::cancelReturnsCurrentPath_data()
{
    QTest::addColumn<QString>("current");
    QTest::addColumn<QString>("startFolder");
    QTest::addColumn<QString>("startName");
    QTest::newRow("no file yet") << QString() << home.path() << QString();
    QTest::newRow("a file in use") << backs.filePath("old.bmp") << backs.path() << QStringLiteral("old.bmp");
    // gone.bmp is never written: its folder and name must still be offered, and cancelling must
    // still return the path.
    QTest::newRow("a file gone missing") << backs.filePath("gone.bmp") << backs.path() << QStringLiteral("gone.bmp");
}

void TestCdibChooseFile::cancelReturnsCurrentPath()
{
    QFETCH(QString, current);
    QFETCH(QString, startFolder);
    QFETCH(QString, startName);

    // Filled in while the dialog is open and compared after it closes: on failure QCOMPARE returns
    // without a value, which a callback returning bool cannot do.
    QString title, filterLabel, folder, name;
    WhenDialogOpens([&](QFileDialog* dialog) {
        title = dialog->windowTitle();
        if (auto* combo = dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo")))
            filterLabel = combo->currentText();
        folder = dialog->directory().absolutePath();
        if (auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
            name = edit->text();
        QTest::keyClick(dialog, Qt::Key_Escape);
        return true;
    });
    CDIB dib;
    QCOMPARE(QString::fromStdString(dib.ChooseFile(current.toStdString())), current);
    QCOMPARE(title, QStringLiteral("Duvo32 - Select Back from Bitmap"));
    QCOMPARE(filterLabel, QStringLiteral("Windows Bitmaps (*.DIB, *.BMP)"));
    QCOMPARE(folder, QDir(startFolder).absolutePath());
    QCOMPARE(name, startName);
}

void TestCdibChooseFile::typedNameReturnsFullPath()
{
    // After ten seconds the callback stops waiting and answers anyway, so a listing that never
    // fills ends in a failed comparison and not in a hang.
    const QDeadlineTimer deadline(10000);
    WhenDialogOpens([&](QFileDialog* dialog) {
        auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        // Type once the folder is listed, as a player would see it first.
        if (!edit || (ListedNames(dialog).size() < 5 && !deadline.hasExpired()))
            return false;
        edit->setFocus();
        // The field starts with old.bmp in it; selecting it lets the typed name replace it.
        edit->selectAll();
        QTest::keyClicks(edit, QStringLiteral("picked.BMP"));
        if (edit->text() != QStringLiteral("picked.BMP") && !deadline.hasExpired())
            return false;  // the dialog changed the name under the typing; type it again
        QTest::keyClick(edit, Qt::Key_Return);
        return true;
    });
    CDIB dib;
    const std::string chosen = dib.ChooseFile(backs.filePath("old.bmp").toStdString());
    // A bare name was typed, so the folder in the result comes from the one the dialog was
    // showing.
    QCOMPARE(QString::fromStdString(chosen), QDir(backs.path()).absoluteFilePath("picked.BMP"));
    QVERIFY(dib.LoadFile(chosen));  // the file itself was not opened by the dialog, but can be
}

void TestCdibChooseFile::listsBitmapsInEitherCase()
{
    QStringList listed;
    const QDeadlineTimer deadline(10000);
    WhenDialogOpens([&](QFileDialog* dialog) {
        // Overwritten on every tick, so the last listing before Escape is the one compared.
        listed = ListedNames(dialog);
        // The folder is read in the background; wait for it (or give up).
        if (listed.size() < 5 && !deadline.hasExpired())
            return false;
        QTest::keyClick(dialog, Qt::Key_Escape);
        return true;
    });
    CDIB dib;
    dib.ChooseFile(backs.filePath("old.bmp").toStdString());
    // The sort goes by character code, which puts UPPER.DIB before the lower-case names.
    listed.sort();
    QCOMPARE(listed, QStringList({"UPPER.DIB", "lower.bmp", "old.bmp", "other.dib", "picked.BMP"}));
}

QTEST_MAIN(TestCdibChooseFile)
#include "tst_cdibchoosefile.moc"
