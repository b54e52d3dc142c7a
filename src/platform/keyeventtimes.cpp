// Key presses and releases as the X server sent them, recorded from the native event stream.
#include "keyeventtimes.h"

#include <QGuiApplication>
#include <cstdlib>
#include <memory>
#include <xcb/xcb.h>
#include <xcb/xproto.h>

namespace {
constexpr std::size_t kKept = 256;
// A delivered copy is never older than this; an event of a key that went
// elsewhere (or that the screen reader kept) is dropped by then.
constexpr std::int32_t kKeptMs = 2000;
}  // namespace

KeyEventTimes& KeyEventTimes::Instance()
{
    static KeyEventTimes* instance = [] {
        auto* times = new KeyEventTimes;
        // Outlives the application's event loop; the process ends with it.
        if (auto* app = QCoreApplication::instance())
            app->installNativeEventFilter(times);
        return times;
    }();
    return *instance;
}

void KeyEventTimes::Record(bool press, std::uint32_t keyCode, std::uint32_t time)
{
    events.push_back({press, keyCode, time});
    while (events.size() > kKept || std::int32_t(time - events.front().time) > kKeptMs)
        events.pop_front();
}

std::optional<KeyEventTimes::Found> KeyEventTimes::Take(bool press, std::uint32_t keyCode, std::uint32_t time)
{
    auto match = events.end();
    for (auto e = events.begin(); e != events.end(); ++e) {
        if (e->keyCode == keyCode && e->press == press && (time == 0 || e->time == time)) {
            match = e;
            break;
        }
    }
    if (match == events.end())
        return std::nullopt;
    Found found{match->time, false};
    auto next = match + 1;
    for (; next != events.end(); ++next)
        if (next->keyCode == keyCode)
            break;
    if (!press && next != events.end())
        found.repeatFollows = next->press && next->time == match->time;
    // This event and everything older of the same key have been delivered or never will be.
    std::deque<Event> kept;
    for (auto e = events.begin(); e != events.end(); ++e)
        if (e > match || e->keyCode != keyCode)
            kept.push_back(*e);
    events.swap(kept);
    return found;
}

bool KeyEventTimes::DownAtServer(std::uint32_t keyCode)
{
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!x11 || keyCode > 255)
        return false;
    xcb_connection_t* connection = x11->connection();
    const std::unique_ptr<xcb_query_keymap_reply_t, decltype(&std::free)> keymap(
        xcb_query_keymap_reply(connection, xcb_query_keymap(connection), nullptr), &std::free);
    return keymap && (keymap->keys[keyCode / 8] >> (keyCode % 8) & 1);
}

bool KeyEventTimes::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*)
{
    if (eventType != "xcb_generic_event_t")
        return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    const int type = event->response_type & ~0x80;
    if (type == XCB_KEY_PRESS || type == XCB_KEY_RELEASE) {
        const auto* key = static_cast<const xcb_key_press_event_t*>(message);
        Record(type == XCB_KEY_PRESS, key->detail, key->time);
    }
    return false;
}
