// Walks every button that the screen offers, on records that open and lock them in turn, and holds what each button
// says against what its action then does.
#include <QJsonDocument>
#include <QQuickItem>
#include <QRegularExpression>
#include <set>

#include "ads/Setting.h"
#include "combat/Fight.h"
#include "combat/Formulas.h"
#include "combat/IllustratedHandbook.h"
#include "combat/Maps.h"
#include "core/EquiData.h"
#include "core/Gates.h"
#include "core/NickName.h"
#include "core/PlayerADD.h"
#include "core/PlayerAllAttribute.h"
#include "core/PlayerSaveProgress.h"
#include "core/Rewards.h"
#include "core/Towers.h"
#include "equipment/Equi.h"
#include "equipment/FateStones.h"
#include "equipment/MoTaShop.h"
#include "equipment/PieceKinds.h"
#include "equipment/SellAll.h"
#include "equipment/Shop.h"
#include "equipment/Synthesis.h"
#include "host/Stated.h"
#include "host/WindowTest.h"
#include "online/CloudSave.h"
#include "online/ForcedRefresh.h"
#include "online/PaiHang.h"
#include "online/PuTongZhiWei.h"
#include "online/Reward.h"
#include "online/SeatRace.h"
#include "online/Seats.h"
#include "online/ShelterRow.h"
#include "online/Shelters.h"
#include "online/StatsRow.h"
#include "online/TaZhu.h"
#include "online/TaZhuFight.h"
#include "online/World.h"
#include "online/upData.h"
#include "platform/standins/LoginSheet.h"
#include "playtest/RecordJson.h"
#include "playtest/Screen.h"
#include "playtest/StoreCalls.h"
#include "progression/DigStone.h"
#include "progression/EndlessMagicDomain.h"
#include "progression/FloorMonsters.h"
#include "progression/FloorRecords.h"
#include "progression/Goals.h"
#include "progression/Reincarnation.h"
#include "progression/SevenStarPanel.h"
#include "progression/Sign.h"
#include "progression/StarSets.h"
#include "scene/Scenes.h"
#include "support/Records.h"

