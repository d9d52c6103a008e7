#pragma once

#include <QString>

namespace yunjie::store {

/// That many bytes from the system's generator, in hexadecimal.
QString randomHex(int bytes);

/// An id that nobody can guess.
QString newId();

/// An id of the same form that is the same whenever the seed is.
QString idFrom(std::string_view seed);

/// The form in which a token is stored. A token is random, so a fast hash is enough.
QString digestOf(std::string_view token);

/// Argon2id, with its salt and its costs.
QString hashPassword(const QString& password);
bool passwordMatches(const QString& password, const QString& hash);

}  // namespace yunjie::store
