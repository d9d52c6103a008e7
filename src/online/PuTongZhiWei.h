// The five servant posts (普通职位). They need no seat, only rebirths.
#pragma once

#include <array>

#include "core/Posts.h"
#include "platform/engine/Component.h"
#include "platform/engine/Controls.h"
#include "platform/engine/Offer.h"

namespace yunjie {

class PuTongZhiWei : public Component {
public:
    static constexpr int rebirthsFor(int post) { return 100 * post; }

    void turnedOn() override { initUI(); }

    void initUI();

    void baiyi() { take(1); }
    void lanyi() { take(2); }
    void ziyi() { take(3); }
    void chengyi() { take(4); }
    void hongyi() { take(5); }
    static Offer baiyiOffer() { return takeOffer(1); }
    static Offer lanyiOffer() { return takeOffer(2); }
    static Offer ziyiOffer() { return takeOffer(3); }
    static Offer chengyiOffer() { return takeOffer(4); }
    static Offer hongyiOffer() { return takeOffer(5); }
    static Offer takeOffer(int post);

    /// The buttons of posts 1 to 5.
    std::array<Button, Post::firstGuard - 1> sq;
    /// Tells the holder of a seat that it must be given up first.
    Object go;
    Label say;

private:
    void take(int post);
};

}  // namespace yunjie
