#pragma once

#include <filesystem>
#include <string>

#include "core/PlayerSaveProgress.h"

namespace yunjie::playtest {

/// While this lives, every write of a data folder's save fails, also in another process and for root.
class FullDisk {
public:
    explicit FullDisk(const std::string& dataFolder) : obstacle(dataFolder + "/" + saveFileName + ".new") {
        std::filesystem::create_symlink("/dev/full", obstacle);
    }
    FullDisk(const FullDisk&) = delete;
    ~FullDisk() { std::filesystem::remove(obstacle); }

private:
    const std::string obstacle;
};

}  // namespace yunjie::playtest
