/*
 * Scrambles a date by XORing its text with a repeating key, and writes the result as Base64, since
 * the XOR can yield unprintable bytes. Decoding undoes the two steps in reverse order. XOR is its
 * own inverse, so `xorWith` serves both directions.
 */
#include "core/EncodeAndDecode.h"

#include <sodium.h>

#include "platform/services/Services.h"
#include "platform/services/Settings.h"

namespace yunjie::EncodeAndDecode {
namespace {

constexpr int padded = sodium_base64_VARIANT_ORIGINAL;

std::string xorWith(std::string bytes, std::string_view key) {
    // The key must not be empty, as the index is taken modulo its length.
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] ^= key[i % key.size()];
    return bytes;
}

std::string toBase64(std::string_view bytes) {
    // The length includes the closing NUL. Returning the `char*` builds a new string that ends
    // before it.
    std::string text(sodium_base64_encoded_len(bytes.size(), padded), '\0');
    return sodium_bin2base64(text.data(), text.size(), reinterpret_cast<const unsigned char*>(bytes.data()),
                             bytes.size(), padded);
}

std::string fromBase64(std::string_view text) {
    // Decoded bytes are fewer than their Base64 characters, so this is room enough; `length` trims
    // the rest.
    std::string bytes(text.size(), '\0');
    std::size_t length = 0;
    if (sodium_base642bin(reinterpret_cast<unsigned char*>(bytes.data()), bytes.size(), text.data(), text.size(),
                          nullptr, &length, nullptr, padded) != 0) {
        throw std::invalid_argument("not Base64");
    }
    return bytes.substr(0, length);
}

}  // namespace

const std::string& scramblerKey() { return settings().text("save.scramblerKey"); }

std::string EncryptDateTime(DateTime dt, std::string_view key) { return toBase64(xorWith(dt.text(), key)); }

DateTime DecryptDateTime(std::string_view encrypted, std::string_view key) {
    const auto time = DateTime::parse(xorWith(fromBase64(encrypted), key));
    // The XOR accepts any bytes, so a wrong key shows up only here, as text that is no date.
    if (!time) throw std::invalid_argument("not a scrambled date");
    return *time;
}

}  // namespace yunjie::EncodeAndDecode
