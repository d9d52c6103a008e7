// One list of a record's fields serves saving, loading, list rows and the test driver.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <type_traits>

/// Lists the fields of the enclosing struct. For a saved record, this is their order in the save file.
#define FIELDS(...)                                                                    \
    static constexpr std::string_view fieldList = #__VA_ARGS__;                        \
    decltype(auto) withFields(auto&& function) { return function(__VA_ARGS__); }       \
    decltype(auto) withFields(auto&& function) const { return function(__VA_ARGS__); } \
    static_assert(true)

namespace yunjie {

/// For a saved record: a field that its file has held only since a later format. `FIELDS` lists it where it lies, and
/// a file of an older format gives it the value of a newly made record. A record names such fields in
/// `static constexpr AddedField addedFields[]`.
struct AddedField {
    std::string_view name;
    std::uint32_t format;
};

template <class T>
concept Record = requires {
    std::remove_cvref_t<T>::fieldList;
};

template <Record R, std::size_t count>
inline constexpr auto fieldNames = [] {
    std::array<std::string_view, count> names;
    std::string_view rest = R::fieldList;
    for (auto& name : names) {
        rest.remove_prefix(rest.find_first_not_of(", "));
        name = rest.substr(0, rest.find(','));
        rest.remove_prefix(name.size());
    }
    return names;
}();

/// Calls `visit(name, field)` for each field, in order.
template <Record R>
void forEachField(R& record, auto&& visit) {
    record.withFields([&](auto&... fields) {
        [[maybe_unused]] auto name = fieldNames<std::remove_const_t<R>, sizeof...(fields)>.begin();
        (visit(*name++, fields), ...);
    });
}

}  // namespace yunjie
