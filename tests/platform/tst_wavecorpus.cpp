// Replays every file of the wave fuzz corpus through the fuzz entry point: the
// sox files in every coding and channel count, and the extreme headers.
#include "fuzzwave.h"

#include <QDir>
#include <QFile>
#include <QTest>

class TestWaveCorpus : public QObject {
    Q_OBJECT

private slots:
    void replays_data();
    void replays();
};

void TestWaveCorpus::replays_data()
{
    QTest::addColumn<QString>("path");
    const QDir corpus(QStringLiteral(DUVO_WAVE_CORPUS));
    const QStringList names = corpus.entryList(QDir::Files, QDir::Name);
    QVERIFY2(!names.isEmpty(), "the corpus folder is missing or empty");
    for (const QString& name : names)
        QTest::newRow(qPrintable(name)) << corpus.filePath(name);
}

void TestWaveCorpus::replays()
{
    QFETCH(QString, path);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // Passing means finishing: a crash, a trap on two passes that differ, or
    // (in a sanitizer build) a fault report fails the run.
    FuzzWave(reinterpret_cast<const uint8_t*>(bytes.constData()), size_t(bytes.size()));
}

QTEST_GUILESS_MAIN(TestWaveCorpus)
#include "tst_wavecorpus.moc"
