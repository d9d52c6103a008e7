#include "core/SaveFormat.h"

#include "support/GameTest.h"

namespace yunjie::test {
namespace {

/// Gives every field a value of its own, so that a swap or an omission shows.
struct Filler {
    int next = 1;

    void operator()(bool& flag) { flag = true; }
    void operator()(float& real) { real = static_cast<float>(++next) / 7; }
    void operator()(Int32& number) { number = -++next; }
    void operator()(Int64& number) { number = Int64::highest - ++next; }
    void operator()(DateTime& time) { time = DateTime{1'772'000'000s + std::chrono::microseconds(++next)}; }
    void operator()(Text& text) { text = ++next % 3 == 0 ? Text() : Text(std::string(next % 3 - 1, 'x')); }
    void operator()(Record auto& record) {
        forEachField(record, [this](auto, auto& field) { (*this)(field); });
    }
    void operator()(std::ranges::range auto& list) {
        if constexpr (requires { list.resize(1); }) list.resize(2);
        for (auto& element : list) (*this)(element);
    }
};

Data::SystemData filledRoot() {
    Data::SystemData root;
    Filler()(root);
    Data::PlayerSaveData& record = root.playerSaveDataList.front();
    record.curMT = record.stageRecord = record.progressRecord = 2;
    return root;
}

/// Whether the listed fields lie in their declared order, with nothing between them but padding.
template <class R>
bool listsEveryField() {
    const R record;
    const auto* expected = reinterpret_cast<const char*>(&record);
    bool gapless = true;
    forEachField(record, [&]<class F>(auto, const F& field) {
        const auto* at = reinterpret_cast<const char*>(&field);
        gapless = gapless && at >= expected && at - expected < std::ptrdiff_t{alignof(F)};
        expected = at + sizeof field;
    });
    return gapless && reinterpret_cast<const char*>(&record + 1) - expected < std::ptrdiff_t{alignof(R)};
}

}  // namespace

TEST(SaveFormat, ReadsBackEveryField) {
    EXPECT_TRUE(decodeSave(encodeSave(filledRoot())) == filledRoot());

    EXPECT_TRUE(listsEveryField<Data::PlayerSaveData>());
    EXPECT_TRUE(listsEveryField<Data::PlayerData>());
    EXPECT_TRUE(listsEveryField<Data::StatisticsData>());
    EXPECT_TRUE(listsEveryField<Data::AchieveMentData>());
    EXPECT_TRUE(listsEveryField<Data::EquiData>());
}

// If this fails, players' saves would no longer load: raise `saveFormatVersion` and keep reading the old format.
TEST(SaveFormat, HasNotChanged) {
    std::uint64_t hash = 0;
    for (const unsigned char byte : unsealSave(encodeSave(filledRoot()))) hash = hash * 1'000'003 + byte;
    EXPECT_EQ(hash, 6188265444784780003u);
}

TEST(SaveFormat, RefusesEveryCutAndEveryAlteredByte) {
    const std::string whole = encodeSave(filledRoot());
    for (std::size_t at = 0; at < whole.size(); ++at) {
        std::string altered = whole;
        altered[at] = static_cast<char>(altered[at] ^ (1 << at % 8));
        EXPECT_THROW(decodeSave(altered), DamagedSave) << at;
        EXPECT_THROW(decodeSave(whole.substr(0, at)), DamagedSave) << at;
    }
    EXPECT_THROW(decodeSave(whole + '\0'), DamagedSave);
}

TEST(SaveFormat, BelievesNoLengthEvenBehindAGoodChecksum) {
    const std::string fields = unsealSave(encodeSave(filledRoot()));
    int refused = 0;
    for (std::size_t at = 0; at + 4 <= fields.size(); ++at) {
        try {
            const auto root = decodeSave(sealSave(std::string(fields).replace(at, 4, "\xFF\xFF\xFF\x7F")));
            EXPECT_EQ(root.playerSaveDataList.front().playerEquies.size(), 2u) << at;
        } catch (const DamagedSave&) {
            ++refused;
        }
    }
    EXPECT_GT(refused, 100);
    EXPECT_THROW(decodeSave(sealSave(fields + "x")), DamagedSave);
}

TEST(SaveFormat, RefusesARootWithoutAPlayableRecord) {
    EXPECT_THROW(decodeSave(encodeSave({})), DamagedSave);
    const std::array<int, 3> outside[] = {{4, 1, 1},  {-1, 1, 1}, {0, 0, 1}, {0, 20, 1},
                                          {0, 1, 26}, {1, 8, 1},  {3, 1, 16}};
    for (const auto [tower, difficulty, area] : outside) {
        const Data::PlayerSaveData record{.curMT = tower, .stageRecord = difficulty, .progressRecord = area};
        EXPECT_THROW(decodeSave(encodeSave({.playerSaveDataList = {record}})), DamagedSave);
    }
}

}  // namespace yunjie::test
