/*
 * Loads the shelter rows, picks single ones out of them and changes their member lists. Lookups
 * work on a list that the caller has already loaded, while findShelter loads a new one, which is
 * how saveMembership gets a current row after losing a race.
 */
#include "online/ShelterRow.h"

#include <algorithm>

#include "online/SharedWrite.h"
#include "platform/services/Services.h"

namespace yunjie {
namespace {

bool isFit(const Row& row) {
    // The accessors narrow these numbers to 32 bits, so a larger value makes the row unfit instead
    // of being cut down.
    const auto has32Bits = [&](std::string_view field) {
        return row.hasNumber(field) && std::in_range<std::int32_t>(row.number(field).get());
    };
    return has32Bits("helpId") && has32Bits("helpLv") && has32Bits("totalPerson") && row.hasList("allPerson") &&
           row.hasText("totalDiamond") && row.hasText("totalMoney");
}

// The pointer leads into the given vector and must not outlive it.
const ShelterRow* lastOf(const std::vector<ShelterRow>& shelters, const auto& matches) {
    const auto found = std::find_if(shelters.rbegin(), shelters.rend(), matches);
    return found == shelters.rend() ? nullptr : &*found;
}

}  // namespace

bool ShelterRow::lists(const std::string& playerId) const { return std::ranges::count(members(), playerId) > 0; }

Task<std::vector<ShelterRow>> findShelters() {
    const Query all{.className = shelterClass};
    std::vector<Row> rows = co_await cloud().find(all);
    std::vector<ShelterRow> shelters;
    for (Row& row : rows) {
        if (isFit(row)) shelters.push_back({std::move(row)});
    }
    co_return shelters;
}

Task<Row> findShelter(int number) {
    const std::vector<ShelterRow> shelters = co_await findShelters();
    // Handed back by value, since the list it was found in ends with this function.
    co_return existingShelter(shelters, number);
}

Task<bool> saveMembership(ShelterRow shelter, std::string playerId, bool isMember, WriteKey key) {
    const int number = shelter.shelterNumber();
    const auto changed = [=](const Row& row) -> std::optional<CloudFields> {
        const ShelterRow read{row};
        // Makes a repeated call harmless: someone already listed is not added or counted twice. It
        // also guarantees that the erase below finds an entry.
        if (read.lists(playerId) == isMember) return std::nullopt;
        std::vector<std::string> members = read.members();
        if (isMember) {
            members.push_back(playerId);
        } else {
            members.erase(std::ranges::find(members, playerId));
        }
        // Moves the stored count by one and does not recount the list: a total of 12 becomes 13 on
        // joining and 11 on leaving. Both fields go out in one write, so they change together.
        const Int32 count = read.headcount() + (isMember ? 1 : -1);
        return CloudFields{{"allPerson", members}, {"totalPerson", count.get()}};
    };
    const SharedWrite membership{
        .className = shelterClass, .read = [number] { return findShelter(number); }, .change = changed};
    // The first attempt uses the caller's row as it is; the shelter is read again only if that
    // version is out of date.
    co_return co_await writeShared(membership, shelter, key);
}

const ShelterRow* shelterNumbered(const std::vector<ShelterRow>& shelters, int number) {
    return lastOf(shelters, [&](const ShelterRow& shelter) { return shelter.shelterNumber() == number; });
}

const ShelterRow* shelterListing(const std::vector<ShelterRow>& shelters, const std::string& playerId) {
    return lastOf(shelters, [&](const ShelterRow& shelter) { return shelter.lists(playerId); });
}

const ShelterRow& existingShelter(const std::vector<ShelterRow>& shelters, int number) {
    const ShelterRow* shelter = shelterNumbered(shelters, number);
    if (!shelter) throw std::runtime_error(fmt::format("shelter {} has no row", number));
    return *shelter;
}

}  // namespace yunjie
