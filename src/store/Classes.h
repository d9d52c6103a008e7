// The classes of rows that the store keeps: who may do what with them, and what they hold. Each has just the rights
// that the game's buttons use. Every name that reaches SQL comes from this table.
#pragma once

#include <QLatin1String>
#include <cstddef>
#include <string_view>
#include <vector>

namespace yunjie::store {

/// A row's owner is the player whom its "userId" names. Of a row that anyone may change, each player changes only their
/// own part, as `Parts` has it. The operator needs no right.
enum class Who { nobody, owner, anyone };

struct Rights {
    Who read = Who::anyone, create = Who::nobody, update = Who::nobody, remove = Who::nobody;
};

struct Field {
    enum Type {
        int32,
        int64,
        /// A 64-bit integer, written as a text.
        digits,
        /// A text that both databases keep and compare as it is.
        plainText,
        text,
        texts,
        playerIds,
        file,
    };

    enum Role {
        optional,
        /// The game cannot use a row without it.
        required,
        /// Required too. Rows are filtered and ordered by it, so it has a column and an index of its own.
        key,
        /// A key that says which of the class's rows this is, and so never changes.
        fixedKey,
    };

    const char* name;
    Type type;
    Role role = optional;

    bool isKey() const { return role >= key; }
    QLatin1String jsonName() const { return QLatin1String(name); }
};

/// In UTF-16 units, for every kind of text. The game takes names of up to 5.
constexpr int longestText = 128;
constexpr int mostTexts = 100;
constexpr int longestPlayerId = 40, mostPlayerIds = 40'000;

/// A list of player ids that a start repairs keeps this many at most, which leaves its row room for more.
constexpr int mostRepairedPlayerIds = 10'000;

/// What the operator writes into a class's marker field to tell the game that its player is banned.
constexpr int markerValue = -1;

/// A shelter's row lists all its members. Every other row is small.
constexpr std::size_t smallBody = 4 << 10, shelterBody = 1280 << 10;

struct RowClass {
    std::string_view name;
    Rights rights;
    /// 0 where the rows are the store's own, and are put back at each start.
    int rowsPerPlayer = 0;
    std::vector<Field> fields;
    /// A row with `markerValue` here is the operator's.
    const char* markerField = nullptr;
    std::size_t largestBody = smallBody;

    bool isPrivate() const { return rights.read == Who::owner; }
};

constexpr Field ownerKey{"userId", Field::plainText, Field::key};

/// The cloud copies of a player's save.
inline const RowClass copyClass{
    .name = "Player",
    .rights = {.read = Who::owner, .create = Who::owner, .update = Who::owner, .remove = Who::owner},
    .rowsPerPlayer = 3,
    .fields = {ownerKey,
               {"name", Field::text},
               {"saveFile", Field::file},
               {"fileObjectId", Field::text},
               {"fileUrl", Field::text}},
};

inline const RowClass statsClass{
    .name = "EndlessLvNew",
    .rights = {.create = Who::owner, .update = Who::owner},
    .rowsPerPlayer = 1,
    .fields = {ownerKey,
               {"userName", Field::text, Field::required},
               {"maxEndlessLv", Field::int64, Field::key},
               {"reincarnationCnt", Field::int64, Field::key},
               {"baseAtt", Field::int64, Field::required},
               {"Lv", Field::int64},
               {"diamond", Field::int64},
               {"contribute", Field::int64},
               {"helpContribute", Field::int64},
               {"sevenStarLV", Field::int64},
               {"sevenStar2LV", Field::int64},
               {"worldEndHt", Field::int64},
               {"LingHunDMG", Field::int64},
               {"helpShopLv", Field::int64},
               {"tempAtt", Field::int64},
               {"Type", Field::text}},
    .markerField = "maxEndlessLv",
};

inline const RowClass banClass{
    .name = "Ban",
    .rights = {.create = Who::owner},
    .rowsPerPlayer = 1,
    .fields = {ownerKey},
};

inline const RowClass shelterClass{
    .name = "Help",
    .rights = {.update = Who::anyone},
    .fields = {{"helpId", Field::int32, Field::fixedKey},
               {"helpLv", Field::int32, Field::required},
               {"totalPerson", Field::int32, Field::required},
               {"totalDiamond", Field::digits, Field::required},
               {"totalMoney", Field::digits, Field::required},
               {"allPerson", Field::playerIds, Field::required},
               {"allPersonName", Field::texts},
               {"top1", Field::text}},
    .largestBody = shelterBody,
};

inline const RowClass bossClass{
    .name = "WorldBOSSAtt",
    .rights = {.update = Who::anyone},
    .fields = {{"bossId", Field::int32, Field::fixedKey},
               {"HP", Field::digits, Field::required},
               {"maxHP", Field::int64, Field::required},
               {"killPlayer", Field::text}},
};

inline const RowClass seatClass{
    .name = "TaZhu",
    .rights = {.update = Who::anyone},
    .fields = {{"ZhiWei", Field::int32, Field::fixedKey},
               ownerKey,
               {"userName", Field::text, Field::required},
               {"STR", Field::int64, Field::required},
               {"AGI", Field::int64, Field::required},
               {"CONnew", Field::int64, Field::required},
               {"INT", Field::int64, Field::required},
               {"LingHunDmg", Field::int64, Field::required}},
};

/// The winner of the race removes everybody's.
inline const RowClass progressClass{
    .name = "TaZhuJinDu",
    .rights = {.create = Who::owner, .update = Who::owner, .remove = Who::anyone},
    .rowsPerPlayer = 1,
    .fields = {ownerKey, {"userName", Field::text, Field::required}, {"JinDu", Field::int64, Field::key}},
    .markerField = "JinDu",
};

inline constexpr const RowClass* rowClasses[]{&copyClass, &statsClass, &banClass,     &shelterClass,
                                              &bossClass, &seatClass,  &progressClass};

}  // namespace yunjie::store
