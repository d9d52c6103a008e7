#pragma once

#include <QString>
#include <stdexcept>

namespace yunjie::store {

/// That many bytes from the system's generator, in hexadecimal.
QString randomHex(int bytes);

/// An id that nobody can guess.
QString newId();

/// An id of the same form that is the same whenever the seed is.
QString idFrom(std::string_view seed);

/// The form in which a token is stored. A token is random, so a fast hash is enough.
QString digestOf(std::string_view token);

/// Hashing or checking a password could not be done, most often for want of memory. Nothing was judged, and the same
/// may work a moment later. The message says what failed, and holds no secret.
struct HashingFailed : std::runtime_error {
    using runtime_error::runtime_error;
};

/// Argon2id, with its salt and its costs. Throws `HashingFailed`.
QString hashPassword(const QString& password);
/// Throws `HashingFailed` where the password cannot be checked, so that a failure is never taken for a mismatch.
bool passwordMatches(const QString& password, const QString& hash);

}  // namespace yunjie::store
