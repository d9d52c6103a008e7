/*
 * Runs small scenes in an engine without a window and compares the order of steps that their
 * components note. Probes append to one shared string, which taken() hands over and empties, so
 * each expectation covers what happened since the last one. The tests cover starting, renewal of
 * panel components, tasks that wait for the store, errors, and the change of scenes. Time and the
 * store's answers move when a test moves them.
 */
#include "support/GameTest.h"

namespace yunjie::test {
namespace {

std::string steps;

/// Notes each of its steps.
class Probe : public Component {
public:
    explicit Probe(std::string probeName) : name(std::move(probeName)) {}

    void start() override { note("start"); }
    void update() override { note("frame"); }
    void fail() { throw std::runtime_error("boom"); }

    Task<> ask() {
        // Held in the coroutine until it ends, by an answer or an exception, so a second ask
        // meanwhile returns without a note.
        const auto running = asking.tryEnter();
        if (!running) co_return;
        const Query query{.className = "Anything"};
        co_await cloud().find(query);
        note("answered");
    }

protected:
    void note(std::string_view step) const { steps += fmt::format("{}.{} ", name, step); }

private:
    std::string name;
    OneAtATime asking;
};

struct Faulty : Probe {
    using Probe::Probe;
    void update() override { fail(); }
};

/// Cannot be made while `broken` is set.
struct Fragile : Probe {
    static inline bool broken = false;

    // The base and both members are built before this body runs, so a throw here has them
    // destroyed again.
    Fragile() : Probe("fragile") {
        if (broken) fail();
    }

    Label words{"a text that is too long to lie inside the string itself"};
    Object panel;
};

struct Loader : Probe {
    using Probe::Probe;
    void start() override {
        keepAcrossScenes();
        spawn(load());
    }
    void update() override {}

    Task<> load() {
        SceneLoad& next = engine().loadNextScene();
        // Activation is allowed only once progress reaches readyAt. The wait for a frame stands in
        // the step of the loop, so the flag is set before each wait.
        for (; !next.done; co_await engine().nextFrame()) next.allowActivation = next.progress >= SceneLoad::readyAt;
        note("loaded");
    }
};

class EngineTest : public testing::Test, public Headless {
protected:
    static Engine::SceneMaker sceneOf(std::function<void(Scene&)> wire) {
        return [wire] {
            auto scene = std::make_unique<Scene>("Home");
            wire(*scene);
            return scene;
        };
    }

    /// One probe, "P", that starts with its panel.
    void launchPanel(Renew renew) {
        launch({sceneOf([renew](Scene& scene) {
            scene.addPanel({.name = "Panel"});
            const auto probe = scene.add<Probe>("P", "p").startsWith("Panel", renew);
            EXPOSE(probe, ask);
        })});
    }

    static std::string taken() { return std::exchange(steps, ""); }

