#include "support/MemoryFiles.h"

#include <system_error>

namespace yunjie::test {

void MemoryFiles::operate() const {
    if (operationsLeft == 0) throw std::system_error(std::make_error_code(std::errc::no_space_on_device));
    if (operationsLeft > 0) --operationsLeft;
}

std::vector<std::string> MemoryFiles::names() const {
    std::vector<std::string> found;
    for (const auto& [name, bytes] : contents) found.push_back(name);
    return found;
}

std::optional<std::string> MemoryFiles::read(const std::string& name) const {
    operate();
    return exists(name) ? std::optional(contents.at(name)) : std::nullopt;
}

void MemoryFiles::rename(const std::string& from, const std::string& to) {
    operate();
    contents[to] = contents.at(from);
    contents.erase(from);
}

void MemoryFiles::remove(const std::string& name) {
    operate();
    contents.erase(name);
}

void MemoryFiles::writeAndSync(const std::string& name, std::string_view bytes) {
    contents[name] = bytes.substr(0, bytes.size() / 2);
    operate();
    contents[name] = bytes;
}

}  // namespace yunjie::test
