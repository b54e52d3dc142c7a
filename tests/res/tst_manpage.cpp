// The manual page's list of keys: every accelerator, the menu's quit key and the board's keys.
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

#include "accelerators.h"

namespace {

// The keys that the KEYS section names in its tagged paragraphs (".B F1", ".BR Home \", \" End").
QSet<QString> ListedKeys()
{
    QFile file(QStringLiteral(DUVO_MANPAGE_SOURCE));
    // An unreadable page gives an empty set, which listsKey reports as such before it looks for a
    // key.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QSet<QString> keys;
    bool inKeys = false;
    for (const QString& line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
        // Each section heading sets the flag anew, so the list ends at the first heading after
        // KEYS.
        if (line.startsWith(QLatin1String(".SH")))
            inKeys = line == QLatin1String(".SH KEYS");
        else if (inKeys && (line.startsWith(QLatin1String(".B ")) || line.startsWith(QLatin1String(".BR "))))
            for (QString key : line.section(QLatin1Char(' '), 1).split(QStringLiteral("\", \"")))
                keys.insert(key.remove(QLatin1Char('"')).trimmed());
    }
    return keys;
}

}  // namespace

class TestManPage : public QObject {
    Q_OBJECT

private slots:
    void listsKey_data();
    void listsKey();
};

void TestManPage::listsKey_data()
{
    QTest::addColumn<QString>("key");
    for (const Accelerator& accelerator : MainAccelerators()) {
        // The portable form is not translated, so the names match the page whatever the locale of
        // the run.
        const QString key = accelerator.key.toString(QKeySequence::PortableText);
        QTest::newRow(qPrintable(key)) << key;
    }
    // Keys tested in addition to the accelerator table. A key added to this list must be named in
    // the page too.
    for (const char* key : {"Alt+F4", "Left", "Right", "Up", "Down", "Home", "End", "Space", "Enter", "C"})
        QTest::newRow(key) << QString::fromLatin1(key);
}

void TestManPage::listsKey()
{
    QFETCH(QString, key);
    // Static, so the page is read and parsed once for all rows.
    static const QSet<QString> listed = ListedKeys();
    QVERIFY2(!listed.isEmpty(), "no KEYS section read from " DUVO_MANPAGE_SOURCE);
    QVERIFY2(listed.contains(key), qPrintable(QStringLiteral("KEYS lacks %1").arg(key)));
}

QTEST_GUILESS_MAIN(TestManPage)
#include "tst_manpage.moc"