    void SetUp() override { steps.clear(); }
};

}  // namespace

TEST_F(EngineTest, StepsRunInOrderAndAnErrorEndsOnlyItsOwn) {
    launch({sceneOf([](Scene& scene) {
        scene.add<Probe>("A", "a");
        const auto faulty = scene.add<Faulty>("B", "b");
        EXPOSE(faulty, fail);
        scene.add<Probe>("C", "c");
    })});
    frames(1);
    call("B.fail");
    EXPECT_EQ(taken(), "a.start b.start c.start a.frame c.frame ");
    // One error comes from update() in the frame, the other from the call. That C still ran its
    // frame shows that B's error stopped nothing else.
    EXPECT_THAT(logged, testing::ElementsAre(HasSubstr("boom"), HasSubstr("boom")));
    EXPECT_THROW(call("B.nothing"), std::out_of_range);
}

TEST_F(EngineTest, APanelsComponentStartsWhenFirstShownAndRunsOnWhenClosed) {
    launchPanel(Renew::never);
    frames(1);
    EXPECT_EQ(taken(), "");
    open("P");
    call("Panels.back");
    frames(1);
    open("P");
    EXPECT_EQ(taken(), "p.start p.frame ");
}

TEST_F(EngineTest, ADailyPanelIsMadeAnewOnALaterDayUnlessItIsBusy) {
    launchPanel(Renew::onANewDay);
    open("P");
    wait(14h);
    open("P");
    EXPECT_EQ(taken(), "p.start ");

    // Unlike a call, press returns with the question still unanswered, which is what keeps the
    // probe busy when the day changes.
    press("P.ask");
    wait(1h);
    open("P");
    EXPECT_EQ(taken(), "p.answered ");
    open("P");
    EXPECT_EQ(taken(), "p.start ");
}

TEST_F(EngineTest, APageLeftOpenIntoANewDayIsMadeAnewAtTheNextFrameUnlessItIsBusy) {
    const auto starts = [] {
        // Counting takes the steps away, so each count covers only the time since the one before.
        const std::string all = taken();
        int count = 0;
        for (std::size_t at = all.find("p.start"); at != all.npos; at = all.find("p.start", at + 1)) ++count;
        return count;
    };
    for (const auto& [renew, anew] : {std::pair(Renew::onANewDay, 1), {Renew::atEachOpening, 1}, {Renew::never, 0}}) {
        SCOPED_TRACE(static_cast<int>(renew));
        // The round before ended at midnight, so the clock is set back. From 09:00, 14 hours lead
        // to 23:00 of the same day and one more hour to 00:00 of the next.
        clock.time = *DateTime::parse("2026-03-02 09:00:00");
        launchPanel(renew);
        open("P");
        wait(14h);
        frames(1);
        EXPECT_EQ(starts(), 1);

        press("P.ask");
        wait(1h);
        frames(1);
        EXPECT_EQ(starts(), 0) << "a task of the day before is under way";
        store.answerAll();
        frames(1);
        EXPECT_EQ(starts(), anew);
        frames(1);
        EXPECT_EQ(starts(), 0);
    }
}

TEST_F(EngineTest, ASecondTapIsIgnoredAndAFailedTaskFreesTheWay) {
    launchPanel(Renew::never);
    // No call gets through at 0, and -1 lifts the limit again.
    store.callsLeft = 0;
    call("P.ask");
    EXPECT_THAT(logged, testing::Contains(HasSubstr("the store is down")));

    store.callsLeft = -1;
    press("P.ask");
    call("P.ask");
    // Two taps but one answer: the second came while the first was waiting. That there is an
    // answer at all shows that the failed task let go.
    EXPECT_EQ(taken(), "p.start p.answered ");
}

TEST_F(EngineTest, AComponentThatCannotBeMadeAnewIsInertUntilTheNextOpening) {
    launch({sceneOf([](Scene& scene) {
        scene.addPanel({.name = "Panel"});
        const auto fragile = scene.add<Fragile>("F").startsWith("Panel", Renew::atEachOpening);
        EXPOSE(fragile, ask, words);
    })});
    open("Panel");
    // The second opening has to build a new component and fails. Until the third opening the
    // control has no text and neither a frame nor a call leaves a note.
    Fragile::broken = true;
    open("Panel");
    Fragile::broken = false;
    frames(1);
    call("F.ask");
    EXPECT_FALSE(control("F.words").text);
    EXPECT_EQ(taken(), "fragile.start ");

    open("Panel");
    call("F.ask");
    EXPECT_EQ(taken(), "fragile.start fragile.answered ");
}

TEST_F(EngineTest, ARenewedComponentMustNotOwnItsPanelsObject) {
    const auto wire = [](Scene& scene) {
        const auto fragile = scene.add<Fragile>("F").startsWith("Panel", Renew::onANewDay);
        // The panel's object lies inside the component, so renewing the component would destroy it
        // under the panel. The launch has to refuse this wiring.
        scene.addPanel({.name = "Panel", .object = &fragile->panel});
    };
    EXPECT_THROW(launch({sceneOf(wire)}), std::logic_error);
}

TEST_F(EngineTest, ATaskNeverResumesIntoAComponentThatIsGone) {
    launchPanel(Renew::never);
    press("P.ask");
    // The answer arrives after the probe is gone, so "answered" must not be noted.
    kill();
    store.answerAll();
    EXPECT_EQ(taken(), "p.start ");
}

TEST_F(EngineTest, TheNextSceneStartsBetweenFramesAndKeepsWhatAskedToStay) {
    launch({sceneOf([](Scene& scene) {
                scene.add<Loader>("Loader", "loader");
                scene.add<Probe>("Old", "old");
            }),
            sceneOf([](Scene& scene) { scene.add<Probe>("New", "new"); })});
    frames(2);
    // The loader overrides start() and update() without a note, so its only step is the end of its
    // task, which outlives the first scene.
    EXPECT_EQ(taken(), "old.start old.frame new.start new.frame loader.loaded ");
}

}  // namespace yunjie::test
