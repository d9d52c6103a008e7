/*
 * Stores named files in one folder through POSIX calls. Files::replace fixes the order of the
 * steps that swap in new contents, and DiskFiles carries them out. Failures are thrown as
 * std::system_error or a type derived from it, while a missing file on reading and a lock held
 * elsewhere are ordinary answers.
 */
#include "platform/Files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <filesystem>
#include <system_error>

namespace yunjie {
namespace {

constexpr mode_t ownerOnly = 0600;

// Reads errno, so it must directly follow the failed call.
[[noreturn]] void fail(const std::string& path) { throw std::system_error(errno, std::generic_category(), path); }

}  // namespace

// The bytes are synced before the rename, or a power cut could leave the name on a partial file;
// the folder sync then makes the rename itself last. A ".new" file left by a broken attempt is
// truncated by the next one.
void Files::replace(const std::string& name, std::string_view bytes) {
    const std::string beside = name + ".new";
    writeAndSync(beside, bytes);
    rename(beside, name);
    syncFolder();
}

Descriptor::~Descriptor() {
    // A negative value is a failed open and owns nothing.
    if (value >= 0) ::close(value);
}

DiskFiles::DiskFiles(std::string path) : folder(std::move(path)) { std::filesystem::create_directories(folder); }

bool DiskFiles::claim() {
    const std::string path = pathOf("lock");
    lock.emplace(::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, ownerOnly));
    if (*lock < 0) fail(path);
    // LOCK_NB answers at once instead of waiting. The lock lasts as long as the descriptor kept in
    // the member, and the kernel drops it when the process dies.
    if (::flock(*lock, LOCK_EX | LOCK_NB) == 0) return true;
    if (errno != EWOULDBLOCK) fail(path);
    return false;
}

bool DiskFiles::exists(const std::string& name) const { return std::filesystem::exists(pathOf(name)); }

std::optional<std::string> DiskFiles::read(const std::string& name) const {
    const std::string path = pathOf(name);
    const Descriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    // A missing file gives nullopt, an empty one an empty string.
    if (file < 0 && errno == ENOENT) return std::nullopt;
    if (file < 0) fail(path);

    std::string bytes;
    char block[1 << 16];
    // Reading stops once the size passes maxSize, so a longer file comes back cut, at most 65,536
    // bytes over.
    while (bytes.size() <= maxSize) {
        const ssize_t count = TEMP_FAILURE_RETRY(::read(file, block, sizeof block));
        if (count < 0) fail(path);
        if (count == 0) break;
        bytes.append(block, static_cast<std::size_t>(count));
    }
    return bytes;
}

void DiskFiles::rename(const std::string& from, const std::string& to) {
    std::filesystem::rename(pathOf(from), pathOf(to));
}

void DiskFiles::remove(const std::string& name) { std::filesystem::remove(pathOf(name)); }

void DiskFiles::writeAndSync(const std::string& name, std::string_view bytes) {
    const std::string path = pathOf(name);
    const Descriptor file(::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, ownerOnly));
    if (file < 0) fail(path);
    // A write may take fewer bytes than offered: if 60 of 100 are taken, the next round offers the
    // other 40.
    while (!bytes.empty()) {
        const ssize_t count = TEMP_FAILURE_RETRY(::write(file, bytes.data(), bytes.size()));
        if (count < 0) fail(path);
        bytes.remove_prefix(static_cast<std::size_t>(count));
    }
    if (::fsync(file) != 0) fail(path);
}

void DiskFiles::syncFolder() {
    const Descriptor directory(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    // Some file systems cannot sync a folder at all, and say EINVAL.
    if (directory < 0 || (::fsync(directory) != 0 && errno != EINVAL)) fail(folder);
}

}  // namespace yunjie
