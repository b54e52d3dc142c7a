// Start-up and exit of the real program: the window for each screen width,
// the exit codes, the settings written at exit, and the back file read at start-up.
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>
#include <csignal>
#include <sys/stat.h>

#include "bitmapfiles.h"
#include "files.h"

namespace {
// The exit code stays -1 when the program did not finish in time or did not start, and is -2 when
// it crashed, so neither can pass for a code the tests expect.
struct Run {
    int exitCode = -1;
    QString output;
};

// The program's environment; `locale` ("de_DE.UTF-8"), when given, is the desktop's language.
QProcessEnvironment Environment(const QString& configHome, int screen, const QString& locale = {})
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    if (!locale.isEmpty()) {
        // LC_ALL and LC_MESSAGES take precedence over LANG, so a value inherited from the tester's
        // desktop would otherwise decide the language.
        env.remove("LC_ALL");
        env.remove("LC_MESSAGES");
        env.insert("LANG", locale);
        env.insert("LANGUAGE", locale);
    }
    // The screen width selects the description of the simulated screen: 1024 reads
    // screen1024.json.
    env.insert("QT_QPA_PLATFORM", QString("offscreen:configfile=%1/screen%2.json").arg(DUVO_SCREEN_DIR).arg(screen));
    env.insert("QT_QPA_OFFSCREEN_NO_GLX", "1");
    // Gives each run its own settings folder, so the tests neither read nor change the tester's
    // own settings.
    env.insert("XDG_CONFIG_HOME", configHome);
    env.insert("SDL_AUDIODRIVER", "dummy");
    return env;
}

// Runs the scenario program to its end and returns its exit code and standard output. A program
// still running after 60 seconds is killed, so a hang fails one test instead of blocking them all.
Run Start(const QString& scenario, const QString& configHome, int screen = 1024, const QString& locale = {})
{
    QProcess process;
    process.setProcessEnvironment(Environment(configHome, screen, locale));
    process.start(APP_SCENARIO, {scenario});
    Run run;
    if (!process.waitForFinished(60000)) {
        process.kill();
        return run;
    }
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -2;
    run.output = QString::fromUtf8(process.readAllStandardOutput());
    return run;
}

}  // namespace

// Every test starts the program as a separate process on a temporary settings folder and judges it
// from outside, by its exit code, its output and the settings file it leaves. Most go through
// Start; the signal test drives its own process because it has to act while the program is
// running.
class TestApp : public QObject {
    Q_OBJECT
private slots:
    void windowForScreen_data();
    void windowForScreen();
    void exitCommandWritesDefaultsAndReturnsZero();
    void quitAfterGameReturnsOneAndKeepsHallOfFame();
    void settingsFileIsTheSameInEveryLanguage_data();
    void settingsFileIsTheSameInEveryLanguage();
    void sigtermSavesLikeExit();
    void missingConfigFolderIsMade();
    void unwritableConfigFolderIsSilent();
    void readOnlySettingsFileIsKept();
    void backFileAtStartUp_data();
    void backFileAtStartUp();
};

void TestApp::windowForScreen_data()
{
    QTest::addColumn<int>("screen");
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("grid");
    // The offscreen platform draws a frame of 2 pixels around every window: the whole
    // window, frame included, takes the rectangle at every width.
    QTest::newRow("640") << 640 << "window=0,0,640,480 content=636x476" << "grid=4x8 top=8 cards=32 toolbar=0";
    // A screen of 720 gets the same window as one of 640. The content is the window less 2 pixels
    // of frame on each side: 640 - 4 = 636 and 480 - 4 = 476.
    QTest::newRow("720") << 720 << "window=0,0,640,480 content=636x476" << "grid=4x8 top=8 cards=32 toolbar=0";
    QTest::newRow("800") << 800 << "window=0,0,800,600 content=796x596" << "grid=5x10 top=37 cards=50 toolbar=1";
    QTest::newRow("960") << 960 << "window=0,0,800,600 content=796x596" << "grid=5x10 top=40 cards=50 toolbar=1";
    QTest::newRow("1024") << 1024 << "window=30,30,800,620 content=796x616" << "grid=5x10 top=40 cards=50 toolbar=1";
    QTest::newRow("1280") << 1280 << "window=30,30,800,620 content=796x616" << "grid=5x10 top=40 cards=50 toolbar=1";
}

void TestApp::windowForScreen()
{
    QFETCH(int, screen);
    QFETCH(QString, window);
    QFETCH(QString, grid);
    QTemporaryDir config;
    const Run run = Start("geometry", config.path(), screen);
    QCOMPARE(run.exitCode, 0);
    // The line break belongs to the comparison, so an expected text has to match up to the end of
    // its line.
    QVERIFY2(run.output.contains(window + "\n"), qPrintable(run.output));
    QVERIFY2(run.output.contains(grid + "\n"), qPrintable(run.output));
    QVERIFY2(run.output.contains("fits=1\n"), qPrintable(run.output));
    QVERIFY2(run.output.contains("resizable=0\n"), qPrintable(run.output));
}

