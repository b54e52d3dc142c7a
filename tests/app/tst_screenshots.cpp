// Screenshots of the real application at scales 1 and 2, in a light and a dark palette, on X11
// and on Wayland: every picture is taken at the full resolution of its scale, and none shows
// clipped, overlapping or unreadable text.
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

namespace {
// A headless Wayland compositor whose output has the desktop's scale factor `scale`.
class Compositor {
public:
    bool Start(int scale)
    {
        if (!runtime.isValid())
            return false;
        // The runtime folder must be the user's alone, or clients refuse it.
        QFile::setPermissions(runtime.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QFile config(runtime.filePath("weston.ini"));
        if (!config.open(QIODevice::WriteOnly))
            return false;
        config.write("[core]\nidle-time=0\n[shell]\nlocking=false\npanel-position=none\n");
        config.close();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("XDG_RUNTIME_DIR", runtime.path());
        env.remove("DISPLAY");
        weston.setProcessEnvironment(env);
        weston.setProcessChannelMode(QProcess::MergedChannels);
        weston.setStandardOutputFile(runtime.filePath("weston.log"));
        weston.start(WESTON, {"--config=" + config.fileName(), "--backend=headless-backend.so",
                              "--socket=" + Socket(), "--width=2560", "--height=2048",
                              "--scale=" + QString::number(scale)});
        if (!weston.waitForStarted())
            return false;
        QDeadlineTimer deadline(20000);
        while (!QFile::exists(runtime.filePath(Socket())) && !deadline.hasExpired() &&
               weston.state() == QProcess::Running)
            QTest::qWait(50);
        return QFile::exists(runtime.filePath(Socket()));
    }
    ~Compositor()
    {
        weston.terminate();
        if (!weston.waitForFinished(5000))
            weston.kill();
    }
    QString RuntimeDir() const { return runtime.path(); }
    QString Log() const
    {
        QFile log(runtime.filePath("weston.log"));
        return log.open(QIODevice::ReadOnly) ? QString::fromUtf8(log.readAll()) : QString();
    }
    static QString Socket() { return QStringLiteral("duvo-shots"); }

private:
    QTemporaryDir runtime;
    QProcess weston;
};
}  // namespace

class TestScreenshots : public QObject {
    Q_OBJECT
private slots:
    void shots_data();
    void shots();
};

void TestScreenshots::shots_data()
{
    QTest::addColumn<QString>("session");
    QTest::addColumn<QString>("palette");
    QTest::addColumn<int>("scale");
    QTest::addColumn<QString>("windowColor");  // the board's colour in the settings, empty for the default
    QTest::newRow("x11 light 1x") << "x11" << "light" << 1 << QString();
    QTest::newRow("x11 light 2x") << "x11" << "light" << 2 << QString();
    // A player's dark green board under a dark desktop.
    QTest::newRow("x11 dark 1x") << "x11" << "dark" << 1 << "2116128";
    QTest::newRow("x11 dark 2x") << "x11" << "dark" << 2 << "2116128";
    QTest::newRow("wayland light 1x") << "wayland" << "light" << 1 << QString();
    QTest::newRow("wayland dark 2x") << "wayland" << "dark" << 2 << "2116128";
}

void TestScreenshots::shots()
{
    QFETCH(QString, session);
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
    // The X11 pictures are the documentation's.
    const QString folder = QString(SHOTS_DIR) + "/" + (session == "x11" ? palette : session + "-" + palette);

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("XDG_CONFIG_HOME", config.path());
    env.insert("SDL_AUDIODRIVER", "dummy");
    std::unique_ptr<Compositor> compositor;
    if (session == "x11") {
        // Qt's own scale factor, as a desktop's scaling setting sets it on X11.
        env.insert("QT_SCALE_FACTOR", QString::number(scale));
    } else {
        if (QString(WESTON).isEmpty() || !QFile::exists(WESTON))
            QSKIP("weston is not installed (scripts/deps.sh installs it)");
        compositor = std::make_unique<Compositor>();
        QVERIFY2(compositor->Start(scale), qPrintable("weston did not start:\n" + compositor->Log()));
        // The scale comes from the compositor's output alone.
        env.insert("QT_QPA_PLATFORM", "wayland");
        env.insert("WAYLAND_DISPLAY", Compositor::Socket());
        env.insert("XDG_RUNTIME_DIR", compositor->RuntimeDir());
        env.remove("DISPLAY");
        // Qt 6.4's Wayland input context dereferences the seat, and a headless
        // compositor has none; a desktop session always does.
        env.insert("QT_IM_MODULE", "compose");
        // Full stacks, so that the leak suppressions recognise the Wayland client's set-up.
        if (env.contains("ASAN_OPTIONS"))
            env.insert("ASAN_OPTIONS", env.value("ASAN_OPTIONS") + ":fast_unwind_on_malloc=0");
    }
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
    static const QRegularExpression shotLine(R"(^shot (\S+) (\d+)x(\d+) dpr=(\S+) window=(\d+)x(\d+) outer=(\d+)x(\d+)$)");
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
        // The whole window, with the decorations a Wayland client draws itself, takes the rectangle.
        if (name == "board")
            QCOMPARE(QSize(m.captured(7).toInt(), m.captured(8).toInt()), QSize(800, 620));
    }
    for (const char* name : {"board", "options-rules", "options-odds", "options-deck", "options-sounds", "about", "menu", "help", "help-toolbar",
                             "highscore", "halloffame"})
        QVERIFY2(shots.contains(name), name);
    QVERIFY2(problems.isEmpty(), qPrintable("\n" + problems.join('\n')));
}

QTEST_GUILESS_MAIN(TestScreenshots)
#include "tst_screenshots.moc"