namespace yunjie::test {
namespace {

using Save = Data::PlayerSaveData;
using Numbers = std::vector<Int64>;

/// The numbers that a button's lock, terms and warning give, in their order, and the names that its terms and
/// warning must give.
struct Said {
    Numbers lock, terms, warning;
    std::vector<std::string> termsName, warningNames;
};

/// What the numbers of a button's words must be: the rule's own, worked out here from its constants and functions,
/// or from what the action then did.
struct Expected {
    std::function<Said(int row)> before;
    /// For counts that only the outcome shows: the record before the tap that went through, and after it.
    std::function<Said(const Save& before, const Save& after)> after;
};

/// What a rule does once, and has no constant for: a name is given once, a window of hours opens for one duel or
/// upload, a duel draws one rival, a boost takes one stone, a synthesis one piece of each slot, a strengthening is
/// one of two, and a video is loaded for each one watched.
constexpr Int64 once = 1;

/// The terms of an action that a daily limit allows once a day.
Said daily() { return {.terms = {DailyLimit::timesADay}}; }

Said priceOnly(Int64 price) { return {.terms = {price}}; }

Said gateLock(const Gate& gate) { return gate.open() ? Said{} : Said{.lock = {gate.rebirths}}; }

/// What the rule of the choice says that it states.
Said towerTerms(int tower) {
    MTchoice::Stated stated = MTchoice::statedOf(tower);
    return {.terms = std::move(stated.terms),
            .warning = std::move(stated.warning),
            .termsName = std::move(stated.termsNames),
            .warningNames = std::move(stated.warningNames)};
}

/// Whether a control of the scene is interactable now.
bool live(const std::string& control) { return engine().scene()->find(control)->read().interactable.value_or(true); }

/// A forced refresh names its price while its button may still be pressed.
Said refreshTerms(const std::string& button) { return live(button) ? priceOnly(ForcedRefresh::price) : Said{}; }

/// The hour and minute at which a window that is not due will be.
Numbers reopeningOf(const HoursWindow& window) {
    if (window.due()) return {};
    const DateTime time = window.lastRun() + window.length + std::chrono::minutes(1);
    const std::string clock = time.timeText();
    return {std::stoll(clock.substr(0, 2)), std::stoll(clock.substr(3, 2))};
}

std::size_t piecesOf(const Save& save) { return save.playerEquies.size() + save.playerEquipmentBar.size(); }

std::size_t rarePiecesOf(const Save& save) {
    const auto rare = [](const Data::EquiData& piece) { return !isDrop(piece); };
    return std::ranges::count_if(save.playerEquies, rare) + std::ranges::count_if(save.playerEquipmentBar, rare);
}

/// A sale says how many pieces it takes, and how many of them are rare.
Said saleOutcome(const Save& before, const Save& after) {
    const Int64 sold = std::ssize(before.playerEquies) - std::ssize(after.playerEquies);
    const Int64 precious = [&] {
        const auto special = [](const Data::EquiData& piece) { return piece.isSpecial() || piece.isSynthesis; };
        return std::ranges::count_if(before.playerEquies, special) - std::ranges::count_if(after.playerEquies, special);
    }();
    Numbers counts{sold};
    if (precious > 0) counts.push_back(precious);
    return {.terms = counts, .warning = counts};
}

void addOnlineExpectations(std::map<std::string, Expected>& all) {
    const auto shelterGateLock = [] { return shelterGate.open() ? Numbers{} : Numbers{shelterGate.rebirths}; };
    for (int number = 1; number <= shelterCount; ++number) {
        all[fmt::format("Help.join{}", number)].before = [=](int) {
            const int home = player().helpIdForMe;
            if (!shelterGate.open()) return Said{.lock = shelterGateLock()};
            return Said{.lock = home == noShelter || home == number ? Numbers{} : Numbers{home}};
        };
    }
    all["Help.leave"].before = [=](int) {
        if (shelterGate.open() && player().helpIdForMe != noShelter && shelterLeaving.usedToday()) {
            return Said{.lock = {DailyLimit::timesADay}};
        }
        return Said{.lock = shelterGateLock()};
    };
    // Its warning is of all the seats, its terms of the guards in them.
    all["GuanLi.liRen"].before = [](int) { return Said{.terms = {Seat::guards}, .warning = {Seat::count}}; };
    for (const char* action : {"World.initWorld", "TaZhuFight.fight", "PaiHang.getReward"}) {
        all[action].before = [](int) { return daily(); };
    }
    all["World.initWorld"].before = [](int) { return live("World.fightBT") ? daily() : Said{}; };
    // The day's use is named while it is still to be had, or once it has been had.
    for (const char* action : {"CloudSave.cloudSave", "CloudSave.StartDownload", "CloudSave.deleteSave"}) {
        all[action].before = [action](int) {
            const bool retry = engine().scene()->find(action)->offer(-1).terms.starts_with("未完成");
            return retry ? Said{} : daily();
        };
    }
    all["Help.refreshForce"].before = [=](int) {
        Said said = refreshTerms("Help.refreshBt");
        if (ForcedRefresh::affordable()) said.lock = shelterGateLock();
        return said;
    };
    all["TaZhu.refreshForce"].before = [](int) { return refreshTerms("TaZhu.refreshBt"); };
    all["PaiHang.refreshForce"].before = [](int) { return refreshTerms("PaiHang.refreshBt"); };
    all["PaiHang.refreshForce1"].before = [](int) { return refreshTerms("PaiHang.refreshBt1"); };
    for (const auto& [action, offer] :
         {std::pair("Help.strHelp", plainOffer), std::pair("Help.str1Help", superOffer)}) {
        all[action].before = [=](int) {
            const Numbers price{offer.gold(), offer.diamonds()};
            Said said{.terms = price};
            if (!shelterGate.open()) {
                said.lock = shelterGateLock();
            } else if (player().helpIdForMe != noShelter && !offer.affordable()) {
                said.lock = price;
            }
            return said;
        };
    }
    for (int number = 1; const ShelterGood& good : shelterGoods) {
        all[fmt::format("Help.shop{}", number++)].before = [&good](int) {
            const Int32 level = player().*good.level;
            if (level >= ShelterGood::topLevel) return Said{};
            const Int64 price = ShelterGood::priceAt(level);
            return Said{.lock = player().helpShopMoney >= price ? Numbers{} : Numbers{price}, .terms = {price}};
        };
    }
    constexpr std::array takings{"baiyi", "lanyi", "ziyi", "chengyi", "hongyi"};
    for (int post = 1; post <= std::ssize(takings); ++post) {
        all[fmt::format("PuTongZhiWei.{}", takings[post - 1])].before = [post](int) {
            const Int64 rebirths = PuTongZhiWei::rebirthsFor(post);
            const bool seated = player().taZhuPuTongZhiWei >= Post::firstGuard;
            const bool tooFew = player().playerData.reincarnationCnt < rebirths;
            return Said{.lock = !seated && tooFew ? Numbers{rebirths} : Numbers{}, .terms = {rebirths}};
        };
    }
    all["PaiHang.randFight"].before = [](int) {
        return Said{.lock = reopeningOf(duelWindow), .terms = {duelWindow.length.count(), once}};
    };
}

std::map<std::string, Expected> expectations() {
    std::map<std::string, Expected> all;
    for (int good = 0; good < 4; ++good) {
        all[fmt::format("Shop.jb{}", good + 1)].before = [good](int) {
            return priceOnly(Shop::goldGoods().at(good).price);
        };
    }
    for (int good = 0; good < 6; ++good) {
        all[fmt::format("Shop.zs{}", good + 1)].before = [good](int) {
            return priceOnly(Shop::diamondGoods().at(good).price);
        };
    }
    all["Shop.jb5"].before = [](int) { return Said{.terms = {Shop::debtPrice}, .warning = {Shop::debtPrice}}; };
    all["Shop.wjBuy1"].before = [](int) { return priceOnly(Shop::smallPack.price); };
    all["Shop.wjBuy3"].before = [](int) { return priceOnly(Shop::largePack.price); };
    all["Shop.wjBuy2"].before = [](int) { return Said{.terms = {Shop::woodenPerGoldBox, Shop::ironPerGoldBox}}; };
    all["MoTaShop.mt1shop"].before = [](int) { return priceOnly(MoTaShop::price); };

    all["Synthesis.startSynthesis1"].before = [](int) {
        Said said{.terms = {praisesNeeded, boostCap, phantomStonesNeeded},
                  .warning = {praisesNeeded, phantomStonesNeeded}};
        const auto boosted = std::ranges::count_if(player().playerEquies, [](const Data::EquiData& piece) {
            return piece.isSynthesis && piece.equiClass == PieceCode::angelPraise && piece.equiBoost == boostCap &&
                   !piece.equiLock;
        });
        if (boosted != praisesNeeded) said.lock = {praisesNeeded, boostCap};
        return said;
    };
    // The new piece comes in as the collection goes.
    all["Synthesis.startSynthesis"].after = [](const Save& before, const Save& after) {
        return Said{.warning = {std::ssize(before.playerEquies) - std::ssize(after.playerEquies) + 1}};
    };
    for (const char* sale : {"equiSellAll", "sellAllMT0", "sellAllMT1", "sellAllNotQuality5", "sellAllNotEndless0"}) {
        all[fmt::format("SellAll.{}", sale)].after = saleOutcome;
    }

    for (int tower = 0; tower < std::ssize(towers); ++tower) {
        all[fmt::format("MTchoice.choice{}", tower)].before = [tower](int) { return towerTerms(tower); };
    }
    all["Reincarnation.transmigration"].before = [](int) {
        const Int64 rebirths = player().playerData.reincarnationCnt;
        Said said{.terms = {Data::PlayerData().level}};
        if (player().playerData.level < Data::ReincarnationData(rebirths).reincarnationLv) {
            said.lock = {Data::ReincarnationData(rebirths).reincarnationLv};
        }
        return said;
    };
    all["Reincarnation.daMengQianQiu"].before = [](int) {
        const Reincarnation::GrandRequirement needs = Reincarnation::grandRequirement();
        return needs.met() ? Said{} : Said{.lock = {needs.level, needs.rebirths}};
    };
    all["SevenStar.choiceSevenStarScene"].before = [](int) { return gateLock(starSets[0].gate); };
    all["SevenStar.choiceSevenStar2Scene"].before = [](int) {
        return player().sevenStar2Have ? gateLock(starSets[1].gate) : Said{};
    };
    for (int star = 1; star <= starCount; ++star) {
        for (const char* set : {"", "2"}) {
            all[fmt::format("SevenStar.choiceSeven{}Star{}", set, star)].before = [](int) {
                return Said{.warning = {SevenStarPanel::resetPrice}};
            };
        }
    }
    for (const char* set : {"", "2"}) {
        all[fmt::format("SevenStarPanel.reSetSevenStar{}", set)].before = [](int) {
            return Said{.warning = {SevenStarPanel::resetPrice}};
        };
    }
    all["EndlessMagicDomain.initEndless"].before = [](int) {
        if (player().curMT == 0 && FloorRecords::restartIsDue()) return Said{.terms = {deepDomainRebirths, 1}};
        return FloorRecords::decayIsDue() ? Said{.terms = {FloorRecords::dailyDecay()}} : Said{};
    };
    all["WorldBoss.fight"].before = [](int) {
        Said said = daily();
        if (!weekdayBossGate.open()) said.lock = gateLock(weekdayBossGate).lock;
        return said;
    };
    all["RewardedAdsButton.LoadRewardVideoAd"].before = [](int) { return Said{.terms = {once, once}}; };
    all["DigStone.digStone"].before = [](int) {
        return Said{.terms = {DigStone::digsPerDay() - DigStone::digs.count()}};
    };
    // The day's number comes out in the count, its diamonds and contribution in the record.
    all["Sign.OnSignClick"].after = [](const Save& before, const Save& after) {
        return Said{.terms = {Sign::cycle.count(), after.playerData.diamond - before.playerData.diamond,
                              after.playerData.contribute - before.playerData.contribute}};
    };
    all["LimitRecCnt.world"].before = [](int) { return gateLock(worldBossGate); };
    all["LimitRecCnt.sky"].before = [](int) { return gateLock(weekdayBossGate); };
    all["LimitRecCnt.help"].before = [](int) { return gateLock(shelterGate); };
    all["CheckLv.check"].before = [](int) { return gateLock(towerMasterGate); };
    all["EquiTemplateButton.equiSell"].before = [](int row) {
        return Said{.terms = {player().playerEquies.at(row).equiMoney}};
    };
    addOnlineExpectations(all);
    return all;
}

template <class... Values>
Numbers stating(Values... values) {
    return {Int64(static_cast<std::int64_t>(values))...};
}

/// Whose numbers each text of `words` states, in their order: the rules' own constants. A text that states numbers
/// needs a line here.
std::map<std::string, Numbers> statedByWords() {
    std::map<std::string, Numbers> all{
        {"AdBanner.slogan", stating(std::ssize(towers))},
        {"Maps.notice", stating(Maps::lastFreeArea, Maps::rebirthsForDeepAreas)},
        {"MTchoice.notice1", stating(towers[0].areas)},
        {"MTchoice.notice2", stating(MTchoice::areaOfBlackVampires(), sinKillTarget)},
        {"MTchoice.notice3", stating(MTchoice::tower3Vouchers)},
        {"IllustratedHandbook.terms", stating(IllustratedHandbook::shownDifficulty)},
        {"IllustratedHandbook.blurb", stating(std::ssize(towers), IllustratedHandbook::kinds())},
        {"PlayerADD.strengthGives", stating(toInt64(PlayerAllAttribute::attackPerPoint))},
        {"PlayerADD.agilityGives", stating(toInt64(PlayerAllAttribute::defencePerPoint))},
        {"PlayerADD.constitutionGives", stating(toInt64(PlayerAllAttribute::hpPerPoint))},
        {"PlayerADD.intelligenceGives", stating(toInt64(PlayerAllAttribute::manaPerPoint))},
        {"PlayerADD.smallStep", stating(PlayerADD::smallStep)},
        {"PlayerADD.largeStep", stating(PlayerADD::largeStep)},
        {"PlayerADD.terms", stating(Fight::pointsPerLevel)},
        {"LimitRecCnt.worldNotice", stating(worldBossGate.rebirths)},
        {"LimitRecCnt.skyNotice", stating(weekdayBossGate.rebirths)},
        {"LimitRecCnt.helpNotice", stating(shelterGate.rebirths)},
        {"CheckLv.notice", stating(towerMasterGate.rebirths, towers[0].areas)},
        {"NickName.lengthHint", stating(NickName::longestName, NickName::commonCells, NickName::wideCells)},
        {"NickName.terms", stating(once)},
        {"EquiBarEquiTemplateButton.terms", stating(once, greaterFateStone.boost, lesserFateStone.boost, boostCap)},
        {"SellAll.terms", stating(saleGoldLimit)},
        {"SellAll.endlessTitle", stating(SellAll::keptSlot)},
        {"SellAll.endlessTaken", stating(SellAll::keptSlot + 1, lastSlot)},
        {"Synthesis.praiseGives", stating(praiseRate)},
        {"Synthesis.praiseNeeds", stating(setTypeCount, firstSlot, lastSlot, once)},
        {"Synthesis.sighGives", stating(sighRate)},
        {"Synthesis.sighNeeds", stating(praisesNeeded, boostCap, phantomStonesNeeded, praisesNeeded)},
        {"Shop.wjMy1Holds", stating(woodenBoxSlots.first, woodenBoxSlots.last)},
        {"Shop.wjMy2Holds", stating(ironBoxSlots.first, ironBoxSlots.last)},
        {"Shop.wjMy3Holds", stating(goldBoxSlots.first, goldBoxSlots.last)},
        {"Shop.wjBuy1Gives", stating(Shop::smallPack.stones)},
        {"Shop.wjBuy3Gives", stating(Shop::largePack.stones)},
        {"Shop.wjBuy2Gives", stating(Shop::goldBoxesPerTrade)},
        {"Shop.jb5Title", stating(Shop::diamondsAfterDebt)},
        {"MoTaShop.gives", stating(MoTaShop::soulDamage)},
        {"CloudSave.daily", stating(DailyLimit::timesADay)},
        {"World.terms", stating(World::bossTurns)},
        {"TaZhuFight.terms", stating(Seat::guards, SeatRace::leastGain, SeatRace::mostGain, SeatRace::goal)},
        {"PuTongZhiWei.terms", stating(PuTongZhiWei::rebirthsFor(1))},
        {"PaihangFight.terms", stating(duelWindow.length.count(), DailyLimit::timesADay)},
        {"PaihangFight.howTo", stating(topPlaces, once)},
        {"upData.terms", stating(upData::window.length.count(), DailyLimit::timesADay)},
        {"PaiHang.blurb", stating(topPlaces)},
        {"Help.blurb", stating(shelterCount)},
        {"Help.strengthenDaily", stating(DailyLimit::timesADay)},
        {"Help.leaveDaily", stating(DailyLimit::timesADay)},
        {"Help.strengthenTerms", stating(once, ShelterOffer::goldPerPoint, ShelterOffer::diamondsPerPoint)},
        {"Help.levelTerms", stating(experiencePerShelterLevel)},
        {"Reincarnation.losses", stating(MTchoice::firstPlace, MTchoice::firstPlace)},
        {"SevenStarPanel.pickTerms", stating(SevenStarPanel::resetPrice)},
        {"SevenStarPanel.sources", stating(SevenStarPanel::firstLevelWithCrystals)},
        {"SevenStarPanel.secondSetTerms", stating(starSets[1].gate.rebirths)},
        {"EndlessMagicDomain.onlyTwo", stating(towersWithADomain)},
        {"WorldBoss.blurb", stating(DailyLimit::timesADay)},
        {"Sign.title", stating(Sign::days)},
        {"Sign.terms", stating(Sign::contributionPerDay, Sign::days)},
        {"DigStone.terms", stating(DigStone::poorestSeam())},
        {"LoginSheet.terms", stating(LoginSheet::shortestPassword)},
        {"LoginSheet.cloudTerms", stating(Setting::cloudRebirths)},
    };
    Numbers reward = PaiHang::rewardTermsStated();
    reward.push_back(rebirthsForFloor);
    all["PaiHang.terms"] = reward;
    Numbers colors;
    for (int level = 0; level <= topShelterLevel; ++level) colors.push_back(level);
    all["Help.levelColors"] = colors;
    for (int level = 1; level <= topShelterLevel; ++level) {
        all[fmt::format("Help.level{}Title", level)] = {level};
        all[fmt::format("Help.level{}", level)] = {shelterLevels[level].gold, shelterLevels[level].diamonds};
    }
    const int steps = std::ssize(grades) - 1;
    for (int step = 1; step <= steps; ++step) {
        const Grade& grade = grades[steps - step];
        const std::string name = fmt::format("Help.grade{}", step);
        all[name] = grade.points == gradeA.points   ? Numbers{grade.points}
                    : grade.points == gradeB.points ? Numbers{grade.points, ShelterOffer::stonesPerPoint}
                                                    : Numbers{grade.points, grade.experiencePercent};
    }
    for (int number = 1; const ShelterGood& good : shelterGoods) {
        all[fmt::format("Help.shop{}Terms", number++)] = {good.perLevel, ShelterGood::topLevel};
    }
    for (const ShelterOffer* offer : {&plainOffer, &superOffer}) {
        all[fmt::format("Help.{}Gives", offer == &plainOffer ? "strHelp" : "str1Help")] = {offer->points};
    }
    return all;
}

/// What a slip must not take, and which the oracle below cannot see for itself.
const std::set<std::string> mustAsk{
    "Shop.jb5",
    "SevenStarPanel.reSetSevenStar",
    "SevenStarPanel.reSetSevenStar2",
    "LookAdsChoice.no",
    "StartMenu.StopAnti",
    "LogOut.logOut",
    // The day's fight.
    "World.stopForce",
    "TaZhuFight.stopForce",
};

/// Their second tap would end the game.
const std::set<std::string> endsTheGame{"StartMenu.StopAnti", "LogOut.logOut", "CloudSave.StartDownload"};

/// A live button that may change nothing that can be seen: the bag may be sorted already, and a video or the banner
/// comes in the frames that follow.
const std::set<std::string> mayChangeNothing{
    "Arrange.arrangeEqui",         "RewardedAdsButton.LoadRewardVideoAd", "RewardResetAdd.LoadRewardVideoAd",
    "BannerAds.LoadRewardVideoAd", "BannerAds.PlayRewardVideoAd",
};

/// Labels that their panel need not show.
const std::set<std::string> notShownOnTheirPanel{
    // Their notices and dialogs show these.
    "MTchoice.notice1",
    "MTchoice.notice2",
    "MTchoice.notice3",
    "Maps.notice",
    "LimitRecCnt.worldNotice",
    "LimitRecCnt.skyNotice",
    "LimitRecCnt.helpNotice",
    "LimitRecCnt.rebirths",
    "CheckLv.notice",
    "Reincarnation.freePoints",
    // The strengthening's button shows it, or its lock, which says the same.
    "Help.strengthenHint",
    // The seats' panel shows it on the way in.
    "PuTongZhiWei.terms",
    "SevenStar.conditions",
    // The choice screens show it.
    "SevenStarPanel.pickTerms",
};

/// The achievement page lists its goals as rows, which also have these names; the second set's level panel shows the
/// labels of the second set; the tile that leads to a panel shows its blurb; a leaderboard shows each place's line in
/// two parts, the name and the score.
bool shownElsewhere(const std::string& name) {
    return (name.starts_with("Achievement.") && name.ends_with("Text")) ||
           (name.starts_with("SevenStarPanel.") && name.ends_with("2")) || name.ends_with(".blurb") ||
           name.starts_with("PaiHang.top");
}

/// Also without the marks that isolate a name, which cannot be seen.
std::string withoutTags(const QString& text) {
    static const QRegularExpression tag("<[^>]*>"), isolate("[\\x{2066}-\\x{2069}]");
    return QString(text)
        .replace("<br>", "\n")
        .remove(tag)
        .remove(isolate)
        .replace("&nbsp;", " ")
        .replace("&lt;", "<")
        .replace("&gt;", ">")
        .replace("&quot;", "\"")
        .replace("&amp;", "&")
        .toStdString();
}

std::string withoutSpace(std::string text) {
    std::erase_if(text, [](unsigned char c) { return std::isspace(c) != 0; });
    return text;
}

/// The numbers that a text states, in figures and in words.
Numbers statedIn(const std::string& text) { return numbersIn(withoutTags(QString::fromStdString(text))); }

/// What a single tap took that was not asked for, if anything.
std::string lossBetween(const Save& before, const Save& after) {
    if (before.helpIdForMe != noShelter && after.helpIdForMe == noShelter) return "the shelter";
    const auto seated = [](const Save& save) { return save.taZhuPuTongZhiWei >= Post::firstGuard; };
    if (seated(before) && after.taZhuPuTongZhiWei < before.taZhuPuTongZhiWei) return "the seat";
    if (piecesOf(after) + 1 < piecesOf(before)) return fmt::format("{} pieces", piecesOf(before) - piecesOf(after));
    if (rarePiecesOf(after) < rarePiecesOf(before)) return "a piece that no fight drops";
    if (after.playerData.level < before.playerData.level) return "the level";
    // An arrow steps one of them back by one.
    const bool sameTower = after.curMT == before.curMT;
    const Int32 stepsBack = before.stageRecord - after.stageRecord + before.progressRecord - after.progressRecord;
    if (sameTower && stepsBack > 1) return "the place in the tower";
    if (before.curMT == MTchoice::paidTower && !sameTower) return "the entry into the paid tower";
    if ((before.sevenStar != 0 && after.sevenStar == 0) || (before.sevenStar2 != 0 && after.sevenStar2 == 0)) {
        return "a star";
    }
    return "";
}

/// What the store held, as `rows` gives it: the player's copies and the seats.
struct Stored {
    QJsonArray copies, seats;
};

/// What a single tap took from the store that was not asked for: a copy that is gone or replaced, a seat that its
/// holder no longer holds.
std::string lossBetween(const Stored& before, const Stored& after) {
    const auto urls = [](const QJsonArray& copies) {
        std::set<QString> found;
        for (const QJsonValue copy : copies) found.insert(copy["fileUrl"].toString());
        return found;
    };
    for (const QString& url : urls(before.copies)) {
        if (!urls(after.copies).contains(url)) return "the copy in the cloud";
    }
    const auto holders = [](const QJsonArray& seats) {
        std::map<int, QString> found;
        for (const QJsonValue seat : seats) found[seat["ZhiWei"].toInt()] = seat["userId"].toString();
        return found;
    };
    for (const auto& [seat, holder] : holders(before.seats)) {
        if (holder != QString::fromStdString(nobody) && holders(after.seats)[seat] != holder) {
            return fmt::format("seat {} from its holder", seat);
        }
    }
    return "";
}

/// The numbers of a record and of the records in it, by their paths; lists are left out.
template <class T>
void countsIn(const T& value, const std::string& path, std::map<std::string, double>& numbers) {
    if constexpr (Record<T>) {
        forEachField(value,
                     [&](auto name, const auto& field) { countsIn(field, fmt::format("{}.{}", path, name), numbers); });
    } else if constexpr (SaturatingNumber<T>) {
        numbers[path] = static_cast<double>(value.get());
    } else if constexpr (std::same_as<T, float>) {
        numbers[path] = value;
    }
}

/// Where a count that could not fall below 0 has done so.
std::string negativesBetween(const Data::PlayerSaveData& before, const Data::PlayerSaveData& after) {
    std::map<std::string, double> was, is;
    countsIn(before, "player", was);
    countsIn(after, "player", is);
    std::string found;
    for (const auto& [path, number] : is) {
        const auto old = was.find(path);
        if (number < 0 && (old == was.end() || old->second >= 0)) found += fmt::format(" {}={}", path, number);
    }
    return found;
}

class EveryButton : public WindowTest, public testing::WithParamInterface<std::tuple<std::string, int>> {
protected:
    EveryButton() {
        startPlaying();
        run("call LookAdsChoice.yes");
        run("frames 60");
    }

