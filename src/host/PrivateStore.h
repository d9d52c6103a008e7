// The store that the game runs for itself, on loopback, over a file in the data folder.
#pragma once

#include <QJsonObject>
#include <cstdint>
#include <memory>
#include <string>

namespace yunjie {

namespace store {
class Service;
}

/// A damaged file is kept aside under a dated name, and a new one takes its place: once a launch at most, so that a
/// failing disk is not filled with them.
class PrivateStore {
public:
    struct Options {
        std::string databaseFile;
        std::int64_t bossHp;
    };

    explicit PrivateStore(Options chosen);
    ~PrivateStore();

    /// Starts the store on first need, and throws if it cannot. A new file takes this login over, so that whoever is
    /// signed in on the device stays signed in, under the same id.
    const std::string& address(const QJsonObject& login);

    /// Whether a call has met damage, and the next one will find a new store.
    bool willBeReplaced() const;

private:
    void start(const QJsonObject& login);
    void keepAside();

    const Options options;
    std::unique_ptr<store::Service> service;
    bool keptAside = false;
};

}  // namespace yunjie
