// PrivateProfile: one INI file held as text, read and edited in memory, replaced atomically.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// One line of a profile's text and what it holds; offsets are within `text`.
struct IniLine {
    enum Kind { Other, Section, Key };
    std::string text;  // without its line ending
    std::string ending;  // "\n", "\r\n", "\r", or empty on an unterminated last line
    Kind kind = Other;
    size_t nameBegin = 0;
    size_t nameEnd = 0;
    size_t valueBegin = 0;
    size_t valueEnd = 0;
};

// A section or key line of a text that has not been edited, as offsets within the whole text.
struct IniEntry {
    IniLine::Kind kind = IniLine::Other;
    size_t nameBegin = 0;
    size_t nameEnd = 0;
    size_t valueBegin = 0;
    size_t valueEnd = 0;
};

// The text semantics of the classic private profile functions:
// - "[Section]" lines open sections; "key=value" lines hold keys; names and values
//   are trimmed and names are matched without regard to (ASCII) case.
// - The first of duplicate sections and the first of duplicate keys win.
// - Lines starting with ';' are comments; lines before the first section belong to none.
// - A value wrapped in one pair of matching quotes (' or ") loses them.
// - An integer is the value's leading signed decimal digits; a present key with no
//   digits reads as 0, a missing key as the default.
// - CR, LF and CR LF all end a line; a UTF-8 byte order mark before the first
//   line is skipped (and kept in the text).
// Writes edit the text: a value is replaced in place and every other byte is kept;
// a new key goes after the last key line of its section, a new section at the end
// of the file; added lines use the line ending the file already uses (LF if none).
// Nothing touches the disk until Commit(), which writes a temporary file beside the
// target, flushes it to disk and renames it over the target, so a save of many keys
// is one atomic replace.
// Paths, names and values are UTF-8. Nothing here throws.
class PrivateProfile {
public:
    PrivateProfile() = default;
    explicit PrivateProfile(std::string path);

    // Reads the file at `path` and makes it the target of Commit(). Returns false
    // when it cannot be read (a missing file is the normal first run); the text is
    // then empty. Something at the path that cannot be read (no permission, not a
    // regular file, a read error) is never replaced: Commit() then fails.
    bool Load(std::string path);

    const std::string& Text() const;
    void SetText(const std::string& text);

    std::string GetString(const std::string& section, const std::string& key,
                          const std::string& defaultValue) const;
    int32_t GetInt(const std::string& section, const std::string& key, int32_t defaultValue) const;

    // Sets a key in the text. Fails, changing nothing, for a name that cannot be
    // stored (empty, untrimmed, holding a line break, a key holding '=' or starting
    // with ';' or '[') and for a value holding a line break. A value that would not
    // read back as written (leading or trailing blanks, or wrapped in matching
    // quotes) is stored inside a pair of double quotes.
    bool WriteString(const std::string& section, const std::string& key, const std::string& value);
    bool WriteInt(const std::string& section, const std::string& key, int32_t value);

    // Atomically replaces the file at the loaded path with the text. A symbolic
    // link there is followed (a dangling one too): the file it leads to is written
    // and the link kept. The replacement keeps the file's permission bits, owner
    // and group; a new file is readable by its owner only. The temporary file is ".<name>.tmp"
    // beside the file, written under a lock: a save cut off leaves at most that
    // one behind, and of two saves at once one complete text wins. Returns false,
    // leaving the file as it was, when the file could not be read, is read-only
    // (no write bit, or not writable by this process), cannot be given back its
    // owner and group, sits behind a link loop, or cannot be replaced.
    bool Commit() const;

private:
    void Adopt(std::string text);
    bool Lookup(const std::string& section, const std::string& key, std::string& value) const;
    // Splits the text into `lines` for editing, at the first edit.
    void BuildLines();

    std::string filePath;
    // Until the first edit, lookups read the text through `entries`; from then
    // on `lines` holds the text and `joinedText` is rebuilt from it.
    std::vector<IniEntry> entries;
    std::vector<size_t> sections;  // the indices of the section entries
    std::vector<IniLine> lines;
    bool linesBuilt = false;
    mutable std::string joinedText;  // the text; `lines` joined after an edit
    mutable bool joinedValid = true;
    bool unreadable = false;  // Load found something at the path that it could not read
};