    /// At the last area that is open without rebirths, with a box of each kind and both videos ready to be watched.
    void makeEarly() {
        run(R"(set player {"playerData": {"level": 30, "money": 60000, "diamond": 6000, "pointLeft": 290},
                           "progressRecord": 20, "maxAreaForMT0": 21, "Endlessbox1": 1, "Endlessbox2": 1,
                           "Endlessbox3": 1})");
        fillBag(5);
        player().helpShopBage = 0;
        for (const char* video : {"RewardedAdsButton", "RewardResetAdd"})
            run(fmt::format("call {}.LoadRewardVideoAd", video));
        run("frames 30");
    }

    /// Ready for a grand rebirth, with pieces on the bar that can be boosted.
    void makeLate() {
        makeLateGame();
        player().sevenStar = 3;
        player().sevenStarLv = 12;
        player().playerData.level = 100'000;
        player().playerData.reincarnationCnt = 1000;
        Equi::single->dingZhi1();
        for (int piece = 0; piece < 2; ++piece) {
            run(fmt::format("call EquiTemplateButton.equiOn {}", player().playerEquies.size() - 1));
        }
        run("call EquiTemplateButton.equiOn 0");
        // The domain's run goes on behind the panels.
        run("call EndlessMagicDomain.initEndless");
        // Others hold the master's seat and one guard's, and lead the boards; the player is in a shelter, with the
        // stones of a long membership.
        addRivals();
        keepACopyInTheCloud();
        joinShelter(2);
        player().helpContribute = gradeA.points;
        player().helpContributeOverB = player().helpContributeOverA = true;
        player().helpShopMoney = 100;
        player().adsCard = 3;
    }

