#include "core/EncodeAndDecode.h"

#include "platform/Services.h"
#include "platform/Settings.h"

namespace yunjie::EncodeAndDecode {
namespace {

constexpr std::string_view alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

std::string xorWith(std::string bytes, std::string_view key) {
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] ^= key[i % key.size()];
    return bytes;
}

std::string toBase64(std::string_view bytes) {
    std::string text;
    unsigned pending = 0;
    int pendingBits = 0;
    for (const unsigned char byte : bytes) {
        pending = pending << 8 | byte;
        for (pendingBits += 8; pendingBits >= 6;) text += alphabet[pending >> (pendingBits -= 6) & 63];
    }
    if (pendingBits > 0) text += alphabet[pending << (6 - pendingBits) & 63];
    text.append((4 - text.size() % 4) % 4, '=');
    return text;
}

std::string fromBase64(std::string_view text) {
    std::string bytes;
    unsigned pending = 0;
    int pendingBits = 0;
    for (const char letter : text.substr(0, text.find('='))) {
        pending = pending << 6 | (alphabet.find(letter) & 63);
        if ((pendingBits += 6) >= 8) bytes += static_cast<char>(pending >> (pendingBits -= 8));
    }
    if (toBase64(bytes) != text) throw std::invalid_argument("not Base64");
    return bytes;
}

}  // namespace

const std::string& scramblerKey() { return settings().text("save.scramblerKey"); }

std::string EncryptDateTime(DateTime dt, std::string_view key) { return toBase64(xorWith(dt.text(), key)); }

DateTime DecryptDateTime(std::string_view encrypted, std::string_view key) {
    const auto time = DateTime::parse(xorWith(fromBase64(encrypted), key));
    if (!time) throw std::invalid_argument("not a scrambled date");
    return *time;
}

}  // namespace yunjie::EncodeAndDecode
