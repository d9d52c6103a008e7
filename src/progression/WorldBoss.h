#pragma once

#include "core/Limits.h"
#include "platform/engine/Component.h"
#include "platform/engine/FightLog.h"
#include "platform/engine/Offer.h"
#include "progression/WeekdayBosses.h"

namespace yunjie {

/// The weekday boss (每日首领): once a day, one blow from the four attributes and the seven-star levels, which beats
/// the day's boss or earns a consolation prize.
class WorldBoss : public Component {
public:
    static constexpr DailyLimit limit{"worldBossDate"};

    /// At every opening, since the tower may have changed.
    void turnedOn() override { refreshPanel(); }

    void refreshPanel();
    /// Answers a refusal in the log.
    void fight();
    Offer fightOffer() const;

    /// The boss of the day on which the panel was opened.
    WeekdayBoss boss;

    /// One for each of the five bosses. Only today's button is interactable.
    std::array<Label, WeekdayBoss::species.size()> bossTexts;
    std::array<Button, WeekdayBoss::species.size()> dayButtons;
    Button fightBt;
    FightLog fightText;
    Object beaten;

private:
    void refuse(std::string_view reason);
    void logBlow(Int64 damage);
};

}  // namespace yunjie
