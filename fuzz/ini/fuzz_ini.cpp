// Fuzz target for PrivateProfile: arbitrary INI text read, edited, committed and read back.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <unistd.h>

#include "privateprofile.h"

namespace {

#define FUZZ_CHECK(cond)                                                           \
    do {                                                                           \
        if (!(cond)) {                                                             \
            std::fprintf(stderr, "%s:%d: check failed: %s\n", __FILE__, __LINE__, #cond); \
            std::abort();                                                          \
        }                                                                          \
    } while (0)

bool SameName(const std::string& a, const std::string& b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i) {
        auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i]))
            return false;
    }
    return true;
}

// Names and values to try: the program's own, and pieces of the input itself so
// that the keys and sections the input holds get found.
std::vector<std::string> Candidates(const std::string& text)
{
    // Every check reads every pair of names, so few of them keep the target fast.
    std::vector<std::string> names = {"Deck", "Player 1", "x"};
    std::string piece;
    auto flush = [&] {
        const size_t b = piece.find_first_not_of(" \t\v\f");
        const size_t e = piece.find_last_not_of(" \t\v\f");
        if (b != std::string::npos && piece.size() <= 64)
            names.push_back(piece.substr(b, e - b + 1));
        piece.clear();
    };
    for (char c : text) {
        if (names.size() >= 7)
            break;
        if (c == '\r' || c == '\n' || c == '=' || c == '[' || c == ']')
            flush();
        else
            piece += c;
    }
    flush();
    return names;
}

const std::string& ScratchFile()
{
    static const std::string path = [] {
        // Memory-backed when possible: every input is committed, and a disk's flush is slow.
        static std::string dir = ::access("/dev/shm", W_OK) == 0 ? "/dev/shm/duvo-fuzz-ini-XXXXXX"
                                                                   : "/tmp/duvo-fuzz-ini-XXXXXX";
        if (!::mkdtemp(dir.data()))
            std::abort();
        std::atexit([] {
            ::unlink((dir + "/Duvo32.ini").c_str());
            ::rmdir(dir.c_str());
        });
        return dir + "/Duvo32.ini";
    }();
    return path;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > 4096)
        return 0;
    const std::string text(reinterpret_cast<const char*>(data), size);
    PrivateProfile profile;
    profile.SetText(text);
    const std::vector<std::string> names = Candidates(text);
    const size_t n = names.size();

    // Every read of every pair: at the start, and of the edited text parsed
    // afresh at the end, against what the writes should have made of it.
    auto snapshotOf = [&](const PrivateProfile& p) {
        std::vector<std::string> values;
        for (const std::string& s : names)
            for (const std::string& k : names)
                values.push_back(p.GetString(s, k, std::string("\x01missing", 8)));
        return values;
    };
    for (size_t i = 0; i < n; ++i)
        profile.GetInt(names[i], names[(i + 1) % n], -1);
    std::vector<std::string> expected = snapshotOf(profile);

    // A few writes chosen by the input's bytes: each either fails leaving the
    // text alone, or reads back as written; every other key stays as it was.
    for (size_t w = 0; w < 4 && w * 3 + 2 < size; ++w) {
        const size_t si = data[w * 3] % n;
        const size_t ki = data[w * 3 + 1] % n;
        const std::string value = data[w * 3 + 2] & 1 ? names[data[w * 3 + 2] % n]
                                                      : std::to_string(int8_t(data[w * 3 + 2]) * 1000003);
        const std::string old = profile.Text();
        if (!profile.WriteString(names[si], names[ki], value)) {
            FUZZ_CHECK(profile.Text() == old);
            continue;
        }
        FUZZ_CHECK(profile.GetString(names[si], names[ki], "") == value);
        for (size_t s = 0; s < n; ++s)
            for (size_t k = 0; k < n; ++k)
                if (SameName(names[s], names[si]) && SameName(names[k], names[ki]))
                    expected[s * n + k] = value;
    }

    PrivateProfile fresh;
    fresh.SetText(profile.Text());
    FUZZ_CHECK(snapshotOf(fresh) == expected);

    // The committed file reads back exactly. Writing and syncing a file costs
    // more than all the rest; one input in 16, picked by its bytes so that a
    // run repeats, goes through the file.
    uint32_t hash = 2166136261u;
    for (size_t i = 0; i < size; ++i)
        hash = (hash ^ data[i]) * 16777619u;
    if (hash % 16 != 0)
        return 0;
    const std::string& path = ScratchFile();
    PrivateProfile target;
    target.Load(path);
    target.SetText(profile.Text());
    FUZZ_CHECK(target.Commit());
    PrivateProfile reread;
    FUZZ_CHECK(reread.Load(path));
    FUZZ_CHECK(reread.Text() == profile.Text());
    return 0;
}
