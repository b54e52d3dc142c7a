// Tests of loading and saving the settings record through real INI files.
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <memory>

#include "files.h"
#include "settingsio.h"

namespace {

// What a save into an empty profile writes, byte for byte: each owned section and key in the
// writer's order, with LF line ends. A changed default, a new key or a new order must be entered
// here, and also in the literal texts that missingKeysJoinTheirSections and hallOfFameRows expect.
const std::string kDefaultFile =
    "[Deck]\n"
    "Cards=50\n"
    "Standard Back=53\n"
    "Back From File=0\n"
    "Window Color=41975936\n"
    "Back File=\n"
    "[Standard Options]\n"
    "Game type=0\n"
    "Cheat Enable=1\n"
    "Timer=0\n"
    "Timer Beep=0\n"
    "[Extended Options]\n"
    "Invisible Back=0\n"
    "Mix Matched=0\n"
    "Random Shuffle=0\n"
    "Warn On Shuffle=0\n"
    "Odds=10\n"
    "[Sounds]\n"
    "Start=\n"
    "Start Enable=0\n"
    "Win=\n"
    "Win Enable=0\n"
    "Lose=\n"
    "Lose Enable=0\n"
    "Cheat=\n"
    "Cheat Enable=0\n"
    "High Score=\n"
    "High Score Enable=0\n"
    "[Hall of Fame]\n"
    "Player 1=Anonymous\n"
    "Score 1=0\n"
    "Player 2=Anonymous\n"
    "Score 2=0\n"
    "Player 3=Anonymous\n"
    "Score 3=0\n"
    "Player 4=Anonymous\n"
    "Score 4=0\n"
    "Player 5=Anonymous\n"
    "Score 5=0\n";

// The program's start-up load and exit save, on the file at `path`.
GameSettings Load(const std::string& path, int width)
{
    // A path with no file is no error: the record comes back holding the defaults. Nothing here
    // commits the profile, so loading leaves the disk as it was. A `width` below 800 caps the card
    // count at 32, so tests not about the clamp pass 1024.
    GameSettings settings;
    ReadSettings(PrivateProfile(path), settings, width);
    return settings;
}

bool Save(const std::string& path, const GameSettings& settings)
{
    // Opened on the existing file, not empty, because a save merges: the owned keys are set within
    // the text already there, and foreign sections, keys and comments stay. The disk changes at
    // Commit, whose result tells the caller whether the file was written.
    PrivateProfile profile(path);
    WriteSettings(profile, settings);
    return profile.Commit();
}

// Every field as INI text, to compare two records at once.
std::string AsText(const GameSettings& settings)
{
    // Without a path the profile lives in memory, and with no earlier text the keys come out in
    // the writer's own order, so equal records give equal texts. A field that WriteSettings left
    // out would go unnoticed in these comparisons.
    PrivateProfile profile;
    WriteSettings(profile, settings);
    return profile.Text();
}

// The size is passed along, so a zero byte inside the string would not cut the comparison short.
// QCOMPARE prints both byte arrays when they differ.
QByteArray Bytes(const std::string& s) { return QByteArray(s.data(), qsizetype(s.size())); }

using Field = std::function<int32_t(const GameSettings&)>;

}  // namespace

// Makes the function type usable as a test data column, which addColumn and QFETCH handle through
// Qt's metatypes. The macro has to stand at global scope, hence its place after the anonymous
// namespace.
Q_DECLARE_METATYPE(Field)

class TestSettingsIo : public QObject {
    Q_OBJECT

private slots:
    void init();

    void noFileGivesDefaults();
    // Qt Test finds the rows of a test by name, the test's own name with _data added, so the two
    // slots must be renamed together.
    void firstSaveWritesTheDefaultFile_data();
    void firstSaveWritesTheDefaultFile();
    void secondSaveChangesNothing();
    void foreignTextSurvivesTheSave();
    void missingKeysJoinTheirSections();
    void narrowScreenClamp_data();
    void narrowScreenClamp();
    void hallOfFameRows();
    void windowColorKeepsItsBytes();
    void outOfRangeValuesAreCorrected_data();
    void outOfRangeValuesAreCorrected();
    void everyFieldRoundTrips();
    void nonAsciiNamesAndPathsRoundTrip();
    void settingsFileIsInTheConfigFolder();
    void unwritableFolderLosesTheSaveSilently();

private:
    std::string m_path;
    // Owns the folder that m_path points into; the folder and its files are deleted with this
    // object.
    std::unique_ptr<QTemporaryDir> m_ownDir;
};

