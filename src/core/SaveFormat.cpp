#include "core/SaveFormat.h"

#include <zstd.h>

#include <bit>
#include <boost/crc.hpp>
#include <cstring>

#include "core/Towers.h"
#include "platform/services/Files.h"

namespace yunjie {
namespace {

static_assert(std::endian::native == std::endian::little, "numbers are copied into the file as they lie in memory");

constexpr std::string_view magic = "YUNJIE\r\n";
constexpr int compressionLevel = 1;

/// Room for some 100,000 pieces, and a bound on what a damaged length can make us allocate.
constexpr std::size_t maxFieldBytes = Files::maxSize / 2;

using Length = std::uint32_t;

void require(bool condition, const char* fault) {
    if (!condition) throw DamagedSave(fault);
}

template <class T>
concept Plain = std::is_arithmetic_v<T> || SaturatingNumber<T>;

class Writer {
public:
    std::string bytes;

    void put(Plain auto value) { bytes.append(reinterpret_cast<const char*>(&value), sizeof value); }
    void put(DateTime time) { put(std::int64_t{time.sinceEpoch.count()}); }

    void put(const Text& text) {
        put(text.has_value());
        if (!text) return;
        put(static_cast<Length>(text->size()));
        bytes += *text;
    }

    template <std::size_t size>
    void put(const std::array<Text, size>& texts) {
        for (const Text& text : texts) put(text);
    }

    template <class T>
    void put(const std::vector<T>& list) {
        put(static_cast<Length>(list.size()));
        for (const T& element : list) put(element);
    }

    void put(const Record auto& record) {
        forEachField(record, [this](auto, const auto& field) { put(field); });
    }
};

/// Believes no length before it has the bytes to match.
class Reader {
public:
    explicit Reader(std::string_view bytes) : rest(bytes) {}

    bool atEnd() const { return rest.empty(); }

    std::string_view take(std::size_t count) {
        require(count <= rest.size(), "it ends too early");
        const std::string_view taken = rest.substr(0, count);
        rest.remove_prefix(count);
        return taken;
    }

    template <class T>
    T next() {
        T value{};
        get(value);
        return value;
    }

private:
    void get(Plain auto& value) { std::memcpy(static_cast<void*>(&value), take(sizeof value).data(), sizeof value); }

    void get(bool& flag) {
        const auto byte = next<std::uint8_t>();
        require(byte <= 1, "a flag is neither true nor false");
        flag = byte == 1;
    }

    void get(DateTime& time) {
        time = {DateTime::Span(next<std::int64_t>())};
        require(time.isValid(), "a date lies outside the calendar");
    }

    void get(Text& text) { text = next<bool>() ? Text(std::string(take(next<Length>()))) : Text(); }

    template <std::size_t size>
    void get(std::array<Text, size>& texts) {
        for (Text& text : texts) get(text);
    }

    template <class T>
    void get(std::vector<T>& list) {
        const auto length = next<Length>();
        // Elements without fields use up no bytes, so only this ends a list of them.
        require(length <= (std::is_empty_v<T> ? 1024 : rest.size()), "a list is absurdly long");
        for (Length i = 0; i < length; ++i) get(list.emplace_back());
    }

    void get(Record auto& record) {
        forEachField(record, [this](auto, auto& field) { get(field); });
    }

    std::string_view rest;
};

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

std::string decompress(std::string_view body) {
    const auto size = ZSTD_getFrameContentSize(body.data(), body.size());
    require(size <= maxFieldBytes, "its size is missing or absurd");
    std::string fields(size, '\0');
    require(ZSTD_decompress(fields.data(), fields.size(), body.data(), body.size()) == size, "it does not unpack");
    return fields;
}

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
    file.put(checksumOf(file.bytes));
    return std::move(file.bytes);
}

std::string unsealSave(std::string_view file) {
    constexpr std::size_t checksumSize = sizeof(std::uint32_t);
    Reader reader(file);
    require(reader.take(magic.size()) == magic, "it is not a save file");
    const auto version = reader.next<std::uint32_t>();
    const std::size_t headerSize = magic.size() + sizeof version;
    require(file.size() >= headerSize + checksumSize, "it ends too early");
    const std::string_view body = reader.take(file.size() - headerSize - checksumSize);
    require(reader.next<std::uint32_t>() == checksumOf(file.substr(0, headerSize + body.size())),
            "its checksum does not match");

    if (version > saveFormatVersion) throw NewerSave(fmt::format("it is in format {}", version));
    require(version == saveFormatVersion, "its format never existed");
    return decompress(body);
}

std::string encodeSave(const Data::SystemData& root) {
    Writer fields;
    fields.put(root);
    return sealSave(fields.bytes);
}

Data::SystemData decodeSave(std::string_view file) {
    const std::string fields = unsealSave(file);
    Reader reader(fields);
    auto root = reader.next<Data::SystemData>();
    require(reader.atEnd(), "something follows the record");
    require(!root.playerSaveDataList.empty(), "it holds no record");
    require(standsInsideATower(root.playerSaveDataList.front()), "its position lies outside the towers");
    return root;
}

}  // namespace yunjie