    /// Has the rebirths of a late game, nothing to spend, and the day's chances used up.
    void makePenniless() {
        makeLate();
        for (const char* action : {"Sign.OnSignClick", "WorldBoss.fight"}) run(fmt::format("call {}", action));
        while (DigStone::digs.count() < DigStone::digsPerDay()) run("call DigStone.digStone");
        Save& save = player();
        save.EndlessMoney = save.yinYangShi = save.guYongQuan = 0;
        save.Endlessbox1 = save.Endlessbox2 = save.Endlessbox3 = save.FateStone1 = save.FateStone2 = 0;
        save.starStone = save.starCrystal = save.fantacyStone = save.adsCard = 0;
        save.playerData.money = save.playerData.diamond = save.playerData.pointLeft = 0;
        save.playerData.level = 1;
        save.playerEquies.resize(3);
        // In the paid tower, which has no endless domain.
        save.curMT = MTchoice::paidTower;
        save.helpShopMoney = save.adsCard = 0;
        takeTheMastersSeat();
        save.taZhuPuTongZhiWei = Post::master;
        for (const DailyLimit& limit : {TaZhuFight::challenge, World::fights.day, Reward::payday, rankReward,
                                        shelterStrengthening, shelterLeaving, TaZhu::application}) {
            limit.use();
        }
        World::fights.setCount(1);
        for (const DailyCount& uses : {CloudSave::uploads, CloudSave::downloads, CloudSave::deletions}) uses.record(1);
    }

