/*
 * Connects the tower's seats, the challenge for the master's seat, the daily wage and the servant
 * posts to the window. wireSeats goes first and adds the "TaZhu" panel, which the other two steps
 * name as a parent or as the panel their component starts with. The post that the player holds is
 * asked through currentPost() on each readout, so the pages agree on it. Posts, places in the list
 * and array indexes are three different countings here, and the bound names mix them.
 */
#include "core/Gates.h"
#include "online/GuanLi.h"
#include "online/PuTongZhiWei.h"
#include "online/Reward.h"
#include "online/SeatRace.h"
#include "online/TaZhu.h"
#include "online/TaZhuFight.h"
#include "platform/Scene.h"
#include "scene/Locks.h"
#include "scene/Reopening.h"
#include "scene/Scenes.h"

namespace yunjie {
namespace {

// Expects a real post. The callers see to that: the wage readout tests for Post::none first, and
// the servant loop starts at post 1.
std::string wageText(int post) {
    const Wage& wage = wages.at(post);
    return fmt::format("每日贡献+{}、阴阳石+{}、雇佣券+{}", wage.contribution, wage.yinYangStones, wage.vouchers);
}

// The master's seat is won by progress in a race, the guards' seats by fixed attribute and soul
// damage values, hence two kinds of terms.
std::string seatTerms(Seat seat) {
    if (seat == masterSeat) return fmt::format("挑战进度先到{}者继位", SeatRace::goal);
    return fmt::format("需四维各{}、灵魂伤害{}", seat.vacantAttribute(), Seat::vacantSoulDamage);
}

// The seat terms ask the same value of each of the four attributes, so only the lowest one
// decides: 120, 95, 130 and 110 are reported as 95.
std::string ownValues() {
    const Data::PlayerData& base = player().playerData;
    return fmt::format("你的四维最低一项是{}，灵魂伤害是{}。", std::min({base.STR, base.AGI, base.CON, base.INT}),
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
    seats.readout("ownValues", ownValues);
    seats.readout("refreshLock", adCardLock);
    seats.readout("applicationLock", [] { return lockLabel(!TaZhu::application.usedToday(), "今日已申请"); });
    // A window that is due refreshes at the next opening of the page, so no time is given.
    // Otherwise the text names the time from which opening the page refreshes the list.
    seats.readout("nextRefresh", [] {
        const HoursWindow& window = TaZhu::listWindow;
        if (window.due()) return std::string("下次打开本页时自动刷新");
        return reopening(window) + "起，打开本页即自动刷新";
    });

    // A second component on the same page. It has its own liRen, exposed separately from the one
    // of the seats component.
    const auto master = scene.add<GuanLi>("GuanLi").shownOn("TaZhu");
    EXPOSE(master, liRen);

    // Place is the position in the list and need not equal the post number. For place 0 the names
    // are "top1", "title0", "terms0" and "own0"; only the first counts from 1.
    for (int place = 0; place < Seat::count; ++place) {
        const Seat seat = Seat::listedAt(place);
        seats.control(fmt::format("top{}", place + 1), seats->tops[place]);
        seats.readout(fmt::format("title{}", place), [seat] { return seat.title(); });
        seats.readout(fmt::format("terms{}", place), [seat] { return seatTerms(seat); });
        seats.readout(fmt::format("own{}", place), [seat] { return Object{currentPost() == seat.post()}; });
        // The master's seat has no application or dismissal controls, so it must be skipped before
        // controlsOf is asked.
        if (seat == masterSeat) continue;

        TaZhu::GuardControls& guard = seats->controlsOf(seat);
        seats.control(fmt::format("shengqing{}GO", place), guard.shengqingGO);
        seats.control(fmt::format("shengqing{}Bt", place), guard.shengqingBt);
        seats.control(fmt::format("liren{}GO", place), guard.lirenGO);
        seats.action(fmt::format("shengqing{}", place), [seats, seat] { return seats->shengqing(seat); });
        // The text is itself the name of an action: component name, dot and action name. For post
        // 7 it gives "GuanLi.baMian7", which has to match the name registered in the next
        // statement. Both use the post, unlike the place used elsewhere in this loop.
        master.words(fmt::format("dismissal{}", place), "GuanLi.baMian{}", seat.post());
        master.action(fmt::format("baMian{}", seat.post()), [master, seat] { return master->baMian(seat); });
    }
}

void wireChallenge(Scene& scene) {
    scene.addPanel({.name = "TaZhuFight", .view = "online/SeatChallenge", .parent = "TaZhu"});
    const auto fight = scene.add<TaZhuFight>("TaZhuFight").startsWith("TaZhuFight", Renew::onANewDay);
    EXPOSE(fight, fight, stopForce, fightText, scrollbar, playerHPText, enemyHPText, playerHPSlider, enemyHPSlider,
           playerNameText, enemyNameText, fightBt, linedUp, won);
    fight.words("terms",
                "连胜五名守卫和塔主，可得{}～{}点进度，先到{}"
                "者成为塔主。只比基础的力量、敏捷、体质和灵魂伤害，装备与加成无效。",
                SeatRace::leastGain, SeatRace::mostGain, SeatRace::goal);
    fight.readout("running", [fight] { return Object{fight->enabled()}; });
    fight.readout("usedToday", [] { return Object{TaZhuFight::challenge.usedToday()}; });
    fight.readout("lost", [fight] { return Object{fight->playerData.HP <= 0}; });
    // curEnemyCnt counts from 0 and the pictures from 1, so the first opponent uses
    // "monsters/seat1".
    fight.readout("enemyPicture", [fight] { return Picture{fmt::format("monsters/seat{}", fight->curEnemyCnt + 1)}; });
    fight.readout("swings", [fight] { return fmt::format("回合 {}/{}", fight->cnt, TaZhuFight::mostSwings); });
    // One mark for each opponent in the row, numbered from 1: enemyDatas[0] feeds "beaten1". An
    // opponent counts as beaten at 0 health or below.
    for (int index = 0; index < Seat::count; ++index) {
        fight.readout(fmt::format("beaten{}", index + 1),
                      [fight, index] { return Object{fight->enemyDatas[index].HP <= 0}; });
    }
}

void wirePosts(Scene& scene) {
    const auto reward = scene.add<Reward>("Reward").startsWith("TaZhu", Renew::onANewDay);
    EXPOSE(reward, getReward, rewardBt, sayText);
    reward.readout("paidToday", [] { return Object{Reward::payday.usedToday()}; });
    reward.readout("hasPost", [] { return Object{currentPost() != Post::none}; });
    // Post::none is caught before the name table is indexed.
    reward.readout("post", [] { return currentPost() == Post::none ? "暂无职位" : postNames[currentPost()]; });
    reward.readout("wage", [] {
        return currentPost() == Post::none ? "担任杂役、守卫或塔主，每日可领俸禄" : wageText(currentPost());
    });

    scene.addPanel({.name = "PuTongZhiWei", .view = "online/Servants", .parent = "TaZhu"});
    const auto servants = scene.add<PuTongZhiWei>("PuTongZhiWei").startsWith("PuTongZhiWei");
    EXPOSE(servants, initUI, baiyi, lanyi, ziyi, chengyi, hongyi, go, say);
    // The general terms quote the requirement of post 1; each post's own requirement follows in
    // its "needs" readout.
    servants.words("terms", "{}转起，无需席位", PuTongZhiWei::rebirthsFor(1));
    // Servant posts run from 1 up to the one before firstGuard, and sq counts from 0, so it must
    // hold at least firstGuard - 1 controls.
    for (int post = 1; post < Post::firstGuard; ++post) {
        servants.control(fmt::format("sq{}", post), servants->sq[post - 1]);
        servants.readout(fmt::format("title{}", post), [post] { return postNames[post]; });
        servants.readout(fmt::format("wage{}", post), [post] { return wageText(post); });
        servants.readout(fmt::format("needs{}", post),
                         [post] { return fmt::format("需{}转", PuTongZhiWei::rebirthsFor(post)); });
        servants.readout(fmt::format("own{}", post), [post] { return Object{currentPost() == post}; });
    }
    // The dialog is tied to the servants' go object.
    scene.addPanel({.name = "SeatHeld",
                    .view = "online/SeatHeld",
                    .kind = Panel::Kind::dialog,
                    .parent = "PuTongZhiWei",
                    .object = &servants->go});
}

}  // namespace

void wireTowerMaster(Scene& scene) {
    wireSeats(scene);
    wireChallenge(scene);
    wirePosts(scene);
}

}  // namespace yunjie
