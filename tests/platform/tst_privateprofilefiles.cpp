// PrivateProfile on what users keep at the settings path: files it cannot read, pipes,
// links, read-only files, and the temporary file a cut-off save left behind.
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <optional>
#include <vector>

#include <fcntl.h>
#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "files.h"
#include "privateprofile.h"

namespace {

const std::string kForeign = "[Other Game]\nLevel=3\n[Deck]\nCards=24\n";

// Names in a folder, hidden ones included: shows any temporary file left behind.
QStringList Entries(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                  QDir::Name);
}

int Mode(const QString& path)
{
    struct stat st {};
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? int(st.st_mode & 07777) : -1;
}

// The program's save: load the file, set a key, replace the file.
bool Save(const std::string& path)
{
    PrivateProfile profile(path);
    return profile.WriteInt("Deck", "Cards", 8) && profile.Commit();
}

// What a save found: whether it read the file, and whether it replaced it.
struct Outcome {
    bool read = false;
    bool saved = false;
};

Outcome LoadAndSave(const std::string& path)
{
    PrivateProfile profile;
    Outcome outcome;
    outcome.read = profile.Load(path) && profile.Text() == kForeign;
    outcome.saved = profile.WriteInt("Deck", "Cards", 8) && profile.Commit();
    return outcome;
}

constexpr uid_t kNobody = 65534;  // the account, and its group nogroup
constexpr gid_t kUsers = 100;      // a group of Debian's base system

// Runs the save in a child switched to another account (nobody), which the
// superuser alone can do; `groups` are its supplementary groups. Empty when
// the child could not be run so.
std::optional<Outcome> LoadAndSaveAsAnotherAccount(const std::string& path, const std::vector<gid_t>& groups = {})
{
    const pid_t child = ::fork();
    if (child == 0) {
        if (::setgroups(groups.size(), groups.data()) != 0 || ::setgid(kNobody) != 0 || ::setuid(kNobody) != 0)
            ::_exit(4);
        const Outcome outcome = LoadAndSave(path);
        ::_exit((outcome.read ? 2 : 0) | (outcome.saved ? 1 : 0));
    }
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) > 3)
        return std::nullopt;
    return Outcome{(WEXITSTATUS(status) & 2) != 0, (WEXITSTATUS(status) & 1) != 0};
}

}  // namespace

class TestPrivateProfileFiles : public QObject {
    Q_OBJECT

private slots:
    void unreadableFileIsNotReplaced_data();
    void unreadableFileIsNotReplaced();
    void pipeIsNeitherWaitedForNorReplaced();
    void missingFileIsCreated();
    void linkIsFollowed_data();
    void linkIsFollowed();
    void linkLoopIsLeftAlone();
    void readOnlyFileIsLeftAlone_data();
    void readOnlyFileIsLeftAlone();
    void replacedFileKeepsItsMode_data();
    void replacedFileKeepsItsMode();
    void replacedFileKeepsItsOwner_data();
    void replacedFileKeepsItsOwner();
};

// A file the saver cannot read is never replaced, even where the folder would
// let it be: what the file holds would be lost. The superuser reads every file,
// so to it the file of its own is an ordinary one: with a write bit it is
// replaced with its text kept, without one it is read-only and left alone.
void TestPrivateProfileFiles::unreadableFileIsNotReplaced_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("anotherAccount");  // saved by an account that does not own the file
    QTest::newRow("0200") << 0200 << false;
    QTest::newRow("0000") << 0000 << false;
    QTest::newRow("0200 of another account") << 0200 << true;
}