void TestApp::exitCommandWritesDefaultsAndReturnsZero()
{
    QTemporaryDir config;
    QCOMPARE(Start("exit", config.path()).exitCode, 0);
    const QString ini = QString::fromStdString(ReadFile(config.filePath("Duvo32.ini")));
    QVERIFY(ini.startsWith("[Deck]\nCards=50\nStandard Back=53\nBack From File=0\nWindow Color=41975936\nBack File=\n"));
    QVERIFY(ini.contains("[Hall of Fame]\nPlayer 1=Anonymous\nScore 1=0\n"));
    // Each entry has one equals sign, so this counts the entries written in the whole file.
    QCOMPARE(ini.count('='), 34);
    // A second run changes nothing.
    QCOMPARE(Start("exit", config.path()).exitCode, 0);
    QCOMPARE(QString::fromStdString(ReadFile(config.filePath("Duvo32.ini"))), ini);
}

void TestApp::quitAfterGameReturnsOneAndKeepsHallOfFame()
{
    QTemporaryDir config;
    // Eight cards make a short game; the count also has to be found unchanged in the file at exit.
    QVERIFY(WriteFile(config.filePath("Duvo32.ini"), "[Deck]\nCards=8\n"));
    QCOMPARE(Start("win-no", config.path()).exitCode, 1);
    const QString ini = QString::fromStdString(ReadFile(config.filePath("Duvo32.ini")));
    QVERIFY2(ini.contains("Player 1=Tester\nScore 1=1100\n"), qPrintable(ini));
    QVERIFY(ini.contains("Cards=8\n"));
}

void TestApp::settingsFileIsTheSameInEveryLanguage_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("language");
    QTest::newRow("German") << "de_DE.UTF-8" << "de";
    QTest::newRow("French") << "fr_FR.UTF-8" << "fr";
    QTest::newRow("Polish") << "pl_PL.UTF-8" << "pl";
}

// A won game and its name in the Hall of Fame leave the same file
// whatever the language the program speaks: its keys, its values and the
// stored "Anonymous" stay as they are in English.
void TestApp::settingsFileIsTheSameInEveryLanguage()
{
    QFETCH(QString, locale);
    QFETCH(QString, language);
    const char* const start = "[Deck]\nCards=8\n";
    QTemporaryDir english, translated;
    QVERIFY(WriteFile(english.filePath("Duvo32.ini"), start));
    QVERIFY(WriteFile(translated.filePath("Duvo32.ini"), start));
    const Run inEnglish = Start("win-no", english.path());
    QCOMPARE(inEnglish.exitCode, 1);
    // An empty language stands for English. Checking it in both runs makes sure that the files
    // really come from two different languages.
    QVERIFY2(inEnglish.output.contains("language=\n"), qPrintable(inEnglish.output));
    const Run inLanguage = Start("win-no", translated.path(), 1024, locale);
    QCOMPARE(inLanguage.exitCode, 1);
    QVERIFY2(inLanguage.output.contains("language=" + language + "\n"), qPrintable(inLanguage.output));
    const std::string ini = ReadFile(english.filePath("Duvo32.ini"));
    // Both names are looked for first, so the comparison below cannot succeed on two files that
    // merely lack the same entries.
    QVERIFY(QString::fromStdString(ini).contains("Player 1=Tester\n"));
    QVERIFY(QString::fromStdString(ini).contains("Player 5=Anonymous\n"));
    QCOMPARE(QString::fromStdString(ReadFile(translated.filePath("Duvo32.ini"))), QString::fromStdString(ini));
}

void TestApp::sigtermSavesLikeExit()
{
    QTemporaryDir config;
    QVERIFY(WriteFile(config.filePath("Duvo32.ini"), "[Standard Options]\nCheat Enable=0\n"));
    QProcess process;
    process.setProcessEnvironment(Environment(config.path(), 1024));
    process.start(APP_SCENARIO, {"idle"});
    // Waits until the program reports that it is ready, so the signal does not arrive while it is
    // still starting up.
    QVERIFY(process.waitForReadyRead(60000));
    QCOMPARE(process.readLine(), QByteArray("ready\n"));
    ::kill(pid_t(process.processId()), SIGTERM);
    QVERIFY(process.waitForFinished(60000));
    // A process ended by the signal itself would count as a crash; a normal exit shows that the
    // program caught it and shut down in its own way.
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.exitCode(), 0);
    const QString ini = QString::fromStdString(ReadFile(config.filePath("Duvo32.ini")));
    // The value given beforehand survives, and the key after it, which the starting file did not
    // have, shows that the settings were really written.
    QVERIFY2(ini.contains("[Standard Options]\nCheat Enable=0\nGame type=0\n"), qPrintable(ini));
    QCOMPARE(ini.count('='), 34);
}

