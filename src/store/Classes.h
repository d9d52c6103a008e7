// The classes of rows that the store keeps. Every name that reaches SQL comes from this table.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

namespace yunjie::store {

enum class Rights {
    /// Any player reads and writes any row.
    shared,
    /// Any player reads; a row is written only by the player whom its "userId" names.
    ownerWrites,
    /// The same, but a row stays as it was made.
    ownerAdds,
    /// Nobody else learns that the row is there.
    ownerOnly,
};

/// A field that rows can be filtered and ordered by. It has a column and an index of its own, and so one type.
struct Key {
    enum Type { number, text };

    std::string_view name;
    Type type;
};

struct RowClass {
    std::string_view name;
    Rights rights;
    std::vector<Key> keys;
    /// The most that a row's fields may take as JSON, so that nobody can bloat a list that everybody fetches.
    std::size_t maxBytes = 4 << 10;
};

constexpr Key ownerKey{"userId", Key::text};

/// A shelter's row lists all its members.
constexpr std::size_t largestRow = 1 << 20;

inline const std::vector<RowClass> rowClasses{
    {"Player", Rights::ownerOnly, {ownerKey}},
    {"EndlessLvNew", Rights::ownerWrites, {ownerKey, {"maxEndlessLv", Key::number}, {"reincarnationCnt", Key::number}}},
    {"Ban", Rights::ownerAdds, {ownerKey}},
    {"Help", Rights::shared, {{"helpId", Key::number}}, largestRow},
    {"WorldBOSSAtt", Rights::shared, {{"bossId", Key::number}}},
    {"TaZhu", Rights::shared, {ownerKey, {"ZhiWei", Key::number}}},
    {"TaZhuJinDu", Rights::shared, {ownerKey, {"JinDu", Key::number}}},
};

}  // namespace yunjie::store