    /// As another device of the player's would have uploaded it.
    void keepACopyInTheCloud() {
        run("call PlayerSaveProgress.updateSaveData");
        const std::string bytes = DiskFiles(folder.path).read(saveFileName).value();
        const std::string me = playtest::outcomeOf(playerId());
        const StoredFile file = playtest::outcomeOf(cloud().storeFile(saveFileName, bytes, WriteKey::fresh()));
        const CloudFields copy{{"userId", me},
                               {"name", player().name.str()},
                               {"saveFile", file},
                               {"fileObjectId", file.objectId},
                               {"fileUrl", file.url}};
        playtest::outcomeOf(cloud().create("Player", copy, WriteKey::fresh()));
    }

    /// In the store and in the record.
    void joinShelter(int number) {
        const std::string me = playtest::outcomeOf(playerId());
        const std::vector<ShelterRow> shelters = playtest::outcomeOf(findShelters());
        const CloudFields members{{"allPerson", std::vector<std::string>{me}}, {"totalPerson", 1}};
        playtest::outcomeOf(
            cloud().update(shelterClass, existingShelter(shelters, number).id, members, WriteKey::fresh()));
        player().helpIdForMe = number;
        shelterListWindow.makeDue();
    }

    /// As the winner of the race would. The seats' panel learns it at its next opening.
    void takeTheMastersSeat() {
        const std::string me = playtest::outcomeOf(playerId());
        const std::vector<Row> seats = playtest::outcomeOf(findSeats(SeatOrder::masterFirst));
        changeSeat(seats.at(0).id, {{"userId", me}, {"userName", player().name.str()}});
        TaZhu::listWindow.makeDue();
    }

    /// An early player whose bag is full to the last of its own room, with a whole endless collection in it.
    void makeFullBag() {
        makeEarly();
        Save& save = player();
        save.playerEquies.clear();
        for (int cell = 0; cell < collectionSize; ++cell) {
            Data::EquiData piece = Equi::single->endlessEquiGeneration(3);
            piece.equiType = cell / 7;
            piece.equiClass = cell % 7;
            save.playerEquies.push_back(piece);
        }
        for (int praise = 0; praise < praisesNeeded; ++praise) {
            Equi::single->angelPraiseGeneration();
            save.playerEquies.back().equiBoost = boostCap;
        }
        Equi::single->dingZhi1();
        fillBag(save.playerData.equiBageCap.get());
        save.helpShopBage = 0;
        save.fantacyStone = phantomStonesNeeded;
        save.Endlessbox1 = save.Endlessbox2 = save.Endlessbox3 = 1;
        save.playerData.diamond = 20'000;
        save.isPassMT0 = true;
        save.EndlessMoney = Shop::smallPack.price;
        engine().scene()->find("NickName.inputFieldText")->write("小云");
    }

