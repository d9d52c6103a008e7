// The gates in front of the late panels. Each shows its panel, or the notice that says what opens it.
#pragma once

#include "core/PlayerManager.h"
#include "platform/engine/Component.h"
#include "platform/engine/Controls.h"
#include "platform/engine/Offer.h"

namespace yunjie {

struct Gate {
    int rebirths;
    bool needsTower0 = false;

    bool open() const {
        return player().playerData.reincarnationCnt >= rebirths && (player().isPassMT0 || !needsTower0);
    }

    /// What opens it, as a lock says it.
    std::string condition() const { return fmt::format("{}转{}后开启", rebirths, needsTower0 ? "并征服迷惘" : ""); }

    /// The gate's button, which shows the notice while it is locked.
    Offer offer() const { return Offer().unless(open(), condition()); }

    void showPanelOrNotice(Object& panel, Object& notice) const { (offer().open() ? panel : notice).shown = true; }
};

inline constexpr Gate worldBossGate{12}, weekdayBossGate{15}, shelterGate{20}, towerMasterGate{50, true};

class LimitRecCnt : public Component, public Single<LimitRecCnt> {
public:
    LimitRecCnt() : Single(this) {}

    void world() { worldBossGate.showPanelOrNotice(worldGo, worldLimtGo); }
    void sky() { weekdayBossGate.showPanelOrNotice(skyGo, skyLimtGo); }
    void help() { shelterGate.showPanelOrNotice(helpGo, helpLimtGo); }
    Offer worldOffer() const { return worldBossGate.offer(); }
    Offer skyOffer() const { return weekdayBossGate.offer(); }
    Offer helpOffer() const { return shelterGate.offer(); }

    Object worldGo, worldLimtGo;
    Object skyGo, skyLimtGo;
    Object helpGo, helpLimtGo;
};

class CheckLv : public Component, public Single<CheckLv> {
public:
    CheckLv() : Single(this) {}

    void check() { towerMasterGate.showPanelOrNotice(go2, go1); }
    Offer checkOffer() const { return towerMasterGate.offer(); }

    /// The notice, and the tower master's panel.
    Object go1, go2;
};

}  // namespace yunjie
