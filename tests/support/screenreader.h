// Helpers for tests run inside screenreader-session.sh: Orca's speech transcript, real X keys, and waiting as the program does.
#pragma once

#include <QDeadlineTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTest>
#include <QTimer>
#include <functional>

inline constexpr int kSpeechWaitMs = 30000;  // Orca on a busy machine can lag by seconds
inline constexpr int kKeyLostMs = 5000;      // by then the bridge has delivered a key or lost it

inline QString TranscriptPath() { return qEnvironmentVariable("DUVO_TRANSCRIPT"); }

// The transcript from `from` on, its lines joined: the speech module splits
// an utterance at sentence ends.
inline QString Transcript(qint64 from = 0)
{
    QFile file(TranscriptPath());
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    file.seek(from);
    return QString::fromUtf8(file.readAll()).split('\n').join(' ').simplified();
}

inline qint64 TranscriptSize() { return QFileInfo(TranscriptPath()).size(); }

// Runs the event loop as the program does, blocking between events, until
// `done` or the time is up. (QTest's waits sleep between turns of the loop,
// and Orca's many questions about each key would then outlast the time the
// accessibility bridge gives it to answer.)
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

// Real key events through the X server, as a keyboard makes them; the event loop runs meanwhile.
inline bool Xdotool(const QStringList& arguments)
{
    QProcess xdotool;
    xdotool.start("xdotool", arguments);
    return WaitFor([&] { return xdotool.state() == QProcess::NotRunning; }, 10000) && xdotool.exitCode() == 0;
}

// Waits until Orca has said `words` since `from`; says what it did hear when not.
inline bool Heard(const QString& words, qint64 from)
{
    if (WaitFor([&] { return Transcript(from).contains(words); }, kSpeechWaitMs))
        return true;
    qWarning("not heard: \"%s\"\nheard: \"%s\"", qPrintable(words), qPrintable(Transcript(from)));
    return false;
}

// Types `key` until `done`. Qt's accessibility bridge loses a key now and
// then when Orca answers it late; a player types it again, and so does the
// test, once the bridge has surely given up on it.
inline bool TypeKeyUntil(const QString& key, const std::function<bool()>& done)
{
    for (int attempt = 0; attempt < 3 && !done(); ++attempt) {
        if (!Xdotool({"key", key}))
            return false;
        WaitFor(done, kKeyLostMs);
    }
    return done();
}
