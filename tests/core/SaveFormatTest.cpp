#include "core/SaveFormat.h"

#include "core/SaveFields.h"
#include "platform/services/Files.h"
#include "support/GameTest.h"

namespace yunjie::test {
namespace {

/// Gives every field that a file of the format holds a value of its own, so that a swap or an omission shows, and
/// leaves the fields that came after the format as a newly made record has them. It counts only the format's own
/// fields, so a field that a later format inserts among them moves none of their values, and each sample stays what
/// its format's filler gives.
struct Filler {
    std::uint32_t format = saveFormatVersion;
    int next = 1;

    void operator()(bool& flag) { flag = true; }
    void operator()(float& real) { real = static_cast<float>(++next) / 7; }
    void operator()(Int32& number) { number = -++next; }
    void operator()(Int64& number) { number = Int64::highest - ++next; }
    void operator()(DateTime& time) { time = DateTime{1'772'000'000s + std::chrono::microseconds(++next)}; }
    void operator()(Text& text) { text = ++next % 3 == 0 ? Text() : Text(std::string(next % 3 - 1, 'x')); }
    template <Record R>
    void operator()(R& record) {
        std::size_t at = 0;
        forEachField(record, [this, &at](auto, auto& field) {
            if (saveFields::formatsOf<R>[at++] <= format) (*this)(field);
        });
    }
    void operator()(std::ranges::range auto& list) {
        if constexpr (requires { list.resize(1); }) list.resize(2);
        for (auto& element : list) (*this)(element);
    }
};

/// Every field of a file of the format filled, in a record that stands inside a tower.
template <Record Root = Data::SystemData>
Root filledRoot(std::uint32_t format = saveFormatVersion) {
    Root root{};
    Filler{format}(root);
    auto& record = root.playerSaveDataList.front();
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

std::string sampleName(std::uint32_t format) { return fmt::format("format{}.moriva11", format); }

/// A file written by the build that introduced its format, with every field of `filledRoot`.
std::string sampleOfFormat(std::uint32_t format) { return DiskFiles(SAVE_SAMPLES).read(sampleName(format)).value(); }

// The record of today with one more field, after `name`, as the next format would add it.
constexpr std::string_view withEggs = "dragonEggs, ";
constexpr auto grownFieldList = [] {
    constexpr std::string_view today = Data::PlayerSaveData::fieldList;
    constexpr std::size_t afterName = today.find(", ") + 2;
    std::array<char, today.size() + withEggs.size()> list{};
    std::ranges::copy(today.substr(0, afterName), list.begin());
    std::ranges::copy(withEggs, list.begin() + afterName);
    std::ranges::copy(today.substr(afterName), list.begin() + afterName + withEggs.size());
    return list;
}();

struct GrownRecord : Data::PlayerSaveData {
    Int32 dragonEggs = 3;

    static constexpr std::string_view fieldList{grownFieldList.data(), grownFieldList.size()};
    static constexpr AddedField addedFields[] = {{"dragonEggs", saveFormatVersion + 1}};

    decltype(auto) withFields(auto&& function) {
        return PlayerSaveData::withFields(
            [&](auto& first, auto&... rest) { return function(first, dragonEggs, rest...); });
    }
    decltype(auto) withFields(auto&& function) const {
        return PlayerSaveData::withFields(
            [&](auto& first, auto&... rest) { return function(first, dragonEggs, rest...); });
    }
};

struct GrownRoot {
    Text beforeVersion, version;
    std::vector<GrownRecord> playerSaveDataList;

    FIELDS(beforeVersion, version, playerSaveDataList);
};

}  // namespace

TEST(SaveFormat, ReadsBackEveryField) {
    EXPECT_TRUE(decodeSave(encodeSave(filledRoot())) == filledRoot());

    EXPECT_TRUE(listsEveryField<Data::PlayerSaveData>());
    EXPECT_TRUE(listsEveryField<Data::PlayerData>());
    EXPECT_TRUE(listsEveryField<Data::StatisticsData>());
    EXPECT_TRUE(listsEveryField<Data::AchieveMentData>());
    EXPECT_TRUE(listsEveryField<Data::EquiData>());
}

// If this fails, the bytes of today's format have changed, and players' saves would no longer load. Give the new field
// its format, as docs/architecture.md says, and keep this sample as it is.
TEST(SaveFormat, WritesTheBytesOfItsSample) {
    DiskFiles samples(SAVE_SAMPLES);
    if (const std::string name = sampleName(saveFormatVersion); !samples.exists(name)) {
        samples.replace(name, encodeSave(filledRoot()));
        FAIL() << "The new format has no sample yet. This has written one: add " << samples.pathOf(name) << " to git.";
    }
    EXPECT_TRUE(unsealSave(encodeSave(filledRoot())) == unsealSave(sampleOfFormat(saveFormatVersion)));
}

TEST(SaveFormat, ReadsTheSampleOfEveryFormatWithTheLaterFieldsAtTheirDefaults) {
    for (std::uint32_t format = saveFields::firstFormat; format <= saveFormatVersion; ++format) {
        EXPECT_TRUE(decodeSave(sampleOfFormat(format)) == filledRoot(format)) << format;
    }
}

TEST(SaveFormat, AFieldAddedInTheNextFormatIsReadFromTodaysFileAtItsDefault) {
    const std::string today = unsealSave(sampleOfFormat(saveFormatVersion));
    const auto grown = saveFields::decode<GrownRoot>(today, saveFormatVersion);
    // The next format's test expects of today's sample what its filler gives for today's fields, though the new
    // field lies among them.
    const GrownRoot filled = filledRoot<GrownRoot>(saveFormatVersion);
    ASSERT_EQ(grown.playerSaveDataList.size(), 2u);
    for (std::size_t at = 0; at < 2; ++at) {
        const GrownRecord& record = grown.playerSaveDataList[at];
        EXPECT_TRUE(static_cast<const Data::PlayerSaveData&>(record) ==
                    static_cast<const Data::PlayerSaveData&>(filled.playerSaveDataList[at]))
            << at;
        EXPECT_EQ(record.dragonEggs, 3);
    }

    // And the next format itself keeps the new field in its place.
    GrownRoot later = grown;
    later.playerSaveDataList[1].dragonEggs = 41;
    const std::string laterFields = saveFields::encode(later);
    EXPECT_EQ(saveFields::decode<GrownRoot>(laterFields, saveFormatVersion + 1).playerSaveDataList[1].dragonEggs, 41);
    EXPECT_THROW(saveFields::decode<GrownRoot>(laterFields, saveFormatVersion), DamagedSave);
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
    EXPECT_THROW(decodeSave(sealSave(unsealSave(whole), 0)), DamagedSave);
    EXPECT_THROW(decodeSave(sealSave(unsealSave(whole), saveFormatVersion + 1)), NewerSave);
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