// Runs before each test function and again before each data row, so no row sees a file saved by
// the one before. Replacing the pointer deletes the previous folder.
void TestSettingsIo::init()
{
    m_ownDir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_ownDir->isValid());
    m_path = m_ownDir->filePath("Duvo32.ini").toStdString();
}

void TestSettingsIo::noFileGivesDefaults()
{
    const GameSettings settings = Load(m_path, 1024);
    QCOMPARE(Bytes(AsText(settings)), Bytes(kDefaultFile));
    // The record a run holds before its settings load has the same defaults.
    QCOMPARE(Bytes(AsText(GameSettings{})), Bytes(kDefaultFile));
    // These fields are checked directly as well, since the comparisons above see the record only
    // through WriteSettings. Index 4 is the last row of the hall of fame.
    QCOMPARE(settings.cardCount, 50);
    QCOMPARE(settings.cheatEnabled, 1);
    QCOMPARE(settings.shuffleOdds, 10);
    QCOMPARE(settings.hallOfFame[4].name, std::string("Anonymous"));
}

// With no file the count starts from the default 50, and the width alone decides what is saved:
// 720 gives 32, while 800 is already wide enough to keep 50.
void TestSettingsIo::firstSaveWritesTheDefaultFile_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("cards");
    QTest::newRow("640") << 640 << 32;
    QTest::newRow("720") << 720 << 32;
    QTest::newRow("800") << 800 << 50;
    QTest::newRow("1280") << 1280 << 50;
}

void TestSettingsIo::firstSaveWritesTheDefaultFile()
{
    QFETCH(int, width);
    QFETCH(int, cards);
    QVERIFY(Save(m_path, Load(m_path, width)));
    std::string expected = kDefaultFile;
    // 8 is the length of "Cards=50", so only that entry is swapped: at width 640 it becomes
    // "Cards=32" and the other bytes must equal the default file.
    expected.replace(expected.find("Cards=50"), 8, "Cards=" + std::to_string(cards));
    QCOMPARE(Bytes(ReadFile(m_path)), Bytes(expected));
    // Hidden files are listed too, so a temporary or lock file left beside the settings would fail
    // the test.
    QCOMPARE(QDir(m_ownDir->path()).entryList(QDir::Files | QDir::Hidden), QStringList{"Duvo32.ini"});
}

void TestSettingsIo::secondSaveChangesNothing()
{
    // The values must be ones that loading accepts as they are. A count such as 45, or a name
    // beside a score of 0, would be altered by the load between the saves, and the two files would
    // then differ.
    GameSettings changed;
    changed.cardCount = 24;
    changed.backFile = "/home/ann/back.bmp";
    changed.soundFile[SoundWin] = "/usr/share/sounds/win.wav";
    changed.soundEnabled[SoundWin] = 1;
    changed.hallOfFame[0] = {"Ann", 1350};
    QVERIFY(Save(m_path, changed));
    const std::string once = ReadFile(m_path);
    QVERIFY(Save(m_path, Load(m_path, 1024)));
    QCOMPARE(Bytes(ReadFile(m_path)), Bytes(once));
}

