#include "ads/LookAdsChoice.h"

#include "core/PlayerManager.h"
#include "platform/Services.h"

namespace yunjie {
namespace {

constexpr std::string_view answerKey = "lookAds";
constexpr int notAsked = 2, saidYes = 3, saidNo = 4;

}  // namespace

void LookAdsChoice::start() { obj.shown = prefs().getInt(answerKey, notAsked) == notAsked; }

void LookAdsChoice::answer(bool willing) {
    player().isLookAds = willing;
    prefs().set(answerKey, willing ? saidYes : saidNo);
    obj.shown = false;
}

}  // namespace yunjie