void TestPrivateProfileFiles::unreadableFileIsNotReplaced()
{
    QFETCH(int, mode);
    QFETCH(bool, anotherAccount);
    const bool superuser = ::geteuid() == 0;
    if (anotherAccount && !superuser)
        QSKIP("only the superuser can save as another account");
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // The folder is open to everyone, so only the file's own mode stops the reader.
    QVERIFY(::chmod(QFile::encodeName(dir.path()).constData(), 0777) == 0);
    const QString path = dir.filePath("Duvo32.ini");
    WriteFile(path, kForeign);
    QVERIFY(::chmod(QFile::encodeName(path).constData(), mode_t(mode)) == 0);
    struct stat before {};
    QCOMPARE(::stat(QFile::encodeName(path).constData(), &before), 0);

    const std::optional<Outcome> outcome =
        anotherAccount ? LoadAndSaveAsAnotherAccount(path.toStdString()) : LoadAndSave(path.toStdString());
    QVERIFY2(outcome, "the save could not be run as another account");
    const bool readable = superuser && !anotherAccount;
    const bool replaced = readable && (mode & 0222) != 0;
    QCOMPARE(outcome->read, readable);
    QCOMPARE(outcome->saved, replaced);
    QCOMPARE(Mode(path), mode);
    struct stat after {};
    QCOMPARE(::stat(QFile::encodeName(path).constData(), &after), 0);
    QCOMPARE(after.st_ino == before.st_ino, !replaced);
    QCOMPARE(Entries(dir.path()), QStringList{"Duvo32.ini"});
    // Opened up for the owner, so that an ordinary user can look at what it holds.
    QVERIFY(::chmod(QFile::encodeName(path).constData(), 0600) == 0);
    QCOMPARE(ReadFile(path), replaced ? std::string("[Other Game]\nLevel=3\n[Deck]\nCards=8\n") : kForeign);
}

void TestPrivateProfileFiles::pipeIsNeitherWaitedForNorReplaced()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath("Duvo32.ini");
    QVERIFY(::mkfifo(QFile::encodeName(path).constData(), 0600) == 0);
    PrivateProfile profile;
    QVERIFY(!profile.Load(path.toStdString()));  // returns at once: no writer is waited for
    QVERIFY(profile.Text().empty());
    QVERIFY(profile.WriteInt("Deck", "Cards", 8));
    QVERIFY(!profile.Commit());
    QVERIFY(QFileInfo(path).exists());
    QVERIFY(!QFileInfo(path).isFile());  // still the pipe
}

void TestPrivateProfileFiles::missingFileIsCreated()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath("Duvo32.ini");
    QVERIFY(Save(path.toStdString()));
    QCOMPARE(ReadFile(path), std::string("[Deck]\nCards=8\n"));
    // And a file that was read is replaced with its text kept.
    WriteFile(path, kForeign);
    QVERIFY(Save(path.toStdString()));
    QCOMPARE(ReadFile(path), std::string("[Other Game]\nLevel=3\n[Deck]\nCards=8\n"));
}

// A link at the settings path, whether or not its file exists yet, is written
// through: the file it leads to gets the text and the link stays a link.
void TestPrivateProfileFiles::linkIsFollowed_data()
{
    QTest::addColumn<QString>("linkTarget");  // relative to the folder holding the link
    QTest::addColumn<QString>("secondLink");  // a link the first one leads to, or empty
    QTest::addColumn<bool>("targetExists");
    QTest::newRow("to a file") << "dotfiles/Duvo32.ini" << "" << true;
    QTest::newRow("dangling, relative") << "dotfiles/Duvo32.ini" << "" << false;
    QTest::newRow("dangling, absolute") << "<abs>dotfiles/Duvo32.ini" << "" << false;
    QTest::newRow("dangling, through a second link") << "middle.ini" << "dotfiles/Duvo32.ini" << false;
}

void TestPrivateProfileFiles::linkIsFollowed()
{
    QFETCH(QString, linkTarget);
    QFETCH(QString, secondLink);
    QFETCH(bool, targetExists);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(QDir(dir.path()).mkdir("dotfiles"));
    const QString real = dir.filePath("dotfiles/Duvo32.ini");
    const QString link = dir.filePath("Duvo32.ini");
    if (targetExists)
        WriteFile(real, kForeign);
    linkTarget.replace("<abs>", dir.path() + "/");
    QCOMPARE(::symlink(QFile::encodeName(linkTarget).constData(), QFile::encodeName(link).constData()), 0);
    if (!secondLink.isEmpty())
        QCOMPARE(::symlink(QFile::encodeName(secondLink).constData(),
                           QFile::encodeName(dir.filePath(linkTarget)).constData()), 0);

    QVERIFY(Save(link.toStdString()));
    QVERIFY(QFileInfo(link).isSymLink());
    if (!secondLink.isEmpty())
        QVERIFY(QFileInfo(dir.filePath(linkTarget)).isSymLink());
    QCOMPARE(ReadFile(real), targetExists ? std::string("[Other Game]\nLevel=3\n[Deck]\nCards=8\n")
                                          : std::string("[Deck]\nCards=8\n"));
    // The temporary file went beside the file written, and is gone.
    QCOMPARE(Entries(dir.filePath("dotfiles")), QStringList{"Duvo32.ini"});
    // A second save goes the same way.
    PrivateProfile again(link.toStdString());
    QVERIFY(again.WriteInt("Deck", "Cards", 16) && again.Commit());
    QVERIFY(QFileInfo(link).isSymLink());
    QCOMPARE(PrivateProfile(real.toStdString()).GetInt("Deck", "Cards", 0), 16);
}

