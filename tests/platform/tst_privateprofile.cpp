// Tests of PrivateProfile: INI lookups, in-place edits and the atomic replace of real files.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "files.h"
#include "privateprofile.h"

namespace {

// Copies the text with its explicit length, so a zero byte inside it would not cut it short. The
// comparisons need it because QCOMPARE wants both sides of one type, and the expected values in
// the tables are QByteArray.
QByteArray Bytes(const std::string& s) { return QByteArray(s.data(), qsizetype(s.size())); }

// Makes a folder read-only for as long as it lives: by its permissions, or for
// the superuser, who ignores those, by the file system's immutable flag.
class ReadOnlyFolder {
public:
    // The effect on the folder starts here and is undone by the destructor, so files meant to be
    // inside must be written before the object is made. Failure is not thrown: ask ok() before
    // relying on the folder being closed.
    explicit ReadOnlyFolder(const QString& path) : m_path(path.toLocal8Bit())
    {
        if (::geteuid() != 0) {
            // 0500 keeps read and search permission for the owner, so files inside can still be
            // opened and listed, while creating, renaming or deleting entries is refused.
            m_ok = ::chmod(m_path.constData(), 0500) == 0;
            return;
        }
        // The immutable flag is set through an open descriptor, which stays open until the
        // destructor clears the flag again.
        m_fd = ::open(m_path.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        int flags = 0;
        // The current flags are read first because the set call writes the whole word: starting
        // from 0 would drop flags the folder already has. When the open or this read fails, m_ok
        // turns false and the && below keeps the set call from running.
        m_ok = m_fd >= 0 && ::ioctl(m_fd, FS_IOC_GETFLAGS, &flags) == 0;
        flags |= FS_IMMUTABLE_FL;
        m_ok = m_ok && ::ioctl(m_fd, FS_IOC_SETFLAGS, &flags) == 0;
    }
    ~ReadOnlyFolder()
    {
        // No descriptor means the folder was not closed by flag, so giving the owner full
        // permissions back is enough. Without one of these two undo paths, the temporary folder
        // around it could not be removed.
        if (m_fd < 0) {
            ::chmod(m_path.constData(), 0700);
            return;
        }
        int flags = 0;
        if (::ioctl(m_fd, FS_IOC_GETFLAGS, &flags) == 0) {
            // Clears the one bit and writes back the flags as they are now, leaving the others
            // alone.
            flags &= ~FS_IMMUTABLE_FL;
            ::ioctl(m_fd, FS_IOC_SETFLAGS, &flags);
        }
        ::close(m_fd);
    }
    bool ok() const { return m_ok; }

private:
    // Kept because the destructor needs the path again on the permission route.
    QByteArray m_path;
    // Stays -1 on the permission route, which is how the destructor tells the two routes apart.
    int m_fd = -1;
    bool m_ok = false;
};

}  // namespace

// Checks PrivateProfile first on text in memory, then on real files in temporary folders. Qt Test
// calls the private slots in turn; a slot ending in _data fills a table, and the test of the same
// name runs once per row, fetching its columns by name. The class has no fields, so tests hand
// nothing to each other: each builds its own profile, and those that touch the disk make their own
// QTemporaryDir, which deletes its contents on leaving the test.
class TestPrivateProfile : public QObject {
    Q_OBJECT

private slots:
    void readString_data();
    void readString();
    void readInt_data();
    void readInt();
    void write_data();
    void write();
    void rejectedWrite_data();
    void rejectedWrite();
    void roundTrip_data();
    void roundTrip();

    void missingFileLoadsEmptyAndCommitCreatesIt();
    void loadAndCommitKeepEveryByte();
    void commitReplacesTheFileAtomically();
    void commitKeepsTheFileMode();
    void commitReplacesTheFileBehindALink();
    void utf8PathRoundTrips();
    void unwritableFolderFailsSilently_data();
    void unwritableFolderFailsSilently();
    void unreadablePathLoadsEmpty();
};

// Each row must stream its values in the order of the columns declared here and with exactly their
// types, hence the QByteArray wrapped around every literal.
void TestPrivateProfile::readString_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("section");
    QTest::addColumn<QByteArray>("key");
    QTest::addColumn<QByteArray>("expected");

