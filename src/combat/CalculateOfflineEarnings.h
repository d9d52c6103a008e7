#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Numbers.h"
#include "platform/services/DateTime.h"

namespace yunjie {

/// The gain of custom package 2, for each of `count` monsters or offline fights. It lasts through rebirths.
void grantPackageAttributes(Int64 count);

/// Pays, at each start, for the time that the game was closed. The next won fight turns it into levels and pieces.
class CalculateOfflineEarnings : public Component, public Single<CalculateOfflineEarnings> {
public:
    CalculateOfflineEarnings() : Single(this) {}

    void calOfflineTimeGet();

    /// Banks the time since `logoutTime`, up to 48 hours.
    void calculateOfflineTime(DateTime logoutTime);

    DateTime::Span timeSinceLastLogin{};
};

}  // namespace yunjie
