#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

namespace yunjie::test {

/// A new folder that goes away with this object.
class TempFolder {
public:
    TempFolder() : path((std::filesystem::temp_directory_path() / "yunjie-XXXXXX").string()) {
        if (!mkdtemp(path.data())) throw std::runtime_error("no temporary folder could be made");
    }
    TempFolder(const TempFolder&) = delete;
    ~TempFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }

    std::string path;
};

}  // namespace yunjie::test
