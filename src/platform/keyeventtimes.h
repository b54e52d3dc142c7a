// The window system's own record of each key event, for key events that reach a widget late or without their time.
#pragma once

#include <QAbstractNativeEventFilter>
#include <cstdint>
#include <deque>
#include <optional>

// The accessibility bridge holds every key event back until the screen
// reader has seen it, then delivers a copy that has lost its time stamp, so
// a widget cannot tell a held key's repeat from a new press by the copy
// alone. This records every key press and release as the X server sends
// them, before any of that happens; a widget looks its event up here by
// key code to learn the server's time of it and whether a press of the same
// key with the same time (an auto-repeat) was already sent after it.
class KeyEventTimes : public QAbstractNativeEventFilter {
public:
    struct Found {
        std::uint32_t time;  // the server's time of the event, in milliseconds
        bool repeatFollows;  // a release: a press of the key at the same time follows
    };

    // The one record, listening to the application's native events from the first call.
    static KeyEventTimes& Instance();

    // What the X server sent: a press or release of `keyCode` at `time`.
    void Record(bool press, std::uint32_t keyCode, std::uint32_t time);
    // The recorded event that a delivered key event stands for: the first
    // one of that kind for `keyCode` (and at `time`, when the event kept its
    // time); it and the older events of that key are dropped. Nothing when
    // no such event was recorded (another window system, or a synthetic event).
    std::optional<Found> Take(bool press, std::uint32_t keyCode, std::uint32_t time);
    void Clear() { events.clear(); }
    // Whether the X server holds `keyCode` down now (one round trip); false
    // off X11. A held key that auto-repeats stays down between the release
    // and the press of each repeat.
    static bool DownAtServer(std::uint32_t keyCode);

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    struct Event {
        bool press;
        std::uint32_t keyCode;
        std::uint32_t time;
    };
    std::deque<Event> events;  // oldest first; a few seconds of typing at most
};
