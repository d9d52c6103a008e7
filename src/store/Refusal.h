#pragma once

#include <stdexcept>
#include <string>

namespace yunjie::store {

enum class Status {
    ok = 200,
    badRequest = 400,
    unauthorized = 401,
    forbidden = 403,
    notFound = 404,
    conflict = 409,
    preconditionFailed = 412,
    tooLarge = 413,
    unprocessable = 422,
    tooManyRequests = 429,
    headTooLarge = 431,
    internalError = 500,
    unavailable = 503,
    insufficientStorage = 507,
};

/// A request that the store will not carry out. The message goes back to the caller, and repeats nothing that the
/// caller sent.
struct Refusal : std::runtime_error {
    Refusal(Status why, const std::string& message) : runtime_error(message), status(why) {}

    Status status;
};

inline void require(bool condition, Status otherwise, const char* message) {
    if (!condition) throw Refusal(otherwise, message);
}

}  // namespace yunjie::store
