#pragma once

namespace yunjie {

/// Makes SIGINT, SIGTERM and SIGHUP end the event loop, as closing the window does, and lets writes fail.
void quitOnSignals();

/// Makes a closed log or a limit on the size of files fail the write that meets it, instead of ending the process.
void letWritesFail();

}  // namespace yunjie
