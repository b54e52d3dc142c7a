// Helpers of the tests run inside screenreader-session.sh: Orca's speech as
// the transcript file the session writes, an event loop that waits as the
// program does, and real X key events.
#pragma once

#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTimer>
#include <QtTest>
#include <functional>
#include <vector>

namespace speech {

constexpr int kSpeechWaitMs = 30000;  // Orca on a busy machine can lag by seconds
constexpr int kKeyLostMs = 5000;      // by then the bridge has delivered a key or lost it, as a rule
// The longest the bridge holds a key: until its question to Orca about it
// times out (D-Bus's 25 s), when it delivers the key all the same.
constexpr int kKeyHeldMs = 30000;

inline QString TranscriptPath() { return qEnvironmentVariable("DUVO_TRANSCRIPT"); }

// One line of the transcript: what the voice was given, and when.
struct Utterance {
    qint64 usec;  // microseconds since the epoch
    QString text;
};

// The transcript's lines from byte `from` on, each written whole by the
// session's voice as "<microseconds> <text>".
inline std::vector<Utterance> Utterances(qint64 from = 0)
{
    std::vector<Utterance> lines;
    QFile file(TranscriptPath());
    if (!file.open(QIODevice::ReadOnly))
        return lines;
    file.seek(from);
    for (const QByteArray& line : file.readAll().split('\n')) {
        const qsizetype space = line.indexOf(' ');
        bool timed = false;
        const qint64 usec = space > 0 ? line.left(space).toLongLong(&timed) : 0;
        if (timed)
            lines.push_back({usec, QString::fromUtf8(line.mid(space + 1)).trimmed()});
        else if (!line.isEmpty() && !lines.empty())  // a line break inside an utterance
            lines.back().text += ' ' + QString::fromUtf8(line);
    }
    return lines;
}

// The transcript from `from` on, its texts joined: the speech module splits
// an utterance at sentence ends.
inline QString Transcript(qint64 from = 0)
{
    QStringList texts;
    for (const Utterance& u : Utterances(from))
        texts << u.text;
    return texts.join(' ').simplified();
}

inline qint64 TranscriptSize() { return QFileInfo(TranscriptPath()).size(); }

// Runs the event loop as the program does, blocking between events, until
// `done` or the time is up. (QTest's waits sleep between turns of the loop,
// and Orca's many questions would then outlast the time the accessibility
// bridge gives it to answer.)
inline bool WaitFor(const std::function<bool()>& done, int ms)
{
    QEventLoop loop;
    QTimer poll;
    poll.setInterval(20);
    const QDeadlineTimer deadline(ms);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (done() || deadline.hasExpired())
            loop.quit();
    });
    poll.start();
    if (!done())
        loop.exec();
    return done();
}

inline void Spin(int ms)
{
    WaitFor([] { return false; }, ms);
}

// Waits until Orca has said `words` since `from`; says what it heard instead.
inline bool Heard(const QString& words, qint64 from)
{
    if (WaitFor([&] { return Transcript(from).contains(words); }, kSpeechWaitMs))
        return true;
    qWarning("not heard: \"%s\"\nheard: \"%s\"", qPrintable(words), qPrintable(Transcript(from)));
    return false;
}

// Waits until Orca has said nothing for a second.
inline bool Quiet()
{
    qint64 size = TranscriptSize();
    QDeadlineTimer still(1000);
    return WaitFor(
        [&] {
            if (TranscriptSize() != size) {
                size = TranscriptSize();
                still.setRemainingTime(1000);
            }
            return still.hasExpired();
        },
        kSpeechWaitMs);
}

// Real key events through the X server, as a keyboard makes them; the event
// loop runs meanwhile, since Orca asks the program about each key.
inline bool Xdotool(const QStringList& arguments)
{
    QProcess xdotool;
    xdotool.start("xdotool", arguments);
    if (!WaitFor([&] { return xdotool.state() == QProcess::NotRunning; }, 10000))
        return false;
    return xdotool.exitCode() == 0;
}

// Types `key` until `done`. Qt's accessibility bridge loses a key now and
// then when Orca answers it late; a player types it again, and so does the
// test, once the bridge has surely given up on it: after `lostMs`. A key
// that must not arrive twice (one that opens a menu whose items take the
// next letters) waits kKeyHeldMs, past which the bridge holds no key.
inline bool Key(const QString& key, const std::function<bool()>& done, int lostMs = kKeyLostMs)
{
    for (int attempt = 0; attempt < 3 && !done(); ++attempt) {
        if (!Xdotool({"key", key}))
            return false;
        WaitFor(done, lostMs);
    }
    return done();
}

}  // namespace speech
