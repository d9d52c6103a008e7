#pragma once

namespace yunjie {

/// Makes SIGINT, SIGTERM and SIGHUP end the event loop, as closing the window does.
void quitOnSignals();

}  // namespace yunjie
