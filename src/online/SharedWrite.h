// A write of a row that others write too. Its change is computed from the row as it was read, and the store takes it
// only over that version: so nobody's change is written over by one that was computed without it.
#pragma once

#include <functional>
#include <optional>

#include "platform/services/Cloud.h"

namespace yunjie {

struct SharedWrite {
    std::string className;
    /// Reads the row again. A row with no id stands for one that is not there yet, which the write then creates.
    std::function<Task<Row>()> read;
    /// What the rule makes of the row as read: the fields to write, or nothing to write nothing.
    std::function<std::optional<CloudFields>(const Row& row)> change;
};

/// Writes the change of the row as it was read, with the version read. If another write of it has come first, or has
/// removed it, reads it again, computes the change again and sends that with the same key, for as long as others'
/// writes keep coming first. False if the change came to nothing, and nothing was written.
Task<bool> writeShared(SharedWrite write, Row row, WriteKey key);

}  // namespace yunjie
