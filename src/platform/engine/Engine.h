#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Task.h"
#include "platform/services/FileWriter.h"
#include "platform/services/Services.h"

namespace yunjie {

class Scene;

/// How far the loading of the next scene has come. It halts at `readyAt` until its activation is allowed.
struct SceneLoad {
    static constexpr float readyAt = 0.9f;

    float progress = 0;
    bool allowActivation = false;
    bool done = false;
};

/// Runs one scene at a time, frame by frame. There is one engine at a time, and `engine()` gives it.
class Engine {
public:
    using SceneMaker = std::function<std::unique_ptr<Scene>()>;

    Engine(const Services& services, std::vector<SceneMaker> scenesInBuildOrder);
    Engine(const Engine&) = delete;
    ~Engine();

    const Services services;
    /// Writes the files of the data folder beside the frames. What it has done is told at the start of a frame.
    FileWriter writer;
    Prefs prefs;
    float timeScale = 1;
    int targetFrameRate = 60;

    // For the host.

    /// Reads the stored settings, and makes and starts the first scene. Throws if the settings cannot be read.
    void launch();

    /// Ends the scene, if there is one, and has the window tell the player why the game cannot be played.
    void refuse(std::string reason);

    void frame(float seconds);
    void notifyPause(bool paused);
    void notifyFocus(bool focused);

    /// The player closes the game. That counts as a pause, and is the last step that runs. Returns once the last
    /// save has been written, or has failed; meanwhile a game that finds the data folder taken is told so.
    void close();

    /// Waits until every file that the game has asked for is written, or has failed, and tells the game so. For a
    /// host that is about to read or leave the data folder, and for what must not go on before its files are there.
    void finishWriting() { writer.finish(); }

    /// Waits for the files, and gives what the write answered: throws if it failed.
    template <class T>
    T written(Future<T> answer) {
        finishWriting();
        if (!answer.await_ready()) throw std::logic_error("a write was not answered");
        return answer.await_resume();
    }

    /// Null before the launch and after a refusal.
    Scene* scene() const { return activeScene.get(); }

    /// The active scene's place in the build order.
    std::size_t sceneIndex() const { return activeIndex; }

    /// Why the game cannot be played, for the player.
    const std::optional<std::string>& refusal() const { return refusalText; }
    bool hasQuit() const { return quitting; }

    // For components.

    float deltaTime() const { return frameSeconds; }

    /// Resumes a task in the next frame, after the components' own steps.
    Future<> nextFrame();

    /// Begins to load the scene that follows the active one.
    SceneLoad& loadNextScene();

    /// Ends the game. No frame and no notice follows.
    void quit() { quitting = true; }

private:
    bool running() const { return activeScene && !quitting; }
    void activate(std::size_t index);

    std::vector<SceneMaker> sceneMakers;
    std::unique_ptr<Scene> activeScene;
    std::size_t activeIndex = 0;
    std::optional<SceneLoad> load;
    std::vector<Promise<>> waitingForFrame;
    std::optional<std::string> refusalText;
    float frameSeconds = 0;
    bool quitting = false;
};

Engine& engine();

}  // namespace yunjie
