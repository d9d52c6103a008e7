// The shelters' panel (庇护所): the player joins one of eight, strengthens it with the other members, and has its
// bonuses and its shop.
#pragma once

#include "online/ForcedRefresh.h"
#include "online/ShelterRow.h"
#include "online/Shelters.h"
#include "platform/engine/Component.h"

namespace yunjie {

class Help : public Component, public Single<Help> {
public:
    Help();

    // The list and the bonuses: Help.cpp.
    void start() override;
    Task<> getHelp() { co_await fetchList(); }
    Task<> refreshForce() {
        return forced.run(refreshForceOffer(), shelterListWindow, refreshSayText, refreshBt, fetchList());
    }
    /// Only a member's list is fetched.
    Offer refreshForceOffer() const;
    /// Fills the panel from the last fetch, and writes a member's bonuses into the save record.
    void initHelpPanel();
    /// Adds a row for shelter 1. The store seeds all eight itself, so no button leads here.
    Task<> initHelp();

    // Joining and leaving: HelpMembership.cpp.
    Task<> join(int number);
    Offer joinOffer(int number) const;
    Task<> leave();
    Offer leaveOffer() const;
    /// Says what became of a join or a leave whose answer came only once its task had ended, so that the panel tells
    /// the same as the record.
    void showSettled(std::string said, bool hasLeft);

    // Strengthening, and what it earns: HelpStrengthening.cpp.
    Task<> strHelp();
    Offer strHelpOffer() const { return strengthenOffer(plainOffer); }
    Task<> str1Help();
    Offer str1HelpOffer() const { return strengthenOffer(superOffer); }
    /// Says the player's grade.
    void reward();
    void buy(const ShelterGood& good);
    static Offer buyOffer(const ShelterGood& good);
    void refreshShop();

    struct Door {
        Label caption;
        Button joinButton;
    };
    std::array<Door, shelterCount> doors;
    Label sayText, refreshSayText, rewardSayText;
    Button refreshBt, rewardButton, strBt, shopButton{.interactable = false};

    Label strText;
    Button strBt1, strBt5;

    struct Shelf {
        Label levelText, effectText;
        Button upButton;
    };
    std::array<Shelf, shelterGoods.size()> shelves;
    Label helpShopSayText, helpShopMoneyText;

private:
    Task<bool> fetchList();
    void fillAsMemberOf(const ShelterRow& shelter);
    /// Ends a join or a leave, whether granted or refused.
    void sayAndSave(std::string text);
    /// Refuses a join or a leave by its offer, saying its answer, if it has one. True while it is locked.
    bool refusedBy(const Offer& offer);
    Task<> strengthen(ShelterOffer offer, Button& button);
    Offer strengthenOffer(const ShelterOffer& offer) const;

    /// The last fetch, and who made it.
    std::vector<ShelterRow> helpList;
    std::string userId;

    ForcedRefresh forced;
    OneAtATime moving, strengthening;
};

}  // namespace yunjie
