#pragma once

#include <optional>
#include <string>

#include "core/Limits.h"
#include "platform/engine/Component.h"
#include "platform/engine/Controls.h"
#include "platform/engine/Offer.h"
#include "platform/services/Cloud.h"

namespace yunjie {

/// Keeps one copy of the save file in the store. The player may upload, download and delete it once a day each.
class CloudSave : public Component {
public:
    /// One of the three buttons. Once pressed, it stays off for the life of the panel.
    struct Action {
        DailyCount uses;
        std::string_view usedMessage;
        Button button;
        OneAtATime task;
    };

    /// Of the store that keeps the copy; empty for the one in the data folder.
    static const std::string& address();

    void start() override;
    void refreshCnt();

    /// Saves, and uploads the file. The earlier copies go only once the new one is stored.
    Task<> cloudSave();
    Offer cloudSaveOffer() const;

    /// Finds the copy and begins its download, which ends the game so that the next start loads it.
    Task<> StartDownload();
    Offer StartDownloadOffer() const;
    Task<> deleteSave();
    Offer deleteSaveOffer() const;

    static constexpr DailyCount uploads{"createYun", {"createYunDate"}}, downloads{"downYun", {"downYunDate"}},
        deletions{"deleteYun", {"deleteYunDate"}};

    /// Why none of the three may start: an upload or a removal waits for the store's answer. Nothing while none does.
    static std::optional<std::string> writesWait();

    Action upload{uploads, "今日已经上传过云存档了"};
    Action download{downloads, "今日已经下载过云存档了"};
    Action deletion{deletions, "今日已经删除过云存档了"};
    Label msg;

    /// Shown while the file is on its way.
    Object fetching;
    /// Why a download changed nothing: the file did not arrive whole, or comes from a newer version of the game.
    Label fetchFailed{.shown = false};

    /// What the panel has learned of the store: whether it keeps a copy. Unset until it has asked, and while an
    /// upload or a removal waits for its answer.
    std::optional<bool> copyStored;

    std::string savePath;

private:
    /// What each button offers. Its warning is the action's own.
    Offer offerOf(const Action& action, std::string warning) const;
    /// Turns the button off, unless the store is still being asked. False, with the answer in `msg`, when the offer
    /// refuses.
    bool begin(Action& action, const Offer& offer);
    bool refuseIfBanned();
    Task<> lookForCopy();
    Task<> DownloadSave(std::vector<Row> copies);
};

}  // namespace yunjie
