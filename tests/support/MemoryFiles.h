#pragma once

#include <functional>
#include <map>
#include <mutex>
#include <string>

#include "platform/services/Files.h"

namespace yunjie::test {

/// A data folder in memory, whose operations can be made to fail. Its operations take turns, but a test reads and
/// changes its members only while no file is being written.
class MemoryFiles final : public Files {
public:
    std::map<std::string, std::string> contents;

    /// After this many more operations, every one fails; a failing write leaves half of its bytes. -1 for never.
    mutable int operationsLeft = -1;

    /// Runs before each sync, on the thread that writes, with the file's name, or "" for the folder.
    std::function<void(const std::string&)> beforeSync;

    std::string pathOf(const std::string& name) const override { return "/data/" + name; }
    bool exists(const std::string& name) const override;
    std::vector<std::string> names() const override;
    std::optional<std::string> read(const std::string& name) const override;
    void rename(const std::string& from, const std::string& to) override;
    void remove(const std::string& name) override;

private:
    void writeAndSync(const std::string& name, std::string_view bytes) override;
    void syncFolder() override;
    void operate() const;

    mutable std::recursive_mutex turns;
};

}  // namespace yunjie::test