void TestSettingsIo::foreignTextSurvivesTheSave()
{
    // Every owned key present, in the file's own order, spelling and spacing,
    // among text the program does not own; CR LF line ends.
    const std::string text =
        "; Duvo32 settings, edited by hand\r\n"
        "\r\n"
        "[Hall of Fame]\r\n"
        "Score 1 = 900\r\nPlayer 1 = Ann\r\nPlayer 2=Anonymous\r\nScore 2=0\r\nPlayer 3=Anonymous\r\nScore 3=0\r\n"
        "Player 4=Anonymous\r\nScore 4=0\r\nPlayer 5=Anonymous\r\nScore 5=0\r\n"
        "[Other Game]\r\nCards=12\r\n\r\n"
        "[deck]\r\ncards=24\r\nStandard Back=60\r\nBack From File=0\r\nWindow Color=255\r\nBack File=\r\n"
        "Last Folder=/home/ann\r\n"
        "; end of deck\r\n"
        "[Standard Options]\r\nGame type=2\r\nCheat Enable=0\r\nTimer=1\r\nTimer Beep=1\r\n"
        "[Extended Options]\r\nInvisible Back=0\r\nMix Matched=1\r\nRandom Shuffle=1\r\nWarn On Shuffle=0\r\nOdds=25\r\n"
        "[Sounds]\r\nStart=\r\nStart Enable=0\r\nWin=\r\nWin Enable=0\r\nLose=\r\nLose Enable=0\r\n"
        "Cheat=\r\nCheat Enable=0\r\nHigh Score=\r\nHigh Score Enable=0\r\n"
        "Volume=7\r\n";
    // The section is spelled [deck] and its key cards, and some keys have blanks around the equals
    // sign. Were such spellings not recognised, the save would add second copies of these keys and
    // the bytes would no longer match.
    WriteFile(m_path, text);
    const GameSettings settings = Load(m_path, 1024);
    QCOMPARE(settings.cardCount, 24);
    QCOMPARE(settings.standardBack, 60);
    // The cast gives both sides the same type, which QCOMPARE asks for; the enumerator equals the
    // 2 stored under "Game type".
    QCOMPARE(settings.gameType, int32_t(MatchSuit));
    QCOMPARE(settings.shuffleOdds, 25);
    QCOMPARE(settings.hallOfFame[0].name, std::string("Ann"));
    QCOMPARE(settings.hallOfFame[0].score, 900);
    QVERIFY(Save(m_path, settings));
    QCOMPARE(Bytes(ReadFile(m_path)), Bytes(text));
}

void TestSettingsIo::missingKeysJoinTheirSections()
{
    // The key Mine in [Deck] and the section [Mine] share a name and must not be confused. [Deck]
    // ends in a blank line and a comment, and new keys go before these, right after the section's
    // last key.
    WriteFile(m_path,
              "[Deck]\nCards=16\nMine=1\n\n; comment\n[Mine]\na=b\n[Sounds]\nWin=w.wav\nWin Enable=1\n");
    QVERIFY(Save(m_path, Load(m_path, 1024)));
    // Present keys keep their place and missing ones follow in the writer's order: Win stays first
    // in [Sounds], then come Start, Lose and the rest. Sections the file lacks are appended at the
    // end, in the writer's order too.
    const std::string expected =
        "[Deck]\nCards=16\nMine=1\nStandard Back=53\nBack From File=0\nWindow Color=41975936\nBack File=\n"
        "\n; comment\n"
        "[Mine]\na=b\n"
        "[Sounds]\nWin=w.wav\nWin Enable=1\nStart=\nStart Enable=0\nLose=\nLose Enable=0\n"
        "Cheat=\nCheat Enable=0\nHigh Score=\nHigh Score Enable=0\n"
        "[Standard Options]\nGame type=0\nCheat Enable=1\nTimer=0\nTimer Beep=0\n"
        "[Extended Options]\nInvisible Back=0\nMix Matched=0\nRandom Shuffle=0\nWarn On Shuffle=0\nOdds=10\n"
        "[Hall of Fame]\nPlayer 1=Anonymous\nScore 1=0\nPlayer 2=Anonymous\nScore 2=0\nPlayer 3=Anonymous\n"
        "Score 3=0\nPlayer 4=Anonymous\nScore 4=0\nPlayer 5=Anonymous\nScore 5=0\n";
    QCOMPARE(Bytes(ReadFile(m_path)), Bytes(expected));
}

// The limit lies between 799 and 800. The clamp only lowers: 24 on 640 stays 24. 45 is no count
// the game offers; a wide screen would turn it into 40, a narrow one gives 32.
void TestSettingsIo::narrowScreenClamp_data()
{
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("expected");
    QTest::newRow("50 on 640") << 50 << 640 << 32;
    QTest::newRow("40 on 720") << 40 << 720 << 32;
    QTest::newRow("32 on 640") << 32 << 640 << 32;
    QTest::newRow("24 on 640") << 24 << 640 << 24;
    QTest::newRow("50 on 799") << 50 << 799 << 32;
    QTest::newRow("50 on 800") << 50 << 800 << 50;
    QTest::newRow("40 on 1024") << 40 << 1024 << 40;
    QTest::newRow("45 on 640") << 45 << 640 << 32;
}

