/*
 * Shows the question while it is open; an answer goes to the player's record and to the question
 * before save() is called.
 */
#include "ads/LookAdsChoice.h"

#include "core/Limits.h"
#include "core/PlayerManager.h"
#include "core/PlayerSaveProgress.h"

namespace yunjie {
namespace {

constexpr OneTimeQuestion question{"lookAds"};

}  // namespace

void LookAdsChoice::start() { obj.shown = question.open(); }

void LookAdsChoice::answer(bool willing) {
    player().isLookAds = willing;
    question.answer(willing);
    obj.shown = false;
    save();
}

}  // namespace yunjie
