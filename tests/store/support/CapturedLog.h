/*
 * Points standard error at a temporary file for as long as the object lives, and puts it back
 * afterwards.
 */
#pragma once

#include <unistd.h>

#include <cstdio>
#include <stdexcept>
#include <string>

namespace yunjie::test {

/// What this process writes to standard error meanwhile, as the store's log.
class CapturedLog {
public:
    CapturedLog() : file(std::tmpfile()), saved(::dup(STDERR_FILENO)) {
        if (!file || saved < 0 || ::dup2(::fileno(file), STDERR_FILENO) < 0) {
            throw std::runtime_error("cannot capture the log");
        }
    }
    CapturedLog(const CapturedLog&) = delete;
    // The saved descriptor has to be restored before it is closed.
    ~CapturedLog() {
        ::dup2(saved, STDERR_FILENO);
        ::close(saved);
        std::fclose(file);
    }

    std::string text() const {
        std::string all;
        char part[4096];
        // Reads at an offset of its own, since the file's position is shared with standard error
        // and moving it would misplace later output.
        for (off_t at = 0;;) {
            const ssize_t count = ::pread(::fileno(file), part, sizeof part, at);
            if (count <= 0) return all;
            all.append(part, static_cast<std::size_t>(count));
            at += count;
        }
    }

private:
    std::FILE* file;
    int saved;
};

}  // namespace yunjie::test
