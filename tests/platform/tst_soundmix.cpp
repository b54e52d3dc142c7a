// The player's own mix of its two lines: what it writes first and what it
// writes again when a sound starts or stops on one line while the other plays.
#include "soundmix.h"

#include <QtTest>

#include <algorithm>
#include <memory>
#include <vector>

#include "wavestream.h"
#include "wavetesting.h"

namespace {

constexpr int kRate = 44100;

// A stereo sound at the device's rate whose every sample is known: frame k is
// {base + k, -(base + k)}, each wrapped to 16 bits.
struct Ramp {
    int base = 0;
    int frames = 0;
    int Left(int64_t k) const { return int16_t(base + k); }
    int Right(int64_t k) const { return int16_t(-Left(k)); }
};

std::unique_ptr<WaveStream> Open(const Ramp& ramp)
{
    QByteArray data;
    for (int k = 0; k < ramp.frames; ++k) {
        PutLittleEndian(data, uint16_t(ramp.Left(k)), 2);
        PutLittleEndian(data, uint16_t(ramp.Right(k)), 2);
    }
    const QByteArray file = WaveFileBytes({1, 2, kRate, 4, 16, {}, -1}, data);
    return WaveStream::OpenMemory(std::vector<uint8_t>(file.begin(), file.end()), kRate);
}

// What one line should hold at each frame: its sounds, each from the frame it
// was started on until the next start or its own end.
struct LineModel {
    struct Started {
        const Ramp* ramp;  // null: halted
        int64_t at;
    };
    std::vector<Started> starts;
    // The sample of `channel` (0 left, 1 right) at `frame`.
    int At(int64_t frame, int channel) const
    {
        const Started* playing = nullptr;
        for (const Started& s : starts)
            if (s.at <= frame)
                playing = &s;
        if (playing == nullptr || playing->ramp == nullptr || frame - playing->at >= playing->ramp->frames)
            return 0;
        const int64_t k = frame - playing->at;
        return channel == 0 ? playing->ramp->Left(k) : playing->ramp->Right(k);
    }
};

int16_t Clip(int value) { return int16_t(std::clamp(value, -32768, 32767)); }

// Compares `mixed`, frames from `first` on, with the sum of the two lines' models.
bool MatchesModel(const std::vector<int16_t>& mixed, int64_t first, const LineModel& event, const LineModel& memory,
                  QString* where)
{
    for (size_t i = 0; i < mixed.size() / 2; ++i) {
        const int64_t frame = first + int64_t(i);
        const int16_t want[2] = {Clip(event.At(frame, 0) + memory.At(frame, 0)),
                                 Clip(event.At(frame, 1) + memory.At(frame, 1))};
        if (mixed[2 * i] != want[0] || mixed[2 * i + 1] != want[1]) {
            *where = QString("frame %1: %2 %3, expected %4 %5")
                         .arg(frame).arg(mixed[2 * i]).arg(mixed[2 * i + 1]).arg(want[0]).arg(want[1]);
            return false;
        }
    }
    return true;
}

// Mixes `frames` frames in pieces of uneven sizes, as the server asks.
std::vector<int16_t> MixPieces(SoundMix& mix, int frames)
{
    std::vector<int16_t> out;
    for (int piece = 0; frames > 0; ++piece) {
        const int count = std::min(frames, 97 + 389 * (piece % 5));
        const size_t at = out.size();
        out.resize(at + 2 * size_t(count));
        mix.Mix(out.data() + at, count);
        frames -= count;
    }
    return out;
}

}  // namespace

class TestSoundMix : public QObject {
    Q_OBJECT

private slots:
    void linesAreSummedAndClipped_data();
    void linesAreSummedAndClipped();
    void startWritesAgainOnlyWhatChanged_data();
    void startWritesAgainOnlyWhatChanged();
    void aSoundEndsInSilence();
};

void TestSoundMix::linesAreSummedAndClipped_data()
{
    QTest::addColumn<int>("eventBase");
    QTest::addColumn<int>("memoryBase");
    QTest::newRow("small") << 100 << -3000;
    QTest::newRow("past full scale") << 20000 << 15000;
    QTest::newRow("past full scale, negative") << -20000 << -15000;
}

void TestSoundMix::linesAreSummedAndClipped()
{
    QFETCH(int, eventBase);
    QFETCH(int, memoryBase);
    const Ramp eventRamp{eventBase, 3000}, memoryRamp{memoryBase, 1200};
    auto eventSound = Open(eventRamp), memorySound = Open(memoryRamp);
    QVERIFY(eventSound && memorySound);
    SoundMix mix;
    std::vector<int16_t> rewrite;
    QCOMPARE(mix.Start(SoundMix::Event, eventSound.get(), 0, rewrite), int64_t(0));
    QVERIFY(rewrite.empty());
    mix.Start(SoundMix::Memory, memorySound.get(), 0, rewrite);
    const std::vector<int16_t> out = MixPieces(mix, 4000);
    LineModel event{{{&eventRamp, 0}}}, memory{{{&memoryRamp, 0}}};
    QString where;
    QVERIFY2(MatchesModel(out, 0, event, memory, &where), qPrintable(where));
    QCOMPARE(mix.Mixed(), int64_t(4000));
}

