#pragma once

#include <deque>
#include <functional>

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

    /// The first call that fails is carried out all the same, and only its answer is lost.
    bool actsOnTheFirstFailure = false;

    /// Puts a row in at once, and gives its id.
    std::string add(const std::string& className, CloudFields fields);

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
    Future<std::string> create(const std::string& className, const CloudFields& fields) override;
    Future<> update(const std::string& className, const std::string& id, const CloudFields& fields) override;
    Future<> remove(const std::string& className, const std::string& id) override;
    Future<StoredFile> storeFile(const std::string& name, const std::string& bytes) override;
    Future<> removeFile(const std::string& objectId) override;
    Future<std::string> download(const std::string& url) override;

private:
    template <class Work>
    Future<std::invoke_result_t<Work>> later(Work work);
    std::vector<Row>::iterator rowOf(const std::string& className, const std::string& id);

    std::deque<std::function<void()>> waiting;
    int lastId = 0;
};

}  // namespace yunjie::test
