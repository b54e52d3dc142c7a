// PrivateProfile: INI text lookup and in-place edits, and the atomic replace of the file.
#include "privateprofile.h"

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <string_view>
#include <vector>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr size_t npos = std::string::npos;

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\v' || c == '\f'; }

// A UTF-8 byte order mark that some editors put before the first line.
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// What a line holds, found in its text from `from` on; offsets are within `t`.
struct Shape {
    IniLine::Kind kind = IniLine::Other;
    size_t nameBegin = 0;
    size_t nameEnd = 0;
    size_t valueBegin = 0;
    size_t valueEnd = 0;
};

Shape ShapeOf(std::string_view t, size_t from = 0)
{
    Shape shape;
    size_t b = from;
    size_t e = t.size();
    while (b < e && IsBlank(t[b]))
        ++b;
    while (e > b && IsBlank(t[e - 1]))
        --e;
    if (b == e || t[b] == ';')
        return shape;
    if (t[b] == '[') {
        const size_t close = t.rfind(']', e - 1);
        if (close == npos || close <= b)
            return shape;
        size_t nb = b + 1;
        size_t ne = close;
        while (nb < ne && IsBlank(t[nb]))
            ++nb;
        while (ne > nb && IsBlank(t[ne - 1]))
            --ne;
        shape.kind = IniLine::Section;
        shape.nameBegin = nb;
        shape.nameEnd = ne;
        return shape;
    }
    const size_t eq = t.find('=', b);
    if (eq == npos || eq >= e)
        return shape;
    size_t ke = eq;
    while (ke > b && IsBlank(t[ke - 1]))
        --ke;
    if (ke == b)
        return shape;
    size_t vb = eq + 1;
    while (vb < e && IsBlank(t[vb]))
        ++vb;
    shape = {IniLine::Key, b, ke, vb, e};
    return shape;
}

// Sets what a line holds from its text, from `from` on.
void Classify(IniLine& line, size_t from = 0)
{
    const Shape shape = ShapeOf(line.text, from);
    line.kind = shape.kind;
    if (shape.kind == IniLine::Other)
        return;
    line.nameBegin = shape.nameBegin;
    line.nameEnd = shape.nameEnd;
    line.valueBegin = shape.valueBegin;
    line.valueEnd = shape.valueEnd;
}

// Calls `visit(begin, end, next)` for each line of `text`: its text is
// [begin, end), the next line starts at `next`. CR, LF and CR LF end a line.
template <typename Visit>
void ForEachLine(std::string_view text, Visit&& visit)
{
    size_t cr = text.find('\r');  // the next CR from `pos` on; most files have none
    for (size_t pos = 0; pos < text.size();) {
        if (cr != npos && cr < pos)
            cr = text.find('\r', pos);
        const size_t end = std::min(text.find('\n', pos), cr);
        if (end == npos) {
            visit(pos, text.size(), text.size());
            return;
        }
        const size_t next = text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n' ? end + 2 : end + 1;
        visit(pos, end, next);
        pos = next;
    }
}

IniLine MakeLine(std::string text, std::string ending)
{
    IniLine line;
    line.text = std::move(text);
    line.ending = std::move(ending);
    Classify(line);
    return line;
}

// Splits text at CR, LF and CR LF.
std::vector<IniLine> SplitLines(const std::string& text)
{
    std::vector<IniLine> lines;
    ForEachLine(text, [&](size_t begin, size_t end, size_t next) {
        lines.push_back(MakeLine(text.substr(begin, end - begin), text.substr(end, next - end)));
    });
    // The mark is kept as text but starts no name.
    if (!lines.empty() && lines.front().text.starts_with(kByteOrderMark))
        Classify(lines.front(), kByteOrderMark.size());
    return lines;
}

// The section and key lines of an unedited text, in order, with offsets
// within the whole text: what lookups read until the first edit, so loading
// a file makes no string per line.
std::vector<IniEntry> IndexLines(const std::string& text)
{
    std::vector<IniEntry> entries;
    ForEachLine(text, [&](size_t begin, size_t end, size_t) {
        const std::string_view line(text.data() + begin, end - begin);
        // The mark is kept as text but starts no name.
        const size_t from = begin == 0 && line.starts_with(kByteOrderMark) ? kByteOrderMark.size() : 0;
        const Shape shape = ShapeOf(line, from);
        if (shape.kind != IniLine::Other)
            entries.push_back({shape.kind, begin + shape.nameBegin, begin + shape.nameEnd, begin + shape.valueBegin,
                               begin + shape.valueEnd});
    });
    return entries;
}

