#include "store/Secrets.h"

#include <sodium.h>

#include <QSemaphore>
#include <QStringList>
#include <array>
#include <cerrno>
#include <cstring>
#include <functional>
#include <optional>
#include <stdexcept>

namespace yunjie::store {
namespace {

constexpr int idBytes = 12;

// The least that is recommended for Argon2id: more would not fit beside the game, which may run the store itself.
constexpr std::size_t hashMemory = 19 << 20;
constexpr int hashPasses = 2;

void prepareSodium() {
    static const bool ready = sodium_init() >= 0;
    if (!ready) throw std::runtime_error("libsodium could not start");
}

/// Hashing is costly on purpose. Only a few run at once, so that a flood of sign-ins leaves room for the players.
int inTurn(const std::function<int()>& hash) {
    static QSemaphore places(2);
    prepareSodium();
    places.acquire();
    const QSemaphoreReleaser releaser(places);
    return hash();
}

/// Runs Argon2id, and throws what it says of a failure.
void argon2(const std::function<int()>& hash) {
    int error = 0;
    const int failed = inTurn([&] {
        errno = 0;
        const int result = hash();
        error = errno;
        return result;
    });
    if (failed) throw HashingFailed(std::string("Argon2id could not run: ") + std::strerror(error));
}

/// What a hash that `hashPassword` made holds.
struct Hash {
    QByteArray salt, hash;
    unsigned long long passes = 0;
    std::size_t memory = 0;
};

QByteArray fromBase64(const QString& text) {
    const QByteArray encoded = text.toLatin1();
    QByteArray bytes(encoded.size(), 0);
    std::size_t length = 0;
    if (sodium_base642bin(reinterpret_cast<unsigned char*>(bytes.data()), bytes.size(), encoded.data(), encoded.size(),
                          nullptr, &length, nullptr, sodium_base64_VARIANT_ORIGINAL_NO_PADDING) != 0)
        return {};
    return bytes.left(static_cast<qsizetype>(length));
}

/// Reads "$argon2id$v=19$m=KIB,t=PASSES,p=1$SALT$HASH". Nothing for any other form.
std::optional<Hash> decoded(const QString& text) {
    const QStringList parts = text.split('$');
    if (parts.size() != 6 || !parts[0].isEmpty() || parts[1] != "argon2id" || parts[2] != "v=19") return {};
    const QStringList costs = parts[3].split(',');
    if (costs.size() != 3 || !costs[0].startsWith("m=") || !costs[1].startsWith("t=") || costs[2] != "p=1") return {};
    bool isMemory = false, isPasses = false;
    Hash hash{.salt = fromBase64(parts[4]),
              .hash = fromBase64(parts[5]),
              .passes = costs[1].mid(2).toULongLong(&isPasses),
              .memory = static_cast<std::size_t>(costs[0].mid(2).toULongLong(&isMemory)) * 1024};
    if (!isMemory || !isPasses || hash.salt.size() != crypto_pwhash_SALTBYTES ||
        hash.hash.size() < qsizetype{crypto_pwhash_BYTES_MIN})
        return {};
    return hash;
}

}  // namespace

QString randomHex(int bytes) {
    prepareSodium();
    QByteArray random(bytes, 0);
    randombytes_buf(random.data(), random.size());
    return random.toHex();
}

QString newId() { return randomHex(idBytes); }

QString idFrom(std::string_view seed) { return digestOf(seed).left(2 * idBytes); }

QString digestOf(std::string_view token) {
    prepareSodium();
    QByteArray digest(crypto_generichash_BYTES, 0);
    crypto_generichash(reinterpret_cast<unsigned char*>(digest.data()), digest.size(),
                       reinterpret_cast<const unsigned char*>(token.data()), token.size(), nullptr, 0);
    return digest.toHex();
}

QString hashPassword(const QString& password) {
    const QByteArray bytes = password.toUtf8();
    std::array<char, crypto_pwhash_STRBYTES> hash{};
    argon2([&] {
        return crypto_pwhash_str_alg(hash.data(), bytes.data(), bytes.size(), hashPasses, hashMemory,
                                     crypto_pwhash_ALG_ARGON2ID13);
    });
    return hash.data();
}

// libsodium's own check gives the same answer for a wrong password as for a failure, such as one for want of memory.
// So the hash is computed again here, and compared: any failure is then a failure.
bool passwordMatches(const QString& password, const QString& hash) {
    const std::optional<Hash> stored = decoded(hash);
    if (!stored) throw HashingFailed("the stored hash is not in the form that the store makes");
    const QByteArray bytes = password.toUtf8();
    QByteArray computed(stored->hash.size(), 0);
    argon2([&] {
        return crypto_pwhash(reinterpret_cast<unsigned char*>(computed.data()), computed.size(), bytes.data(),
                             bytes.size(), reinterpret_cast<const unsigned char*>(stored->salt.data()), stored->passes,
                             stored->memory, crypto_pwhash_ALG_ARGON2ID13);
    });
    return sodium_memcmp(computed.data(), stored->hash.data(), computed.size()) == 0;
}

}  // namespace yunjie::store
