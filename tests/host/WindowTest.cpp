#include "host/WindowTest.h"

namespace yunjie::test {
namespace {

void failOnWarning(QtMsgType type, const QMessageLogContext&, const QString& message) {
    // Qt also warns about the machine, which is not the game's fault.
    if (type != QtDebugMsg && message.contains("qrc:")) ADD_FAILURE() << message.toStdString();
}

}  // namespace

QPoint middleOf(const QJsonObject& entry) {
    return QRect(entry["x"].toInt(), entry["y"].toInt(), entry["width"].toInt(), entry["height"].toInt()).center();
}

WindowTest::WindowTest() {
    qInstallMessageHandler(failOnWarning);
    setLogSink([](std::string_view) {});
    run("clock 2026-03-02T09:00:00");
}

WindowTest::~WindowTest() { setLogSink({}); }

void WindowTest::startPlaying(const std::string& account) {
    run("start " + account);
    for (const Panel& panel : engine().scene()->panels()) {
        if (panel.kind == Panel::Kind::question) panel.object->shown = false;
    }
    run("call Panels.home");
}

std::optional<QJsonObject> WindowTest::button(const std::string& action, int row) {
    constexpr int leastInView = 16;
    for (const QJsonValue entry : run("screen").toArray()) {
        const bool inView = entry["height"].toInt() >= leastInView;
        if (entry["action"] == action.c_str() && entry["row"].toInt(-1) == row && inView) return entry.toObject();
    }
    return std::nullopt;
}

QJsonObject WindowTest::scrollTo(const std::string& action, int row) {
    constexpr int mostScrolls = 12;
    auto found = button(action, row);
    for (int scrolls = 0; !found && scrolls < mostScrolls; ++scrolls) {
        run(scrolls == 0 ? "scroll 225 500 -100000" : "scroll 225 500 300");
        found = button(action, row);
    }
    if (!found || !found->value("interactable").toBool()) throw std::runtime_error(action + " cannot be tapped");
    return *found;
}

void WindowTest::tap(const std::string& action, int row) {
    const QJsonObject found = scrollTo(action, row);
    pause();
    tapOn(found);
}

void WindowTest::pause() { run("clock " + (now() + 2s).text()); }

void WindowTest::tapOn(const QJsonObject& entry) {
    run(fmt::format("tap {} {}", middleOf(entry).x(), middleOf(entry).y()));
}

std::string WindowTest::screenText() {
    std::string text;
    for (const QJsonValue entry : run("screen").toArray()) text += entry["text"].toString().toStdString() + "\n";
    return text;
}

}  // namespace yunjie::test
