/*
 * Stands in for both the accounts and the cloud: every call that returns a future fails at once
 * with StoreError::unreachable, whatever it is given, and nothing is remembered between calls.
 */
#pragma once

#include "platform/Cloud.h"

namespace yunjie {

/// A store that is never there.
class UnreachableStore final : public Accounts, public Cloud {
    template <class T>
    static Future<T> failure() {
        // Rejected before the future is handed out, so whoever waits on it meets the error there,
        // not as an exception thrown by the call itself.
        const Promise<T> promise;
        promise.reject(std::make_exception_ptr(StoreError(StoreError::unreachable, "there is no store")));
        return promise.future();
    }
    using S = const std::string&;

public:
    Future<std::optional<User>> currentUser() override { return failure<std::optional<User>>(); }
    Future<User> signIn(S, S) override { return failure<User>(); }
    Future<User> signInAsGuest() override { return failure<User>(); }
    Future<> logOut() override { return failure<void>(); }
    // Has no future to carry the failure, so it accepts any configuration in silence.
    void setUp(const StoreConfig&) override {}
    Future<std::vector<Row>> find(const Query&) override { return failure<std::vector<Row>>(); }
    Future<std::string> create(S, const CloudFields&) override { return failure<std::string>(); }
    Future<> update(S, S, const CloudFields&) override { return failure<void>(); }
    Future<> remove(S, S) override { return failure<void>(); }
    Future<StoredFile> storeFile(S, S) override { return failure<StoredFile>(); }
    Future<> removeFile(S) override { return failure<void>(); }
    Future<std::string> download(S) override { return failure<std::string>(); }
};

}  // namespace yunjie
