// PrivateProfile: INI text lookup and in-place edits, and the atomic replace of the file.
#include "privateprofile.h"

#include <cerrno>
#include <filesystem>
#include <string_view>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr size_t npos = std::string::npos;

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\v' || c == '\f'; }
bool IsLineBreak(char c) { return c == '\r' || c == '\n'; }

// One line of the text: [begin, end) is its content, next is where the line
// after its terminator starts (end when it has none, at the end of the text).
struct Line {
    size_t begin;
    size_t end;
    size_t next;
};

Line LineAt(const std::string& text, size_t pos)
{
    const size_t end = text.find_first_of("\r\n", pos);
    if (end == npos)
        return {pos, text.size(), text.size()};
    size_t next = end + 1;
    if (text[end] == '\r' && next < text.size() && text[next] == '\n')
        ++next;
    return {pos, end, next};
}

enum class Kind { Other, Section, Key };

// What a line holds: a section header (name), a key (name and value), or neither.
struct Entry {
    Kind kind = Kind::Other;
    size_t nameBegin = 0;
    size_t nameEnd = 0;
    size_t valueBegin = 0;
    size_t valueEnd = 0;
};

Entry Classify(const std::string& text, const Line& line)
{
    Entry entry;
    size_t b = line.begin;
    size_t e = line.end;
    while (b < e && IsBlank(text[b]))
        ++b;
    while (e > b && IsBlank(text[e - 1]))
        --e;
    if (b == e || text[b] == ';')
        return entry;
    if (text[b] == '[') {
        const size_t close = text.rfind(']', e - 1);
        if (close == npos || close <= b)
            return entry;
        size_t nb = b + 1;
        size_t ne = close;
        while (nb < ne && IsBlank(text[nb]))
            ++nb;
        while (ne > nb && IsBlank(text[ne - 1]))
            --ne;
        entry = {Kind::Section, nb, ne, 0, 0};
        return entry;
    }
    const size_t eq = text.find('=', b);
    if (eq == npos || eq >= e)
        return entry;
    size_t ke = eq;
    while (ke > b && IsBlank(text[ke - 1]))
        --ke;
    if (ke == b)
        return entry;
    size_t vb = eq + 1;
    while (vb < e && IsBlank(text[vb]))
        ++vb;
    entry = {Kind::Key, b, ke, vb, e};
    return entry;
}

bool SameName(const std::string& text, size_t begin, size_t end, const std::string& name)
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

// Where a key is, or where it would go.
struct Location {
    bool sectionFound = false;
    bool keyFound = false;
    size_t valueBegin = 0;  // when keyFound
    size_t valueEnd = 0;
    size_t insertAt = 0;  // when only sectionFound: after the last key line (or the header)
    bool insertAfterUnterminated = false;  // that line ends the text without a line break
};

Location Find(const std::string& text, const std::string& section, const std::string& key)
{
    Location loc;
    bool inSection = false;
    for (size_t pos = 0; pos < text.size();) {
        const Line line = LineAt(text, pos);
        const Entry entry = Classify(text, line);
        pos = line.next;
        if (entry.kind == Kind::Section) {
            if (inSection)
                break;
            if (!loc.sectionFound && SameName(text, entry.nameBegin, entry.nameEnd, section)) {
                loc.sectionFound = inSection = true;
                loc.insertAt = line.next;
                loc.insertAfterUnterminated = line.next == line.end;
            }
        } else if (entry.kind == Kind::Key && inSection) {
            if (SameName(text, entry.nameBegin, entry.nameEnd, key)) {
                loc.keyFound = true;
                loc.valueBegin = entry.valueBegin;
                loc.valueEnd = entry.valueEnd;
                return loc;
            }
            loc.insertAt = line.next;
            loc.insertAfterUnterminated = line.next == line.end;
        }
    }
    return loc;
}

bool Lookup(const std::string& text, const std::string& section, const std::string& key,
            std::string& value)
{
    const Location loc = Find(text, section, key);
    if (!loc.keyFound)
        return false;
    std::string_view v(text.data() + loc.valueBegin, loc.valueEnd - loc.valueBegin);
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
        v = v.substr(1, v.size() - 2);
    value.assign(v);
    return true;
}

// The line ending the text already uses: that of its first line, LF if it has none.
std::string LineEnding(const std::string& text)
{
    const size_t pos = text.find_first_of("\r\n");
    if (pos == npos || text[pos] == '\n')
        return "\n";
    return pos + 1 < text.size() && text[pos + 1] == '\n' ? "\r\n" : "\r";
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

}  // namespace

PrivateProfile::PrivateProfile(std::string path) { Load(std::move(path)); }

bool PrivateProfile::Load(std::string path)
{
    m_path = std::move(path);
    m_text.clear();
    const int fd = ::open(m_path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat st {};
    bool ok = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
    std::string text;
    char buffer[65536];
    while (ok) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            ok = n == 0;
            break;
        }
        text.append(buffer, static_cast<size_t>(n));
    }
    ::close(fd);
    if (ok)
        m_text = std::move(text);
    return ok;
}

std::string PrivateProfile::GetString(const std::string& section, const std::string& key,
                                      const std::string& defaultValue) const
{
    std::string value;
    return Lookup(m_text, section, key, value) ? value : defaultValue;
}

int32_t PrivateProfile::GetInt(const std::string& section, const std::string& key,
                               int32_t defaultValue) const
{
    std::string value;
    if (!Lookup(m_text, section, key, value))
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
    const Location loc = Find(m_text, section, key);
    if (loc.keyFound) {
        m_text.replace(loc.valueBegin, loc.valueEnd - loc.valueBegin, stored);
        return true;
    }
    const std::string eol = LineEnding(m_text);
    const std::string line = key + '=' + stored;
    if (loc.sectionFound) {
        m_text.insert(loc.insertAt, loc.insertAfterUnterminated ? eol + line : line + eol);
        return true;
    }
    if (!m_text.empty() && !IsLineBreak(m_text.back()))
        m_text += eol;
    m_text += '[' + section + ']' + eol + line + eol;
    return true;
}

bool PrivateProfile::WriteInt(const std::string& section, const std::string& key, int32_t value)
{
    return WriteString(section, key, std::to_string(value));
}

bool PrivateProfile::Commit() const
{
    namespace fs = std::filesystem;
    if (m_path.empty())
        return false;
    std::error_code ec;
    fs::path target(m_path);
    // Replace the file a link points at, not the link.
    if (fs::is_symlink(target, ec)) {
        fs::path resolved = fs::weakly_canonical(target, ec);
        if (!ec)
            target = resolved;
    }
    fs::path dir = target.parent_path();
    if (dir.empty())
        dir = ".";
    std::string temp = (dir / ("." + target.filename().string() + ".XXXXXX")).string();
    const int fd = ::mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat st {};
    if (::stat(target.c_str(), &st) == 0)
        ::fchmod(fd, st.st_mode & 07777);
    bool ok = WriteAll(fd, m_text) && ::fsync(fd) == 0;
    ok = ::close(fd) == 0 && ok;
    ok = ok && ::rename(temp.c_str(), target.c_str()) == 0;
    if (!ok) {
        ::unlink(temp.c_str());
        return false;
    }
    // Make the rename itself durable.
    const int dirFd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd >= 0) {
        ::fsync(dirFd);
        ::close(dirFd);
    }
    return true;
}
