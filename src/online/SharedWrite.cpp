/*
 * Repeats a conditional write until it is taken, its change comes to nothing, or an error ends it.
 */
#include "online/SharedWrite.h"

#include "platform/services/Services.h"

namespace yunjie {
namespace {

/// Whether the store took the fields. False if somebody else's write came first, or removed the row.
Task<bool> tryWrite(std::string className, Row row, CloudFields fields, WriteKey key) {
    bool taken = true;
    try {
        if (row.id.empty()) {
            constexpr bool onlyIfNew = true;
            co_await cloud().create(className, fields, key, onlyIfNew);
        } else {
            co_await cloud().update(className, row.id, fields, key, row.version);
        }
    } catch (const StoreError& error) {
        // A row that vanished counts as a lost race only for an update; for a create, notFound is
        // a real error and goes on to the caller.
        const bool removed = error.code == StoreError::notFound && !row.id.empty();
        if (error.code != StoreError::changedSinceRead && !removed) throw;
        taken = false;
    }
    co_return taken;
}

}  // namespace

Task<bool> writeShared(SharedWrite write, Row row, WriteKey key) {
    for (;;) {
        // Computed anew on each pass: fields made from an older row would undo the write that came
        // first.
        const std::optional<CloudFields> fields = write.change(row);
        if (!fields) co_return false;
        if (co_await tryWrite(write.className, row, *fields, key)) co_return true;
        row = co_await write.read();
    }
}

}  // namespace yunjie