void TestPrivateProfileFiles::linkLoopIsLeftAlone()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString link = dir.filePath("Duvo32.ini");
    QCOMPARE(::symlink("other.ini", QFile::encodeName(link).constData()), 0);
    QCOMPARE(::symlink("Duvo32.ini", QFile::encodeName(dir.filePath("other.ini")).constData()), 0);
    PrivateProfile profile;
    QVERIFY(!profile.Load(link.toStdString()));
    QVERIFY(profile.WriteInt("Deck", "Cards", 8));
    QVERIFY(!profile.Commit());
    QVERIFY(QFileInfo(link).isSymLink());
    QVERIFY(QFileInfo(dir.filePath("other.ini")).isSymLink());
    QCOMPARE(Entries(dir.path()), (QStringList{"Duvo32.ini", "other.ini"}));
}

// A file without write permission keeps its bytes, its mode and its inode:
// the save fails and nothing is left beside it.
void TestPrivateProfileFiles::readOnlyFileIsLeftAlone_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("anotherAccount");  // saved by an account that does not own the file
    QTest::addColumn<bool>("throughLink");
    QTest::newRow("0444") << 0444 << false << false;
    QTest::newRow("0400") << 0400 << false << false;
    QTest::newRow("0555") << 0555 << false << false;
    QTest::newRow("0444 behind a link") << 0444 << false << true;
    QTest::newRow("0644 of another account") << 0644 << true << false;
}

void TestPrivateProfileFiles::readOnlyFileIsLeftAlone()
{
    QFETCH(int, mode);
    QFETCH(bool, anotherAccount);
    QFETCH(bool, throughLink);
    if (anotherAccount && ::geteuid() != 0)
        QSKIP("only the superuser can save as another account");
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // The folder is open to everyone: only the file's own mode protects it.
    QVERIFY(::chmod(QFile::encodeName(dir.path()).constData(), 0777) == 0);
    const QString path = dir.filePath(throughLink ? "real.ini" : "Duvo32.ini");
    WriteFile(path, kForeign);
    QVERIFY(::chmod(QFile::encodeName(path).constData(), mode_t(mode)) == 0);
    const QString savePath = dir.filePath("Duvo32.ini");
    if (throughLink)
        QCOMPARE(::symlink("real.ini", QFile::encodeName(savePath).constData()), 0);
    struct stat before {};
    QCOMPARE(::stat(QFile::encodeName(path).constData(), &before), 0);

    if (anotherAccount) {
        const std::optional<Outcome> outcome = LoadAndSaveAsAnotherAccount(savePath.toStdString());
        QVERIFY2(outcome, "the save could not be run as another account");
        QVERIFY(outcome->read);
        QVERIFY(!outcome->saved);
    } else {
        QVERIFY(!Save(savePath.toStdString()));
    }
    QCOMPARE(ReadFile(path), kForeign);
    QCOMPARE(Mode(path), mode);
    struct stat after {};
    QCOMPARE(::stat(QFile::encodeName(path).constData(), &after), 0);
    QCOMPARE(after.st_ino, before.st_ino);
    QCOMPARE(Entries(dir.path()), throughLink ? (QStringList{"Duvo32.ini", "real.ini"}) : QStringList{"Duvo32.ini"});
}

// The replacement takes the replaced file's permission bits, never those of a
// temporary file an earlier, cut-off save left behind; that file is taken over.
void TestPrivateProfileFiles::replacedFileKeepsItsMode_data()
{
    QTest::addColumn<int>("mode");        // of the existing file, -1 for none
    QTest::addColumn<int>("staleMode");   // of a stale temporary file, -1 for none
    QTest::addColumn<bool>("throughLink");
    QTest::newRow("0600") << 0600 << -1 << false;
    QTest::newRow("0664") << 0664 << -1 << false;
    QTest::newRow("0604 over a stale 0666 temporary") << 0604 << 0666 << false;
    QTest::newRow("0640 behind a link") << 0640 << -1 << true;
    QTest::newRow("new file over a stale 0644 temporary") << -1 << 0644 << false;
}