    // The same string readString() passes as the default. It marks a key that was not found, which
    // keeps such rows apart from "empty value", where the key exists and the answer is an empty
    // string.
    const QByteArray none = "<default>";
    QTest::newRow("plain") << QByteArray("[Deck]\nCards=50\n") << QByteArray("Deck") << QByteArray("Cards") << QByteArray("50");
    QTest::newRow("trimmed names and value")
        << QByteArray("  [  Deck ]  \n \t Cards \t=  50 \t\n") << QByteArray("Deck") << QByteArray("Cards") << QByteArray("50");
    QTest::newRow("blanks inside kept") << QByteArray("[Hall of Fame]\nPlayer 1 = Ann  Lee \n")
                                        << QByteArray("Hall of Fame") << QByteArray("Player 1") << QByteArray("Ann  Lee");
    QTest::newRow("case of names ignored") << QByteArray("[deck]\ncARDS=8\n") << QByteArray("DECK") << QByteArray("Cards") << QByteArray("8");
    QTest::newRow("first duplicate key wins") << QByteArray("[Deck]\nCards=8\ncards=16\n") << QByteArray("Deck") << QByteArray("Cards") << QByteArray("8");
    // The search ends with the first matching section even though the key is not in it: [Deck]
    // holds only Timer, so Cards=16 under [DECK] is not reached and the default comes back.
    QTest::newRow("first duplicate section wins")
        << QByteArray("[Deck]\nTimer=1\n[Other]\n[DECK]\nCards=16\n") << QByteArray("Deck") << QByteArray("Cards") << none;
    QTest::newRow("comment line") << QByteArray("[Deck]\n;Cards=8\n  ; Cards=9\nCards=16\n") << QByteArray("Deck") << QByteArray("Cards") << QByteArray("16");
    QTest::newRow("commented section") << QByteArray(";[Deck]\nCards=8\n") << QByteArray("Deck") << QByteArray("Cards") << none;
    QTest::newRow("semicolon inside value") << QByteArray("[Deck]\nCards=8 ; eight\n") << QByteArray("Deck") << QByteArray("Cards") << QByteArray("8 ; eight");
    QTest::newRow("key before any section") << QByteArray("Cards=8\n[Deck]\n") << QByteArray("Deck") << QByteArray("Cards") << none;
    QTest::newRow("key of another section") << QByteArray("[Deck]\n[Sounds]\nCards=8\n") << QByteArray("Deck") << QByteArray("Cards") << none;
    QTest::newRow("missing section") << QByteArray("[Sounds]\nStart=a.wav\n") << QByteArray("Deck") << QByteArray("Cards") << none;
    QTest::newRow("empty text") << QByteArray("") << QByteArray("Deck") << QByteArray("Cards") << none;
    // A line without an equals sign is no entry, so the bare "Cards" is passed over and the next
    // line answers with 8.
    QTest::newRow("line without equals") << QByteArray("[Deck]\nCards\nCards=8\n") << QByteArray("Deck") << QByteArray("Cards") << QByteArray("8");
    // Without its closing bracket the line opens no section, which leaves Cards=8 belonging to
    // none.
    QTest::newRow("unclosed header") << QByteArray("[Deck\nCards=8\n") << QByteArray("Deck") << QByteArray("Cards") << none;
    QTest::newRow("text after header") << QByteArray("[Deck] old\nCards=8\n") << QByteArray("Deck") << QByteArray("Cards") << QByteArray("8");
    QTest::newRow("equals in value") << QByteArray("[Deck]\nBack File=a=b.bmp\n") << QByteArray("Deck") << QByteArray("Back File") << QByteArray("a=b.bmp");
    QTest::newRow("empty value") << QByteArray("[Deck]\nBack File=\n") << QByteArray("Deck") << QByteArray("Back File") << QByteArray("");
    // The doubled backslash is C++ spelling for a single one. The value comes back with that
    // backslash, so it is not treated as an escape character.
    QTest::newRow("double quotes") << QByteArray("[Deck]\nBack File=\"C:\\a b.bmp\"\n") << QByteArray("Deck") << QByteArray("Back File") << QByteArray("C:\\a b.bmp");
    QTest::newRow("single quotes") << QByteArray("[Deck]\nBack File='x'\n") << QByteArray("Deck") << QByteArray("Back File") << QByteArray("x");
    QTest::newRow("quotes keep blanks") << QByteArray("[Deck]\nBack File=\"  x  \"\n") << QByteArray("Deck") << QByteArray("Back File") << QByteArray("  x  ");
    // Of ""x"" the outer pair is removed and "x" remains, quotes included. Writing relies on this:
    // a value that has quotes of its own can be wrapped in one more pair and read back whole.
    QTest::newRow("one pair of quotes only") << QByteArray("[Deck]\nBack File=\"\"x\"\"\n") << QByteArray("Deck") << QByteArray("Back File") << QByteArray("\"x\"");
    QTest::newRow("unmatched quotes") << QByteArray("[Deck]\nBack File=\"x'\n") << QByteArray("Deck") << QByteArray("Back File") << QByteArray("\"x'");
    // A single character cannot be both the opening and the closing quote, so it stays as the
    // value.
    QTest::newRow("lone quote") << QByteArray("[Deck]\nBack File=\"\n") << QByteArray("Deck") << QByteArray("Back File") << QByteArray("\"");
    QTest::newRow("CR LF lines") << QByteArray("[Deck]\r\nCards=8\r\nTimer=1\r\n") << QByteArray("Deck") << QByteArray("Timer") << QByteArray("1");
    // Asks for the second key, which is found only if a lone CR ends a line; otherwise the whole
    // text would be one header line.
    QTest::newRow("CR lines") << QByteArray("[Deck]\rCards=8\rTimer=1\r") << QByteArray("Deck") << QByteArray("Timer") << QByteArray("1");
    QTest::newRow("mixed line ends") << QByteArray("[A]\r\nx=1\r[Deck]\nCards=8\r\n") << QByteArray("Deck") << QByteArray("Cards") << QByteArray("8");
    QTest::newRow("no final line end") << QByteArray("[Deck]\nCards=8") << QByteArray("Deck") << QByteArray("Cards") << QByteArray("8");
    QTest::newRow("UTF-8 value") << QByteArray("[Hall of Fame]\nPlayer 1=Zoë Ünal 山田\n")
                                 << QByteArray("Hall of Fame") << QByteArray("Player 1") << QByteArray("Zoë Ünal 山田");
    QTest::newRow("UTF-8 names") << QByteArray("[Réglages]\nClé=1\n") << QByteArray("Réglages") << QByteArray("Clé") << QByteArray("1");
}