    /// Shows this panel alone, or the fight with none.
    void show(const std::string& name) {
        for (const Panel& panel : engine().scene()->panels()) panel.object->shown = false;
        run("frames 1");
        for (const Panel& panel : engine().scene()->panels()) {
            if (panel.name == name) panel.object->shown = true;
        }
        run("frames 1");
        run("scroll 225 500 -100000");
        run("screen");
    }

    /// What draws the panel, or the whole window for the fight.
    QQuickItem& viewOf(const std::string& panel) {
        QQuickItem* const window = driver.game().window.contentItem();
        if (panel.empty()) return *window;
        const auto found = std::ranges::find(engine().scene()->panels(), panel, &Panel::name);
        const QString ending = QString::fromStdString("/" + found->view + ".qml");
        QQuickItem* view = nullptr;
        const std::function<void(QQuickItem*)> search = [&](QQuickItem* item) {
            if (item->inherits("QQuickLoader") && item->property("source").toUrl().toString().endsWith(ending)) {
                view = item;
            }
            for (QQuickItem* child : item->childItems()) search(child);
        };
        search(window);
        if (!view) throw std::runtime_error(panel + " is not drawn");
        return *view;
    }

    /// The buttons of the front panel, or of the fight, by action and row. Of a list, its first rows.
    std::vector<QQuickItem*> buttons(const std::string& panel) {
        std::vector<QQuickItem*> found;
        std::set<std::pair<std::string, int>> seen;
        const std::function<void(QQuickItem*)> search = [&](QQuickItem* item) {
            if (!item->isVisible()) return;
            const std::string action = item->property("action").toString().toStdString();
            const int row = item->property("row").toInt();
            const bool interesting = !action.starts_with("Panels.") || engine().scene()->find(action)->offer;
            if (playtest::isButton(*item) && !action.empty() && interesting && row < 3 &&
                seen.emplace(action, row).second) {
                found.push_back(item);
            }
            for (QQuickItem* child : item->childItems()) search(child);
        };
        search(&viewOf(panel));
        return found;
    }

    /// The texts that a part of the window shows, visible or scrolled away.
    static std::vector<std::string> textsIn(const QQuickItem& item) {
        std::vector<std::string> texts;
        if (!item.isVisible() || item.opacity() == 0) return texts;
        if (item.inherits("QQuickText")) texts.push_back(withoutTags(item.property("text").toString()));
        for (const QQuickItem* child : item.childItems()) std::ranges::move(textsIn(*child), std::back_inserter(texts));
        return texts;
    }

    /// Scrolls to the button until it is in view. Throws if it never is.
    QJsonObject inView(const std::string& action, int row) {
        for (int scrolls = 0; scrolls < 14; ++scrolls) {
            if (auto found = button(action, row)) return *found;
            run(scrolls == 0 ? "scroll 225 500 -100000" : "scroll 225 500 300");
        }
        throw std::runtime_error(action + " cannot be brought into view");
    }

    void tapAfterAPause(const std::string& action, int row) {
        const QJsonObject target = inView(action, row);
        pause();
        tapOn(target);
    }

    Stored stored() { return {run("rows Player").toArray(), run("rows TaZhu").toArray()}; }

    std::string whatCanBeSeen() { return QJsonDocument(run("screen").toArray()).toJson().toStdString(); }

    /// The record, without what every save writes into it, once what the game was doing has ended, as after any
    /// command.
    Save record() {
        run("get player.loginCnt");
        Save save = player();
        save.loginCnt = {};
        save.logoutTime = {};
        return save;
    }

    /// Where two records differ, by the paths of their fields.
    static std::string changesBetween(const Save& before, const Save& after) {
        return before == after ? "" : changesBetween(playtest::toJson(before), playtest::toJson(after));
    }

    /// Where two records differ.
    static std::string changesBetween(const QJsonValue& before, const QJsonValue& after, const std::string& path = "") {
        if (before == after) return "";
        if (before.isObject() && after.isObject()) {
            std::string changes;
            for (const QString& key : after.toObject().keys()) {
                changes +=
                    changesBetween(before.toObject()[key], after.toObject()[key], path + "." + key.toStdString());
            }
            return changes;
        }
        if (before.isArray() && after.isArray() && before.toArray().size() == after.toArray().size()) {
            std::string changes;
            for (qsizetype index = 0; index < before.toArray().size(); ++index) {
                changes +=
                    changesBetween(before.toArray()[index], after.toArray()[index], fmt::format("{}.{}", path, index));
            }
            return changes;
        }
        return " " + path;
    }

    static void checkNumbers(const std::string& name, const Offer& offer, const Said& said) {
        EXPECT_EQ(statedIn(offer.lock.value_or("")), said.lock) << name << "'s lock: " << offer.lock.value_or("");
        // The names that a text must give, in their order, each once; their own numerals are theirs.
        const auto named = [&](const std::string& text, const std::vector<std::string>& wanted, const char* part) {
            const std::string plain = withoutTags(QString::fromStdString(text));
            std::string rest, left = plain;
            for (const std::string& one : wanted) {
                const std::string shown = withoutTags(QString::fromStdString(one));
                const std::size_t at = left.find(shown);
                EXPECT_NE(at, left.npos) << name << "'s " << part << " does not name " << shown << ": " << text;
                if (at == left.npos) continue;
                rest += left.substr(0, at) + " ";
                left.erase(0, at + shown.size());
            }
            return numbersIn(rest + left);
        };
        EXPECT_EQ(named(offer.terms, said.termsName, "terms"), said.terms) << name << "'s terms: " << offer.terms;
        EXPECT_EQ(named(offer.warning, said.warningNames, "warning"), said.warning)
            << name << "'s warning: " << offer.warning;
    }

