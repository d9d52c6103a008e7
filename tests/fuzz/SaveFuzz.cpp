// Gives the save decoder arbitrary bytes, both as a file and behind a good checksum. Besides crashes and large
// allocations it looks for a save that loads as something other than what would be written again.
#include <cstdlib>

#include "core/SaveFormat.h"

namespace {

using namespace yunjie;

void tryToLoad(std::string_view file) {
    try {
        if (unsealSave(encodeSave(decodeSave(file))) != unsealSave(file)) std::abort();
    } catch (const DamagedSave&) {
    } catch (const NewerSave&) {
    }
}

/// No mutation would arrive at a whole record by chance, so the input is also laid over one.
std::string overAWholeRecord(std::string_view input) {
    static const std::string whole = [] {
        Data::PlayerSaveData record{.name = "云", .stageRecord = 1, .progressRecord = 1};
        record.playerEquies = {{.equiName = "宝石", .equipExtra = {1, 2}, .equip4Attribute = {{10, 1}}}, {}};
        return unsealSave(encodeSave({.playerSaveDataList = {record}}));
    }();
    if (input.size() < 3) return whole;
    const auto byte = [&](int index) { return static_cast<std::size_t>(static_cast<unsigned char>(input[index])); };
    return std::string(whole).replace((byte(0) << 8 | byte(1)) % whole.size(), byte(2), input.substr(3));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    tryToLoad(input);
    tryToLoad(sealSave(input));
    tryToLoad(sealSave(overAWholeRecord(input)));
    return 0;
}
