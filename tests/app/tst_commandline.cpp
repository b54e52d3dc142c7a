// The real program's command line: help and version with and without a display, ignored
// arguments, Qt's own options, and a start with no display.
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>
#include <csignal>

namespace {
struct Run {
    int exitCode = -1;
    QString out, err;
};

// A private runtime folder too, so that Qt has nothing to say on the standard error.
QProcessEnvironment Environment(const QString& configHome)
{
    static QTemporaryDir runtime;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("QT_QPA_OFFSCREEN_NO_GLX", "1");
    env.insert("XDG_CONFIG_HOME", configHome);
    env.insert("XDG_RUNTIME_DIR", runtime.path());
    env.insert("SDL_AUDIODRIVER", "dummy");
    return env;
}

// As over ssh without X forwarding: no display of any kind, and Qt left to pick its window system.
QProcessEnvironment WithoutDisplay(QProcessEnvironment env)
{
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "WAYLAND_SOCKET", "QT_QPA_PLATFORM", "XDG_SESSION_TYPE"})
        env.remove(name);
    return env;
}

Run Start(const QStringList& arguments, const QProcessEnvironment& env)
{
    QProcess process;
    process.setProcessEnvironment(env);
    process.start(DUVO_PROGRAM, arguments);
    Run run;
    if (!process.waitForFinished(30000)) {
        process.kill();
        process.waitForFinished();
        return run;
    }
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -2;
    run.out = QString::fromLocal8Bit(process.readAllStandardOutput());
    run.err = QString::fromLocal8Bit(process.readAllStandardError());
    return run;
}

// Whether the process has a handler of its own for the signal (its start-up installs
// the SIGTERM handler once the window is up).
bool CatchesSignal(qint64 pid, int signal)
{
    QFile status(QString("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return false;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("SigCgt:"))
            return (line.mid(7).trimmed().toULongLong(nullptr, 16) >> (signal - 1)) & 1;
    return false;
}
}  // namespace

class TestCommandLine : public QObject {
    Q_OBJECT
private slots:
    void helpAndVersion_data();
    void helpAndVersion();
    void unknownArgumentsAreIgnored_data();
    void unknownArgumentsAreIgnored();
    void startWithoutDisplay_data();
    void startWithoutDisplay();
    void qtSaysWhatItSaysWhileOpening();
    void qtOptionsReachQt_data();
    void qtOptionsReachQt();
    void gameStartsWithQtOptions();
    void manPageListsTheOptions();

private:
    QTemporaryDir config;
};

void TestCommandLine::helpAndVersion_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("printed");
    const QStringList help{"Usage: " DUVO_PROGRAM " [options]\n", "Card memory game for one player.",
                           "-h, --help", "--help-all", "-v, --version"};
    const QStringList helpAll = help + QStringList{"--platform <platformName", "--reverse"};
    const QStringList version{"Duvo32 3.0\n"};
    for (const bool display : {true, false}) {
        const auto row = [display](const char* name) -> QTestData& {
            return QTest::newRow(qPrintable(QString(name) + (display ? "" : ", no display")));
        };
        row("--help") << QStringList{"--help"} << help;
        row("-h") << QStringList{"-h"} << help;
        row("-help") << QStringList{"-help"} << help;
        row("--help-all names Qt's options") << QStringList{"--help-all"} << helpAll;
        row("--version") << QStringList{"--version"} << version;
        row("-v") << QStringList{"-v"} << version;
        row("--version among unknown ones") << QStringList{"board.ini", "--version", "-x"} << version;
        row("--version after Qt's -platform") << QStringList{"-platform", "xcb", "--version"} << version;
    }
}

// Help and version go to the standard output, exit with 0, and start no game, with a
// display or without one.
void TestCommandLine::helpAndVersion()
{
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, printed);
    QProcessEnvironment env = Environment(config.path());
    if (QString(QTest::currentDataTag()).endsWith(", no display"))
        env = WithoutDisplay(env);
    const Run run = Start(arguments, env);
    QCOMPARE(run.exitCode, 0);
    for (const QString& text : printed)
        QVERIFY2(run.out.contains(text), qPrintable(run.out));
    if (printed.size() == 1)
        QCOMPARE(run.out, printed.constFirst());
    QCOMPARE(run.err, QString());
    QVERIFY(!QFile::exists(config.filePath("Duvo32.ini")));
}

void TestCommandLine::unknownArgumentsAreIgnored_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("line");
    QTest::newRow("unknown long option") << QStringList{"--cards=8"} << "Duvo32: ignoring what it does not know: '--cards=8'\n";
    QTest::newRow("unknown single-dash word")
        << QStringList{"-fullscreen"} << "Duvo32: ignoring what it does not know: '-fullscreen'\n";
    QTest::newRow("argument") << QStringList{"board.ini"} << "Duvo32: ignoring what it does not know: 'board.ini'\n";
    QTest::newRow("several, among Qt's options")
        << QStringList{"-a", "-style", "Fusion", "--bee", "my board.ini"}
        << "Duvo32: ignoring what it does not know: '-a' '--bee' 'my board.ini'\n";
}

