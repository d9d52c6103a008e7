#include <execinfo.h>
#include <unistd.h>

#include <QCommandLineParser>
#include <QGuiApplication>
#include <QJsonDocument>
#include <csignal>
#include <iostream>
#include <random>

#include "host/QuitSignals.h"
#include "playtest/Driver.h"

namespace {

/// Writes where the driver was when it crashed to standard error, for whoever ran it, and crashes as it would have.
/// The sanitizers' builds have reports of their own.
void reportCrashes() {
#ifndef __SANITIZE_ADDRESS__
    // The first call loads what it needs, which a signal handler must not.
    void* first[1];
    backtrace(first, 1);
    for (const int number : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT}) {
        std::signal(number, [](int signal) {
            constexpr char heading[] = "playtest: crashed, at:\n";
            (void)!write(STDERR_FILENO, heading, sizeof heading - 1);
            void* frames[64];
            backtrace_symbols_fd(frames, backtrace(frames, 64), STDERR_FILENO);
            std::signal(signal, SIG_DFL);
            std::raise(signal);
        });
    }
#endif
}

}  // namespace

int main(int argc, char** argv) {
    using namespace yunjie::playtest;
    reportCrashes();
    prepareOffscreen();
    // The save's failure under a full disk or a limit on file sizes is for the game to meet, as it meets it in play.
    yunjie::letWritesFail();
    const QGuiApplication application(argc, argv);

    const QCommandLineOption data("data", "The game's data folder.", "DIR");
    const QCommandLineOption store("store", "A shared store, instead of the one in the data folder.", "URL");
    const QCommandLineOption seed("seed", "Makes the random draws repeatable.", "N");
    QCommandLineParser parser;
    parser.setApplicationDescription("Runs the game by commands from standard input; see docs/playtest.md.");
    parser.addHelpOption();
    parser.addOptions({data, store, seed});
    parser.process(application);
    if (!parser.isSet(data)) parser.showHelp(EXIT_FAILURE);

    Driver driver({.dataFolder = parser.value(data).toStdString(),
                   .storeAddress = parser.value(store).toStdString(),
                   .seed = parser.isSet(seed) ? parser.value(seed).toULongLong() : std::random_device()()});
    for (std::string line; std::getline(std::cin, line);) {
        std::cout << QJsonDocument(driver.answer(line)).toJson(QJsonDocument::Compact).toStdString() << std::endl;
    }
}
