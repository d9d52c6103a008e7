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
};

/// Leaves out the rows that are unfit.
Task<std::vector<ShelterRow>> findShelters();

/// The shelter's row as the store has it now. Throws if there is none.
Task<Row> findShelter(int number);

/// Adds the player to the shelter's member list, or takes them off it, and moves the count with it: in the list as
/// the store has it when the write comes, whoever else changed it since it was read. False if the list was so already,
/// and then nothing is written.
Task<bool> saveMembership(ShelterRow shelter, std::string playerId, bool isMember, WriteKey key);

// Of several rows, these give the last; null if there is none.
const ShelterRow* shelterNumbered(const std::vector<ShelterRow>& shelters, int number);
const ShelterRow* shelterListing(const std::vector<ShelterRow>& shelters, const std::string& playerId);

/// For when a shelter without a row is an error.
const ShelterRow& existingShelter(const std::vector<ShelterRow>& shelters, int number);

}  // namespace yunjie
