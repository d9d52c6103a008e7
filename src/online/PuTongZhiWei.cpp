#include "online/PuTongZhiWei.h"

#include "core/PlayerManager.h"

namespace yunjie {
namespace {

bool qualifiesFor(int post) { return player().playerData.reincarnationCnt >= PuTongZhiWei::rebirthsFor(post); }

bool holdsASeat() { return player().taZhuPuTongZhiWei >= Post::firstGuard; }

}  // namespace

Offer PuTongZhiWei::takeOffer(int post) {
    const std::string needs = fmt::format("需{}转", rebirthsFor(post));
    // Nothing to do for the post that one holds.
    return Offer{.terms = needs, .interactable = player().taZhuPuTongZhiWei != post}
        .unless(!holdsASeat(), "先让出席位")
        .unless(qualifiesFor(post), needs);
}

void PuTongZhiWei::initUI() {
    for (int post = 1; Button & button : sq) button.interactable = qualifiesFor(post++);
}

void PuTongZhiWei::take(int post) {
    if (!takeOffer(post).open()) {
        // The holder of a seat is told why; anyone else was refused in silence.
        if (holdsASeat()) go.shown = true;
        return;
    }
    player().taZhuPuTongZhiWei = post;
    say.text = fmt::format("已任职{}", postNames[post]);
}

}  // namespace yunjie