// True when text[begin, end) is `name`, without regard to ASCII case.
bool SameName(std::string_view text, size_t begin, size_t end, const std::string& name)
{
    if (end - begin != name.size())
        return false;
    for (size_t i = 0; i < name.size(); ++i) {
        char a = text[begin + i];
        char b = name[i];
        if (a >= 'A' && a <= 'Z')
            a = static_cast<char>(a - 'A' + 'a');
        if (b >= 'A' && b <= 'Z')
            b = static_cast<char>(b - 'A' + 'a');
        if (a != b)
            return false;
    }
    return true;
}

bool SameName(const IniLine& line, const std::string& name)
{
    return SameName(line.text, line.nameBegin, line.nameEnd, name);
}

// Where a key is, or where it would go.
struct Location {
    bool sectionFound = false;
    size_t key = npos;  // index of the key's line
    size_t lastLine = npos;  // when only the section is found: its last key line, or its header
};

Location Find(const std::vector<IniLine>& lines, const std::string& section, const std::string& key)
{
    Location loc;
    size_t i = 0;
    for (; i < lines.size() && !loc.sectionFound; ++i) {
        if (lines[i].kind == IniLine::Section && SameName(lines[i], section)) {
            loc.sectionFound = true;
            loc.lastLine = i;
        }
    }
    for (; loc.sectionFound && i < lines.size() && lines[i].kind != IniLine::Section; ++i) {
        if (lines[i].kind != IniLine::Key)
            continue;
        if (SameName(lines[i], key)) {
            loc.key = i;
            return loc;
        }
        loc.lastLine = i;
    }
    return loc;
}

// A value as read: without one pair of matching quotes around it.
void Unquote(std::string_view v, std::string& value)
{
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
        v = v.substr(1, v.size() - 2);
    value.assign(v);
}

bool Lookup(const std::vector<IniLine>& lines, const std::string& section, const std::string& key,
            std::string& value)
{
    const Location loc = Find(lines, section, key);
    if (loc.key == npos)
        return false;
    const IniLine& line = lines[loc.key];
    Unquote(std::string_view(line.text.data() + line.valueBegin, line.valueEnd - line.valueBegin), value);
    return true;
}

// The same lookup over the index of an unedited text: the section among
// the section entries, then the key among that section's entries.
bool Lookup(const std::string& text, const std::vector<IniEntry>& entries, const std::vector<size_t>& sections,
            const std::string& section, const std::string& key, std::string& value)
{
    const auto found = std::find_if(sections.begin(), sections.end(), [&](size_t i) {
        return SameName(text, entries[i].nameBegin, entries[i].nameEnd, section);
    });
    if (found == sections.end())
        return false;
    for (size_t i = *found + 1; i < entries.size() && entries[i].kind != IniLine::Section; ++i) {
        if (SameName(text, entries[i].nameBegin, entries[i].nameEnd, key)) {
            Unquote(std::string_view(text.data() + entries[i].valueBegin, entries[i].valueEnd - entries[i].valueBegin),
                    value);
            return true;
        }
    }
    return false;
}

// The line ending the text already uses: that of its first line, LF if it has none.
std::string LineEnding(const std::vector<IniLine>& lines)
{
    return lines.empty() || lines.front().ending.empty() ? "\n" : lines.front().ending;
}

bool HasLineBreak(const std::string& s) { return s.find_first_of("\r\n") != npos; }

bool StorableName(const std::string& name)
{
    return !name.empty() && !IsBlank(name.front()) && !IsBlank(name.back()) && !HasLineBreak(name);
}

bool NeedsQuotes(const std::string& v)
{
    if (v.empty())
        return false;
    if (IsBlank(v.front()) || IsBlank(v.back()))
        return true;
    return v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front();
}

bool WriteAll(int fd, const std::string& data)
{
    size_t done = 0;
    while (done < data.size()) {
        const ssize_t n = ::write(fd, data.data() + done, data.size() - done);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        done += static_cast<size_t>(n);
    }
    return true;
}