    /// Everything that one button shows and does.
    void examine(const std::string& panel, QQuickItem& item) {
        const std::string action = item.property("action").toString().toStdString();
        const int row = item.property("row").toInt();
        const std::string name = row < 0 ? action : fmt::format("{} in row {}", action, row);

        const Member& member = *engine().scene()->find(action);
        const Offer offer = member.offer ? member.offer(row) : Offer();
        const bool locked = item.property("locked").toBool();
        // A tab leaves the panel on another tab.
        const bool staysOnItsTab = !std::string_view(item.metaObject()->className()).starts_with("Tab_");
        const bool interactable = item.property("interactable").toBool();
        const std::string shown = withoutSpace(fmt::format("{}", fmt::join(textsIn(item), "")));

        // The button shows its action's own offer.
        EXPECT_EQ(locked, !offer.open()) << name << " on " << panel;
        EXPECT_EQ(item.property("warning").toString().toStdString(), locked ? "" : offer.warning) << name;
        const bool wordless = textsIn(item).empty();
        if (locked) {
            EXPECT_FALSE(offer.lock->empty()) << name << " is locked, and does not say why";
            EXPECT_TRUE(wordless ||
                        shown.find(withoutSpace(withoutTags(QString::fromStdString(*offer.lock)))) != shown.npos)
                << name << " is locked for \"" << *offer.lock << "\", and does not show it: " << shown;
        } else if (!interactable && !wordless &&
                   !std::string_view(item.metaObject()->className()).starts_with("Tab_")) {
            EXPECT_FALSE(offer.terms.empty()) << name << " is dimmed, and does not say why";
        }
        static const auto expected = expectations();
        const auto expectation = expected.find(action);
        if (expectation != expected.end() && expectation->second.before) {
            checkNumbers(name, offer, expectation->second.before(row));
        } else if (expectation == expected.end()) {
            const Numbers stray = statedIn(offer.lock.value_or("") + " " + offer.terms + " " + offer.warning);
            EXPECT_TRUE(stray.empty()) << name << " gives numbers that are not known to be its rule's: "
                                       << offer.lock.value_or("") << " / " << offer.terms << " / " << offer.warning;
        }

        const Save saved = player();
        const Save before = record();
        const Stored storedBefore = stored();
        if (locked) {
            if (interactable) {
                const std::string screenBefore = whatCanBeSeen();
                const std::vector<Panel*> panelsBefore = engine().scene()->openPanels();
                tapAfterAPause(action, row);
                EXPECT_TRUE(whatCanBeSeen() != screenBefore || engine().scene()->openPanels() != panelsBefore)
                    << name << " is locked for \"" << *offer.lock << "\", takes a tap, and answers nothing";
            }
            EXPECT_EQ(changesBetween(before, record()), "")
                << name << " is locked for \"" << *offer.lock << "\", yet a tap changed the record";
            run(row < 0 ? "call " + action : fmt::format("call {} {}", action, row));
            EXPECT_EQ(changesBetween(before, record()), "")
                << name << " is locked for \"" << *offer.lock << "\", yet its action acted";
            restore(saved, panel);
            return;
        }
        if (!interactable) return;

        const std::string screenBefore = whatCanBeSeen();
        const std::vector<Panel*> panelsBefore = engine().scene()->openPanels();
        tapAfterAPause(action, row);
        if (!offer.warning.empty()) {
            EXPECT_EQ(changesBetween(before, record()), "")
                << name << " asks for a second tap, and the first one acted";
            if (endsTheGame.contains(action)) return restore(saved, panel);
            tapAfterAPause(action, row);
        } else {
            const std::string loss = lossBetween(saved, player()) + lossBetween(storedBefore, stored());
            EXPECT_EQ(loss, "") << name << " took " << loss << " at a single tap";
            EXPECT_FALSE(mustAsk.contains(action)) << name << " must ask for a second tap";
        }
        const Save after = record();
        EXPECT_EQ(negativesBetween(before, after), "") << name << " left counts below 0";
        const bool changed =
            after != before || whatCanBeSeen() != screenBefore || engine().scene()->openPanels() != panelsBefore;
        EXPECT_TRUE(changed || mayChangeNothing.contains(action)) << name << " looks live, and does nothing";
        if (expectation != expected.end() && expectation->second.after && after != before) {
            checkNumbers(name, offer, expectation->second.after(saved, player()));
        }
        // What the tap changed is shown where its control is, once a fight that it began has drawn its first swing.
        if (fighting(panel)) run("frames 45");
        checkLabelsShowTheirOwnControls(panel, "after " + name);
        if (engine().scene()->openPanels() == panelsBefore && staysOnItsTab) {
            checkControlsAreFollowed(panel, "after " + name);
        }
        restore(saved, panel);
    }

    /// Whether a fight of the panel is under way.
    bool fighting(const std::string& panel) {
        return std::ranges::any_of(engine().scene()->componentsOn(panel), [](const Slot* slot) {
            const auto running = slot->members.find("running");
            return running != slot->members.end() && running->second.read().shown.value_or(false);
        });
    }

    /// Every label that the components of the panel write, while it has words to show, is followed by a part of the
    /// panel by its name, or its words are shown some other way.
    void checkControlsAreFollowed(const std::string& panel, const std::string& when) {
        if (panel.empty()) return;
        // Where the panel opens: a list lays out only the rows in view.
        run("scroll 225 500 -100000");
        run("screen");
        std::set<std::string> followed;
        std::string shown;
        const auto gather = [&](const std::string& part) {
            QQuickItem& view = viewOf(part);
            for (const QObject* control : view.findChildren<QObject*>()) {
                if (control->inherits("yunjie::ControlView")) {
                    followed.insert(control->property("name").toString().toStdString());
                }
            }
            allTextsIn(view, shown);
        };
        gather(panel);
        // As on the panels that it leads to and that have no components of their own.
        for (const Panel& child : engine().scene()->panels()) {
            if (child.parent != panel || !engine().scene()->componentsOn(child.name).empty()) continue;
            show(child.name);
            gather(child.name);
        }
        for (const LabelOnPanel& label : labelsOn(panel)) {
            if (label.stated || followed.contains(label.name)) continue;
            EXPECT_NE(shown.find(label.text), shown.npos)
                << label.name << " says \"" << label.text << "\", which nothing on " << panel << " follows, " << when;
        }
    }

    /// Each label of the panel that is named after a control shows that control's text, or the part of it that a gauge
    /// has room for.
    void checkLabelsShowTheirOwnControls(const std::string& panel, const std::string& when) {
        const std::function<void(const QQuickItem&)> check = [&](const QQuickItem& item) {
            if (!item.isVisible() || item.opacity() == 0 || item.property("index") == -1) return;
            for (const QQuickItem* child : item.childItems()) check(*child);
            const auto* control = item.property("control").value<QObject*>();
            if (!item.inherits("QQuickText") || !control || control->property("name").toString().isEmpty()) return;
            const std::string own = withoutSpace(withoutTags(control->property("text").toString()));
            const std::string shown = withoutSpace(withoutTags(item.property("text").toString()));
            if (own.empty() || shown.empty() || shown.find(own) != shown.npos || own.find(shown) != own.npos) return;
            ADD_FAILURE() << "the label of " << control->property("name").toString().toStdString() << " on " << panel
                          << " shows \"" << shown << "\" where its control says \"" << own << "\", " << when;
        };
        check(viewOf(panel));
    }

    void restore(const Save& saved, const std::string& panel) {
        player() = saved;
        Equi::single->openEqui();
        show(panel);
        if (!tab.empty()) run("call " + tab);
        run("screen");
    }

    /// The texts that a part of the window would show, whether or not a tab or a scroll hides them now.
    static void allTextsIn(const QQuickItem& item, std::string& texts) {
        if (item.inherits("QQuickText")) texts += withoutSpace(withoutTags(item.property("text").toString()));
        for (const QQuickItem* child : item.childItems()) allTextsIn(*child, texts);
    }

