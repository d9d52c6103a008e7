#include "support/MemoryFiles.h"

#include <system_error>

namespace yunjie::test {

void MemoryFiles::operate() const {
    if (operationsLeft == 0) throw std::system_error(std::make_error_code(std::errc::no_space_on_device));
    if (operationsLeft > 0) --operationsLeft;
}

bool MemoryFiles::exists(const std::string& name) const {
    const std::scoped_lock turn(turns);
    return contents.contains(name);
}

std::vector<std::string> MemoryFiles::names() const {
    const std::scoped_lock turn(turns);
    std::vector<std::string> found;
    for (const auto& [name, bytes] : contents) found.push_back(name);
    return found;
}

std::optional<std::string> MemoryFiles::read(const std::string& name) const {
    const std::scoped_lock turn(turns);
    operate();
    return exists(name) ? std::optional(contents.at(name)) : std::nullopt;
}

void MemoryFiles::rename(const std::string& from, const std::string& to) {
    const std::scoped_lock turn(turns);
    operate();
    contents[to] = contents.at(from);
    contents.erase(from);
}

void MemoryFiles::remove(const std::string& name) {
    const std::scoped_lock turn(turns);
    operate();
    contents.erase(name);
}

void MemoryFiles::writeAndSync(const std::string& name, std::string_view bytes) {
    {
        const std::scoped_lock turn(turns);
        contents[name] = bytes.substr(0, bytes.size() / 2);
    }
    if (beforeSync) beforeSync(name);
    const std::scoped_lock turn(turns);
    operate();
    contents[name] = bytes;
}

void MemoryFiles::syncFolder() {
    if (beforeSync) beforeSync("");
    const std::scoped_lock turn(turns);
    operate();
}

}  // namespace yunjie::test