// Puts the same question to one text in three states: set in memory, loaded from a file, and
// edited after being set. The three answers must agree, whichever way the lookup is done.
void TestPrivateProfile::readString()
{
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, section);
    QFETCH(QByteArray, key);
    QFETCH(QByteArray, expected);
    const std::string s = section.toStdString(), k = key.toStdString();
    PrivateProfile profile;
    profile.SetText(text.toStdString());
    QCOMPARE(Bytes(profile.GetString(s, k, "<default>")), expected);
    // The same answer from the text read from a file, and once the text has
    // been edited elsewhere (an edited text is looked up line by line).
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath("read.ini");
    QVERIFY(WriteFile(path, text));
    PrivateProfile loaded(path.toStdString());
    // Compared before the lookup, so that a wrong answer below cannot come from bytes changed
    // while loading.
    QCOMPARE(Bytes(loaded.Text()), text);
    QCOMPARE(Bytes(loaded.GetString(s, k, "<default>")), expected);
    // No row uses this section name, so the edit changes the text without changing any expected
    // answer.
    QVERIFY(profile.WriteString("Zz Unrelated", "Other", "1"));
    QCOMPARE(Bytes(profile.GetString(s, k, "<default>")), expected);
}

void TestPrivateProfile::readInt_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<int>("expected");

    QTest::newRow("number") << QByteArray("Cards=50") << 50;
    QTest::newRow("leading digits") << QByteArray("Cards=  -12abc") << -12;
    QTest::newRow("plus sign") << QByteArray("Cards=+7") << 7;
    QTest::newRow("stops at blank") << QByteArray("Cards=12 34") << 12;
    // A key that is present but has no leading digits gives 0, not the default of 77. The default
    // is for a missing key, as the last row shows.
    QTest::newRow("letters read as 0") << QByteArray("Cards=abc") << 0;
    QTest::newRow("empty reads as 0") << QByteArray("Cards=") << 0;
    QTest::newRow("sign alone") << QByteArray("Cards=-") << 0;
    // Reading stops at the x, so just the leading 0 counts.
    QTest::newRow("no hexadecimal") << QByteArray("Cards=0x10") << 0;
    QTest::newRow("quoted") << QByteArray("Cards=\"42\"") << 42;
    QTest::newRow("quoted with blank") << QByteArray("Cards=\" 9\"") << 9;
    QTest::newRow("colour") << QByteArray("Window Color=41975936") << 41975936;
    QTest::newRow("lowest") << QByteArray("Cards=-2147483648") << int(INT32_MIN);
    QTest::newRow("highest") << QByteArray("Cards=2147483647") << int(INT32_MAX);
    // 4294967297 is 2^32 + 1. Keeping the low 32 bits leaves 1, so a number too large is neither
    // clamped to the highest int nor replaced by the default.
    QTest::newRow("wraps beyond 32 bits") << QByteArray("Cards=4294967297") << 1;
    QTest::newRow("missing key") << QByteArray("Other=5") << 77;
}

