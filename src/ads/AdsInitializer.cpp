/*
 * Hands the advertising service its configuration and privacy answers at the start, then sends it
 * one report of three entries. Ids, key and channel come from the settings, while name and version
 * are fixed here. setUp comes before report, and nothing in between waits for the service to be
 * initialised.
 */
#include "ads/AdsInitializer.h"

#include "platform/services/Services.h"
#include "platform/services/Settings.h"

namespace yunjie {

void AdsInitializer::start() {
    const AdConfiguration configuration{.mediaId = settings().number("ads.mediaId"),
                                        .mediaName = "云阶守望",
                                        .mediaKey = settings().text("ads.mediaKey"),
                                        .mediaVersion = "1",
                                        .channel = settings().text("ads.channel"),
                                        .clientId = settings().text("store.clientId")};
    const PrivacyAnswers privacy{.mayUseLocation = false,
                                 .mayReadPhoneState = true,
                                 .mayUseWifiState = true,
                                 .mayWriteExternalStorage = true,
                                 .mayListApplications = true,
                                 .mayUseAndroidId = true,
                                 .imei = ""};
    service.setUp(configuration, privacy);

    // One reading of the clock serves all three entries, so they carry the same time, in whole
    // milliseconds with the fraction cut off.
    const std::int64_t time = std::chrono::duration_cast<std::chrono::milliseconds>(now().sinceEpoch).count();
    service.report({{.type = 0, .time = time, .amount = 0, .winStatus = 0},
                    {.type = 1, .time = time, .amount = 1000, .winStatus = 1},
                    {.type = 2, .time = time, .amount = 2000, .winStatus = 0}},
                   ignoreNotice);
}

}  // namespace yunjie
