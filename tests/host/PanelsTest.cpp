/*
 * Opens the panels on early and late records and checks what they show: their text, their
 * pictures, the rename dialog, the gates on the way to them and the way back to the fight. Most
 * checks go through the driver's commands and the screen text, as a player would see it. Some
 * reach into the scene or the record directly, to skip a gate or to set up a balance.
 */
#include <QImageReader>

#include "combat/Fight.h"
#include "combat/SpawnTable.h"
#include "core/Gates.h"
#include "core/NickName.h"
#include "core/Towers.h"
#include "host/Pictures.h"
#include "host/WindowTest.h"
#include "support/Records.h"

namespace yunjie::test {

using Panels = WindowTest;

TEST_F(Panels, AllLoadWithoutAWarningOnAnEarlyAndALateRecord) {
    startPlaying();
    for (const bool late : {false, true}) {
        if (late) makeLateGame();
        run("frames 40");
        for (const Panel& panel : engine().scene()->panels()) {
            SCOPED_TRACE(panel.name);
            run("call Panels.home");
            // Set directly instead of through the open command, which a gate can refuse on the
            // early record, as it does for Help in a test below.
            panel.object->shown = true;
            run("frames 1");
            // A colour tag left in the text would mean that it reached the screen without being
            // turned into markup.
            EXPECT_THAT(screenText(), Not(HasSubstr("<color")));
            panel.object->shown = false;
        }
    }
}

TEST(Pictures, EveryMonsterHasOneOfItsOwn) {
    std::set<QByteArray> different;
    for (int tower = 0; tower < std::ssize(towers); ++tower) {
        for (const Habitat& habitat : rosterOf(tower)) {
            const QImage picture(QString::fromStdString(":/assets/" + habitat.kind->picture().name + ".svg"));
            ASSERT_FALSE(picture.isNull()) << habitat.kind->id;
            // The set holds copies of the raw pixels, so two monsters with the same drawing fall
            // together and the count below comes out short. A change in the number of monsters
            // needs a new count there.
            different.emplace(reinterpret_cast<const char*>(picture.constBits()), picture.sizeInBytes());
        }
    }
    EXPECT_EQ(different.size(), 128u);
}

TEST_F(Panels, DrawTheirPicturesOnceAndAsTheFilesHaveThem) {
    startPlaying();
    makeLateGame();
    const auto openEveryPanel = [&] {
        for (const Panel& panel : engine().scene()->panels()) driver.answer("open " + panel.name);
    };
    // Some pictures take their sizes from what the panel holds, and they settle as the panels are visited.
    openEveryPanel();
    openEveryPanel();
    // Counted after two visits, when sizes have settled; a third visit must then find its pictures
    // already drawn.
    const int drawn = Pictures::drawings();
    openEveryPanel();
    EXPECT_EQ(Pictures::drawings(), drawn);

    QSize size;
    const QImage drawnHere = Pictures().requestImage("monsters/hero", &size, QSize(96, 80));
    QImageReader file(":/assets/monsters/hero.svg");
    file.setScaledSize(QSize(96, 80));
    EXPECT_EQ(size, QSize(96, 80));
    // Images compare equal only in the same pixel format, so both are brought to one before the
    // pixels are compared.
    EXPECT_EQ(drawnHere.convertToFormat(QImage::Format_ARGB32), file.read().convertToFormat(QImage::Format_ARGB32));
}

TEST_F(Panels, TheLogShowsAngleBracketsAsTheyStand) {
    startPlaying();
    Fight::single->fightText.append("<b>&amp;<color=red><虚空></color>");
    // The colour tag is taken as markup and vanishes, while the other brackets and the entity stay
    // as typed.
    EXPECT_THAT(screenText(), HasSubstr("<b>&amp;<虚空>\n"));
}

TEST_F(Panels, TheRenameDialogTakesChineseFromAnInputMethod) {
    run("start tester");
    // With no name typed the button is there but takes no tap; once a name is accepted the button
    // is gone.
    EXPECT_FALSE(button("NickName.resetName").value()["interactable"].toBool());
    run("type 小云");
    tap("NickName.resetName");
    EXPECT_EQ(player().name.str(), "小云");
    EXPECT_FALSE(button("NickName.resetName"));
}

TEST_F(Panels, TheRenameDialogSaysItsLimitRightBelowTheName) {
    run("start tester");
    // Three emoji take two cells each, as the rule counts them.
    for (const char* name : {"守望云阶之人", "😀😀😀"}) {
        SCOPED_TRACE(name);
        run(std::string("type ") + name);
        const QJsonArray screen = run("screen").toArray();
        const auto typed =
            std::ranges::find(screen, QJsonValue(name), [](const QJsonValue& entry) { return entry["text"]; });
        // The next line steps on from this entry, so the test must end here if the name is not on
        // screen.
        ASSERT_NE(typed, screen.end());
        // The message must be the entry right after the name. Both names come to 6 cells: six
        // characters of one cell, or three of two.
        EXPECT_EQ((typed + 1)->toObject()["text"].toString().toStdString(),
                  fmt::format("名字最多{}格，现在是6格", NickName::longestName));
        EXPECT_FALSE(button("NickName.resetName").value()["interactable"].toBool());
        // Empties the field, or the second name would be added to the first.
        engine().scene()->find("NickName.inputFieldText")->write("");
    }
}

TEST_F(Panels, TheDriverSaysWhichGateRefusesOnTheWayAndWhatItNeeds) {
    startPlaying();
    // Both panels expect the same words: the way to HelpShop leads through Help, so it is Help's
    // gate that refuses.
    const std::string refused = fmt::format("the gate LimitRecCnt.help of Help refused: {}", shelterGate.condition());
    for (const char* panel : {"Help", "HelpShop"}) {
        const QJsonObject answer = driver.answer(std::string("open ") + panel);
        EXPECT_FALSE(answer["ok"].toBool()) << panel;
        EXPECT_EQ(answer["error"].toString().toStdString(), refused) << panel;
    }
    // Exactly the number the gate asks for is enough, and taking it from the gate keeps the test
    // right if the rule changes.
    player().playerData.reincarnationCnt = shelterGate.rebirths;
    EXPECT_TRUE(driver.answer("open HelpShop")["ok"].toBool());
}

TEST_F(Panels, PointsAreSpentByTappingAndBackReturnsToTheFight) {
    startPlaying();
    player().playerData.pointLeft = 700;
    tap("Panels.Hero");
    tap("PlayerADD.addAGI1");
    // One tap spends 500 of the 700 points, which leaves the 200 looked for below.
    EXPECT_THAT(screenText(), HasSubstr("敏捷:1(+500)"));
    tap("Panels.Contribute");
    // Back goes one panel at a time: from here to the hero's panel, and the next one to the fight.
    tap("Panels.back");
    EXPECT_THAT(screenText(), HasSubstr("剩余点数:200"));
    run("call Panels.back");
    EXPECT_TRUE(button("Maps.nextMap"));
}

}  // namespace yunjie::test
