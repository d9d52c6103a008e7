// The game's side of the store service: the one that the settings name, or else its own in the data folder.
#pragma once

#include <chrono>

#include "host/Keyring.h"
#include "host/StoreLink.h"
#include "platform/services/Cloud.h"
#include "platform/services/Settings.h"

namespace yunjie {

class StoreClient final : public Accounts, public Cloud {
public:
    /// Starts out as if set up with the settings' first address.
    StoreClient(Files& dataFolder, const Settings& settings);

    Future<std::optional<User>> currentUser() override;
    Future<User> signIn(const std::string& name, const std::string& password) override;
    Future<User> signInAsGuest() override;
    Future<> logOut() override;

    void setUp(const StoreConfig& config) override;
    Future<std::vector<Row>> find(const Query& query) override;
    Future<std::string> create(const std::string& className, const CloudFields& fields, const WriteKey& key,
                               bool onlyIfNew = false) override;
    Future<> update(const std::string& className, const std::string& id, const CloudFields& fields, const WriteKey& key,
                    std::int64_t readAt = Row::anyVersion) override;
    Future<> remove(const std::string& className, const std::string& id, const WriteKey& key) override;
    Future<StoredFile> storeFile(const std::string& name, const std::string& bytes, const WriteKey& key) override;
    Future<> removeFile(const std::string& objectId, const WriteKey& key) override;
    Future<std::string> download(const std::string& url) override;
    Future<Settled> settle(const std::string& action) override;

    /// The next rows of a class that are younger than the one with this id; "0" gives the first.
    Future<std::vector<Row>> findAfter(const std::string& className, const std::string& id);

    StoreLink link;

private:
    using Request = StoreLink::Request;
    using Answer = StoreLink::Answer;

    /// The address under which the login is kept. The second address leads to the first store too.
    const std::string& home() const;
    void signInWith(const QJsonObject& credentials, const Promise<User>& promise);
    void send(Request request, std::function<void(const Answer&)> done);

    /// Sends a request as the signed-in player, and reads the answer with `read`.
    template <class Read>
    auto call(Request request, Read read) -> Future<std::invoke_result_t<Read, Answer>>;

    const std::string firstAddress;
    const std::string secondAddress;
    const std::chrono::milliseconds timeLimit;
    std::string address;
    QByteArray client;
    Keyring logins;
    Keyring guests;
};

}  // namespace yunjie