void TestSettingsIo::narrowScreenClamp()
{
    QFETCH(int, stored);
    QFETCH(int, width);
    QFETCH(int, expected);
    WriteFile(m_path, "[Deck]\nCards=" + std::to_string(stored) + "\n");
    const GameSettings settings = Load(m_path, width);
    QCOMPARE(settings.cardCount, expected);
    QVERIFY(Save(m_path, settings));
    // The clamped count replaces the stored one: 50 loaded at width 640 is saved as 32, and a
    // later run on a wide screen finds 32. The fallback of 0 matches no expected count, so a
    // missing key fails here.
    QCOMPARE(PrivateProfile(m_path).GetInt("Deck", "Cards", 0), expected);
}

void TestSettingsIo::hallOfFameRows()
{
    WriteFile(m_path,
              "[Hall of Fame]\n"
              "Player 1=Ann\nScore 1=10\n"        // out of order: not sorted
              "Player 2=Bob\nScore 2=0\n"         // no score: the name is not read
              "Score 3=120\n"                     // no player key
              "Player 4=Cy\nScore 4=-5\n"
              "Player 5=Dee\nScore 5=500\n");
    // A name counts only beside a score above 0. Row 4 keeps its score of -5 uncorrected but loses
    // "Cy", and row 3 has a score without a key to take a name from.
    const GameSettings settings = Load(m_path, 1024);
    const std::pair<const char*, int> expected[] = {
        {"Ann", 10}, {"Anonymous", 0}, {"Anonymous", 120}, {"Anonymous", -5}, {"Dee", 500}};
    for (int row = 0; row < kHallOfFameRows; ++row) {
        QCOMPARE(settings.hallOfFame[row].name, std::string(expected[row].first));
        QCOMPARE(settings.hallOfFame[row].score, expected[row].second);
    }
    // Saving writes the names as loaded, so "Bob" and "Cy" are replaced in the file by
    // "Anonymous". The missing "Player 3" joins at the end of its section, not beside "Score 3".
    QVERIFY(Save(m_path, settings));
    QCOMPARE(Bytes(ReadFile(m_path)),
             QByteArray("[Hall of Fame]\n"
                        "Player 1=Ann\nScore 1=10\n"
                        "Player 2=Anonymous\nScore 2=0\n"
                        "Score 3=120\n"
                        "Player 4=Anonymous\nScore 4=-5\n"
                        "Player 5=Dee\nScore 5=500\n"
                        "Player 3=Anonymous\n"
                        "[Deck]\nCards=50\nStandard Back=53\nBack From File=0\nWindow Color=41975936\nBack File=\n"
                        "[Standard Options]\nGame type=0\nCheat Enable=1\nTimer=0\nTimer Beep=0\n"
                        "[Extended Options]\nInvisible Back=0\nMix Matched=0\nRandom Shuffle=0\nWarn On Shuffle=0\nOdds=10\n"
                        "[Sounds]\nStart=\nStart Enable=0\nWin=\nWin Enable=0\nLose=\nLose Enable=0\n"
                        "Cheat=\nCheat Enable=0\nHigh Score=\nHigh Score Enable=0\n"));
}

void TestSettingsIo::windowColorKeepsItsBytes()
{
    WriteFile(m_path, "[Deck]\nWindow Color=255\n");
    const GameSettings settings = Load(m_path, 1024);
    QCOMPARE(settings.windowColor & 0xFF, 255);        // red
    // The mask spans 16 bits, so one comparison covers both the green and the blue byte.
    QCOMPARE((settings.windowColor >> 8) & 0xFFFF, 0);  // no green, no blue
    QCOMPARE(settings.windowColor >> 24, 0);            // colour-kind byte 0
    QVERIFY(Save(m_path, settings));
    QCOMPARE(PrivateProfile(m_path).GetString("Deck", "Window Color", ""), std::string("255"));
}

