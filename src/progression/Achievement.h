#pragma once

#include <array>
#include <span>
#include <vector>

#include "core/MonsterData.h"
#include "platform/engine/Component.h"
#include "progression/Goals.h"

namespace yunjie {

/// Four pages of goals with lasting bonuses. A reached goal's bonus takes effect when its page is viewed.
class Achievement : public Component, public Single<Achievement> {
public:
    struct Row {
        Label text, gives;
        Picture picture;
        Slider progress;
        Object reached;
        /// Reached, reached since the page opened, or the share done.
        Label standing;

        FIELDS(text, gives, picture, progress, reached, standing);
    };

    Achievement() : Single(this) {}

    void start() override { refreshAchevementPanel1(); }

    /// Counts a beaten team by family. It grants nothing.
    void calAchieveCnt(const std::vector<Data::Monster>& monsters) const;

    void refreshAchevementPanel1();
    void refreshAchevementPanel2();
    void refreshAchevementPanel3();
    void refreshAchevementPanel4();

    /// Brings the shown page's counts up to date. It grants nothing.
    void showProgress();

    /// The shown page's bonuses in sum, and how many of its goals are reached.
    Label addSayText, reachedText;
    Object go1, go2, go3, go4;
    Button bt1, bt2, bt3, bt4;
    std::array<Row, 30> parentGo1;
    std::array<Row, 13> parentGo2;
    std::array<Row, 2> parentGo3;
    std::array<Row, 7> parentGo4;

private:
    void showPage(std::size_t page, std::vector<Goal> (*goalsOfPage)(), std::span<Row> rows);

    std::vector<Goal> (*shownGoals)() = nullptr;
    std::span<Row> shownRows;
};

}  // namespace yunjie
