#include "online/PuTongZhiWei.h"

#include "core/PlayerManager.h"

namespace yunjie {
namespace {

bool qualifiesFor(int post) { return player().playerData.reincarnationCnt >= PuTongZhiWei::rebirthsFor(post); }

}  // namespace

void PuTongZhiWei::initUI() {
    for (int post = 1; Button & button : sq) button.interactable = qualifiesFor(post++);
}

void PuTongZhiWei::take(int post) {
    if (player().taZhuPuTongZhiWei >= Post::firstGuard) {
        go.shown = true;
    } else if (qualifiesFor(post)) {
        player().taZhuPuTongZhiWei = post;
        say.text = fmt::format("已任职{}", postNames[post]);
    }
}

}  // namespace yunjie