void TestApp::missingConfigFolderIsMade()
{
    QTemporaryDir home;
    // Neither "fresh" nor ".config" exists yet, so more than one level of folders has to be made.
    const QString config = home.filePath("fresh/.config");
    QCOMPARE(Start("exit", config).exitCode, 0);
    QCOMPARE(QString::fromStdString(ReadFile(config + "/Duvo32.ini")).count('='), 34);
}

void TestApp::unwritableConfigFolderIsSilent()
{
    // A plain file where the folder should be: nothing can be saved there.
    QTemporaryDir home;
    QVERIFY(WriteFile(home.filePath("blocked"), "not a folder"));
    const Run run = Start("geometry", home.filePath("blocked"));
    QCOMPARE(run.exitCode, 0);
    QVERIFY(run.output.contains("fits=1"));
    QCOMPARE(QString::fromStdString(ReadFile(home.filePath("blocked"))), QString("not a folder"));
}

// A settings file the player made read-only is read, left as it was at exit,
// and the program ends as always.
void TestApp::readOnlySettingsFileIsKept()
{
    QTemporaryDir config;
    const QString path = config.filePath("Duvo32.ini");
    QVERIFY(WriteFile(path, "[Deck]\nCards=8\n"));
    QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther));
    const Run run = Start("geometry", config.path());
    QCOMPARE(run.exitCode, 0);
    // The space after the number keeps a count such as 80 from matching, and the value proves that
    // the read-only file was read.
    QVERIFY2(run.output.contains("cards=8 "), qPrintable(run.output));
    QCOMPARE(ReadFile(path), std::string("[Deck]\nCards=8\n"));
    struct stat st {};
    QCOMPARE(::stat(QFile::encodeName(path).constData(), &st), 0);
    // The mask keeps the permission bits and drops the file type; 0444 is the read-only mode set
    // above.
    QCOMPARE(int(st.st_mode & 07777), 0444);
    // Hidden files are listed too, so a temporary file left behind by an attempt to save would be
    // noticed.
    QCOMPARE(QDir(config.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"Duvo32.ini"});
}

void TestApp::backFileAtStartUp_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("kept");
    // Of the three files, only the one with the 40-byte header is expected to load.
    QTest::newRow("ImageMagick's BMP3: output") << "BMP3" << true;
    QTest::newRow("ImageMagick's default output, 124-byte header") << "default" << false;
    QTest::newRow("108-byte header") << "108" << false;
}

// The back file named in the settings is used when it loads; one that does not load is
// forgotten without a word, and the back from the file is turned off.
void TestApp::backFileAtStartUp()
{
    QFETCH(QString, kind);
    QFETCH(bool, kept);
    QTemporaryDir config;
    const QString back = config.filePath("back.bmp");
    QImage picture(10, 12, QImage::Format_RGB32);
    picture.fill(qRgb(0, 128, 255));
    const QString problem = ConvertWithImageMagick(picture, back, kind == "default" ? QString() : "BMP3");
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    // This file starts out as a BMP3 picture and then has its header lengthened, so it differs
    // from the one that loads in its header.
    if (kind == "108")
        QVERIFY(WriteFile(back, WithLongerHeader(QByteArray::fromStdString(ReadFile(back)), 108)));
    // Checks the prepared file itself, so a converter that writes another header makes the test
    // fail here and not with a misleading result further down.
    QCOMPARE(BitmapHeaderSize(back), kind == "BMP3" ? 40 : kind == "default" ? 124 : 108);
    QVERIFY(WriteFile(config.filePath("Duvo32.ini"), "[Deck]\nBack From File=1\nBack File=" + back.toUtf8() + "\n"));
    QCOMPARE(Start("exit", config.path()).exitCode, 0);
    const QString ini = QString::fromStdString(ReadFile(config.filePath("Duvo32.ini")));
    // Both entries have to agree: a back that loads keeps its switch and its path, one that does
    // not ends with the switch at 0 and an empty path.
    QVERIFY2(ini.contains(kept ? "Back From File=1\n" : "Back From File=0\n"), qPrintable(ini));
    QVERIFY2(ini.contains(kept ? "Back File=" + back + "\n" : "Back File=\n"), qPrintable(ini));
}

// No GUI application is needed in this process, since the windows belong to the programs it
// starts.
QTEST_GUILESS_MAIN(TestApp)

#include "tst_app.moc"
