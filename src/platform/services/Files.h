#pragma once

#include <exception>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace yunjie {

/// The files of the data folder, by name. They are readable by their owner alone. Every failure throws
/// `std::system_error`. Replacements may come from more than one thread: they take turns.
class Files {
public:
    /// No file of the game comes near this size; `read` stops just past it.
    static constexpr std::size_t maxSize = 32 << 20;

    virtual ~Files() = default;

    /// Writes beside the file, syncs, and renames over it. Whenever this stops, the file is whole: old or new.
    void replace(const std::string& name, std::string_view bytes);

    /// The same for several files, by name. Whenever this stops, `finishReplacing` leaves all old or all new.
    void replaceTogether(const std::map<std::string, std::string_view>& contents);

    /// Completes a `replaceTogether` that was cut short after all its files were written. Call before reading them.
    void finishReplacing();

    virtual std::string pathOf(const std::string& name) const = 0;
    virtual bool exists(const std::string& name) const = 0;
    virtual std::vector<std::string> names() const = 0;

    /// Nothing when there is no such file.
    virtual std::optional<std::string> read(const std::string& name) const = 0;
    virtual void rename(const std::string& from, const std::string& to) = 0;

    /// A file that is not there counts as removed.
    virtual void remove(const std::string& name) = 0;

    /// Tells a game that finds the folder taken that this one has closed, and is only finishing its last save.
    virtual void sayClosing() {}

protected:
    virtual void writeAndSync(const std::string& name, std::string_view bytes) = 0;
    virtual void syncFolder() = 0;

private:
    void replaceAlone(const std::string& name, std::string_view bytes);
    void finishReplacingAlone();

    std::mutex replacing;
};

/// Why a file could not be used, for the player.
std::string explanationOf(const std::exception& fileError);

/// Owns a file descriptor.
class Descriptor {
public:
    explicit Descriptor(int descriptor) : value(descriptor) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor();

    operator int() const { return value; }

private:
    int value;
};

class DiskFiles : public Files {
public:
    explicit DiskFiles(std::string path) : folder(std::move(path)) {}

    /// Makes the folder if it is missing, and claims it for as long as this object lives; false if another game has
    /// it. The kernel holds the claim, so a killed game leaves none behind. Throws unless the folder can be written.
    bool claim();
    /// In the lock, where a second game looks: on a slow disk, the last save may take seconds after the window has
    /// gone. Nothing without the claim.
    void sayClosing() override;
    /// Whether the game that holds the claim has said that it is closing.
    bool holderIsClosing() const;

    std::string pathOf(const std::string& name) const override { return folder + "/" + name; }
    bool exists(const std::string& name) const override;
    std::vector<std::string> names() const override;
    std::optional<std::string> read(const std::string& name) const override;
    void rename(const std::string& from, const std::string& to) override;
    void remove(const std::string& name) override;

protected:
    void writeAndSync(const std::string& name, std::string_view bytes) override;
    void syncFolder() override;

private:
    std::string folder;
    std::optional<Descriptor> lock;
    bool claimed = false;
};

}  // namespace yunjie