// Wraps the row's line in a [Deck] section and asks for the key that stands before its equals
// sign.
void TestPrivateProfile::readInt()
{
    QFETCH(QByteArray, line);
    QFETCH(int, expected);
    PrivateProfile profile;
    profile.SetText("[Deck]\n" + line.toStdString() + "\n");
    // "Window Color=41975936" gives the key "Window Color". The row with "Other" is the exception:
    // there the test asks for Cards, which the text lacks, and so expects 77.
    const std::string key = line.left(line.indexOf('=')).toStdString();
    QCOMPARE(profile.GetInt("Deck", key == "Other" ? "Cards" : key, 77), expected);
}

// The after column is the whole text, not just the changed line, so a row also fails when an edit
// disturbs comments, blanks or line ends elsewhere.
void TestPrivateProfile::write_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QByteArray>("section");
    QTest::addColumn<QByteArray>("key");
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<QByteArray>("after");

    // Just the characters of the value are exchanged: the two blanks before the key, around the
    // equals sign and after the value all survive.
    QTest::newRow("replace in place")
        << QByteArray("; top\n[Deck]\n  Cards  =  50  \nTimer=0\n") << QByteArray("Deck") << QByteArray("Cards") << QByteArray("8")
        << QByteArray("; top\n[Deck]\n  Cards  =  8  \nTimer=0\n");
    QTest::newRow("replace keeps the key's spelling")
        << QByteArray("[deck]\ncARDS=50\n") << QByteArray("Deck") << QByteArray("Cards") << QByteArray("8") << QByteArray("[deck]\ncARDS=8\n");
    QTest::newRow("replace first duplicate only")
        << QByteArray("[Deck]\nCards=50\nCards=40\n") << QByteArray("Deck") << QByteArray("Cards") << QByteArray("8")
        << QByteArray("[Deck]\nCards=8\nCards=40\n");
    // The old quotes belong to what is replaced. If they stayed, the result would be "c" in
    // quotes, where the new value needs none.
    QTest::newRow("replace quoted value")
        << QByteArray("[Deck]\nBack File=\"a b\"\n") << QByteArray("Deck") << QByteArray("Back File") << QByteArray("c")
        << QByteArray("[Deck]\nBack File=c\n");
    QTest::newRow("replace empty value")
        << QByteArray("[Deck]\nBack File=\nCards=8\n") << QByteArray("Deck") << QByteArray("Back File") << QByteArray("x.bmp")
        << QByteArray("[Deck]\nBack File=x.bmp\nCards=8\n");
    QTest::newRow("replace with empty value")
        << QByteArray("[Deck]\nBack File=x.bmp\n") << QByteArray("Deck") << QByteArray("Back File") << QByteArray("")
        << QByteArray("[Deck]\nBack File=\n");
    QTest::newRow("replace in CR LF file")
        << QByteArray("[Deck]\r\nCards=50\r\nTimer=0\r\n") << QByteArray("Deck") << QByteArray("Cards") << QByteArray("8")
        << QByteArray("[Deck]\r\nCards=8\r\nTimer=0\r\n");
    QTest::newRow("replace on last line without line end")
        << QByteArray("[Deck]\nCards=50") << QByteArray("Deck") << QByteArray("Cards") << QByteArray("8") << QByteArray("[Deck]\nCards=8");
    // A new key goes right after the section's last entry, so the blank lines that set off the
    // next section stay where they were.
    QTest::newRow("new key before blank lines")
        << QByteArray("[Deck]\nCards=50\n\n\n[Sounds]\nStart=\n") << QByteArray("Deck") << QByteArray("Timer") << QByteArray("1")
        << QByteArray("[Deck]\nCards=50\nTimer=1\n\n\n[Sounds]\nStart=\n");
    QTest::newRow("new key before a trailing comment")
        << QByteArray("[Deck]\nCards=50\n; sounds follow\n[Sounds]\n") << QByteArray("Deck") << QByteArray("Timer") << QByteArray("1")
        << QByteArray("[Deck]\nCards=50\nTimer=1\n; sounds follow\n[Sounds]\n");
    // With no entry to follow, the new key goes directly below the header.
    QTest::newRow("new key in empty section")
        << QByteArray("[Deck]\n\n[Sounds]\n") << QByteArray("Deck") << QByteArray("Timer") << QByteArray("1")
        << QByteArray("[Deck]\nTimer=1\n\n[Sounds]\n");
    QTest::newRow("new key in first of duplicate sections")
        << QByteArray("[Deck]\nA=1\n[X]\n[Deck]\nCards=16\n") << QByteArray("Deck") << QByteArray("Cards") << QByteArray("8")
        << QByteArray("[Deck]\nA=1\nCards=8\n[X]\n[Deck]\nCards=16\n");
    // The last line has no line end, so one is put before the new key, and the new last line is
    // left without one, as the old one was. A new section, further down, does end its last line.
    QTest::newRow("new key after unterminated last line")
        << QByteArray("[Deck]\nCards=50") << QByteArray("Deck") << QByteArray("Timer") << QByteArray("1") << QByteArray("[Deck]\nCards=50\nTimer=1");
    QTest::newRow("new key after unterminated header")
        << QByteArray("[Deck]") << QByteArray("Deck") << QByteArray("Timer") << QByteArray("1") << QByteArray("[Deck]\nTimer=1");
    QTest::newRow("new key in CR LF file")
        << QByteArray("[Deck]\r\nCards=50\r\n") << QByteArray("Deck") << QByteArray("Timer") << QByteArray("1")
        << QByteArray("[Deck]\r\nCards=50\r\nTimer=1\r\n");
    QTest::newRow("new key in CR file")
        << QByteArray("[Deck]\rCards=50\r") << QByteArray("Deck") << QByteArray("Timer") << QByteArray("1") << QByteArray("[Deck]\rCards=50\rTimer=1\r");
    // The ending of an inserted line is taken from the first line of the text. That one ends in CR
    // LF, so Timer=1 gets CR LF although its neighbours end in LF.
    QTest::newRow("new key takes the first line's ending")
        << QByteArray("[A]\r\nx=1\n[Deck]\nCards=50\n") << QByteArray("Deck") << QByteArray("Timer") << QByteArray("1")
        << QByteArray("[A]\r\nx=1\n[Deck]\nCards=50\nTimer=1\r\n");
    QTest::newRow("key before any section is not the section's")
        << QByteArray("Cards=1\n[Deck]\n") << QByteArray("Deck") << QByteArray("Cards") << QByteArray("8") << QByteArray("Cards=1\n[Deck]\nCards=8\n");
    // A new section goes after everything, the closing comment included, and no blank line is put
    // before it.
    QTest::newRow("new section at the end")
        << QByteArray("[Deck]\nCards=50\n\n; end\n") << QByteArray("Sounds") << QByteArray("Start") << QByteArray("a.wav")
        << QByteArray("[Deck]\nCards=50\n\n; end\n[Sounds]\nStart=a.wav\n");
    QTest::newRow("new section after unterminated line")
        << QByteArray("[Deck]\nCards=50") << QByteArray("Sounds") << QByteArray("Start") << QByteArray("a.wav")
        << QByteArray("[Deck]\nCards=50\n[Sounds]\nStart=a.wav\n");
    QTest::newRow("new section in CR LF file")
        << QByteArray("[Deck]\r\nCards=50\r\n") << QByteArray("Sounds") << QByteArray("Start") << QByteArray("")
        << QByteArray("[Deck]\r\nCards=50\r\n[Sounds]\r\nStart=\r\n");
    QTest::newRow("new section in CR file")
        << QByteArray("[Deck]\rCards=50\r") << QByteArray("Sounds") << QByteArray("Start") << QByteArray("")
        << QByteArray("[Deck]\rCards=50\r[Sounds]\rStart=\r");
    QTest::newRow("new section when only commented out")
        << QByteArray(";[Sounds]\n") << QByteArray("Sounds") << QByteArray("Start") << QByteArray("")
        << QByteArray(";[Sounds]\n[Sounds]\nStart=\n");
    QTest::newRow("new file") << QByteArray("") << QByteArray("Sounds") << QByteArray("Start") << QByteArray("a.wav")
                              << QByteArray("[Sounds]\nStart=a.wav\n");
    // Unquoted, the leading blank would be trimmed on reading, so the value is stored in double
    // quotes.
    QTest::newRow("leading blank quoted")
        << QByteArray("[Hall of Fame]\nPlayer 1=Ann\n") << QByteArray("Hall of Fame") << QByteArray("Player 1") << QByteArray(" Ann")
        << QByteArray("[Hall of Fame]\nPlayer 1=\" Ann\"\n");
    // Reading strips one pair of quotes, so 'Ann' stored as it is would come back as Ann. The
    // added double quotes are the pair that gets stripped instead.
    QTest::newRow("quoted value quoted again")
        << QByteArray("") << QByteArray("Hall of Fame") << QByteArray("Player 1") << QByteArray("'Ann'")
        << QByteArray("[Hall of Fame]\nPlayer 1=\"'Ann'\"\n");
    QTest::newRow("UTF-8 value") << QByteArray("[Hall of Fame]\nPlayer 1=Ann\n") << QByteArray("Hall of Fame")
                                 << QByteArray("Player 1") << QByteArray("Zoë 山田") << QByteArray("[Hall of Fame]\nPlayer 1=Zoë 山田\n");
}

