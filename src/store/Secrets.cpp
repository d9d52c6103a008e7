#include "store/Secrets.h"

#include <sodium.h>

#include <QSemaphore>
#include <array>
#include <functional>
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
    const int failed = inTurn([&] {
        return crypto_pwhash_str_alg(hash.data(), bytes.data(), bytes.size(), hashPasses, hashMemory,
                                     crypto_pwhash_ALG_ARGON2ID13);
    });
    if (failed) throw std::bad_alloc();
    return hash.data();
}

bool passwordMatches(const QString& password, const QString& hash) {
    const QByteArray bytes = password.toUtf8();
    return inTurn([&] { return crypto_pwhash_str_verify(qPrintable(hash), bytes.data(), bytes.size()); }) == 0;
}

}  // namespace yunjie::store