// Follows symbolic links from `path` to the name they finally lead to, which
// need not exist yet (a dangling link is written through, never replaced).
// False for a loop, or a chain longer than the system itself follows.
bool FollowLinks(const std::string& path, std::string& resolved)
{
    std::filesystem::path current(path);
    for (int depth = 0; depth < 40; ++depth) {
        struct stat st {};
        if (::lstat(current.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) {
            resolved = current.string();
            return true;
        }
        std::string target(size_t(st.st_size > 0 ? st.st_size : 255) + 1, '\0');
        const ssize_t n = ::readlink(current.c_str(), target.data(), target.size());
        if (n < 0 || size_t(n) >= target.size())
            return false;
        target.resize(size_t(n));
        current = current.parent_path() / target;  // an absolute target replaces the folder
    }
    return false;
}

// The superuser may write any file, so the file's own write bits are looked
// at too: a file with none was made read-only on purpose.
bool Writable(const std::string& path, const struct stat& st)
{
    return (st.st_mode & 0222) != 0 && ::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) == 0;
}

// Opens the one temporary file beside the target under an exclusive lock.
// Every save uses the same name, so a save killed mid-write leaves at most one
// stale temporary, which the next save takes over; the lock keeps two programs
// saving at once from writing into the same file. A lock won on a file that a
// finished save has meanwhile renamed over the target is dropped and the name
// opened again. Returns the descriptor, or -1.
int OpenLockedTemporary(const std::string& temp)
{
    for (;;) {
        const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd < 0)
            return -1;
        int locked;
        do
            locked = ::flock(fd, LOCK_EX);
        while (locked != 0 && errno == EINTR);
        struct stat held {};
        struct stat named {};
        if (locked != 0 || ::fstat(fd, &held) != 0 || !S_ISREG(held.st_mode)) {
            ::close(fd);
            return -1;
        }
        if (::lstat(temp.c_str(), &named) == 0 && named.st_dev == held.st_dev && named.st_ino == held.st_ino)
            return fd;
        ::close(fd);
    }
}

}  // namespace

PrivateProfile::PrivateProfile(std::string path) { Load(std::move(path)); }

bool PrivateProfile::Load(std::string path)
{
    filePath = std::move(path);
    SetText({});
    unreadable = false;
    // Non-blocking, so that a pipe at the path is refused instead of waited on.
    const int fd = ::open(filePath.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        unreadable = errno != ENOENT;
        return false;
    }
    struct stat st {};
    bool ok = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
    // Read straight into the text, sized from the file and grown should it
    // grow meanwhile; the read that returns 0 ends it.
    std::string text(ok && st.st_size > 0 && st.st_size < (off_t(1) << 30) ? size_t(st.st_size) + 1 : 65536, '\0');
    size_t used = 0;
    while (ok) {
        if (used == text.size())
            text.resize(text.size() * 2);
        const ssize_t n = ::read(fd, text.data() + used, text.size() - used);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            ok = n == 0;
            break;
        }
        used += static_cast<size_t>(n);
    }
    text.resize(used);
    ::close(fd);
    if (ok)
        Adopt(std::move(text));
    unreadable = !ok;
    return ok;
}

void PrivateProfile::SetText(const std::string& text) { Adopt(text); }

void PrivateProfile::Adopt(std::string text)
{
    joinedText = std::move(text);
    joinedValid = true;
    entries = IndexLines(joinedText);
    sections.clear();
    for (size_t i = 0; i < entries.size(); ++i)
        if (entries[i].kind == IniLine::Section)
            sections.push_back(i);
    lines.clear();
    linesBuilt = false;
}

bool PrivateProfile::Lookup(const std::string& section, const std::string& key, std::string& value) const
{
    return linesBuilt ? ::Lookup(lines, section, key, value)
                      : ::Lookup(joinedText, entries, sections, section, key, value);
}

void PrivateProfile::BuildLines()
{
    if (linesBuilt)
        return;
    lines = SplitLines(joinedText);
    linesBuilt = true;
    std::vector<IniEntry>().swap(entries);
    std::vector<size_t>().swap(sections);
}

const std::string& PrivateProfile::Text() const
{
    if (!joinedValid) {
        joinedText.clear();
        for (const IniLine& line : lines)
            joinedText += line.text + line.ending;
        joinedValid = true;
    }
    return joinedText;
}

std::string PrivateProfile::GetString(const std::string& section, const std::string& key,
                                      const std::string& defaultValue) const
{
    std::string value;
    return Lookup(section, key, value) ? value : defaultValue;
}