void TestSettingsIo::outOfRangeValuesAreCorrected_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<Field>("field");
    QTest::addColumn<int>("expected");

    // Each row carries the reader of the field it concerns, so one test body can check rows about
    // different fields.
    const Field cards = [](const GameSettings& s) { return s.cardCount; };
    const Field back = [](const GameSettings& s) { return s.standardBack; };
    const Field type = [](const GameSettings& s) { return s.gameType; };
    const Field odds = [](const GameSettings& s) { return s.shuffleOdds; };
    const Field timer = [](const GameSettings& s) { return s.timerEnabled; };
    const Field sound = [](const GameSettings& s) { return s.soundEnabled[SoundLose]; };

    // Counts go to the nearest of 8, 16, 24, 32, 40 and 50: 13 is 5 from 8 but 3 from 16, so it
    // becomes 16. The texts have no final line break, so the last line must be read without one.
    QTest::newRow("cards 0") << QByteArray("[Deck]\nCards=0") << cards << 8;
    QTest::newRow("cards -16") << QByteArray("[Deck]\nCards=-16") << cards << 8;
    QTest::newRow("cards letters") << QByteArray("[Deck]\nCards=many") << cards << 8;
    QTest::newRow("cards 12, tie goes down") << QByteArray("[Deck]\nCards=12") << cards << 8;
    QTest::newRow("cards 13") << QByteArray("[Deck]\nCards=13") << cards << 16;
    QTest::newRow("cards 31") << QByteArray("[Deck]\nCards=31") << cards << 32;
    QTest::newRow("cards 45, tie goes down") << QByteArray("[Deck]\nCards=45") << cards << 40;
    QTest::newRow("cards 46") << QByteArray("[Deck]\nCards=46") << cards << 50;
    QTest::newRow("cards 52") << QByteArray("[Deck]\nCards=52") << cards << 50;
    QTest::newRow("cards highest") << QByteArray("[Deck]\nCards=2147483647") << cards << 50;
    // The distance from here to 8 is 2147483656, more than a 32-bit signed integer holds; a
    // distance that wrapped around could pick the wrong count.
    QTest::newRow("cards lowest") << QByteArray("[Deck]\nCards=-2147483648") << cards << 8;
    // Backs run from 53 to 64. A number outside falls back to the default 53 and not to the
    // nearest end, so 65 gives 53 rather than 64. Game types outside 0 to 2 likewise fall back to
    // 0.
    QTest::newRow("back 52") << QByteArray("[Deck]\nStandard Back=52") << back << 53;
    QTest::newRow("back 64") << QByteArray("[Deck]\nStandard Back=64") << back << 64;
    QTest::newRow("back 65") << QByteArray("[Deck]\nStandard Back=65") << back << 53;
    QTest::newRow("back 0") << QByteArray("[Deck]\nStandard Back=") << back << 53;
    QTest::newRow("type 2") << QByteArray("[Standard Options]\nGame type=2") << type << 2;
    QTest::newRow("type 3") << QByteArray("[Standard Options]\nGame type=3") << type << 0;
    QTest::newRow("type -1") << QByteArray("[Standard Options]\nGame type=-1") << type << 0;
    // Zero and negative odds mean the default 10. Positive ones go to the nearest of 5, 10, 25 and
    // 50: 7 is 2 from 5 and 3 from 10, so it becomes 5, while 20 becomes 25.
    QTest::newRow("odds 0") << QByteArray("[Extended Options]\nOdds=0") << odds << 10;
    QTest::newRow("odds empty") << QByteArray("[Extended Options]\nOdds=") << odds << 10;
    QTest::newRow("odds -50") << QByteArray("[Extended Options]\nOdds=-50") << odds << 10;
    QTest::newRow("odds 1") << QByteArray("[Extended Options]\nOdds=1") << odds << 5;
    QTest::newRow("odds 7") << QByteArray("[Extended Options]\nOdds=7") << odds << 5;
    QTest::newRow("odds 8") << QByteArray("[Extended Options]\nOdds=8") << odds << 10;
    QTest::newRow("odds 20") << QByteArray("[Extended Options]\nOdds=20") << odds << 25;
    QTest::newRow("odds 25") << QByteArray("[Extended Options]\nOdds=25") << odds << 25;
    QTest::newRow("odds 40") << QByteArray("[Extended Options]\nOdds=40") << odds << 50;
    QTest::newRow("odds 1000") << QByteArray("[Extended Options]\nOdds=1000") << odds << 50;
    // Flags are not reduced to 0 and 1, so a loaded record can hold 5 or -1 in one.
    QTest::newRow("flag 5 stays") << QByteArray("[Standard Options]\nTimer=5") << timer << 5;
    QTest::newRow("flag -1 stays") << QByteArray("[Sounds]\nLose Enable=-1") << sound << -1;
}

void TestSettingsIo::outOfRangeValuesAreCorrected()
{
    QFETCH(QByteArray, text);
    QFETCH(Field, field);
    QFETCH(int, expected);
    WriteFile(m_path, text.toStdString());
    const GameSettings settings = Load(m_path, 1024);
    QCOMPARE(field(settings), expected);
    QVERIFY(Save(m_path, settings));
    // A corrected value must be stable: saved and loaded again, it may not move to another one.
    QCOMPARE(field(Load(m_path, 1024)), expected);
}

