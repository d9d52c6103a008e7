#pragma once

#include <string>

#include "core/Limits.h"
#include "platform/engine/Component.h"
#include "platform/engine/Controls.h"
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

    /// Finds the copy and begins its download, which ends the game so that the next start loads it.
    Task<> StartDownload();
    Task<> deleteSave();

    static constexpr DailyCount uploads{"createYun", {"createYunDate"}}, downloads{"downYun", {"downYunDate"}},
        deletions{"deleteYun", {"deleteYunDate"}};

    /// Whether an upload or a removal waits for the store's answer. Then none of the three starts.
    static bool writesWait();

    Action upload{uploads, "今日已经上传过云存档了"};
    Action download{downloads, "今日已经下载过云存档了"};
    Action deletion{deletions, "今日已经删除过云存档了"};
    Label msg;

    /// Shown while the file is on its way, and when it did not arrive whole.
    Object fetching, fetchFailed;

    std::string savePath;

private:
    /// Turns the button off. False, with the reason in `msg`, when the action may not run.
    bool begin(Action& action);
    bool refuseIfBanned();
    Task<> DownloadSave(std::vector<Row> copies);
};

}  // namespace yunjie
