#pragma once

#include <optional>
#include <string>

#include "core/SaveData.h"
#include "platform/engine/Component.h"
#include "platform/engine/Controls.h"
#include "platform/engine/Task.h"
#include "platform/services/Prefs.h"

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

    /// The one save step: `writeDurably` without waiting, counted in `loginCnt`.
    void updateSaveData();

    /// For an action that must not go on until the record is on the disk, such as one that the store is about to be
    /// told of: takes the record and its markers as they are now, and answers true once they, or a later save, are
    /// written, or false if that write failed. It never throws: if the disk fails, `failure` says why until a later
    /// save succeeds. The bytes are taken at once, and written beside the frames.
    Future<bool> writeDurably();

    /// The same, but waits for the disk. For a quit, which is the last step anyway.
    bool write();

    /// Whether the last save that has ended failed.
    bool failing() const { return failure.shown; }

    /// Puts a downloaded save in place of the local one, which is kept aside, and stops all saving so that the next
    /// start finds it. The markers go with it. Throws, and changes nothing, unless the bytes are a whole save.
    void install(std::string_view file, Prefs::Values markers = {});

    void serializePlayerData(const Data::SystemData& root);

    /// Nothing when there is no file.
    std::optional<Data::SystemData> deserializePlayerData();

    std::string savePath1;

    /// Says that progress is not being saved, and why.
    Label failure{.shown = false};

    /// Tells the player where an unreadable save was put.
    Object keptAsideNotice;
    Label keptAsidePath;

private:
    Task<> hear(Future<> written, Promise<bool> answer);
    void announce(const std::string& damagedSave);
    void beginFirstRun();

    /// For the message of a start that has failed.
    std::string whereTheSaveIs() const;

    bool isFirstRun = false;

    /// False until the record is loaded, and again once another save is installed.
    bool ownsFile = false;
};

inline void save() { PlayerSaveProgress::single->updateSaveData(); }

/// Saves whenever the player may be about to leave.
class ExitGame : public Component, public Single<ExitGame> {
public:
    ExitGame() : Single(this) {}

    /// Saves, for a button that promises to save and close the game. If that fails, the first press is refused, and
    /// only a second one gives the progress up.
    bool mayQuit();

    /// Whether a press was refused, and no save has succeeded since.
    bool warned() const { return refusedToQuit && PlayerSaveProgress::single->failing(); }

    void update() override { refusedToQuit = warned(); }
    void onPause(bool paused) override;
    void onFocus(bool focused) override;

private:
    bool refusedToQuit = false;
};

}  // namespace yunjie
