#include "support/Headless.h"

#include "core/PlayerSaveProgress.h"
#include "core/SaveFormat.h"
#include "scene/Scenes.h"

namespace yunjie::test {

using namespace std::chrono_literals;

Headless::Headless() {
    clock.time = *DateTime::parse("2026-03-02 09:00:00");
    setLogSink([this](std::string_view line) { logged.emplace_back(line); });
}

Headless::~Headless() {
    kill();
    setLogSink({});
}

void Headless::launch(std::vector<Engine::SceneMaker> scenes) {
    kill();
    if (scenes.empty()) scenes.push_back(makeGameScene);
    running = std::make_unique<Engine>(Services{clock, random, disk, config, speaker, store, store, playTimeService},
                                       std::move(scenes));
    running->launch();
    settle();
}

void Headless::restart(DateTime::Span away) {
    wait(1ms);
    running->close();
    wait(away);
    launch();
}

void Headless::frames(int count, float seconds) {
    for (int frame = 0; frame < count; ++frame) {
        wait(std::chrono::round<DateTime::Span>(std::chrono::duration<float>(seconds)));
        running->frame(seconds);
        settle();
    }
}

void Headless::press(std::string_view action, int row) {
    wait(1ms);
    running->scene()->call(action, row);
}

void Headless::call(std::string_view action, int row) {
    press(action, row);
    settle();
}

bool Headless::open(std::string_view panelOrComponent) {
    wait(1ms);
    const bool opened = running->scene()->navigateTo(panelOrComponent);
    settle();
    return opened;
}

void Headless::settle() {
    do {
        running->finishWriting();
        store.answerAll();
    } while (!running->writer.idle());
}

ControlState Headless::control(std::string_view name) const {
    const Member* member = running->scene()->find(name);
    if (!member || !member->read) throw std::out_of_range(fmt::format("there is no control \"{}\"", name));
    return member->read();
}

Offer Headless::offer(std::string_view action, int row) const {
    const Member* member = running->scene()->find(action);
    if (!member || !member->offer) throw std::out_of_range(fmt::format("\"{}\" offers nothing", action));
    return member->offer(row);
}

Data::PlayerSaveData Headless::saved() const {
    return decodeSave(disk.contents.at(saveFileName)).playerSaveDataList.front();
}

}  // namespace yunjie::test
