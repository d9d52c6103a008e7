#include "online/ShelterRow.h"

#include <algorithm>

#include "platform/services/Services.h"

namespace yunjie {
namespace {

bool isFit(const Row& row) {
    const auto has32Bits = [&](std::string_view field) {
        return row.hasNumber(field) && std::in_range<std::int32_t>(row.number(field).get());
    };
    return has32Bits("helpId") && has32Bits("helpLv") && has32Bits("totalPerson") && row.hasList("allPerson") &&
           row.hasText("totalDiamond") && row.hasText("totalMoney");
}

const ShelterRow* lastOf(const std::vector<ShelterRow>& shelters, const auto& matches) {
    const auto found = std::find_if(shelters.rbegin(), shelters.rend(), matches);
    return found == shelters.rend() ? nullptr : &*found;
}

}  // namespace

bool ShelterRow::lists(const std::string& playerId) const { return std::ranges::count(members(), playerId) > 0; }

Future<> ShelterRow::saveMembers(const std::vector<std::string>& changed, const WriteKey& key) const {
    const Int32 count = headcount() + (std::ssize(changed) - std::ssize(members()));
    return cloud().update(shelterClass, id, {{"allPerson", changed}, {"totalPerson", count.get()}}, key);
}

Task<std::vector<ShelterRow>> findShelters() {
    const Query all{.className = shelterClass};
    std::vector<Row> rows = co_await cloud().find(all);
    std::vector<ShelterRow> shelters;
    for (Row& row : rows) {
        if (isFit(row)) shelters.push_back({std::move(row)});
    }
    co_return shelters;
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
