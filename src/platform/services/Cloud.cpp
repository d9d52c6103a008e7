/*
 * Reads typed fields out of store rows, names writes, and wraps two common calls to the services.
 * The tests and the readers of a row share one lookup, so a reader does not throw where its test
 * has passed. A number is read by way of its text form, whether the field holds an integer or a
 * string.
 */
#include "platform/services/Cloud.h"

#include <random>

#include "platform/engine/Text.h"
#include "platform/services/Services.h"

namespace yunjie {
namespace {

template <class T>
const T* fieldAs(const Row& row, std::string_view field) {
    const auto found = row.fields.find(field);
    // Null for a missing field and for one of another type alike; otherwise the pointer leads into
    // the row.
    return found == row.fields.end() ? nullptr : std::get_if<T>(&found->second);
}

[[noreturn]] void lacks(std::string_view kind, std::string_view field) {
    throw std::runtime_error(fmt::format("a row has no {} in \"{}\"", kind, field));
}

}  // namespace

bool Row::hasText(std::string_view field) const {
    return fieldAs<std::string>(*this, field) || fieldAs<std::int64_t>(*this, field);
}

// `hasText` must come first, because `text` throws where there is none.
bool Row::hasNumber(std::string_view field) const { return hasText(field) && parseInteger(text(field)); }

bool Row::hasList(std::string_view field) const { return fieldAs<std::vector<std::string>>(*this, field); }

std::string Row::text(std::string_view field) const {
    if (const auto* value = fieldAs<std::string>(*this, field)) return *value;
    if (const auto* value = fieldAs<std::int64_t>(*this, field)) return std::to_string(*value);
    lacks("text", field);
}

Int64 Row::number(std::string_view field) const {
    if (const auto value = parseInteger(text(field))) return *value;
    lacks("number", field);
}

const std::vector<std::string>& Row::list(std::string_view field) const {
    if (const auto* value = fieldAs<std::vector<std::string>>(*this, field)) return *value;
    lacks("list", field);
}

WriteKey WriteKey::fresh() {
    std::random_device source;
    std::string name;
    // The padding keeps leading zeros, and hex digits bring in no dot, which `text` puts before
    // the step.
    for (int part = 0; part < 4; ++part) name += fmt::format("{:08x}", source());
    return {std::move(name)};
}

std::string WriteKey::text() const { return fmt::format("{}.{}", action, step); }

Task<std::string> playerId() {
    const std::optional<User> user = co_await accounts().currentUser();
    if (!user) throw StoreError(StoreError::unauthorized, "nobody is signed in");
    co_return user->objectId;
}

Future<std::vector<Row>> findWhere(const std::string& className, const std::string& field, const CloudValue& value) {
    // The query's defaults stay: an exact match, oldest first, with a limit of 100 rows.
    return cloud().find({.className = className, .where = Query::Filter{field, value}});
}

}  // namespace yunjie
