#include "platform/services/Files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <filesystem>
#include <system_error>

#include "platform/engine/Text.h"
#include "platform/services/DebugLog.h"

namespace yunjie {
namespace {

constexpr mode_t ownerOnly = 0600;

/// Lists files whose new contents lie whole beside them. From the moment that it exists, they count as written.
const std::string journalName = "replacing.txt";

std::string beside(std::string_view name) { return std::string(name) + ".new"; }

[[noreturn]] void fail(const std::string& path) { throw std::system_error(errno, std::generic_category(), path); }

}  // namespace

void Files::replace(const std::string& name, std::string_view bytes) {
    const std::scoped_lock alone(replacing);
    replaceAlone(name, bytes);
}

void Files::replaceTogether(const std::map<std::string, std::string_view>& contents) {
    const std::scoped_lock alone(replacing);
    finishReplacingAlone();
    std::string journal;
    for (const auto& [name, bytes] : contents) {
        writeAndSync(beside(name), bytes);
        journal += name + '\n';
    }
    syncFolder();
    replaceAlone(journalName, journal);
    finishReplacingAlone();
}

void Files::finishReplacing() {
    const std::scoped_lock alone(replacing);
    finishReplacingAlone();
}

void Files::replaceAlone(const std::string& name, std::string_view bytes) {
    finishReplacingAlone();
    writeAndSync(beside(name), bytes);
    rename(beside(name), name);
    syncFolder();
}

void Files::finishReplacingAlone() {
    if (!exists(journalName)) return;
    const std::string journal = read(journalName).value_or("");
    for (const std::string_view name : split(journal, '\n')) {
        if (!name.empty() && exists(beside(name))) rename(beside(name), std::string(name));
    }
    syncFolder();
    remove(journalName);
    syncFolder();
}

std::string explanationOf(const std::exception& fileError) {
    constexpr std::pair<int, std::string_view> explanations[] = {
        {ENOSPC, "磁盘空间不足"},     {EDQUOT, "磁盘配额已用完"},        {EFBIG, "文件大小超过了系统的限制"},
        {EACCES, "没有读写权限"},     {EPERM, "没有读写权限"},           {EROFS, "磁盘是只读的"},
        {ENOENT, "找不到存档文件夹"}, {ENOTDIR, "存档的位置不是文件夹"},
    };
    const auto* failure = dynamic_cast<const std::system_error*>(&fileError);
    if (!failure) return "游戏内部出错";
    for (const auto& [code, explanation] : explanations) {
        if (code == failure->code().value()) return std::string(explanation);
    }
    return "磁盘读写出错，代码" + std::to_string(failure->code().value());
}

Descriptor::~Descriptor() {
    if (value >= 0) ::close(value);
}

bool DiskFiles::claim() {
    std::filesystem::create_directories(folder);
    if (::access(folder.c_str(), W_OK) != 0) fail(folder);
    const std::string path = pathOf("lock");
    lock.emplace(::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, ownerOnly));
    if (*lock < 0) fail(path);
    if (::flock(*lock, LOCK_EX | LOCK_NB) != 0) {
        if (errno != EWOULDBLOCK) fail(path);
        return false;
    }
    // What a game before this one said is no longer true.
    if (::ftruncate(*lock, 0) != 0) fail(path);
    claimed = true;
    return true;
}

namespace {

/// What the lock holds while its game is closing. Never synced: it is only a hint, and a slow disk is why it is given.
constexpr std::string_view closingNote = "closing";

}  // namespace

void DiskFiles::sayClosing() {
    if (!claimed) return;
    const ssize_t written = ::pwrite(*lock, closingNote.data(), closingNote.size(), 0);
    if (written != static_cast<ssize_t>(closingNote.size())) debugLog("The lock does not say that the game is closing");
}

bool DiskFiles::holderIsClosing() const {
    try {
        return read("lock") == closingNote;
    } catch (const std::system_error&) {
        return false;
    }
}

bool DiskFiles::exists(const std::string& name) const { return std::filesystem::exists(pathOf(name)); }

std::vector<std::string> DiskFiles::names() const {
    std::vector<std::string> found;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) found.push_back(entry.path().filename());
    return found;
}

std::optional<std::string> DiskFiles::read(const std::string& name) const {
    const std::string path = pathOf(name);
    const Descriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (file < 0 && errno == ENOENT) return std::nullopt;
    if (file < 0) fail(path);

    std::string bytes;
    char block[1 << 16];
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
