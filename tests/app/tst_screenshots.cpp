// Screenshots of the real application at scales 1 and 2, in a light and a dark palette:
// every picture is taken at the full resolution of its scale, and none shows clipped,
// overlapping or unreadable text.
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

class TestScreenshots : public QObject {
    Q_OBJECT
private slots:
    void shots_data();
    void shots();
};

void TestScreenshots::shots_data()
{
    QTest::addColumn<QString>("palette");
    QTest::addColumn<int>("scale");
    QTest::addColumn<QString>("windowColor");  // the board's colour in the settings, empty for the default
    QTest::newRow("light 1x") << "light" << 1 << QString();
    QTest::newRow("light 2x") << "light" << 2 << QString();
    // A player's dark green board under a dark desktop.
    QTest::newRow("dark 1x") << "dark" << 1 << "2116128";
    QTest::newRow("dark 2x") << "dark" << 2 << "2116128";
}

void TestScreenshots::shots()
{
    QFETCH(QString, palette);
    QFETCH(int, scale);
    QFETCH(QString, windowColor);
    QTemporaryDir config;
    QVERIFY(config.isValid());
    if (!windowColor.isEmpty()) {
        QFile ini(config.filePath("Duvo32.ini"));
        QVERIFY(ini.open(QIODevice::WriteOnly));
        ini.write(("[Deck]\nWindow Color=" + windowColor + "\n").toUtf8());
    }
    const QString folder = QString(SHOTS_DIR) + "/" + palette;

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("XDG_CONFIG_HOME", config.path());
    env.insert("SDL_AUDIODRIVER", "dummy");
    env.insert("QT_SCALE_FACTOR", QString::number(scale));
    QProcess process;
    process.setProcessEnvironment(env);
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(APP_SCREENSHOTS, {folder, palette});
    QVERIFY(process.waitForFinished(120000));
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    const QString output = QString::fromUtf8(process.readAllStandardOutput());
    QCOMPARE(process.exitCode(), 0);

    QStringList problems;
    QSet<QString> shots;
    static const QRegularExpression shotLine(R"(^shot (\S+) (\d+)x(\d+) dpr=(\S+) window=(\d+)x(\d+)$)");
    for (const QString& line : output.split('\n', Qt::SkipEmptyParts)) {
        if (line.startsWith("problem "))
            problems << line.mid(8);
        const QRegularExpressionMatch m = shotLine.match(line);
        if (!m.hasMatch())
            continue;
        const QString name = m.captured(1);
        shots.insert(name);
        // Drawn at the device's resolution, never scaled up from a smaller picture.
        QCOMPARE(m.captured(4).toDouble(), double(scale));
        QCOMPARE(m.captured(2).toInt(), m.captured(5).toInt() * scale);
        QCOMPARE(m.captured(3).toInt(), m.captured(6).toInt() * scale);
        const QImage saved(folder + "/" + name + (scale == 2 ? "@2x" : "") + ".png");
        QCOMPARE(saved.size(), QSize(m.captured(2).toInt(), m.captured(3).toInt()));
        if (name == "board")
            QCOMPARE(QSize(m.captured(5).toInt(), m.captured(6).toInt()), QSize(800, 620));
    }
    for (const char* name : {"board", "options-rules", "options-deck", "options-sounds", "about", "menu", "help",
                             "highscore", "halloffame"})
        QVERIFY2(shots.contains(name), name);
    QVERIFY2(problems.isEmpty(), qPrintable("\n" + problems.join('\n')));
}

QTEST_GUILESS_MAIN(TestScreenshots)
#include "tst_screenshots.moc"
