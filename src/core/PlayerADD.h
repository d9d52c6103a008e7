#pragma once

#include "core/Attributes.h"
#include "platform/engine/Component.h"
#include "platform/engine/Controls.h"
#include "platform/engine/Offer.h"

namespace yunjie {

/// The buttons that spend free points on the four attributes. The fight feels them from its next pause on.
class PlayerADD : public Component, public Single<PlayerADD> {
public:
    static constexpr int smallStep = 500, largeStep = 5000;

    PlayerADD() : Single(this) {}

    void start() override;

    void addSTR1() { allocate(strength, smallStep); }
    void addAGI1() { allocate(agility, smallStep); }
    void addCON1() { allocate(constitution, smallStep); }
    void addINT1() { allocate(intelligence, smallStep); }
    void addSTR2() { allocate(strength, largeStep); }
    void addAGI2() { allocate(agility, largeStep); }
    void addCON2() { allocate(constitution, largeStep); }
    void addINT2() { allocate(intelligence, largeStep); }

    /// Locked while a button would move nothing, which it then does.
    static Offer pointsOffer();
    Offer addSTR1Offer() const { return pointsOffer(); }
    Offer addAGI1Offer() const { return pointsOffer(); }
    Offer addCON1Offer() const { return pointsOffer(); }
    Offer addINT1Offer() const { return pointsOffer(); }
    Offer addSTR2Offer() const { return pointsOffer(); }
    Offer addAGI2Offer() const { return pointsOffer(); }
    Offer addCON2Offer() const { return pointsOffer(); }
    Offer addINT2Offer() const { return pointsOffer(); }

    /// Makes every allocated point free again.
    void reSet();

    /// The load and play buttons of the video that pays for a reset.
    Button bt1, bt2;

private:
    void allocate(const Attribute& attribute, Int64 step);
};

}  // namespace yunjie
