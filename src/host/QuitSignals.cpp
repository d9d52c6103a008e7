#include "host/QuitSignals.h"

#include <sys/eventfd.h>

#include <QCoreApplication>
#include <QSocketNotifier>
#include <csignal>

namespace yunjie {

void quitOnSignals() {
    // A handler may do almost nothing, so it only wakes the event loop.
    static const int wakeUp = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    auto* notifier = new QSocketNotifier(wakeUp, QSocketNotifier::Read, qApp);
    QObject::connect(notifier, &QSocketNotifier::activated, qApp, &QCoreApplication::quit);
    for (const int number : {SIGINT, SIGTERM, SIGHUP}) std::signal(number, [](int) { eventfd_write(wakeUp, 1); });
    letWritesFail();
}

void letWritesFail() {
    for (const int number : {SIGPIPE, SIGXFSZ}) std::signal(number, SIG_IGN);
}

}  // namespace yunjie