int32_t PrivateProfile::GetInt(const std::string& section, const std::string& key,
                               int32_t defaultValue) const
{
    std::string value;
    if (!Lookup(section, key, value))
        return defaultValue;
    size_t i = 0;
    while (i < value.size() && IsBlank(value[i]))
        ++i;
    bool negative = false;
    if (i < value.size() && (value[i] == '-' || value[i] == '+'))
        negative = value[i++] == '-';
    // Digits beyond 32 bits wrap around, as the classic reader's do.
    uint32_t magnitude = 0;
    for (; i < value.size() && value[i] >= '0' && value[i] <= '9'; ++i)
        magnitude = magnitude * 10u + static_cast<uint32_t>(value[i] - '0');
    return static_cast<int32_t>(negative ? 0u - magnitude : magnitude);
}

bool PrivateProfile::WriteString(const std::string& section, const std::string& key,
                                 const std::string& value)
{
    if (!StorableName(section) || !StorableName(key) || key.find('=') != npos ||
        key.front() == ';' || key.front() == '[' || HasLineBreak(value))
        return false;
    const std::string stored = NeedsQuotes(value) ? '"' + value + '"' : value;
    BuildLines();
    const Location loc = Find(lines, section, key);
    joinedValid = false;
    if (loc.key != npos) {
        IniLine& line = lines[loc.key];
        line.text.replace(line.valueBegin, line.valueEnd - line.valueBegin, stored);
        line.valueEnd = line.valueBegin + stored.size();
        return true;
    }
    const std::string eol = LineEnding(lines);
    if (!loc.sectionFound) {
        if (!lines.empty() && lines.back().ending.empty())
            lines.back().ending = eol;
        lines.push_back(MakeLine('[' + section + ']', eol));
        lines.push_back(MakeLine(key + '=' + stored, eol));
        return true;
    }
    // After the section's last key line; an unterminated last line of the text
    // gets the line ending and the new line goes without one.
    IniLine& after = lines[loc.lastLine];
    std::string ending = eol;
    if (after.ending.empty())
        std::swap(after.ending, ending);
    lines.insert(lines.begin() + std::ptrdiff_t(loc.lastLine + 1), MakeLine(key + '=' + stored, ending));
    return true;
}

bool PrivateProfile::WriteInt(const std::string& section, const std::string& key, int32_t value)
{
    return WriteString(section, key, std::to_string(value));
}

bool PrivateProfile::Commit() const
{
    // What Load found but could not read is kept: replacing it would lose what it holds.
    if (filePath.empty() || unreadable)
        return false;
    std::string target;
    if (!FollowLinks(filePath, target))
        return false;
    struct stat st {};
    const bool exists = ::stat(target.c_str(), &st) == 0;
    if (exists && !Writable(target, st))
        return false;
    const std::filesystem::path targetPath(target);
    std::filesystem::path dir = targetPath.parent_path();
    if (dir.empty())
        dir = ".";
    // Built by appending: GCC 12 at -O3 warns falsely about "." + a temporary string.
    std::string tempName = ".";
    tempName += targetPath.filename().string();
    tempName += ".tmp";
    const std::string temp = (dir / tempName).string();
    const int fd = OpenLockedTemporary(temp);
    if (fd < 0)
        return false;
    // The replacement takes the file's owner and group as well as its mode: a
    // save by the superuser over a user's file leaves it that user's, able to
    // save it again. A file that cannot be given them back is left alone.
    struct stat made {};
    bool ok = ::ftruncate(fd, 0) == 0 && ::fstat(fd, &made) == 0 &&
              (!exists || (made.st_uid == st.st_uid && made.st_gid == st.st_gid) ||
               ::fchown(fd, st.st_uid, st.st_gid) == 0) &&
              ::fchmod(fd, exists ? st.st_mode & 07777 : 0600) == 0 && WriteAll(fd, Text()) && ::fsync(fd) == 0;
    ok = ok && ::rename(temp.c_str(), target.c_str()) == 0;
    if (!ok)
        ::unlink(temp.c_str());
    // Closing drops the lock only now, after the rename, so the next saver finds
    // a new temporary file at the name.
    ok = ::close(fd) == 0 && ok;
    if (!ok)
        return false;
    // Make the rename itself durable.
    const int dirFd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd >= 0) {
        ::fsync(dirFd);
        ::close(dirFd);
    }
    return true;
}
