/*
 * Stores rendered card pictures as one header followed by raw 32-bit pixels, and reads them back
 * only if that header matches byte for byte. A caller builds the header and the path first, then
 * passes both to Matches, Read or Write. Matches and Read share one check of the file, and Read
 * repeats it because the file may have changed since Matches. An empty header or path makes all
 * three fail, which turns the cache off.
 */
#include "picturecache.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <QtGlobal>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <link.h>
#include <sys/stat.h>
#include <unistd.h>

namespace picturecache {
namespace {

// Without a terminating zero, so sizeof gives exactly the eight bytes that begin the header.
constexpr char kMagic[8] = {'D', 'U', 'V', 'O', 'P', 'I', 'C', '1'};

// The GNU build identity notes of the program itself and of Qt's drawing
// library: what the pictures' pixels depend on besides their inputs.
QByteArray BuildIdentity()
{
    struct Found {
        QByteArray program, gui;
    } found;
    // The callback is called for each loaded object and returns 0 to go on to the next. It
    // captures nothing, as a C callback must, and gets at the result through the data pointer.
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void* data) {
            auto& into = *static_cast<Found*>(data);
            const bool program = info->dlpi_name == nullptr || info->dlpi_name[0] == '\0';
            const bool gui = !program && std::strstr(info->dlpi_name, "libQt6Gui.so") != nullptr;
            if (!program && !gui)
                return 0;
            if ((program && !into.program.isEmpty()) || (gui && !into.gui.isEmpty()))
                return 0;  // the first program entry is the executable itself
            for (int i = 0; i < info->dlpi_phnum; ++i) {
                const ElfW(Phdr)& segment = info->dlpi_phdr[i];
                if (segment.p_type != PT_NOTE)
                    continue;
                const auto* at = reinterpret_cast<const char*>(info->dlpi_addr + segment.p_vaddr);
                const char* const end = at + segment.p_memsz;
                while (at + sizeof(ElfW(Nhdr)) <= end) {
                    ElfW(Nhdr) note;
                    std::memcpy(&note, at, sizeof note);
                    const char* const name = at + sizeof note;
                    // Name and description are each padded to a multiple of four bytes: a length
                    // of 5 takes up 8, a length of 20 stays 20.
                    const char* const desc = name + ((note.n_namesz + 3) & ~3u);
                    const char* const next = desc + ((note.n_descsz + 3) & ~3u);
                    if (next > end)
                        break;
                    // The name length of 4 counts the terminating zero of "GNU".
                    if (note.n_type == NT_GNU_BUILD_ID && note.n_namesz == 4 && std::memcmp(name, "GNU", 4) == 0)
                        (program ? into.program : into.gui) = QByteArray(desc, int(note.n_descsz));
                    at = next;
                }
            }
            return 0;
        },
        &found);
    // Both identities are needed, since a change in either can change the pixels. With Qt linked
    // statically no library entry is found, and the result is empty.
    if (found.program.isEmpty() || found.gui.isEmpty())
        return {};
    return found.program + found.gui;
}

// Lowest byte first: 1000 is stored as E8 03 00 00.
void PutNumber(QByteArray& bytes, quint32 value)
{
    for (int i = 0; i < 4; ++i)
        bytes.append(char(value >> (8 * i)));
}

// Widened before multiplying, so that large sizes do not overflow an int. Two pictures of 100 by
// 150 pixels take 120000 bytes.
qint64 PixelBytes(int count, QSize size) { return qint64(count) * size.width() * size.height() * 4; }

}  // namespace

