// PrivateProfile on paths that hold something it cannot read: the save never replaces them.
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <fstream>
#include <sstream>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "privateprofile.h"

namespace {

const std::string kForeign = "[Other Game]\nLevel=3\n[Deck]\nCards=24\n";

std::string ReadFile(const QString& path)
{
    std::ifstream in(path.toStdString(), std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

void WriteFile(const QString& path, const std::string& text)
{
    std::ofstream out(path.toStdString(), std::ios::binary);
    out << text;
}

// The program's save: load the file, set a key, replace the file.
bool Save(const std::string& path)
{
    PrivateProfile profile(path);
    return profile.WriteInt("Deck", "Cards", 8) && profile.Commit();
}

// Runs the save as an ordinary account: the superuser reads every file.
// Returns the save's result, or -1 when it could not be run so.
int SaveAsOrdinaryUser(const std::string& path)
{
    if (::geteuid() != 0)
        return Save(path) ? 1 : 0;
    const pid_t child = ::fork();
    if (child == 0) {
        const uid_t nobody = 65534;
        if (::setgid(nobody) != 0 || ::setuid(nobody) != 0)
            ::_exit(3);
        ::_exit(Save(path) ? 1 : 0);
    }
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) > 1)
        return -1;
    return WEXITSTATUS(status);
}

}  // namespace

class TestPrivateProfileFiles : public QObject {
    Q_OBJECT

private slots:
    void unreadableFileIsNotReplaced();
    void pipeIsNeitherWaitedForNorReplaced();
    void missingFileIsCreated();
};

void TestPrivateProfileFiles::unreadableFileIsNotReplaced()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // The folder is open to everyone, so only the file's own mode stops the reader.
    QVERIFY(::chmod(QFile::encodeName(dir.path()).constData(), 0777) == 0);
    const QString path = dir.filePath("Duvo32.ini");
    WriteFile(path, kForeign);
    QVERIFY(::chmod(QFile::encodeName(path).constData(), 0200) == 0);
    const int saved = SaveAsOrdinaryUser(path.toStdString());
    if (saved < 0)
        QSKIP("cannot run as an ordinary account here");
    QCOMPARE(saved, 0);
    QCOMPARE(ReadFile(path), kForeign);  // the superuser still reads it
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"Duvo32.ini"});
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

QTEST_GUILESS_MAIN(TestPrivateProfileFiles)
#include "tst_privateprofilefiles.moc"
