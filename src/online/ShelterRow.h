// A shelter as the store holds it.
#pragma once

#include "platform/services/Cloud.h"

namespace yunjie {

inline const std::string shelterClass = "Help";

struct ShelterRow : Row {
    Int32 shelterNumber() const { return number("helpId"); }
    Int32 level() const { return number("helpLv"); }
    Int32 headcount() const { return number("totalPerson"); }
    const std::vector<std::string>& members() const { return list("allPerson"); }
    bool lists(const std::string& playerId) const;

    /// Writes a member list that has gained or lost someone, and moves the count with it.
    Future<> saveMembers(const std::vector<std::string>& changed, const WriteKey& key) const;
};

/// Leaves out the rows that are unfit.
Task<std::vector<ShelterRow>> findShelters();

// Of several rows, these give the last; null if there is none.
const ShelterRow* shelterNumbered(const std::vector<ShelterRow>& shelters, int number);
const ShelterRow* shelterListing(const std::vector<ShelterRow>& shelters, const std::string& playerId);

/// For when a shelter without a row is an error.
const ShelterRow& existingShelter(const std::vector<ShelterRow>& shelters, int number);

}  // namespace yunjie
