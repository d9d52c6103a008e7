#pragma once

#include <array>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Controls.h"
#include "platform/engine/Fields.h"

namespace yunjie {

/// The monster handbook: a tab for each tower, a row for each kind.
class IllustratedHandbook : public Component {
public:
    /// The difficulty whose values the entries give.
    static constexpr int shownDifficulty = 1;
    /// How many kinds of monster the towers hold together.
    static std::size_t kinds();
    struct Entry {
        Picture picture;
        Label name, rank, habitat, values, traits, rates;

        FIELDS(picture, name, rank, habitat, values, traits, rates);
    };

    void start() override { setChildSize(); }

    void SeeMT01() { see(0); }
    void SeeMT02() { see(1); }
    void SeeMT03() { see(2); }
    void SeeMT04() { see(3); }

    /// Gives each tab its rows.
    void setChildSize();

    Object MT01Go{true}, MT02Go, MT03Go, MT04Go;
    Button MT01Bt{.interactable = false}, MT02Bt, MT03Bt, MT04Bt;

    /// The rows of towers 0 to 3.
    std::vector<Entry> tujianGO, tujian1GO, tujian2GO, tujian3GO;

private:
    void see(std::size_t tower);
};

}  // namespace yunjie
