// Waiting for the store, which the game itself never does.
#pragma once

#include <QCoreApplication>

#include "platform/engine/Task.h"

namespace yunjie::playtest {

void processEventsWhile(const auto& condition) {
    while (condition()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

/// Gives the call's value, or throws its error.
template <class T>
T outcomeOf(Future<T> call) {
    processEventsWhile([&] { return !call.await_ready(); });
    return call.await_resume();
}

template <class T>
T outcomeOf(Task<T> task) {
    task.begin();
    processEventsWhile([&] { return !task.done(); });
    return task.await_resume();
}

}  // namespace yunjie::playtest
