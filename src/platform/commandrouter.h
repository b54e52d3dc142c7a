// Command routing by id: handlers per target (frame first, then application),
// and the idle pass that refreshes command state between messages.
#pragma once

#include <QObject>
#include <functional>
#include <map>

class CommandRouter : public QObject {
    Q_OBJECT
public:
    enum class Target { Frame, Application };
    using Handler = std::function<void()>;

    explicit CommandRouter(QObject* parent = nullptr);

    void AddHandler(Target target, int id, Handler handler);
    // True when some target handles the id; an id without a handler is shown greyed.
    bool HasHandler(int id) const;
    // Runs the frame's handler for the id, else the application's. False if none.
    bool Dispatch(int id);

    // Runs `update` each time the event loop is about to wait for new events.
    void SetIdleUpdate(std::function<void()> update);
    // Runs the idle update now (tests, and after commands that change state).
    void RunIdleUpdate();

private:
    std::map<int, Handler> frameHandlers;
    std::map<int, Handler> appHandlers;
    std::function<void()> idleUpdate;
    bool inIdle = false;
};
