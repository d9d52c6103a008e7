// The bytes of a save file:
//
//     "YUNJIE\r\n"    8 bytes
//     format version  4 bytes, little-endian like every number here
//     body            one zstd frame holding the fields of `Data::SystemData`, as SaveFields.h lays them out
//     checksum        4 bytes, the CRC-32 of all that comes before
//
// A later format may change the body, never the rest. That is how a newer save is told from a damaged one. Every
// format reads every earlier one: see "The save" in docs/architecture.md for how a field is added.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

#include "core/SaveData.h"

namespace yunjie {

/// The format that this build writes.
constexpr std::uint32_t saveFormatVersion = 1;

struct DamagedSave : std::runtime_error {
    using runtime_error::runtime_error;
};

struct NewerSave : std::runtime_error {
    using runtime_error::runtime_error;
};

std::string encodeSave(const Data::SystemData& root);

/// Gives a root that holds a playable record, or throws `DamagedSave` or `NewerSave`. Takes any bytes safely.
Data::SystemData decodeSave(std::string_view file);

// The two layers of the above, apart, so that tests can put any fields behind a good checksum.
std::string sealSave(std::string_view fields, std::uint32_t version = saveFormatVersion);
std::string unsealSave(std::string_view file);

}  // namespace yunjie
