// The real program's command line: help, version, usage errors, and Qt's own options.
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
    void usageErrors_data();
    void usageErrors();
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
    QTest::newRow("--help") << QStringList{"--help"} << help;
    QTest::newRow("-h") << QStringList{"-h"} << help;
    QTest::newRow("-help") << QStringList{"-help"} << help;
    QTest::newRow("--help-all names Qt's options")
        << QStringList{"--help-all"} << (help + QStringList{"--platform <platformName", "--reverse"});
    QTest::newRow("--version") << QStringList{"--version"} << QStringList{"Duvo32 3.0\n"};
    QTest::newRow("-v") << QStringList{"-v"} << QStringList{"Duvo32 3.0\n"};
}

// Help and version go to the standard output, exit with 0, and start no game.
void TestCommandLine::helpAndVersion()
{
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, printed);
    const Run run = Start(arguments, Environment(config.path()));
    QCOMPARE(run.exitCode, 0);
    for (const QString& text : printed)
        QVERIFY2(run.out.contains(text), qPrintable(run.out));
    if (printed.size() == 1)
        QCOMPARE(run.out, printed.constFirst());
    QCOMPARE(run.err, QString());
    QVERIFY(!QFile::exists(config.filePath("Duvo32.ini")));
}

void TestCommandLine::usageErrors_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("firstLine");
    QTest::newRow("unknown long option") << QStringList{"--cards=8"} << "Duvo32: Unknown option 'cards'.";
    QTest::newRow("unknown single-dash word") << QStringList{"-fullscreen"} << "Duvo32: Unknown option 'fullscreen'.";
    QTest::newRow("unknown after a known one") << QStringList{"--version", "-x"} << "Duvo32: Unknown option 'x'.";
    QTest::newRow("two unknown options") << QStringList{"-a", "--bee"} << "Duvo32: Unknown options: a, bee.";
    QTest::newRow("argument") << QStringList{"board.ini"} << "Duvo32: Unexpected argument 'board.ini'.";
    QTest::newRow("value to a plain option") << QStringList{"--help=all"}
                                              << "Duvo32: Unexpected value after '--help'.";
}

// One line naming what is wrong, then the usage, on the standard error; exit code 2.
void TestCommandLine::usageErrors()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, firstLine);
    const Run run = Start(arguments, Environment(config.path()));
    QCOMPARE(run.exitCode, 2);
    QCOMPARE(run.out, QString());
    const QStringList lines = run.err.split('\n');
    QCOMPARE(lines.constFirst(), firstLine);
    QCOMPARE(lines.value(1), QString("Usage: " DUVO_PROGRAM " [options]"));
    QVERIFY2(run.err.contains("-v, --version"), qPrintable(run.err));
    QVERIFY(!QFile::exists(config.filePath("Duvo32.ini")));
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
