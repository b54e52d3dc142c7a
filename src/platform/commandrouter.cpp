// Command dispatch by id and the idle update hook.
#include "commandrouter.h"

#include <QAbstractEventDispatcher>
#include <QThread>

// Keeps one handler per id in each of two tables, and runs a single update function whenever the
// thread's event loop is about to wait.
CommandRouter::CommandRouter(QObject* parent) : QObject(parent)
{
    // Null until the thread has an event dispatcher; a router built before then updates only
    // through direct calls to RunIdleUpdate.
    if (auto* dispatcher = QAbstractEventDispatcher::instance(QThread::currentThread()))
        connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, this, &CommandRouter::RunIdleUpdate);
}

// Adding the same target and id again replaces the earlier handler.
void CommandRouter::AddHandler(Target target, int id, Handler handler)
{
    (target == Target::Frame ? frameHandlers : appHandlers)[id] = std::move(handler);
}

bool CommandRouter::HasHandler(int id) const
{
    return frameHandlers.count(id) != 0 || appHandlers.count(id) != 0;
}

bool CommandRouter::Dispatch(int id)
{
    // Copy the handler: it may replace the handler tables while it runs.
    Handler handler;
    if (auto it = frameHandlers.find(id); it != frameHandlers.end())
        handler = it->second;
    else if (auto it2 = appHandlers.find(id); it2 != appHandlers.end())
        handler = it2->second;
    if (!handler)
        return false;
    handler();
    return true;
}

void CommandRouter::SetIdleUpdate(std::function<void()> update) { idleUpdate = std::move(update); }

void CommandRouter::RunIdleUpdate()
{
    // An update that spins a nested event loop, or calls this itself, would otherwise re-enter.
    if (inIdle || !idleUpdate)
        return;
    inIdle = true;
    idleUpdate();
    inIdle = false;
}
