#include "online/ShelterRow.h"

#include <algorithm>

#include "platform/Services.h"

namespace yunjie {

Int32 ShelterRow::integer(std::string_view field) const {
    const Int64 value = number(field);
    if (!std::in_range<std::int32_t>(value.get())) throw std::runtime_error(fmt::format("\"{}\" is too large", field));
    return value;
}

bool ShelterRow::lists(const std::string& playerId) const { return std::ranges::count(members(), playerId) > 0; }

Future<> ShelterRow::saveMembers(const std::vector<std::string>& changed) const {
    const Int32 count = headcount() + (std::ssize(changed) - std::ssize(members()));
    return cloud().update(shelterClass, id, {{"allPerson", changed}, {"totalPerson", count.get()}});
}

Task<std::vector<ShelterRow>> findShelters() {
    const Query all{.className = shelterClass};
    std::vector<Row> rows = co_await cloud().find(all);
    std::vector<ShelterRow> shelters;
    for (Row& row : rows) shelters.push_back({std::move(row)});
    co_return shelters;
}

Task<std::optional<ShelterRow>> findShelter(int number) {
    std::vector<ShelterRow> shelters = co_await findShelters();
    std::optional<ShelterRow> found;
    for (ShelterRow& shelter : shelters) {
        if (shelter.shelterNumber() == number) found = std::move(shelter);
    }
    co_return found;
}

Task<ShelterRow> existingShelter(int number) {
    std::optional<ShelterRow> shelter = co_await findShelter(number);
    if (!shelter) throw std::runtime_error(fmt::format("shelter {} has no row", number));
    co_return std::move(*shelter);
}

}  // namespace yunjie
