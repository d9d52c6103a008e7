#pragma once

#include <optional>
#include <string>

#include "core/SaveData.h"
#include "platform/Component.h"
#include "platform/Controls.h"

namespace yunjie {

inline const std::string saveFileName = "saveData.moriva11";

/// The name of a character that has not been given one.
inline const std::string defaultName = "冒险家";

/// Owns the save file. Whatever happens, a file that holds a player's progress is never lost or half written.
class PlayerSaveProgress : public Component, public Single<PlayerSaveProgress> {
public:
    PlayerSaveProgress() : Single(this) {}

    void start() override;

    /// Loads the record, or makes the first-run record when there is no usable file.
    void readLocalData();

    /// The one save step. It writes only when the clock is later than the last save, and throws if the disk fails.
    void updateSaveData();

    /// Puts a downloaded save in place of the local one, which is kept aside, and stops all saving so that the next
    /// start finds it. Throws, and changes nothing, unless the bytes are a whole save.
    void install(std::string_view file);

    void serializePlayerData(const Data::SystemData& root);

    /// Nothing when there is no file.
    std::optional<Data::SystemData> deserializePlayerData();

    std::string savePath1;

    /// Tells the player where an unreadable save was put.
    Object keptAsideNotice;
    Label keptAsidePath;

private:
    void beginFirstRun();

    /// False until the record is loaded, and again once another save is installed.
    bool ownsFile = false;
};

inline void save() { PlayerSaveProgress::single->updateSaveData(); }

/// Saves whenever the player may be about to leave.
class ExitGame : public Component {
public:
    void onPause(bool paused) override;
    void onFocus(bool focused) override;
};

}  // namespace yunjie
