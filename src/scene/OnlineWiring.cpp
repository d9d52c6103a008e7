/*
 * Registers the online features with a Scene. The common pattern is that scene.addPanel declares a
 * panel and its parent, scene.add puts in a component and returns a wiring handle, and EXPOSE,
 * words, count, readout, control and action attach names to that handle. Words and counts take
 * their arguments once, while the wiring runs, whereas readouts are functions that look at the
 * component or the player record when called. Names built in loops carry a number, so a name and
 * the array index behind it have to change together. The lambdas outlive the wire functions, so
 * they capture handles and loop values by copy, and by reference only what lives on elsewhere.
 */
#include "ads/Setting.h"
#include "combat/Blows.h"
#include "core/Const.h"
#include "core/Gates.h"
#include "core/PlayerManager.h"
#include "online/CloudSave.h"
#include "online/GuanLi.h"
#include "online/Help.h"
#include "online/Journal.h"
#include "online/PaiHang.h"
#include "online/PaihangFight.h"
#include "online/PuTongZhiWei.h"
#include "online/Reopening.h"
#include "online/Reward.h"
#include "online/SeatRace.h"
#include "online/TaZhu.h"
#include "online/TaZhuFight.h"
#include "online/World.h"
#include "online/upData.h"
#include "platform/engine/Scene.h"
#include "scene/Scenes.h"