// What the game does not know is named in one line on the standard error, and the game
// starts: it plays until SIGTERM, which ends it with 0 and saves its settings.
void TestCommandLine::unknownArgumentsAreIgnored()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, line);
    QProcess process;
    process.setProcessEnvironment(Environment(config.path()));
    process.start(DUVO_PROGRAM, arguments);
    QVERIFY(process.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(CatchesSignal(process.processId(), SIGTERM), 30000);
    ::kill(pid_t(process.processId()), SIGTERM);
    QVERIFY(process.waitForFinished(30000));
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.exitCode(), 0);
    // Qt may add lines of its own (the offscreen platform has one on window sizes).
    QCOMPARE(QString::fromLocal8Bit(process.readAllStandardError()).section('\n', 0, 0) + '\n', line);
    QCOMPARE(process.readAllStandardOutput(), QByteArray());
    QVERIFY(QFile::exists(config.filePath("Duvo32.ini")));
    QVERIFY(QFile::remove(config.filePath("Duvo32.ini")));
}

void TestCommandLine::startWithoutDisplay_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("display");  // DISPLAY, or empty for none
    QTest::newRow("no display") << QStringList{} << "";
    QTest::newRow("no display, an unknown argument") << QStringList{"board.ini"} << "";
    QTest::newRow("no display, -platform xcb") << QStringList{"-platform", "xcb"} << "";
    QTest::newRow("a display that is not there") << QStringList{} << ":4093";
}

// Without a display the game says in one line that it needs one and exits with 1: no abort,
// no core dump, no settings read or written.
void TestCommandLine::startWithoutDisplay()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, display);
    QTemporaryDir configHome;
    QProcessEnvironment env = WithoutDisplay(Environment(configHome.path()));
    if (!display.isEmpty())
        env.insert("DISPLAY", display);
    const Run run = Start(arguments, env);
    QCOMPARE(run.exitCode, 1);
    QCOMPARE(run.out, QString());
    QCOMPARE(run.err, QString("Duvo32: a graphical display is needed, and none could be opened\n"));
    QVERIFY(QDir(configHome.path()).isEmpty());
}

// What Qt says while the window system opens is held back only until it is open, then
// passed on: here its word on a style that does not exist. The style and its name are
// Qt's, so nothing is named as ignored.
void TestCommandLine::qtSaysWhatItSaysWhileOpening()
{
    QProcess process;
    process.setProcessEnvironment(Environment(config.path()));
    process.start(DUVO_PROGRAM, {"-style", "NoSuchStyle"});
    QVERIFY(process.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(CatchesSignal(process.processId(), SIGTERM), 30000);
    ::kill(pid_t(process.processId()), SIGTERM);
    QVERIFY(process.waitForFinished(30000));
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.exitCode(), 0);
    const QString err = QString::fromLocal8Bit(process.readAllStandardError());
    QVERIFY2(err.startsWith("QApplication: invalid style override 'NoSuchStyle' passed, ignoring it."), qPrintable(err));
    QVERIFY2(!err.contains("does not know"), qPrintable(err));
    QVERIFY(QFile::remove(config.filePath("Duvo32.ini")));
}

void TestCommandLine::qtOptionsReachQt_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("-platform") << QStringList{"-platform", "offscreen", "--version"};
    QTest::newRow("--platform") << QStringList{"--platform", "offscreen", "--version"};
    QTest::newRow("-platform, -style, -reverse")
        << QStringList{"-platform", "offscreen", "-style", "Fusion", "-reverse", "-v"};
    QTest::newRow("after our option") << QStringList{"--version", "-platform", "offscreen"};
}

// Qt takes its own options before the program reads the rest: with a platform in the
// environment that does not exist, only -platform lets the program start at all.
void TestCommandLine::qtOptionsReachQt()
{
    QFETCH(QStringList, arguments);
    QProcessEnvironment env = Environment(config.path());
    env.insert("QT_QPA_PLATFORM", "nosuchplatform");
    const Run run = Start(arguments, env);
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.out, QString("Duvo32 3.0\n"));
}

// With Qt's options only, the game starts, plays and saves its settings on SIGTERM.
void TestCommandLine::gameStartsWithQtOptions()
{
    QProcessEnvironment env = Environment(config.path());
    env.insert("QT_QPA_PLATFORM", "nosuchplatform");
    QProcess process;
    process.setProcessEnvironment(env);
    process.start(DUVO_PROGRAM, {"-platform", "offscreen", "-style", "Fusion", "-reverse"});
    QVERIFY(process.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(CatchesSignal(process.processId(), SIGTERM), 30000);
    ::kill(pid_t(process.processId()), SIGTERM);
    QVERIFY(process.waitForFinished(30000));
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.exitCode(), 0);
    QVERIFY(QFile::exists(config.filePath("Duvo32.ini")));
    QVERIFY(QFile::remove(config.filePath("Duvo32.ini")));
}

// The manual page describes every option that --help lists, and Qt's -platform and -style.
void TestCommandLine::manPageListsTheOptions()
{
    QFile page(DUVO_MAN_PAGE);
    QVERIFY(page.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(page.readAll());
    const QString options = text.section(".SH OPTIONS\n", 1).section("\n.SH ", 0, 0);
    const Run help = Start({"--help"}, Environment(config.path()));
    QStringList names;
    for (const QString& line : help.out.split('\n'))
        if (line.startsWith("  -"))
            names << line.trimmed().section("  ", 0, 0).split(", ");
    QCOMPARE(names, (QStringList{"-h", "--help", "--help-all", "-v", "--version"}));
    for (const QString& name : names + QStringList{"-platform", "-style"}) {
        const QString roff = QString(name).replace("-", "\\-");  // a roff minus sign
        QVERIFY2(options.contains(QRegularExpression("^\\.B[IR]? (.*\\s)?" + QRegularExpression::escape(roff) + "\\b",
                                                     QRegularExpression::MultilineOption)),
                 qPrintable(name));
    }
}

QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"
