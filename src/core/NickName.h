#pragma once

#include "core/Limits.h"
#include "platform/engine/Component.h"
#include "platform/engine/Controls.h"
#include "platform/engine/Offer.h"

namespace yunjie {

/// The one chance to name the character. The dialog comes back at every start until it is used.
class NickName : public Component {
public:
    /// In 16-bit text units, which the player is told of as cells: a common character takes one, and most emoji and
    /// the rarest characters two.
    static constexpr std::size_t longestName = 5;
    static constexpr int commonCells = 1, wideCells = 2;
    static constexpr std::string_view reservedName = "竹溪鸣";

    static constexpr OneTimeQuestion question{"modifyNameCnt"};

    void start() override;

    /// Does nothing unless the typed name is allowed. The lock says what is wrong with it.
    void resetName();
    Offer resetNameOffer() const;

    Object obj;
    InputField inputFieldText;
};

}  // namespace yunjie
