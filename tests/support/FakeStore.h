#pragma once

#include <deque>
#include <functional>
#include <set>

#include "platform/services/Cloud.h"

namespace yunjie::test {

/// A store in memory that starts without rows and checks no rights. Like the real one it answers later, when
/// `answerAll` is called; unlike it, any call can be made to fail.
class FakeStore final : public Accounts, public Cloud {
public:
    std::optional<User> user = User{"me", "me"};
    std::map<std::string, std::vector<Row>> classes;
    /// By download address.
    std::map<std::string, std::string> storedFiles;
    StoreConfig config;

    /// After this many more calls, every one fails without effect. -1 for never.
    int callsLeft = -1;

    /// How the calls that fail end.
    Silence failure = Silence::unreachable;

    /// The first call that fails is carried out all the same, and only its answer is lost.
    bool actsOnTheFirstFailure = false;

    /// Unless it is 0, every `settle` that does not fail is refused with this status: 404 as by a store of an earlier
    /// version, or 401 as by one that knows the login no more, which also signs the player out, since the client
    /// forgets the token.
    int settleRefusal = 0;

    /// Every `settle` that does not fail answers that the store does not know what became of the action.
    bool forgetsActions = false;
    /// By id: rows that this player may not change or remove, as the real store keeps a player from the others' parts.
    std::set<std::string> forbidden;

    /// Puts a row in at once, and gives its id.
    std::string add(const std::string& className, CloudFields fields);

    /// Changes a row at once, as another device's write would, and raises its version.
    void change(const std::string& className, const std::string& id, const CloudFields& fields);

    /// Runs once, just before the next create or update is carried out: another device's write that comes between
    /// the game's read and its write.
    std::function<void()> meanwhile;

    /// Answers the waiting calls, and those that follow from them.
    void answerAll();

    /// Answers the call that has waited longest, and leaves its task at the next.
    void answerOne();

    Future<std::optional<User>> currentUser() override;
    Future<User> signIn(const std::string& name, const std::string& password) override;
    Future<User> signInAsGuest() override { return signIn("guest", ""); }
    Future<> logOut() override;

    void setUp(const StoreConfig& newConfig) override { config = newConfig; }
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

    /// Each action's writes that were carried out, as the real store keeps them.
    std::map<std::string, Settled> applied;
    std::set<std::string> settled;

    /// The writes that were refused because their row had changed since it was read.
    int refusedAsStale = 0;

private:
    template <class Work>
    Future<std::invoke_result_t<Work>> later(Work work);
    /// Carries out a write once: a repeat gives the first answer.
    CloudFields once(const WriteKey& key, const std::function<CloudFields()>& write);
    std::vector<Row>::iterator rowOf(const std::string& className, const std::string& id);
    void letOthersWrite();
    [[noreturn]] void refuseAsStale();
    void requireAllowed(const std::string& id) const;

    std::deque<std::function<void()>> waiting;
    int lastId = 0;
};

}  // namespace yunjie::test
