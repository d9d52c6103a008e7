/*
 * Turns a save record into the bytes of a save file and back again. `encodeSave` lays out the
 * fields, and `sealSave` compresses them and wraps them in magic, version and checksum.
 * `decodeSave` goes the other way: the frame is checked first, then the body is unpacked, the
 * fields are read in the file's own format, and at last the record itself is judged. Each step
 * relies on the ones before it, so their order matters.
 */
#include "core/SaveFormat.h"

#include <zstd.h>

#include <bit>
#include <boost/crc.hpp>
#include <cstring>

#include "core/SaveFields.h"
#include "core/Towers.h"
#include "platform/services/Files.h"

namespace yunjie {
namespace {

static_assert(std::endian::native == std::endian::little, "numbers are copied into the file as they lie in memory");

constexpr std::string_view magic = "YUNJIE\r\n";
constexpr int compressionLevel = 1;

/// Room for some 100,000 pieces, and a bound on what a damaged length can make us allocate.
constexpr std::size_t maxFieldBytes = Files::maxSize / 2;

static_assert(saveFields::newestFormatIn<Data::SystemData>() <= saveFormatVersion,
              "a field is added in a format that is not yet written: raise saveFormatVersion");

using saveFields::Reader;
using saveFields::require;
using saveFields::Writer;

std::uint32_t checksumOf(std::string_view bytes) {
    boost::crc_32_type crc;
    crc.process_bytes(bytes.data(), bytes.size());
    return crc.checksum();
}

std::string compress(std::string_view fields) {
    std::string body(ZSTD_compressBound(fields.size()), '\0');
    const std::size_t size = ZSTD_compress(body.data(), body.size(), fields.data(), fields.size(), compressionLevel);
    if (ZSTD_isError(size)) throw std::runtime_error(ZSTD_getErrorName(size));
    body.resize(size);
    return body;
}

// zstd reports an unknown or unreadable content size as one of the highest 64-bit values, so the
// one comparison with `maxFieldBytes` turns those away together with oversized lengths, before any
// memory is allocated.
std::string decompress(std::string_view body) {
    const auto size = ZSTD_getFrameContentSize(body.data(), body.size());
    require(size <= maxFieldBytes, "its size is missing or absurd");
    std::string fields(size, '\0');
    // A zstd error code is a huge `size_t`, so comparing with `size` catches a failure as well as
    // a frame that unpacks to fewer bytes than it announced.
    require(ZSTD_decompress(fields.data(), fields.size(), body.data(), body.size()) == size, "it does not unpack");
    return fields;
}

// The tower has to be checked first, because `curMT` then serves as an index into `towers`.
// Difficulty and area both count from 1: tower 1 accepts difficulties 1 to 7 and areas 1 to 15, so
// difficulty 0 or area 16 fails.
bool standsInsideATower(const Data::PlayerSaveData& record) {
    if (!isTower(record.curMT)) return false;
    const Tower& tower = towers[record.curMT];
    return record.stageRecord >= 1 && record.stageRecord <= tower.difficulties && record.progressRecord >= 1 &&
           record.progressRecord <= tower.areas;
}

}  // namespace

std::string sealSave(std::string_view fields, std::uint32_t version) {
    // Better to keep the last save than to replace it with one that would not load.
    if (fields.size() > maxFieldBytes) throw std::length_error("the record is too large to save");
    Writer file{std::string(magic)};
    file.put(version);
    file.bytes += compress(fields);
    // The sum is taken before it is appended, so it covers magic, version and body but not itself.
    file.put(checksumOf(file.bytes));
    return std::move(file.bytes);
}

namespace {

struct Unsealed {
    std::uint32_t format;
    std::string fields;
};

// Checks the checksum before it looks at the version. A version number changed by damage is thus
// reported as damage and not mistaken for a newer save.
Unsealed unsealSaveOfAnyFormat(std::string_view file) {
    constexpr std::size_t checksumSize = sizeof(std::uint32_t);
    Reader reader(file, saveFields::firstFormat);
    require(reader.take(magic.size()) == magic, "it is not a save file");
    const auto format = reader.next<std::uint32_t>();
    const std::size_t headerSize = magic.size() + sizeof format;
    // Magic and version take 12 bytes and the checksum 4, so anything under 16 bytes stops here.
    // Without this the unsigned subtraction in the next step would wrap around to a huge length.
    require(file.size() >= headerSize + checksumSize, "it ends too early");
    const std::string_view body = reader.take(file.size() - headerSize - checksumSize);
    require(reader.next<std::uint32_t>() == checksumOf(file.substr(0, headerSize + body.size())),
            "its checksum does not match");

    // With `saveFormatVersion` at 1, an intact file of format 2 ends here as `NewerSave`. Its body
    // is left packed, since a later format may have changed what lies in it.
    if (format > saveFormatVersion) throw NewerSave(fmt::format("it is in format {}", format));
    require(format >= saveFields::firstFormat, "its format never existed");
    return {format, decompress(body)};
}

}  // namespace

// Drops the format number, so a caller that goes on to decode the fields has to know their format
// by other means.
std::string unsealSave(std::string_view file) { return unsealSaveOfAnyFormat(file).fields; }

std::string encodeSave(const Data::SystemData& root) { return sealSave(saveFields::encode(root)); }

Data::SystemData decodeSave(std::string_view file) {
    const auto [format, fields] = unsealSaveOfAnyFormat(file);
    auto root = saveFields::decode<Data::SystemData>(fields, format);
    // Must come before the position check, which takes `front()` of the list. That check looks at
    // the first record and leaves later ones alone.
    require(!root.playerSaveDataList.empty(), "it holds no record");
    require(standsInsideATower(root.playerSaveDataList.front()), "its position lies outside the towers");
    return root;
}

}  // namespace yunjie
