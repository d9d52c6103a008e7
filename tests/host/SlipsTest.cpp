// Double clicks and bursts, on every button that asks for a second tap and on every dialog.
#include <QQuickItem>
#include <set>

#include "equipment/Equi.h"
#include "host/WindowTest.h"
#include "playtest/Screen.h"
#include "support/Records.h"

namespace yunjie::test {
namespace {

// The first two tests judge taps by the count in actions, which show sets back to zero, so it has
// to run before the taps that are to be counted.
class Slips : public WindowTest {
protected:
    /// Starts the game if it is not running, and shows this panel alone, on a record that leaves much to lose.
    void show(const std::string& name) {
        if (!running()) {
            startPlaying();
            // Connected once for each game started, as a second connection to the same bridge
            // would count every action twice.
            QObject::connect(&driver.game().bridge, &Bridge::actionCalled, [this] { ++actions; });
            makeLateGame();
            player().playerEquies.clear();
        }
        // Renewed at every call, since a sale confirmed in an earlier round may have emptied the
        // bag.
        player().curMT = 3;
        Equi::single->dingZhi1();
        // With every panel closed for a frame, one that is already open opens afresh when it is
        // asked for again.
        for (const Panel& panel : engine().scene()->panels()) panel.object->shown = false;
        run("frames 1");
        for (const Panel& panel : engine().scene()->panels()) panel.object->shown = panel.name == name;
        run("frames 1");
        actions = 0;
    }

    std::vector<std::string> panelNames(const std::function<bool(const Panel&)>& wanted) {
        show("");
        std::vector<std::string> names;
        for (const Panel& panel : engine().scene()->panels()) {
            if (wanted(panel)) names.push_back(panel.name);
        }
        return names;
    }

    /// By action, whether or not the game's state lets them be seen.
    std::map<std::string, QQuickItem*> buttonsThatAsk() {
        std::map<std::string, QQuickItem*> found;
        const std::function<void(QQuickItem*)> search = [&](QQuickItem* item) {
            const std::string action = item->property("action").toString().toStdString();
            const bool asks = !item->property("warning").toString().isEmpty();
            // Where several rows share an action, emplace keeps the first one met.
            if (playtest::isButton(*item) && asks && !action.empty()) found.emplace(action, item);
            for (QQuickItem* child : item->childItems()) search(child);
        };
        search(driver.game().window.contentItem());
        return found;
    }

    /// Some of these buttons are offered only in a rare state of the game, which is of no interest here.
    QJsonObject uncover(const std::string& action) {
        QQuickItem* const button = buttonsThatAsk().at(action);
        // A Qt Quick item shows only if all its ancestors do.
        for (QQuickItem* item = button; item; item = item->parentItem()) item->setVisible(true);
        button->setProperty("interactable", true);
        return scrollTo(action, button->property("row").toInt());
    }

    void click(const QJsonObject& target, int times) {
        // Ends early once a tap has stopped the game. Eight taps 0.08 apart span 7 × 0.08 = 0.56.
        for (int done = 0; done < times && running(); ++done) {
            if (done > 0) run("frames 1 0.08");
            tapOn(target);
        }
    }

    /// The actions that taps have run since the panel was shown.
    int actions = 0;
};

TEST_F(Slips, NoBurstOfClicksConfirmsAndADeliberateSecondTapDoes) {
    std::set<std::string> tried;
    for (const std::string& panel : panelNames([](const Panel&) { return true; })) {
        show(panel);
        // Only the key is used: show may start a new game, and the item pointers found in the old
        // one would then dangle.
        for (const auto& [action, _] : buttonsThatAsk()) {
            SCOPED_TRACE(action);
            show(panel);
            const QJsonObject target = uncover(action);
            pause();
            click(target, 8);
            ASSERT_TRUE(actions == 0 && running());

            run("frames 1 0.45");
            // The first of the three confirms and the other two must add nothing. A button that
            // ends the game leaves no count to hold it to.
            click(target, 3);
            EXPECT_TRUE(actions == 1 || !running()) << actions << " actions ran";
            tried.insert(action);
        }
    }
    // Without this, a search that found no buttons would let the loops pass untested.
    EXPECT_THAT(tried, testing::IsSupersetOf({"SellAll.equiSellAll", "EquiTemplateButton.equiSell", "LookAdsChoice.no",
                                              "MTchoice.choice0", "MTchoice.choice3", "GuanLi.baMian6"}));
}

TEST_F(Slips, ADialogIgnoresTapsUntilItCanHaveBeenRead) {
    const QJsonObject beside{{"x", 2}, {"y", 400}, {"width", 4}, {"height", 4}};
    for (const std::string& dialog : panelNames([](const Panel& panel) { return !panel.isPage(); })) {
        SCOPED_TRACE(dialog);
        show(dialog);
        // Noted before the tap beside the dialog, so that its buttons are tried even if that tap
        // were to close it.
        const QJsonArray screen = run("screen").toArray();
        run("frames 1 0.08");
        tapOn(beside);
        for (const QJsonValue entry : screen) {
            if (entry["interactable"].toBool()) tapOn(entry.toObject());
        }
        EXPECT_EQ(actions, 0);
        // A button that asks runs nothing at its first tap, so the count alone would not show that
        // it was armed.
        EXPECT_FALSE(driver.game().bridge.taps()->property("armed").value<QObject*>());
    }
}

TEST_F(Slips, TheSecondHalfOfADoubleClickDoesNothingToWhatComesUnderIt) {
    run("start tester");
    run("frames 15");
    // One tap answers the first dialog, and the other seven fall on whatever comes next.
    click(button("NickName.later").value(), 8);
    EXPECT_TRUE(button("LookAdsChoice.no"));
    tap("LookAdsChoice.yes");

    fillBag(30);
    run("open Bag");
    // Its place is noted while no dialog covers it.
    const QJsonObject sell = button("EquiTemplateButton.equiSell", 0).value();
    tap("EquiTemplateButton.equiAttribute", 0);
    pause();
    click(sell, 2);
    EXPECT_EQ(player().playerEquies.size(), 30u) << "the first click closed the dialog";
    pause();
    click(sell, 3);
    EXPECT_EQ(player().playerEquies.size(), 27u) << "an ordinary button repeats at any speed";
}

TEST_F(Slips, AWarningLapsesAndSurvivesAClockThatIsSetBack) {
    startPlaying();
    fillBag(3);
    run("open SellAll");
    tap("SellAll.equiSellAll");
    // Ten frames of 0.5 make 5, by which the warning has lapsed, so the next tap arms the button
    // again instead of selling.
    run("frames 10 0.5");
    tap("SellAll.equiSellAll");
    EXPECT_FALSE(player().playerEquies.empty());
    run("clock 2026-03-01T09:00:00");
    tap("SellAll.equiSellAll");
    EXPECT_TRUE(player().playerEquies.empty());
}

}  // namespace
}  // namespace yunjie::test
