// Makes every sync of a file or folder inside $YUNJIE_SLOW_FOLDER take half a second, as on a slow or busy disk.
// Preloaded into a program: LD_PRELOAD=libslow-sync.so YUNJIE_SLOW_FOLDER=DIR program.
#include <sys/syscall.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <string_view>
#include <thread>

namespace {

void waitIfSlow(int descriptor) {
    static const char* const folder = std::getenv("YUNJIE_SLOW_FOLDER");
    if (!folder) return;
    char path[4096];
    const std::string link = "/proc/self/fd/" + std::to_string(descriptor);
    const ssize_t length = ::readlink(link.c_str(), path, sizeof path);
    if (length > 0 && std::string_view(path, static_cast<std::size_t>(length)).starts_with(folder)) {
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
    }
}

}  // namespace

extern "C" int fsync(int descriptor) {
    waitIfSlow(descriptor);
    return static_cast<int>(::syscall(SYS_fsync, descriptor));
}

extern "C" int fdatasync(int descriptor) {
    waitIfSlow(descriptor);
    return static_cast<int>(::syscall(SYS_fdatasync, descriptor));
}