// Checks the exact text after the edit, then reads the key back. The second check proves that any
// quotes added for storage are invisible to the caller.
void TestPrivateProfile::write()
{
    QFETCH(QByteArray, before);
    QFETCH(QByteArray, section);
    QFETCH(QByteArray, key);
    QFETCH(QByteArray, value);
    QFETCH(QByteArray, after);
    PrivateProfile profile;
    profile.SetText(before.toStdString());
    QVERIFY(profile.WriteString(section.toStdString(), key.toStdString(), value.toStdString()));
    QCOMPARE(Bytes(profile.Text()), after);
    QCOMPARE(Bytes(profile.GetString(section.toStdString(), key.toStdString(), "<default>")), value);
}

// Names and values that could not be stored in one line and read back under the same name.
// WriteString must refuse them.
void TestPrivateProfile::rejectedWrite_data()
{
    QTest::addColumn<QByteArray>("section");
    QTest::addColumn<QByteArray>("key");
    QTest::addColumn<QByteArray>("value");

    // Written as it stands, this value would become three lines, the last two a header and a key
    // of their own.
    QTest::newRow("line break in value") << QByteArray("Deck") << QByteArray("Back File") << QByteArray("a\n[Deck]\nCards=8");
    QTest::newRow("CR in value") << QByteArray("Deck") << QByteArray("Back File") << QByteArray("a\rb");
    // The first equals sign on a line ends the key, so a=b=1 would read back as key a with the
    // value b=1.
    QTest::newRow("equals in key") << QByteArray("Deck") << QByteArray("a=b") << QByteArray("1");
    QTest::newRow("line break in key") << QByteArray("Deck") << QByteArray("a\nb") << QByteArray("1");
    QTest::newRow("line break in section") << QByteArray("De\nck") << QByteArray("Cards") << QByteArray("1");
    QTest::newRow("empty key") << QByteArray("Deck") << QByteArray("") << QByteArray("1");
    QTest::newRow("empty section") << QByteArray("") << QByteArray("Cards") << QByteArray("1");
    // Names are trimmed when the text is read, so a stored " Cards" would be taken for Cards.
    QTest::newRow("untrimmed key") << QByteArray("Deck") << QByteArray(" Cards") << QByteArray("1");
    QTest::newRow("untrimmed section") << QByteArray("Deck ") << QByteArray("Cards") << QByteArray("1");
    // The line would start with a semicolon and be read as a comment.
    QTest::newRow("comment key") << QByteArray("Deck") << QByteArray(";Cards") << QByteArray("1");
    QTest::newRow("header key") << QByteArray("Deck") << QByteArray("[Cards]") << QByteArray("1");
}