void TestSoundMix::startWritesAgainOnlyWhatChanged_data()
{
    QTest::addColumn<int>("line");       // the line the new sound starts on
    QTest::addColumn<bool>("halt");      // the line is only halted
    QTest::addColumn<int64_t>("back");   // how far before the last frame mixed it is asked to start
    QTest::addColumn<int64_t>("from");   // the frame it starts on
    constexpr int64_t kMixed = 40000;
    QTest::newRow("event sound, just queued") << int(SoundMix::Event) << false << int64_t(4410) << kMixed - 4410;
    QTest::newRow("beep, just queued") << int(SoundMix::Memory) << false << int64_t(4410) << kMixed - 4410;
    QTest::newRow("event sound halted") << int(SoundMix::Event) << true << int64_t(777) << kMixed - 777;
    QTest::newRow("beep halted") << int(SoundMix::Memory) << true << int64_t(1) << kMixed - 1;
    QTest::newRow("after all that is queued") << int(SoundMix::Event) << false << int64_t(-50) << kMixed;
    QTest::newRow("further back than is kept")
        << int(SoundMix::Memory) << false << SoundMix::kHistory + 5 << kMixed - SoundMix::kHistory;
}

void TestSoundMix::startWritesAgainOnlyWhatChanged()
{
    QFETCH(int, line);
    QFETCH(bool, halt);
    QFETCH(int64_t, back);
    QFETCH(int64_t, from);
    // Both lines play long sounds; the one on `line` is replaced by a third
    // sound (or by silence), and the other line must go on untouched.
    const Ramp eventRamp{1000, 100000}, memoryRamp{-7000, 90000}, newRamp{12000, 36000};
    auto eventSound = Open(eventRamp), memorySound = Open(memoryRamp), newSound = Open(newRamp);
    QVERIFY(eventSound && memorySound && newSound);
    SoundMix mix;
    std::vector<int16_t> rewrite;
    mix.Start(SoundMix::Event, eventSound.get(), 0, rewrite);
    mix.Start(SoundMix::Memory, memorySound.get(), 0, rewrite);
    MixPieces(mix, 40000);

    const auto changed = SoundMix::Line(line);
    QCOMPARE(mix.Start(changed, halt ? nullptr : newSound.get(), mix.Mixed() - back, rewrite), from);
    QCOMPARE(int64_t(rewrite.size()), 2 * (40000 - from));
    QCOMPARE(mix.Playing(changed), halt ? nullptr : newSound.get());
    QCOMPARE(mix.Playing(changed == SoundMix::Event ? SoundMix::Memory : SoundMix::Event),
             changed == SoundMix::Event ? memorySound.get() : eventSound.get());

    LineModel event{{{&eventRamp, 0}}}, memory{{{&memoryRamp, 0}}};
    (changed == SoundMix::Event ? event : memory).starts.push_back({halt ? nullptr : &newRamp, from});
    QString where;
    QVERIFY2(MatchesModel(rewrite, from, event, memory, &where), qPrintable("written again: " + where));
    // The frames mixed after it carry on from there, past the new sound's end.
    QVERIFY2(MatchesModel(MixPieces(mix, 12000), 40000, event, memory, &where), qPrintable("after: " + where));
}

void TestSoundMix::aSoundEndsInSilence()
{
    // A sound started again on its own line plays from its beginning; at its
    // end the line falls silent and no longer counts as playing.
    const Ramp ramp{500, 1000};
    auto sound = Open(ramp);
    QVERIFY(sound);
    SoundMix mix;
    std::vector<int16_t> rewrite;
    mix.Start(SoundMix::Memory, sound.get(), 0, rewrite);
    MixPieces(mix, 600);
    QCOMPARE(mix.Start(SoundMix::Memory, sound.get(), 300, rewrite), int64_t(300));
    LineModel silent, memory{{{&ramp, 0}, {&ramp, 300}}};
    QString where;
    QVERIFY2(MatchesModel(rewrite, 300, silent, memory, &where), qPrintable(where));
    QCOMPARE(mix.Playing(SoundMix::Memory), sound.get());
    QVERIFY2(MatchesModel(MixPieces(mix, 2000), 600, silent, memory, &where), qPrintable(where));
    QCOMPARE(mix.Playing(SoundMix::Memory), nullptr);
}

QTEST_GUILESS_MAIN(TestSoundMix)
#include "tst_soundmix.moc"
