// Benchmark: loading and saving the settings file, beside a raw read and write of the same bytes.
#include "benchsupport.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include <unistd.h>

#include "settingsio.h"

namespace {

using Clock = std::chrono::steady_clock;

// Times one call of `run` on the monotonic clock, so a change of the system time cannot bend a
// figure; the double keeps fractions of a microsecond.
double Microseconds(const std::function<void()>& run)
{
    const auto start = Clock::now();
    run();
    return std::chrono::duration<double, std::micro>(Clock::now() - start).count();
}

// Reads the file in blocks of up to 64 KiB until `fread` returns 0. A file that cannot be opened
// gives an empty string, the same as an empty file.
std::string RawRead(const std::string& path)
{
    std::string text;
    if (FILE* f = std::fopen(path.c_str(), "rb")) {
        char buffer[65536];
        size_t n;
        while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0)
            text.append(buffer, n);
        std::fclose(f);
    }
    return text;
}

// Writes the text to a temporary file beside the target, then renames it over the target, so
// `path` is replaced in one step. Exits the program if the temporary file cannot be opened.
void RawWrite(const std::string& path, const std::string& text)
{
    const std::string temp = path + ".raw";
    FILE* f = std::fopen(temp.c_str(), "wb");
    if (!f)
        std::exit(1);
    std::fwrite(text.data(), 1, text.size(), f);
    // `fsync` sees only what has left stdio's buffer, so the flush must come first.
    std::fflush(f);
    ::fsync(::fileno(f));
    std::fclose(f);
    std::rename(temp.c_str(), path.c_str());
}

// Settings with the sound paths and the hall of fame filled in, so that the file has long values
// to parse. Scores fall by 100 a row: row 0 holds 2000, row 3 holds 1700.
GameSettings PlayedSettings()
{
    GameSettings s;
    s.cardCount = 40;
    s.backFile = "/home/player/Pictures/back.bmp";
    for (int e = 0; e < kSoundEventCount; ++e)
        s.soundFile[e] = "/usr/share/sounds/duvo/event" + std::to_string(e) + ".wav";
    for (int row = 0; row < kHallOfFameRows; ++row)
        s.hallOfFame[row] = {"Player Name " + std::to_string(row), 2000 - 100 * row};
    return s;
}

// Prints the figures of one file; returns the load's time per byte in microseconds.
double Run(const std::string& dir, const char* label, const char* name, int foreignLines, int rounds,
           const char* loadTarget = "-")
{
    const std::string path = dir + "/Duvo32.ini";
    const std::string floorPath = dir + "/raw.ini";
    const GameSettings played = PlayedSettings();
    {
        PrivateProfile profile(path);
        std::string text;
        // With `foreignLines` 0 the text stays empty and the file holds the settings alone.
        for (int i = 0; i < foreignLines; ++i)
            text += "line" + std::to_string(i) + "=a key of another program\n";
        profile.SetText(text);
        WriteSettings(profile, played);
        profile.Commit();
        // The floor file gets the profile's own text, so both sides of each ratio handle the same
        // content.
        RawWrite(floorPath, profile.Text());
    }
    const size_t bytes = RawRead(path).size();

    std::vector<double> load, loadFloor, save, saveFloor;
    for (int i = 0; i < rounds; ++i) {
        // Filled by the load below and written back by the save, so the load has to come first in
        // each round.
        GameSettings settings;
        load.push_back(Microseconds([&] { ReadSettings(PrivateProfile(path), settings, 1024); }));
        // Declared outside the timed call, so that freeing the text is not counted in the floor.
        std::string raw;
        loadFloor.push_back(Microseconds([&] { raw = RawRead(floorPath); }));
        save.push_back(Microseconds([&] {
            PrivateProfile profile(path);
            WriteSettings(profile, settings);
            profile.Commit();
        }));
        saveFloor.push_back(Microseconds([&] { RawWrite(floorPath, RawRead(floorPath)); }));
    }
    // Loads are short enough for a neighbour's burst to double one: the fastest of each.
    const double l = *std::min_element(load.begin(), load.end());
    const double lf = *std::min_element(loadFloor.begin(), loadFloor.end());
    const double s = Median(save), sf = Median(saveFloor);
    std::printf("%-28s %8zu %10.1f %10.1f %6.2f %10.1f %10.1f %6.2f\n", label, bytes, l, lf, l / lf, s, sf, s / sf);
    std::printf("BENCH settings_load_%s_us %.2f %.2f %.3f %s\n", name, l, lf, l / lf, loadTarget);
    std::printf("BENCH settings_save_%s_us %.2f %.2f %.3f -\n", name, s, sf, s / sf);
    // `main` divides two of these: 50 us for 25000 bytes gives 0.002.
    return l / double(bytes);
}

}  // namespace

int main(int argc, char** argv)
{
    // At least one round, since `Run` takes the minimum of its samples; text that is not a number
    // counts as 0 and becomes 1. The default 300 gives the larger files 30 and 10 rounds.
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 300;
    std::string dir = argc > 2 ? argv[2] : (std::getenv("TMPDIR") ? std::getenv("TMPDIR") : "/tmp");
    dir += "/duvo-bench-settings-XXXXXX";
    // `mkdtemp` replaces the X's in place, so from here on `dir` holds the real folder's name.
    if (!::mkdtemp(dir.data())) {
        std::perror("mkdtemp");
        return 1;
    }
    std::printf("settings load and save, median of %d rounds, in %s\n", rounds, dir.c_str());
    std::printf("load (fastest round) = read file + ReadSettings; save = read file + WriteSettings + atomic commit\n");
    std::printf("floors: fopen/fread; fopen/fread + fopen/fwrite/fsync/rename (no folder fsync)\n");
    std::printf("%-28s %8s %10s %10s %6s %10s %10s %6s\n", "file", "bytes", "load us", "floor us", "ratio",
                "save us", "floor us", "ratio");
    Run(dir, "settings only", "plain", 0, rounds);
    // Loading stays within a few raw reads of the file however many keys of
    // other programs it holds: the same ratio at ten times the keys.
    const double small = Run(dir, "with 2000 foreign keys", "2000_foreign_keys", 2000, std::max(1, rounds / 10), "5");
    const double large = Run(dir, "with 20000 foreign keys", "20000_foreign_keys", 20000, std::max(1, rounds / 30));
    // Linear in the file's size: the load's time per byte at ten times the
    // keys, beside that at 2000 keys.
    std::printf("BENCH settings_load_per_byte_20000_vs_2000 %.5f %.5f %.3f 1.2\n", large, small, large / small);
    ::unlink((dir + "/Duvo32.ini").c_str());
    ::unlink((dir + "/raw.ini").c_str());
    ::rmdir(dir.c_str());
    return 0;
}