// The text already holds Back File, the key some rows aim at, so a write that began its edit
// before refusing would show in the comparison of the whole text.
void TestPrivateProfile::rejectedWrite()
{
    QFETCH(QByteArray, section);
    QFETCH(QByteArray, key);
    QFETCH(QByteArray, value);
    const std::string text = "[Deck]\nBack File=old.bmp\nCards=50\n";
    PrivateProfile profile;
    profile.SetText(text);
    QVERIFY(!profile.WriteString(section.toStdString(), key.toStdString(), value.toStdString()));
    QCOMPARE(profile.Text(), text);
}

// Values that look like INI syntax or lose something when read plainly. They must survive storing,
// saving and loading unchanged.
void TestPrivateProfile::roundTrip_data()
{
    QTest::addColumn<QByteArray>("value");
    QTest::newRow("empty") << QByteArray("");
    QTest::newRow("blanks around") << QByteArray("  two blanks  ");
    QTest::newRow("only blanks") << QByteArray("   ");
    QTest::newRow("tab") << QByteArray("\tx");
    QTest::newRow("double-quoted") << QByteArray("\"quoted\"");
    QTest::newRow("single-quoted") << QByteArray("'quoted'");
    QTest::newRow("one quote") << QByteArray("\"");
    // Stored bare, these would read back as an empty value: the two characters are themselves a
    // matching pair.
    QTest::newRow("two quotes") << QByteArray("\"\"");
    QTest::newRow("header-like") << QByteArray("[Deck]");
    QTest::newRow("comment-like") << QByteArray("; not a comment");
    QTest::newRow("equals") << QByteArray("a=b=c");
    QTest::newRow("path") << QByteArray("/home/zoë/Musik/Gewinn – 1.wav");
    QTest::newRow("CJK and emoji") << QByteArray("山田 太郎 🂡");
}

