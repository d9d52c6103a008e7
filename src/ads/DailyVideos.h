// The day's reward videos: how many there are, and what the next one pays.
#pragma once

#include <string>

#include "platform/engine/Numbers.h"

namespace yunjie {

struct VideoReward {
    Int32 diamonds;
    int contribution = 0;
    int adCards = 0;
};

int videosWatchedToday();
Int64 dailyVideoLimit();
inline bool videosLeftToday() { return videosWatchedToday() < dailyVideoLimit(); }

VideoReward nextVideoReward();

/// Says which of the day's videos pay what.
std::string videoTerms();

/// Pays the next reward, counts it and saves.
void payVideoReward();

/// Sets the counts to 0, unless they are already today's.
void beginVideoDay();

}  // namespace yunjie
