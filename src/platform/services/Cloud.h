// The store behind the online features: accounts, and classes of rows with typed fields.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

#include "platform/engine/Numbers.h"
#include "platform/engine/Task.h"

namespace yunjie {

/// How every failed call ends. The code is the HTTP status of a refusal, or one of those below.
struct StoreError : std::runtime_error {
    static constexpr int unreachable = 0;
    /// The data folder could not be read or written.
    static constexpr int diskFailed = 1;
    /// The store was reached, and did not answer within the time limit.
    static constexpr int timedOut = 2;
    /// Nobody is signed in, or the store knows the login no more.
    static constexpr int unauthorized = 401;
    /// Not this player's to do.
    static constexpr int forbidden = 403;
    static constexpr int notFound = 404;
    /// A write that was computed from the row as it was read, and that somebody else's write has come before.
    static constexpr int changedSinceRead = 412;
    static constexpr int loginCancelled = 80002;

    StoreError(int errorCode, const std::string& message) : runtime_error(message), code(errorCode) {}

    int code;
};

struct StoreConfig {
    std::string clientId;
    std::string clientToken;
    /// Empty for the store that the game runs itself.
    std::string address;
    std::string region;
};

struct User {
    /// The player id.
    std::string objectId;
    std::string name;
};

class Accounts {
public:
    virtual ~Accounts() = default;

    /// The user who is signed in on this device. Needs no connection.
    virtual Future<std::optional<User>> currentUser() = 0;

    /// Registers the account if its name is new.
    virtual Future<User> signIn(const std::string& name, const std::string& password) = 0;
    virtual Future<User> signInAsGuest() = 0;
    virtual Future<> logOut() = 0;
};

struct StoredFile {
    std::string objectId;
    std::string url;

    auto operator<=>(const StoredFile&) const = default;
};

using CloudValue = std::variant<std::int64_t, std::string, std::vector<std::string>, StoredFile>;
using CloudFields = std::map<std::string, CloudValue, std::less<>>;

/// Anyone may have written a row, so each reader throws `std::runtime_error` for a field that is missing or unfit.
struct Row {
    /// For a write that may be made over any version of the row.
    static constexpr std::int64_t anyVersion = 0;

    std::string id;
    CloudFields fields;
    /// Which of the row's versions this is: each write raises it.
    std::int64_t version = anyVersion;

    bool has(std::string_view field) const { return fields.contains(field); }

    // Whether the reader of that name would succeed.
    bool hasText(std::string_view field) const;
    bool hasNumber(std::string_view field) const;
    bool hasList(std::string_view field) const;

    /// A text, or a number in its text form. Pass it through `literal` before it is shown.
    std::string text(std::string_view field) const;

    /// A number, or a text that holds one.
    Int64 number(std::string_view field) const;
    const std::vector<std::string>& list(std::string_view field) const;
};

struct Query {
    enum class Test { equalTo, endsWith };
    struct Filter {
        std::string field;
        CloudValue value;
        Test test = Test::equalTo;
    };

    std::string className;
    std::optional<Filter> where;
    /// Rows that tie, and all rows when this is empty, come oldest first.
    std::string orderBy;
    bool descending = false;
    int limit = 100;
};

/// Names one write of an online action: "ACTION.STEP". The store carries out a key once, and answers a repeat as it
/// answered the first. An action's name is letters and digits, and the same in each of its writes.
struct WriteKey {
    std::string action;
    int step = 1;

    /// A name that no other action has, for writes that no journal follows.
    static WriteKey fresh();

    std::string text() const;
};

/// What the store carried out of an action: the steps, each with the fields of its answer.
struct Settled : std::map<int, CloudFields> {
    /// The store no longer knows what became of the action, and the steps say nothing.
    bool unknown = false;
};

/// A call whose answer is lost is repeated, to no further effect. One that fails may still have been carried out.
class Cloud {
public:
    virtual ~Cloud() = default;

    /// Holds for every later call, those of `Accounts` too.
    virtual void setUp(const StoreConfig& config) = 0;

    virtual Future<std::vector<Row>> find(const Query& query) = 0;

    /// Gives the new row's id. Where the player has the row already, writes the fields into that instead; or, if
    /// `onlyIfNew`, fails with `StoreError::changedSinceRead` and writes nothing.
    virtual Future<std::string> create(const std::string& className, const CloudFields& fields, const WriteKey& key,
                                       bool onlyIfNew = false) = 0;

    /// Writes the given fields and leaves the others. Given the version at which the row was read, fails with
    /// `StoreError::changedSinceRead`, and writes nothing, if the row has changed since.
    virtual Future<> update(const std::string& className, const std::string& id, const CloudFields& fields,
                            const WriteKey& key, std::int64_t readAt = Row::anyVersion) = 0;

    /// A row that is already gone counts as removed, and so does a file.
    virtual Future<> remove(const std::string& className, const std::string& id, const WriteKey& key) = 0;

    virtual Future<StoredFile> storeFile(const std::string& name, const std::string& bytes, const WriteKey& key) = 0;
    virtual Future<> removeFile(const std::string& objectId, const WriteKey& key) = 0;

    /// Refuses an address that is not one of this store's files.
    virtual Future<std::string> download(const std::string& url) = 0;

    /// Which writes of the action the store carried out. From then on it carries out no other write of it, so the
    /// answer holds for good, unless the store says that it does not know.
    virtual Future<Settled> settle(const std::string& action) = 0;

    /// How the last call ended when the store neither did it nor refused it: the next answer clears it.
    enum class Silence {
        none,
        /// Nothing took the call: the device is offline, or nothing listens at the address.
        unreachable,
        /// The store was reached, and did not answer in time.
        tooSlow,
        /// The store, or a proxy before it, turned the call away for the moment.
        busy,
    };

    Silence silence() const { return lastSilence; }
    bool silent() const { return lastSilence != Silence::none; }

    /// How many calls the store has answered, whether it said yes or no.
    std::uint64_t answers() const { return answered; }

protected:
    /// For each call, when it ends.
    void heard(Silence silence) {
        lastSilence = silence;
        if (silence == Silence::none) ++answered;
    }

private:
    Silence lastSilence = Silence::none;
    std::uint64_t answered = 0;
};

/// The id of the signed-in player. Throws `StoreError` when there is none.
Task<std::string> playerId();

/// The rows of a class whose field equals the value, oldest first.
Future<std::vector<Row>> findWhere(const std::string& className, const std::string& field, const CloudValue& value);

}  // namespace yunjie