// Reads the value back twice, before the commit from the edited text and after it through a second
// profile. A failure of the first points to the edit, of the second alone to the file.
void TestPrivateProfile::roundTrip()
{
    QFETCH(QByteArray, value);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const std::string path = dir.filePath("Duvo32.ini").toStdString();
    // The file does not exist yet. The profile starts empty but remembers the path, which Commit()
    // uses later.
    PrivateProfile profile(path);
    QVERIFY(profile.WriteString("Deck", "Back File", value.toStdString()));
    // A second edit follows the first, so the value must also withstand a change made to a text
    // that already contains it.
    QVERIFY(profile.WriteString("Deck", "Cards", "8"));
    QCOMPARE(Bytes(profile.GetString("Deck", "Back File", "<default>")), value);
    QVERIFY(profile.Commit());
    const PrivateProfile reread(path);
    QCOMPARE(Bytes(reread.GetString("Deck", "Back File", "<default>")), value);
    QCOMPARE(reread.GetInt("Deck", "Cards", 0), 8);
}

void TestPrivateProfile::missingFileLoadsEmptyAndCommitCreatesIt()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath("Duvo32.ini");
    PrivateProfile profile;
    // Load() reports the missing file with false but still keeps the path: Commit() below takes no
    // argument and creates the file there.
    QVERIFY(!profile.Load(path.toStdString()));
    QVERIFY(profile.Text().empty());
    QCOMPARE(profile.GetInt("Deck", "Cards", 50), 50);
    QVERIFY(profile.WriteInt("Deck", "Cards", 32));
    QVERIFY(!QFile::exists(path));  // nothing reaches the disk before the commit
    QVERIFY(profile.Commit());
    QCOMPARE(ReadFile(path), std::string("[Deck]\nCards=32\n"));
    // The temporary file is gone.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"Duvo32.ini"});
}

// Uses a text with a byte order mark, mixed line ends, bytes that are not UTF-8 and no final line
// end. Anything that decoded or normalised it on the way would change the file.
void TestPrivateProfile::loadAndCommitKeepEveryByte()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath("Duvo32.ini");
    const std::string text =
        "\xEF\xBB\xBF; settings\r\n\r\n[Deck]\r\n  Cards = 50   \r\n\tunknown key=\"kept\"\r\n"
        "[Mine]\r\nx=\xFF\xFE raw bytes\r\n\r\n;end\rlast line";
    WriteFile(path, text);
    PrivateProfile profile(path.toStdString());
    QCOMPARE(profile.Text(), text);
    // Writes the value already there, which must give the same text, blanks around the 50
    // included.
    QVERIFY(profile.WriteInt("Deck", "Cards", 50));
    QVERIFY(profile.Commit());
    QCOMPARE(ReadFile(path), text);

    QVERIFY(profile.WriteInt("Deck", "Cards", 8));
    QVERIFY(profile.Commit());
    std::string expected = text;
    // The first "50" in the text is the value of Cards. Replacing its two characters by one makes
    // the expected file one byte shorter, with the blanks after it kept.
    expected.replace(expected.find("50"), 2, "8");
    QCOMPARE(ReadFile(path), expected);
}

void TestPrivateProfile::commitReplacesTheFileAtomically()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath("Duvo32.ini");
    WriteFile(path, "[Deck]\nCards=50\n");
    // The keyword struct is needed because a function named stat hides the type of the same name.
    struct stat before {};
    QCOMPARE(::stat(path.toLocal8Bit().constData(), &before), 0);
    // A reader holding the old file keeps seeing the old content: the new
    // content arrives as a different file renamed over the old one.
    QFile reader(path);
    // Opened before the commit and kept open to the end. An open file holds on to its inode, so
    // the number cannot be given to the new file and the comparison at the end is dependable.
    QVERIFY(reader.open(QIODevice::ReadOnly));

    PrivateProfile profile(path.toStdString());
    QVERIFY(profile.WriteInt("Deck", "Cards", 16));
    // Two edits are gathered in memory and reach the disk with one commit.
    QVERIFY(profile.WriteInt("Deck", "Timer", 1));
    QVERIFY(profile.Commit());

    QCOMPARE(reader.readAll(), QByteArray("[Deck]\nCards=50\n"));
    QCOMPARE(ReadFile(path), std::string("[Deck]\nCards=16\nTimer=1\n"));
    struct stat after {};
    QCOMPARE(::stat(path.toLocal8Bit().constData(), &after), 0);
    // A different inode number shows that another file took over the name; writing into the old
    // file would have kept it.
    QVERIFY(after.st_ino != before.st_ino);
}

void TestPrivateProfile::commitKeepsTheFileMode()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath("Duvo32.ini");
    WriteFile(path, "[Deck]\nCards=50\n");
    // Set explicitly, since the mode of a newly created file depends on the umask of whoever runs
    // the tests.
    QCOMPARE(::chmod(path.toLocal8Bit().constData(), 0640), 0);
    PrivateProfile profile(path.toStdString());
    QVERIFY(profile.WriteInt("Deck", "Cards", 8));
    QVERIFY(profile.Commit());
    struct stat st {};
    QCOMPARE(::stat(path.toLocal8Bit().constData(), &st), 0);
    // The mask drops the file type that st_mode also carries and keeps the permission, set-id and
    // sticky bits.
    QCOMPARE(int(st.st_mode & 07777), 0640);
}