void TestSettingsIo::everyFieldRoundTrips()
{
    // Each value differs from its default where a default is known to the tests, and is one that
    // loading leaves alone. A field that was not stored would come back as its default and show up
    // in the comparison.
    GameSettings s;
    s.cardCount = 40;
    s.standardBack = 64;
    s.backFromFile = 1;
    s.windowColor = 0x00C0FFEE;
    s.backFile = "/srv/backs/b.bmp";
    s.gameType = MatchFaceValue;
    s.cheatEnabled = 0;
    s.timerEnabled = 1;
    s.timerBeep = 1;
    s.invisibleBack = 1;
    s.mixMatched = 1;
    s.randomShuffle = 1;
    s.warnOnShuffle = 1;
    s.shuffleOdds = 50;
    for (int e = 0; e < kSoundEventCount; ++e) {
        // Paths, names and scores are numbered by their index, so two entries swapped on the way
        // would be noticed.
        s.soundFile[e] = "/snd/" + std::to_string(e) + ".wav";
        s.soundEnabled[e] = e % 2;
    }
    for (int row = 0; row < kHallOfFameRows; ++row)
        s.hallOfFame[row] = {"Player" + std::to_string(row), 5000 - row};
    QVERIFY(Save(m_path, s));
    const GameSettings back = Load(m_path, 1024);
    QCOMPARE(Bytes(AsText(back)), Bytes(AsText(s)));
    // The two "Cheat Enable" keys are independent.
    QCOMPARE(back.cheatEnabled, 0);
    // The loop gave odd indexes a 1, and this is one of them, while the option of the same key
    // name was set to 0. A lookup that ignored the section could not return both.
    QCOMPARE(back.soundEnabled[SoundCheat], 1);
}

void TestSettingsIo::nonAsciiNamesAndPathsRoundTrip()
{
    const QString folder = m_ownDir->filePath(QStringLiteral("Configuración 設定"));
    QVERIFY(QDir().mkdir(folder));
    const std::string path = (folder + QStringLiteral("/Duvo32.ini")).toStdString();
    GameSettings s;
    s.backFile = "/home/zoë/Bilder/Rückseite – 背面.bmp";
    s.soundFile[SoundHighScore] = "/home/zoë/Musik/Fanfare 🎺.wav";
    s.hallOfFame[0] = {"Zoë Ünal", 2400};
    s.hallOfFame[1] = {"山田 太郎", 1800};
    // Loading drops blanks between the equals sign and a value, as "Player 1 = Ann" reads "Ann",
    // and INI readers commonly strip enclosing quotes. These two names must still come back whole.
    // All four scores are above 0, or the names would not be read.
    s.hallOfFame[2] = {"  spaced  ", 900};
    s.hallOfFame[3] = {"\"Quoted\"", 500};
    QVERIFY(Save(path, s));
    const GameSettings back = Load(path, 1024);
    QCOMPARE(back.backFile, s.backFile);
    QCOMPARE(back.soundFile[SoundHighScore], s.soundFile[SoundHighScore]);
    for (int row = 0; row < 4; ++row)
        QCOMPARE(back.hallOfFame[row].name, s.hallOfFame[row].name);
}

void TestSettingsIo::settingsFileIsInTheConfigFolder()
{
    const QByteArray saved = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", m_ownDir->path().toUtf8());
    const std::string path = SettingsFilePath();
    // Put back before the check, because a failing QCOMPARE leaves the function at once and would
    // skip anything after it.
    qputenv("XDG_CONFIG_HOME", saved);
    QCOMPARE(QString::fromStdString(path), m_ownDir->filePath("Duvo32.ini"));
}

void TestSettingsIo::unwritableFolderLosesTheSaveSilently()
{
    // The parent folder does not exist, which stops the write even for root, whom permission bits
    // would not hold back. Loading still gives the defaults, and saving reports false without
    // creating the folder.
    const std::string path = m_ownDir->filePath("missing/Duvo32.ini").toStdString();
    const GameSettings settings = Load(path, 1024);
    QCOMPARE(Bytes(AsText(settings)), Bytes(kDefaultFile));
    QVERIFY(!Save(path, settings));
    QVERIFY(!QFileInfo::exists(m_ownDir->filePath("missing")));
}

// Runs with a core application only, so these tests need no display.
QTEST_GUILESS_MAIN(TestSettingsIo)
#include "tst_settingsio.moc"