    /// Every label that the components of the panel write is shown on it, or on a panel that it leads to and that has
    /// no components of its own.
    void checkControlsAreShown(const std::string& panel) {
        std::string shown;
        allTextsIn(viewOf(panel), shown);
        if (!panel.empty()) {
            for (const Panel& child : engine().scene()->panels()) {
                if (child.parent != panel || !engine().scene()->componentsOn(child.name).empty()) continue;
                show(child.name);
                allTextsIn(viewOf(child.name), shown);
            }
            show(panel);
            if (!tab.empty()) run("call " + tab);
        }
        for (const LabelOnPanel& label : labelsOn(panel)) {
            EXPECT_NE(shown.find(label.text), shown.npos)
                << label.name << " says \"" << label.text << "\", which " << panel << " does not show";
        }
    }

    struct LabelOnPanel {
        std::string name, text;
        /// Made with `words`, and held to the rule's numbers instead.
        bool stated = false;
    };

    /// The labels that the components of the panel write, with the words that they show now, where a page is to show
    /// them: not a log, which is shown line by line, nor a word that names an action, which is what QML calls it by.
    std::vector<LabelOnPanel> labelsOn(const std::string& panel) {
        std::vector<LabelOnPanel> labels;
        for (const Slot* slot : engine().scene()->componentsOn(panel)) {
            // The home screen's are the fight's; the others there belong to no panel.
            if (panel.empty() && slot->name != "Fight" && slot->name != "Maps") continue;
            for (const auto& [member, reading] : slot->members) {
                std::string name = slot->name + "." + member;
                if (!reading.read || reading.rowCount || notShownOnTheirPanel.contains(name) || shownElsewhere(name)) {
                    continue;
                }
                const ControlState state = reading.read();
                // Labels alone, while they are shown: a picture, an input field and a button have no words to show.
                if (!state.shown.value_or(false) || state.interactable) continue;
                std::string text = withoutSpace(
                    withoutTags(QString::fromUtf8(state.text.value_or("").data(), state.text.value_or("").size())));
                if (text.empty() || engine().scene()->hasAction(text)) continue;
                labels.push_back({std::move(name), std::move(text), reading.stated});
            }
        }
        return labels;
    }

    /// Each panel, and each tab of it.
    using Target = std::pair<std::string, int>;

    /// Opens every panel once, as the parts of the walk before this one would have, so that what their components
    /// fetch as they start has come in before any button is examined.
    void visitEveryPanel() {
        for (const Panel& panel : engine().scene()->panels()) {
            driver.answer("open " + panel.name);
            run("frames 2");
        }
        show("");
    }

    /// The panels whose place in the scene's list leaves `part` when divided by `parts`, so that the parts of one
    /// record's walk can run side by side.
    void walk(int part, int parts) {
        std::vector<std::string> panels{""};
        for (const Panel& panel : engine().scene()->panels()) panels.push_back(panel.name);
        for (std::size_t place = 0; place < panels.size(); ++place) {
            if (static_cast<int>(place % parts) != part) continue;
            const std::string& panel = panels[place];
            SCOPED_TRACE(panel.empty() ? "the fight" : panel);
            std::set<Target> done;
            tab.clear();
            show(panel);
            std::vector<std::string> tabs;
            for (QQuickItem* item : buttons(panel)) {
                if (std::string_view(item->metaObject()->className()).starts_with("Tab_")) {
                    tabs.push_back(item->property("action").toString().toStdString());
                }
            }
            walkTab(panel, done);
            for (const std::string& other : tabs) {
                tab = other;
                show(panel);
                run("call " + tab);
                walkTab(panel, done);
            }
        }
    }

    /// Until every button that the tab shows has been examined, also those that the taps have brought. One that a tap
    /// takes away is left to the next tab.
    void walkTab(const std::string& panel, std::set<Target>& done) {
        run("screen");  // draws what the calls have changed
        checkControlsAreShown(panel);
        checkLabelsShowTheirOwnControls(panel, "as the panel opens");
        for (;;) {
            QQuickItem* next = nullptr;
            for (QQuickItem* item : buttons(panel)) {
                const Target target(item->property("action").toString().toStdString(), item->property("row").toInt());
                if (!next && !done.contains(target)) next = item;
            }
            if (!next) return;
            done.emplace(next->property("action").toString().toStdString(), next->property("row").toInt());
            examine(panel, *next);
        }
    }

    /// The tab that the panel is walked on; empty for the one it opens on.
    std::string tab;
};

using EveryText = WindowTest;

/// Each record's walk comes in this many parts.
constexpr int walkParts = 4;

TEST_P(EveryButton, SaysWhatItNeedsCostsAndRisksAndDoesNoMore) {
    const auto& [kind, part] = GetParam();
    if (kind == "early") makeEarly();
    if (kind == "late") makeLate();
    if (kind == "penniless") makePenniless();
    if (kind == "fullBag") makeFullBag();
    visitEveryPanel();
    walk(part, walkParts);
}

/// Every text of `words`, whether or not a panel shows it now, states the numbers of its rule and no other.
TEST_F(EveryText, OfTheRulesStatesTheirOwnNumbers) {
    startPlaying();
    // The login sheet's words are those of the start scene, which is gone.
    const std::unique_ptr<Scene> start = makeStartScene();
    const std::map<std::string, Numbers> expected = statedByWords();
    std::set<const Slot*> slots;
    for (const Scene* scene : {start.get(), engine().scene()}) {
        for (const Slot* slot : scene->componentsOn("")) slots.insert(slot);
        for (const Panel& panel : scene->panels()) {
            for (const Slot* slot : scene->componentsOn(panel.name)) slots.insert(slot);
        }
    }
    std::set<std::string> seen;
    for (const Slot* slot : slots) {
        for (const auto& [member, reading] : slot->members) {
            if (!reading.stated) continue;
            const std::string name = slot->name + "." + member;
            // A word that names an action is what QML calls it by.
            if (engine().scene()->hasAction(reading.read().text.value_or(""))) continue;
            const std::string text = withoutTags(QString::fromStdString(std::string(reading.read().text.value_or(""))));
            const auto wanted = expected.find(name);
            EXPECT_EQ(numbersIn(text), wanted == expected.end() ? Numbers{} : wanted->second)
                << name << " says \"" << text << "\": "
                << (wanted == expected.end() ? "its numbers are not known to be its rule's" : "not its rule's numbers");
            seen.insert(name);
        }
    }
    for (const auto& [name, numbers] : expected) EXPECT_TRUE(seen.contains(name)) << name << " is no text of words";
}

INSTANTIATE_TEST_SUITE_P(Records, EveryButton,
                         testing::Combine(testing::Values("early", "late", "penniless", "fullBag"),
                                          testing::Range(0, walkParts)),
                         [](const testing::TestParamInfo<EveryButton::ParamType>& walked) {
                             return fmt::format("{}{}", std::get<0>(walked.param), std::get<1>(walked.param));
                         });

}  // namespace
}  // namespace yunjie::test
