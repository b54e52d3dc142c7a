// Replays every file of the bitmap fuzz corpus through the fuzz entry point.
#include "fuzzbitmap.h"

#include <QDir>
#include <QFile>
#include <QtTest>

class TestBitmapCorpus : public QObject {
    Q_OBJECT

private slots:
    void replays_data();
    void replays();
};

void TestBitmapCorpus::replays_data()
{
    QTest::addColumn<QString>("path");
    const QDir corpus(QStringLiteral(DUVO_BITMAP_CORPUS));
    const QStringList names = corpus.entryList(QDir::Files, QDir::Name);
    QVERIFY2(!names.isEmpty(), "the corpus folder is missing or empty");
    for (const QString& name : names)
        QTest::newRow(qPrintable(name)) << corpus.filePath(name);
}

void TestBitmapCorpus::replays()
{
    QFETCH(QString, path);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // Passing means finishing: a crash, a hang or (in a sanitizer build) a
    // fault report fails the run.
    FuzzBitmap(reinterpret_cast<const uint8_t*>(bytes.constData()), size_t(bytes.size()));
}

QTEST_MAIN(TestBitmapCorpus)
#include "tst_bitmapcorpus.moc"