// Saving through a link must change the file it leads to. Renaming a new file over the link itself
// would turn it into a plain file and leave the real one with its old text.
void TestPrivateProfile::commitReplacesTheFileBehindALink()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(QDir(dir.path()).mkdir("dotfiles"));
    const QString real = dir.filePath("dotfiles/Duvo32.ini");
    const QString link = dir.filePath("Duvo32.ini");
    WriteFile(real, "[Deck]\nCards=50\n");
    QVERIFY(QFile::link(real, link));
    PrivateProfile profile(link.toStdString());
    QVERIFY(profile.WriteInt("Deck", "Cards", 8));
    QVERIFY(profile.Commit());
    QVERIFY(QFileInfo(link).isSymLink());
    QCOMPARE(ReadFile(real), std::string("[Deck]\nCards=8\n"));
}

void TestPrivateProfile::utf8PathRoundTrips()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString folder = dir.filePath(QStringLiteral("Réglages 設定"));
    QVERIFY(QDir().mkdir(folder));
    // toStdString() gives UTF-8, so the profile receives the folder name as UTF-8 bytes;
    // QFile::exists() then confirms that the file has the name Qt expects.
    const std::string path = (folder + QStringLiteral("/Duvo32.ini")).toStdString();
    PrivateProfile profile(path);
    QVERIFY(profile.WriteString("Deck", "Back File", "/home/zoë/背面.bmp"));
    QVERIFY(profile.Commit());
    QVERIFY(QFile::exists(QString::fromStdString(path)));
    QCOMPARE(PrivateProfile(path).GetString("Deck", "Back File", ""), std::string("/home/zoë/背面.bmp"));
}

void TestPrivateProfile::unwritableFolderFailsSilently_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("missing folder") << "missing";
    QTest::newRow("folder is a file") << "file";
    QTest::newRow("read-only folder") << "readonly";
}

// Each kind makes the save fail in another way: no folder, a plain file where the folder should
// be, or a folder that takes no new entries. Commit() must answer false, with no folder made and
// no temporary file left.
void TestPrivateProfile::unwritableFolderFailsSilently()
{
    QFETCH(QString, kind);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString folder = dir.filePath("config");
    if (kind == "file")
        WriteFile(folder, "not a folder");
    // Declared after dir and therefore destroyed before it, also when the test returns early. The
    // folder is writable again by the time QTemporaryDir deletes it.
    std::unique_ptr<ReadOnlyFolder> readOnly;
    if (kind == "readonly") {
        QVERIFY(QDir().mkdir(folder));
        // Has to come before the folder is closed, after which no file could be created in it.
        WriteFile(folder + "/Duvo32.ini", "[Deck]\nCards=50\n");
        readOnly = std::make_unique<ReadOnlyFolder>(folder);
        if (!readOnly->ok())
            QSKIP("this file system cannot make the folder read-only");
    }
    const std::string path = (folder + "/Duvo32.ini").toStdString();
    PrivateProfile profile(path);
    // Succeeds in each case, because an edit changes just the text in memory; the disk matters
    // first at the commit.
    QVERIFY(profile.WriteInt("Deck", "Cards", 8));
    QVERIFY(!profile.Commit());
    if (kind == "missing")
        QVERIFY(!QFileInfo::exists(folder));  // the folder is not created
    if (kind == "readonly") {
        // The old file is still complete, and the listing, which includes hidden names, shows
        // nothing beside it.
        QCOMPARE(ReadFile(QString::fromStdString(path)), std::string("[Deck]\nCards=50\n"));
        QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{"Duvo32.ini"});
    }
}

void TestPrivateProfile::unreadablePathLoadsEmpty()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    PrivateProfile profile;
    QVERIFY(!profile.Load(dir.path().toStdString()));  // a folder, not a file
    QVERIFY(profile.Text().empty());
    QVERIFY(!profile.Commit());  // nor can a folder be replaced by a file

    // A profile that was never given a path can be edited like any other, but has nowhere to save
    // to, so its commit fails.
    PrivateProfile unnamed;
    QVERIFY(unnamed.WriteInt("Deck", "Cards", 8));
    QVERIFY(!unnamed.Commit());
}

// Supplies main() with a core application and no GUI, so the tests run without a display. The moc
// file is included below because the Q_OBJECT class is defined in this source file and not in a
// header.
QTEST_GUILESS_MAIN(TestPrivateProfile)
#include "tst_privateprofile.moc"
