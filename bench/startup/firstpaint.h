// Reports the end of a widget's first qualifying paint to the benchmark driver, then ends the process
// (or, with DUVO_BENCH_STAY set, lets it run on until it is killed, or with DUVO_BENCH_LINGER_MS set,
// that many milliseconds longer).
#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <unistd.h>

// Delivers the paint events of `target()` itself; when the paint in which
// `done()` became true has returned, writes the monotonic clock in
// nanoseconds to standard output and leaves without tearing down, so no
// exit work is counted and peak memory is that of the first painted frame.
class FirstPaintReporter : public QObject {
public:
    FirstPaintReporter(std::function<QObject*()> target, std::function<bool()> done)
        : target(std::move(target)), done(std::move(done))
    {
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Paint || watched != target())
            return false;
        // Inside the widget's paint pass, exactly as Qt would deliver it.
        watched->event(event);
        if (done() && !reported)
            Report();
        return true;
    }

private:
    void Report()
    {
        timespec now;
        clock_gettime(CLOCK_MONOTONIC, &now);
        std::printf("%lld\n", (long long)now.tv_sec * 1000000000LL + now.tv_nsec);
        std::fflush(stdout);
        reported = true;
        if (std::getenv("DUVO_BENCH_STAY"))
            return;
        // A warming run lives on a while, as a player's would, so that what it
        // leaves for the next start (the pictures' cache file) is written.
        if (const char* linger = std::getenv("DUVO_BENCH_LINGER_MS")) {
            QTimer::singleShot(std::atoi(linger), [] { _exit(0); });
            return;
        }
        _exit(0);
    }

    bool reported = false;
    std::function<QObject*()> target;
    std::function<bool()> done;
};