// Parts of varying length are preceded by their length or count, so different inputs cannot run
// together into the same bytes.
QByteArray Header(const std::vector<int>& numbers, qreal dpr, QRgb background, QSize size)
{
    static const QByteArray identity = BuildIdentity();
    if (identity.isEmpty())
        return {};
    QByteArray header(kMagic, sizeof kMagic);
    PutNumber(header, quint32(identity.size()));
    header.append(identity);
    PutNumber(header, quint32(qRound(dpr * 1000)));
    PutNumber(header, background);
    PutNumber(header, quint32(size.width()));
    PutNumber(header, quint32(size.height()));
    PutNumber(header, quint32(numbers.size()));
    for (const int number : numbers)
        PutNumber(header, quint32(number));
    return header;
}

// A ratio of 1.5 over the colour 008000 gives "backs-1500-008000.bin". The picture numbers are not
// in the name, so another selection at the same ratio and colour replaces the file.
QString FilePath(qreal dpr, QRgb background, const QString& folder)
{
    const QString in = folder.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::CacheLocation) : folder;
    if (in.isEmpty())
        return {};
    return in + QString("/backs-%1-%2.bin").arg(qRound(dpr * 1000)).arg(background & 0xFFFFFF, 6, 16, QChar('0'));
}

// The file at `path` open for reading when it begins with `header` and is
// exactly as long as its pictures need; -1 otherwise.
int OpenMatching(const QString& path, const QByteArray& header, int count, QSize size)
{
    if (path.isEmpty() || header.isEmpty())
        return -1;
    // Never waits on a pipe or a device put in the file's place.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return -1;
    // The checks use the open descriptor and not the path, so they hold for the very file that is
    // read later even if another takes its name. On success the caller must close it.
    struct stat st {};
    QByteArray head(header.size(), '\0');
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size == header.size() + PixelBytes(count, size) &&
        ::pread(fd, head.data(), size_t(head.size()), 0) == head.size() && head == header)
        return fd;
    ::close(fd);
    return -1;
}

bool Matches(const QString& path, const QByteArray& header, int count, QSize size)
{
    const int fd = OpenMatching(path, header, count, size);
    if (fd < 0)
        return false;
    ::close(fd);
    return true;
}

std::vector<QImage> Read(const QString& path, const QByteArray& header, int count, QSize size)
{
    const int fd = OpenMatching(path, header, count, size);
    if (fd < 0)
        return {};
    std::vector<QImage> images;
    off_t at = header.size();
    for (int i = 0; i < count; ++i) {
        // Rows of this format have no padding, so the image's size in bytes agrees with
        // PixelBytes.
        QImage image(size, QImage::Format_RGB32);
        auto* const into = reinterpret_cast<char*>(image.bits());
        const qsizetype bytes = image.sizeInBytes();
        qsizetype done = 0;
        // A read may deliver less than asked for, so it goes on from where it stopped. Zero means
        // that the file has become shorter since it was checked.
        while (done < bytes) {
            const ssize_t got = ::pread(fd, into + done, size_t(bytes - done), at + done);
            if (got < 0 && errno == EINTR)
                continue;
            if (got <= 0)
                break;
            done += got;
        }
        if (done < bytes) {
            // All or nothing: pictures already read are dropped too.
            images.clear();
            break;
        }
        at += bytes;
        images.push_back(std::move(image));
    }
    ::close(fd);
    return images;
}

bool Write(const QString& path, const QByteArray& header, const std::vector<QImage>& images)
{
    if (path.isEmpty() || header.isEmpty() || !QDir().mkpath(QFileInfo(path).path()))
        return false;
    // Writes to a temporary file that takes the real name only in commit; each early return
    // discards it.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(header) != header.size())
        return false;
    // Written row by row in the layout that Read expects. A null image adds no bytes, which leaves
    // the file too short to match.
    for (const QImage& image : images) {
        const QImage pixels = image.convertToFormat(QImage::Format_RGB32);
        const qint64 bytes = qint64(pixels.width()) * 4;
        for (int line = 0; line < pixels.height(); ++line)
            if (file.write(reinterpret_cast<const char*>(pixels.constScanLine(line)), bytes) != bytes)
                return false;
    }
    return file.commit();
}

}  // namespace picturecache