namespace yunjie {

void wireJournal(Scene& scene) {
    const auto journal = scene.add<Journal>("Journal");
    EXPOSE(journal, notice, dismiss, settleAll);
    // The reason for the silence is asked of cloud() at each call, so the text follows the present
    // state of the connection and nothing has to clear it here. Silence::none gives a label that
    // is not shown.
    journal.readout("silence", [] {
        switch (cloud().silence()) {
            case Cloud::Silence::none: return Label{.shown = false};
            case Cloud::Silence::unreachable: return Label{.text = "连不上服务器，请检查网络后再试"};
            case Cloud::Silence::tooSlow: return Label{.text = "服务器没有及时回应，请稍后再试"};
            case Cloud::Silence::busy: return Label{.text = "服务器正忙，请稍后再试"};
        }
        // Reached only by a value outside the listed cases; it gives such a value the same hidden
        // label as none, and it keeps every path returning a Label. With no default in the switch,
        // a compiler can still warn when a new kind of silence has no text.
        return Label{.shown = false};
    });
    journal.readout("waiting", [journal] { return journal->waitingLine(); });
}

void wireCloudSave(Scene& scene) {
    scene.addPanel(
        {.name = "CloudSave", .view = "online/CloudSave", .parent = "Setting", .offer = Setting::cloudOffer});
    // The component is tied to the panel by the panel's name, so "CloudSave" here has to match the
    // name given to addPanel above.
    const auto cloudSave = scene.add<CloudSave>("CloudSave").startsWith("CloudSave", Renew::onANewDay);
    cloudSave.words("daily", "上传、下载和删除每天各限{}次，结果会显示在这里。", Const::numeral(DailyLimit::timesADay));
    EXPOSE(cloudSave, refreshCnt, cloudSave, StartDownload, deleteSave, msg, fetching, fetchFailed);
    cloudSave.control("save", cloudSave->upload.button);
    cloudSave.control("down", cloudSave->download.button);
    cloudSave.control("delete", cloudSave->deletion.button);
    // Holds true exactly while CloudSave::address() is empty, and it is evaluated per call rather
    // than fixed at wiring time.
    cloudSave.readout("staysOnThisMachine", [] { return Object{CloudSave::address().empty()}; });
    cloudSave.readout("localName", heroName);
    cloudSave.readout("localProgress", [] {
        return fmt::format("{}转 · {}级", player().playerData.reincarnationCnt, player().playerData.level);
    });
}

namespace {

std::string worldBossProspect() {
    // The band is chosen by the sum of the four attributes, not by any single one. No band means
    // that the sum has passed the range that still earns attributes, so the limit is shown
    // instead, and band may be dereferenced only below this check.
    const auto band = World::bandFor(player().playerData.attributeSum());
    if (!band) return fmt::format("四维总和已达{}，不再有四维奖励", World::rewardedBelow);
    return fmt::format("打完可得四维各{}～{}点，转生后保留", band->least, band->most);
}

}  // namespace

void wireWorld(Scene& scene) {
    // The panel keeps the address of worldGo, so LimitRecCnt::single has to be set before this
    // function runs, and the object has to stay where it is afterwards.
    scene.addPanel({.name = "World",
                    .view = "online/WorldBoss",
                    .parent = "Challenges",
                    .object = &LimitRecCnt::single->worldGo,
                    .gate = "LimitRecCnt.world"});
    const auto world = scene.add<World>("World").startsWith("World", Renew::onANewDay);
    EXPOSE(world, findBoss, initWorld, stopForce, upBossHp, refreshBossCnt, fightBT, searchBT, fightText, monsterHPText,
           monsterHPSlider, cntText, sayText, scrollbar);
    world.words("terms", "所有玩家共用它的生命。每日一战，共{}回合；它不会还手，你每一击的伤害约等于四维总和。",
                World::bossTurns);
    world.readout("running", [world] { return Object{world->enabled()}; });
    // Either source is enough: the component's own bossMaxHp, or the bossMaxHP kept in the player
    // record. A boss recorded earlier thus counts as seen even while the component still holds
    // zero.
    world.readout("seen", [world] { return Object{world->bossMaxHp > 0 || player().bossMaxHP > 0}; });
    // Both halves are needed. HP alone could be zero before any fight has filled monsterData, so
    // damage dealt, endHt above zero, has to show that a fight took place.
    world.readout("slain", [world] { return Object{world->endHt > 0 && world->monsterData.HP == 0}; });
    world.readout("heroName", heroName);
    // The order of the checks decides the hint. A running fight comes first, then a fight already
    // used up today, and only then do the buttons tell whether the boss can be fought.
    world.readout("logHint", [world]() -> std::string {
        if (world->enabled()) return "讨伐开始……";
        if (World::foughtToday()) return "今日已参与，请明日再来。";
        if (world->fightBT.interactable) return "首领还活着，可以开始讨伐。";
        // Zero bossHp alone does not prove a defeat, because it could also mean that no boss has
        // been found. The boss counts as slain only if the search button is off and a positive
        // bossMaxHp shows that there is a boss; otherwise the hint falls through to searching
        // first.
        if (!world->searchBT.interactable && world->bossMaxHp > 0 && world->bossHp == 0)
            return "首领已被击倒，无法讨伐。";
        return "先搜寻首领，再开始讨伐。";
    });
    // The label is shown only for damage above zero, so no line about zero damage appears before
    // the first hit.
    world.readout("damage", [world] { return Label{fmt::format("本场伤害{}", world->endHt), world->endHt > 0}; });
    world.readout("prospect", worldBossProspect);
}

namespace {

std::string wageText(int post) {
    // The post is used directly as an index into wages. The callers keep to real posts: the wage
    // readout handles Post::none itself, and the servants' loop runs from 1 to just below
    // Post::firstGuard.
    const Wage& wage = wages.at(post);
    return fmt::format("每日贡献+{}、阴阳石+{}、雇佣券+{}", wage.contribution, wage.yinYangStones, wage.vouchers);
}

std::string seatTerms(Seat seat) {
    // The master's seat is won by progress in the race, while the other seats ask for attributes
    // and soul damage. Only the attribute demand depends on the seat; the soul damage is the same
    // for all of them.
    if (seat == masterSeat) return fmt::format("挑战进度先到{}者继位", SeatRace::goal);
    return fmt::format("需四维各{}、灵魂伤害{}", seat.vacantAttribute(), Seat::vacantSoulDamage);
}

std::string applicationTerms() {
    const Data::PlayerData& base = player().playerData;
    // A vacant seat demands the same value of each of the four attributes, so the lowest one
    // decides. With 900, 500, 700 and 800 the text names 500, which is the number to compare with
    // the seat's terms.
    return fmt::format("塔主在位时，刷新后可申请空缺的守卫席位。{}，失败也算。你的四维最低一项是{}，灵魂伤害是{}。",
                       DailyLimit::onceADay, std::min({base.STR, base.AGI, base.CON, base.INT}),
                       player().lingHunShangHai);
}

void wireSeats(Scene& scene) {
    scene.addPanel({.name = "TaZhu",
                    .view = "online/Seats",
                    .parent = "Challenges",
                    .object = &CheckLv::single->go2,
                    .gate = "CheckLv.check"});
    const auto seats = scene.add<TaZhu>("TaZhu").startsWith("TaZhu", Renew::onANewDay);
    EXPOSE(seats, taZhuUI, refreshForce, initTaZhuName, initJinDu, liRen, jinDuText, shuoMinText, refreshBt, guanliGO);
    seats.readout("applicationTerms", applicationTerms);
    seats.count("seats", Seat::count);
    seats.readout("nextRefresh", [] {
        // The window is looked at on each call. Once it is due, the text promises a refresh at the
        // next opening of the page; until then it gives the time from which that holds.
        const HoursWindow& window = TaZhu::listWindow;
        if (window.due()) return std::string("下次打开本页时自动刷新");
        return reopening(window) + "起，打开本页即自动刷新";
    });

    // GuanLi gets no panel of its own here and is shown on the TaZhu panel, which is why its
    // dismissal actions are registered in the same loop as the seats.
    const auto master = scene.add<GuanLi>("GuanLi").shownOn("TaZhu");
    EXPOSE(master, liRen);

    for (int place = 0; place < Seat::count; ++place) {
        // A place is a position in the list, counted from 0, and listedAt turns it into a Seat.
        // The post of that seat is a separate number, so the two must not be swapped in the names
        // below. The tops are named from 1 and the other entries from 0: place 0 has "top1" but
        // "title0".
        const Seat seat = Seat::listedAt(place);
        seats.control(fmt::format("top{}", place + 1), seats->tops[place]);
        seats.readout(fmt::format("title{}", place), [seat] { return seat.title(); });
        seats.readout(fmt::format("terms{}", place), [seat] { return seatTerms(seat); });
        seats.readout(fmt::format("own{}", place), [seat] { return Object{currentPost() == seat.post()}; });
        // The master's seat has neither guard controls nor an application or a dismissal, so
        // controlsOf must not be reached with it.
        if (seat == masterSeat) continue;

        TaZhu::GuardControls& guard = seats->controlsOf(seat);
        seats.control(fmt::format("shengqing{}GO", place), guard.shengqingGO);
        seats.control(fmt::format("shengqing{}Bt", place), guard.shengqingBt);
        seats.control(fmt::format("liren{}GO", place), guard.lirenGO);
        // The first function carries the action out, and the second supplies its offer. The seat
        // is captured by value because the loop variable is gone when either of them is called.
        seats.action(
            fmt::format("shengqing{}", place), [seats, seat] { return seats->shengqing(seat); },
            [seats] { return seats->shengqingOffer(); });
        // This text is the full name of the action registered next. It leads from a place in the
        // list to a name that is keyed by post: if place 2 held post 7, "dismissal2" would read
        // "GuanLi.baMian7". Renaming the action means changing this pattern too.
        master.words(fmt::format("dismissal{}", place), "GuanLi.baMian{}", seat.post());
        master.action(
            fmt::format("baMian{}", seat.post()), [master, seat] { return master->baMian(seat); },
            [seat] { return GuanLi::baMianOffer(seat); });
    }
}

void wireSeatChallenge(Scene& scene) {
    scene.addPanel({.name = "TaZhuFight", .view = "online/SeatChallenge", .parent = "TaZhu"});
    const auto fight = scene.add<TaZhuFight>("TaZhuFight").startsWith("TaZhuFight", Renew::onANewDay);
    EXPOSE(fight, fight, stopForce, fightText, scrollbar, playerHPText, enemyHPText, playerHPSlider, enemyHPSlider,
           playerNameText, enemyNameText, fightBt, linedUp, won);
    fight.words("terms",
                "连胜{}名守卫和塔主，可得{}～{}点进度，先到{}者成为塔主。"
                "只比基础的力量、敏捷、体质和灵魂伤害，装备与加成无效。",
                Const::numeral(Seat::guards), SeatRace::leastGain, SeatRace::mostGain, SeatRace::goal);
    fight.count("opponents", Seat::count);
    fight.readout("running", [fight] { return Object{fight->enabled()}; });
    fight.readout("lost", [fight] { return Object{fight->playerData.HP <= 0}; });
    // curEnemyCnt counts from 0 and the pictures from 1, so the first opponent, with a count of 0,
    // has the picture "monsters/seat1".
    fight.readout("enemyPicture", [fight] { return Picture{fmt::format("monsters/seat{}", fight->curEnemyCnt + 1)}; });
    fight.readout("swings", [fight] { return fmt::format("回合 {}/{}", fight->cnt, TaZhuFight::mostSwings); });
    for (int index = 0; index < Seat::count; ++index) {
        // The names run from 1 while enemyDatas is indexed from 0: "beaten1" looks at
        // enemyDatas[0]. An opponent is beaten at zero HP or below, so a blow that takes more than
        // the remaining HP counts as well.
        fight.readout(fmt::format("beaten{}", index + 1),
                      [fight, index] { return Object{fight->enemyDatas[index].HP <= 0}; });
    }
}

void wirePosts(Scene& scene) {
    // The wages have no panel of their own in this function: Reward starts with the TaZhu panel
    // and renews on a new day along with it.
    const auto reward = scene.add<Reward>("Reward").startsWith("TaZhu", Renew::onANewDay);
    EXPOSE(reward, getReward, rewardBt, sayText);
    // Post::none is dealt with before the lookup, here and in the wage readout, so neither
    // postNames nor wages is asked about a player without a post.
    reward.readout("post", [] { return currentPost() == Post::none ? "暂无职位" : postNames[currentPost()]; });
    reward.readout("wage", [] {
        return currentPost() == Post::none ? "担任杂役、守卫或塔主，每日可领俸禄" : wageText(currentPost());
    });

    scene.addPanel({.name = "PuTongZhiWei", .view = "online/Servants", .parent = "TaZhu"});
    const auto servants = scene.add<PuTongZhiWei>("PuTongZhiWei").startsWith("PuTongZhiWei");
    EXPOSE(servants, initUI, baiyi, lanyi, ziyi, chengyi, hongyi, go, say);
    servants.words("terms", "{}转起，无需席位", PuTongZhiWei::rebirthsFor(1));
    servants.count("posts", servants->sq.size());
    // Names of the exposed methods in the order of the posts, with post 1 at index 0. Too many
    // names for Post::firstGuard would not compile, but too few would leave empty ones at the end,
    // so a new servant post needs its entry here.
    constexpr std::array<std::string_view, Post::firstGuard - 1> takings{"baiyi", "lanyi", "ziyi", "chengyi", "hongyi"};
    for (int post = 1; post < Post::firstGuard; ++post) {
        servants.control(fmt::format("sq{}", post), servants->sq[post - 1]);
        // Gives the name of the method that takes the post, so that "taking1" reads
        // "PuTongZhiWei.baiyi". The name has to be among those exposed above.
        servants.words(fmt::format("taking{}", post), "PuTongZhiWei.{}", takings[post - 1]);
        servants.readout(fmt::format("title{}", post), [post] { return postNames[post]; });
        servants.readout(fmt::format("wage{}", post), [post] { return wageText(post); });
        servants.readout(fmt::format("own{}", post), [post] { return Object{currentPost() == post}; });
    }
    scene.addPanel({.name = "SeatHeld",
                    .view = "online/SeatHeld",
                    .kind = Panel::Kind::dialog,
                    .parent = "PuTongZhiWei",
                    .object = &servants->go});
}

}  // namespace

void wireTowerMaster(Scene& scene) {
    // The seats come first because they add the TaZhu panel, which the other two functions name as
    // the parent of their panels or as the panel that a component starts with.
    wireSeats(scene);
    wireSeatChallenge(scene);
    wirePosts(scene);
}

namespace {

/// The names of the rebirth board's controls are those of the floor board with a 1 after them.
void wireBoard(const Wiring<PaiHang>& panel, Board& board, const std::string& suffix, int tab) {
    // The place comes before the suffix, so the first line of the rebirth board is "top01" and the
    // second "top11". The floor board would also use "top11" for place 11, so the names stay
    // distinct only while topPlaces is at most 11.
    for (int place = 0; place < topPlaces; ++place) {
        panel.control(fmt::format("top{}{}", place, suffix), board.lines[place]);
        panel.control(fmt::format("name{}{}", place, suffix), board.names[place]);
        panel.control(fmt::format("score{}{}", place, suffix), board.scores[place]);
    }
    panel.control("myText" + suffix, board.ownLine);
    panel.control("rewardText" + suffix, board.status);
    panel.control("refreshBt" + suffix, board.refreshButton);
    panel.control(fmt::format("bt{}", tab), board.tabButton);
    panel.control(fmt::format("go{}", tab), board.view);
    // Capturing the reference parameter by reference binds to the Board itself and not to the
    // parameter, so the readout stays valid after this function returns, for as long as that Board
    // lives.
    panel.readout("nextRefresh" + suffix, [&board]() -> std::string {
        if (board.window().due()) return "切换页签即可更新榜单";
        return reopening(board.window()) + "后免费更新";
    });
}

void wireDuel(Scene& scene, Object& object) {
    scene.addPanel({.name = "PaihangFight",
                    .view = "online/Sparring",
                    .parent = "PaiHang",
                    .object = &object,
                    .gate = "PaiHang.randFight"});
    const auto duel = scene.add<PaihangFight>("PaihangFight").startsWith("PaihangFight");
    EXPOSE(duel, initData, stopForce, fightText, scrollbar, monsterHPText, monsterHPSlider, monsterNameText,
           playerHPText, playerHPSlider);
    duel.readout("running", [duel] { return Object{duel->enabled()}; });
    duel.words("terms", "留在本页可以反复切磋；离开后，每{}小时才能进入一次。", duelWindow.length.count());
    duel.words("howTo", "从无尽榜前{}名中随机抽一位对手。\n只比四维之和，没有奖励，也没有损失。",
               Const::numeral(topPlaces));
    duel.readout("heroName", heroName);
    duel.readout("won", [duel] { return Object{duel->monsterData.HP <= 0}; });
    duel.readout("lost", [duel] { return Object{duel->playerData.HP <= 0}; });
    // During the pause, the labels still tell of the duel before.
    duel.readout("rival",
                 [duel] { return Object{duel->enabled() ? duel->fighting : !duel->monsterHPText.text.empty()}; });
}

}  // namespace

void wireBoards(Scene& scene) {
    const auto upload = scene.add<upData>("upData");
    EXPOSE(upload, upEndless);
    upload.words("terms", "成绩在启动游戏时上传，每{}小时一次。", upData::window.length.count());

    scene.addPanel({.name = "PaiHang", .view = "online/Leaderboards", .parent = "Challenges"});
    const auto panel = scene.add<PaiHang>("PaiHang").startsWith("PaiHang", Renew::onANewDay);
    EXPOSE(panel, refreshPaiHang, refreshPaiHang1, refreshForce, refreshForce1, change, change1, getReward, randFight,
           rewardBt, randFightOBJ);
    panel.words("terms", "{}{}转起计入层数。", PaiHang::rewardTerms(), rebirthsForFloor);
    panel.words("blurb", "每日按名次领奖，与前{}名切磋", Const::numeral(topPlaces));
    panel.count("places", topPlaces);
    // The same function serves both boards. The suffix keeps their names apart, and the last
    // argument is the number in the names of the tab button and the view, so "bt1" and "go1"
    // belong to the floors.
    wireBoard(panel, panel->floors, "", 1);
    wireBoard(panel, panel->rebirths, "1", 2);
    panel.readout("banned", [] { return Object{player().ban}; });

    // The duel's panel is tied to an object inside PaiHang, so it can be wired only after PaiHang
    // has been added.
    wireDuel(scene, panel->randFightOBJ);
}

namespace {

bool isMember() { return player().helpIdForMe != noShelter; }

std::string promiseOf(int number) {
    // Shelters are numbered from 1 and may outnumber the entries of shelterBonuses. If there were
    // five entries, number 5 would read index 4, and number 6 would get the text for experience
    // only instead of reading past the end.
    if (number > std::ssize(shelterBonuses)) return "仅经验加成";
    const ShelterBonus& bonus = shelterBonuses[number - 1];
    return fmt::format("{}×{}至{}", bonus.attribute, bonus.at(0), bonus.at(topShelterLevel));
}

/// What the save record holds, which is all that the panel knows between two fetches.
std::string bonusesInForce() {
    if (!isMember())
        return fmt::format("选一座加入：每座都有{}%起的最终经验加成，1至{}号另有属性加成。", shelterExperience,
                           shelterBonuses.size());
    // A member whose experience bonus is still zero has joined, but the record does not hold the
    // shelter's bonuses yet, so the text points to the next refresh instead of listing +0%.
    if (player().helpExpMult == 0) return "加成将在下次刷新后生效。";
    std::string text = fmt::format("生效中：最终经验+{}%", realText(100 * player().helpExpMult));
    for (const ShelterBonus& bonus : shelterBonuses) {
        // Each bonus carries a pointer to the member of the player record that holds its
        // multiplier, so this loop needs no case for each attribute. A multiplier of zero stands
        // for no bonus and is left out.
        const float multiplier = player().*bonus.multiplier;
        if (multiplier != 0) text += fmt::format("，{}×{}", bonus.attribute, multiplier);
    }
    return text;
}

std::string nextShelterRefresh() {
    if (!isMember()) return "加入后才能查看详情";
    // When the window is due the prefix is empty and the sentence starts with the restart;
    // otherwise the time of reopening comes in front of it. Restarting before then is not promised
    // to refresh anything.
    const std::string from = shelterListWindow.due() ? "" : reopening(shelterListWindow) + "后";
    return from + "重启游戏，或隔天再来，即免费刷新";
}

std::string inColorOfLevel(int level, const std::string& text) {
    return fmt::format("<color={}>{}</color>", shelterLevels[level].color, text);
}

std::string levelColors() {
    std::vector<std::string> samples;
    // Level 0 is included, so there is one sample more than topShelterLevel, and shelterLevels
    // needs an entry for both ends.
    for (int level = 0; level <= topShelterLevel; ++level) {
        samples.push_back(inColorOfLevel(level, fmt::format("{}{}", shelterLevels[level].colorName, level)));
    }
    return fmt::format("{}", fmt::join(samples, "、"));
}

/// What a panel of the shelter's members says to anyone else.
constexpr std::string_view joinFirst = "加入后开启";

std::string shopHint() {
    // The contribution grade is checked before membership, so a player who lacks both is told of
    // the grade. A member who has the grade arrives here only because the shop button is still
    // off, hence the hint to restart.
    if (!player().helpContributeOverB) return "贡献B级开启";
    return isMember() ? "重启游戏后开启" : "成员专享";
}

/// The grades above the lowest, from the first that a member reaches: "Help.grade1Title" is "D级".
void wireGrades(const Wiring<Help>& help) {
    // The table runs from the highest grade to the lowest, and the lowest gets no entry. With five
    // grades steps is 4: step 1 takes grades[3] and step 4 takes grades[0], while grades[4] is
    // skipped.
    const int steps = std::ssize(grades) - 1;
    help.count("grades", steps);
    for (int step = 1; step <= steps; ++step) {
        const Grade& grade = grades[steps - step];
        const std::string name = fmt::format("grade{}", step);
        help.words(name + "Title", "{}级", grade.letter);
        // The grades with a text of their own are recognized by their points, so the points in the
        // table have to differ from grade to grade. The rest show their experience percentage.
        if (grade.points == gradeA.points) {
            help.words(name, "{}点：最高等级", grade.points);
        } else if (grade.points == gradeB.points) {
            help.words(name, "{}点：开启商店，每点贡献另得{}颗庇护石", grade.points, ShelterOffer::stonesPerPoint);
        } else {
            help.words(name, "{}点：最终经验+{}%", grade.points, grade.experiencePercent);
        }
    }
}

void wireDoors(const Wiring<Help>& help) {
    help.count("shelters", shelterCount);
    for (int number = 1; number <= shelterCount; ++number) {
        help.action(
            fmt::format("join{}", number), [help, number] { return help->join(number); },
            [help, number] { return help->joinOffer(number); });
        help.control(fmt::format("help{}Text", number), help->doors[number - 1].caption);
        help.control(fmt::format("help{}Button", number), help->doors[number - 1].joinButton);
        help.readout(fmt::format("promise{}", number), [number] { return promiseOf(number); });
        help.readout(fmt::format("isHome{}", number), [number] { return Object{player().helpIdForMe == number}; });
    }
}

void wireShelterShop(Scene& scene, const Wiring<Help>& help) {
    // The shop is refreshed whenever its panel reports being opened; the callback holds a copy of
    // the handle, since the parameter ends with this function.
    scene.addPanel({.name = "HelpShop", .view = "online/ShelterShop", .parent = "Help", .opened = [help] {
                        help->refreshShop();
                    }});
    EXPOSE(help, refreshShop, shopButton, helpShopSayText, helpShopMoneyText);
    help.readout("shopHint", [help] { return help->shopButton.interactable ? "花费庇护石" : shopHint(); });

    help.count("goods", shelterGoods.size());
    // The actions keep references to the entries of shelterGoods, so that list has to stay in
    // place for as long as they can be called. The number starts at 1 and shelves are indexed from
    // 0, so there must be at least as many shelves as goods.
    for (int number = 1; const ShelterGood& good : shelterGoods) {
        Help::Shelf& shelf = help->shelves[number - 1];
        help.action(
            fmt::format("shop{}", number), [help, &good] { help->buy(good); },
            [&good] { return Help::buyOffer(good); });
        help.control(fmt::format("shop{}LvText", number), shelf.levelText);
        help.control(fmt::format("shop{}MsgText", number), shelf.effectText);
        help.control(fmt::format("helpShop{}UpButton", number), shelf.upButton);
        help.words(fmt::format("shop{}Title", number), "{}", good.name);
        // The unit follows the effect text: one that ends in a percent sign is counted in percent,
        // any other in slots.
        help.words(fmt::format("shop{}Terms", number), "每级+{}{}，最高{}级", good.perLevel,
                   good.effect.ends_with('%') ? "%" : "格", ShelterGood::topLevel);
        ++number;
    }
}

}  // namespace

void wireShelters(Scene& scene) {
    scene.addPanel({.name = "Help",
                    .view = "online/Shelters",
                    .parent = "Challenges",
                    .object = &LimitRecCnt::single->helpGo,
                    .gate = "LimitRecCnt.help"});
    const auto help = scene.add<Help>("Help").startsWith("Help", Renew::onANewDay);
    EXPOSE(help, getHelp, refreshForce, initHelpPanel, initHelp, leave, sayText, refreshSayText, refreshBt);
    help.words("blurb", "加入{}座庇护所之一，共享加成", Const::numeral(shelterCount));
    help.words("levelColors", "名字的颜色是等级：{}，越高加成越多。", levelColors());
    help.words("strengthenDaily", "每天可以强化{}次，积累贡献，一起把庇护所升级。",
               Const::numeral(DailyLimit::timesADay));
    help.words("leaveDaily", "每天只能离开{}次；贡献、庇护石和商店等级都会保留。",
               Const::numeral(DailyLimit::timesADay));
    help.words("strengthenTerms", "每天任选一种，庇护所都得到{}金币和{}钻石。",
               Const::spoken(ShelterOffer::goldPerPoint), Const::spoken(ShelterOffer::diamondsPerPoint));
    wireGrades(help);
    help.words("levelTerms", "全体成员的投入合计达到下列数目即升级，每级最终经验再+{}%。", experiencePerShelterLevel);
    help.count("levels", topShelterLevel);
    // Starts at 1 because level 0 is where a shelter begins and has no price to reach, although
    // the list of colors does include it.
    for (int level = 1; level <= topShelterLevel; ++level) {
        help.words(fmt::format("level{}Title", level), "{}", inColorOfLevel(level, fmt::format("{}级", level)));
        help.words(fmt::format("level{}", level), "{}",
                   goldAndDiamonds(shelterLevels[level].gold, shelterLevels[level].diamonds));
    }
    help.readout("member", [] { return Object{isMember()}; });
    // Only a member has a shelter to leave.
    help.readout("leaveButton", [] { return Button{.shown = isMember()}; });
    help.readout("home", []() -> std::string {
        return isMember() ? fmt::format("我的庇护所：{}号", player().helpIdForMe) : "尚未加入庇护所";
    });
    help.readout("bonuses", bonusesInForce);
    help.readout("nextRefresh", nextShelterRefresh);
    wireDoors(help);

    // Only a member has a shelter to strengthen.
    const auto strengthening = [] { return Offer().unless(isMember(), std::string(joinFirst)); };
    scene.addPanel(
        {.name = "HelpStrengthen", .view = "online/ShelterStrengthening", .parent = "Help", .offer = strengthening});
    EXPOSE(help, strHelp, str1Help, reward, strBt, strBt1, strBt5, strText, rewardButton, rewardSayText);
    // Pairs each exposed action with its offer, so "strHelpGives" describes plainOffer and
    // "str1HelpGives" describes superOffer. The name and the points come from the offer itself and
    // cannot drift from it.
    for (const auto& [action, offer] : {std::pair("strHelp", &plainOffer), std::pair("str1Help", &superOffer)}) {
        help.words(fmt::format("{}Gives", action), "{} 贡献+{}", offer->name, offer->points);
    }
    help.readout("points", [] { return fmt::format("我的贡献：{}点", player().helpContribute); });
    help.readout("strengthenHint", []() -> std::string {
        // Membership is checked before the daily limit, so a player without a shelter is told to
        // join, even on a day when the strengthening was already used.
        if (!isMember()) return std::string(joinFirst);
        return shelterStrengthening.usedToday() ? "今日已强化" : std::string(DailyLimit::onceADay);
    });

    wireShelterShop(scene, help);
}

}  // namespace yunjie
