// The monsters of the endless domain: one for each floor, stronger without end.
#pragma once

#include <optional>
#include <string>

#include "core/MonsterData.h"

namespace yunjie {

/// From this many rebirths on, tower 0's domain is a much harder one that pays much more.
constexpr int deepDomainRebirths = 15;

enum class Domain {
    /// Tower 0, below and from `deepDomainRebirths`.
    shallow,
    deep,
    /// Tower 1.
    sinful,
};

/// Towers 0 and 1 have a domain each, and keep their own floors.
constexpr int towersWithADomain = 2;

/// The domain that the player's tower and rebirths lead to. Towers 2 and 3 have none.
std::optional<Domain> currentDomain();

Data::MonsterData floorMonster(Domain domain, Int32 floor);
Picture floorMonsterPicture(Domain domain, Int32 floor);

}  // namespace yunjie