void TestPrivateProfileFiles::replacedFileKeepsItsMode()
{
    QFETCH(int, mode);
    QFETCH(int, staleMode);
    QFETCH(bool, throughLink);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(throughLink ? "real.ini" : "Duvo32.ini");
    const QString savePath = dir.filePath("Duvo32.ini");
    if (mode >= 0) {
        WriteFile(path, kForeign);
        QVERIFY(::chmod(QFile::encodeName(path).constData(), mode_t(mode)) == 0);
    }
    if (throughLink)
        QCOMPARE(::symlink("real.ini", QFile::encodeName(savePath).constData()), 0);
    const QString stale = dir.filePath(throughLink ? ".real.ini.tmp" : ".Duvo32.ini.tmp");
    if (staleMode >= 0) {
        // Longer than the new text: a stale tail must not survive either.
        WriteFile(stale, std::string(4096, 'x') + "\n[Deck]\nCards=40\n");
        QVERIFY(::chmod(QFile::encodeName(stale).constData(), mode_t(staleMode)) == 0);
    }
    QVERIFY(Save(savePath.toStdString()));
    QCOMPARE(Mode(path), mode >= 0 ? mode : 0600);
    QCOMPARE(ReadFile(path), mode >= 0 ? std::string("[Other Game]\nLevel=3\n[Deck]\nCards=8\n")
                                       : std::string("[Deck]\nCards=8\n"));
    QVERIFY(!QFileInfo::exists(stale));
}

// The replacement keeps the file's owner and group: the superuser saving a
// user's file (under sudo, say) leaves it that user's, and a user saving a
// file of a group it belongs to keeps that group. A file the saver cannot
// give back its group is left alone, as a read-only one is.
void TestPrivateProfileFiles::replacedFileKeepsItsOwner_data()
{
    QTest::addColumn<bool>("asSuperuser");  // otherwise as nobody
    QTest::addColumn<bool>("inUsers");      // the saver, as nobody, is a member of the group users
    QTest::addColumn<int>("group");         // of the file, which nobody owns
    QTest::addColumn<bool>("replaced");
    QTest::newRow("nobody's file saved by the superuser") << true << false << int(kNobody) << true;
    QTest::newRow("nobody's file of group users saved by the superuser") << true << false << int(kUsers) << true;
    QTest::newRow("own file of group users, a member") << false << true << int(kUsers) << true;
    QTest::newRow("own file of group users, not a member") << false << false << int(kUsers) << false;
    QTest::newRow("own file of own group") << false << false << int(kNobody) << true;
}

void TestPrivateProfileFiles::replacedFileKeepsItsOwner()
{
    QFETCH(bool, asSuperuser);
    QFETCH(bool, inUsers);
    QFETCH(int, group);
    QFETCH(bool, replaced);
    if (::geteuid() != 0)
        QSKIP("only the superuser can give files to another account and save as one");
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(::chmod(QFile::encodeName(dir.path()).constData(), 0777) == 0);
    const QString path = dir.filePath("Duvo32.ini");
    WriteFile(path, kForeign);
    const QByteArray name = QFile::encodeName(path);
    QVERIFY(::chown(name.constData(), kNobody, gid_t(group)) == 0);
    QVERIFY(::chmod(name.constData(), 0664) == 0);
    struct stat before {};
    QCOMPARE(::stat(name.constData(), &before), 0);

    if (asSuperuser) {
        QCOMPARE(Save(path.toStdString()), replaced);
    } else {
        const std::optional<Outcome> outcome =
            LoadAndSaveAsAnotherAccount(path.toStdString(), inUsers ? std::vector<gid_t>{kUsers} : std::vector<gid_t>{});
        QVERIFY2(outcome, "the save could not be run as another account");
        QVERIFY(outcome->read);
        QCOMPARE(outcome->saved, replaced);
    }
    struct stat after {};
    QCOMPARE(::stat(name.constData(), &after), 0);
    QCOMPARE(after.st_uid, kNobody);
    QCOMPARE(after.st_gid, gid_t(group));
    QCOMPARE(Mode(path), 0664);
    QCOMPARE(after.st_ino == before.st_ino, !replaced);
    QCOMPARE(ReadFile(path), replaced ? std::string("[Other Game]\nLevel=3\n[Deck]\nCards=8\n") : kForeign);
    QCOMPARE(Entries(dir.path()), QStringList{"Duvo32.ini"});
}

QTEST_GUILESS_MAIN(TestPrivateProfileFiles)
#include "tst_privateprofilefiles.moc"
