// A shelter as the store holds it. Every player may write these rows, so each reader throws for an unfit field.
#pragma once

#include "platform/Cloud.h"

namespace yunjie {

inline const std::string shelterClass = "Help";

struct ShelterRow : Row {
    Int32 shelterNumber() const { return integer("helpId"); }
    Int32 level() const { return integer("helpLv"); }
    Int32 headcount() const { return integer("totalPerson"); }
    const std::vector<std::string>& members() const { return list("allPerson"); }
    bool lists(const std::string& playerId) const;

    /// Writes a member list that has gained or lost someone, and moves the count with it.
    Future<> saveMembers(const std::vector<std::string>& changed) const;

private:
    Int32 integer(std::string_view field) const;
};

Task<std::vector<ShelterRow>> findShelters();

/// Of several rows with this number, the last.
Task<std::optional<ShelterRow>> findShelter(int number);

/// The same, but a shelter without a row is an error.
Task<ShelterRow> existingShelter(int number);

}  // namespace yunjie
