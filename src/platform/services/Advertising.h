// The advertising service, as the game sees it. Calls and notices all belong to the main thread, and no notice
// arrives inside the call that leads to it.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace yunjie {

/// Who the game is to the service.
struct AdConfiguration {
    std::int64_t mediaId = 0;
    std::string mediaName, mediaKey, mediaVersion;
    std::string channel, clientId;
    bool debugLogging = false;
};

/// What the service may find out about the device, and what it is told instead.
struct PrivacyAnswers {
    bool mayUseLocation = false;
    bool mayReadPhoneState = false;
    bool mayUseWifiState = false;
    bool mayWriteExternalStorage = false;
    bool mayListApplications = false;
    bool mayUseAndroidId = false;
    std::optional<std::string> location, imei, oaid, customUser;
};

struct UserAction {
    std::int32_t type = 0;
    /// Milliseconds since 1970-01-01 00:00 UTC.
    std::int64_t time = 0;
    std::int32_t amount = 0;
    std::int32_t winStatus = 0;

    bool operator==(const UserAction&) const = default;
};

enum class AdNotice {
    // While an ad loads.
    loaded,
    cached,
    loadError,
    // While it shows.
    shown,
    clicked,
    downloadClicked,
    skipped,
    completed,
    rewardVerified,
    videoError,
    closed,
    // After a report.
    reported,
    reportError,
};

using AdListener = std::function<void(AdNotice)>;

/// A listener for notices that mean nothing to the game.
inline void ignoreNotice(AdNotice) {}

/// One video or banner. Destroying it disposes of it, and takes it off the screen.
class Ad {
public:
    virtual ~Ad() = default;

    virtual void load(AdListener listener) = 0;

    /// False if nothing appears: the ad has not loaded, or it is a video that has had its one showing.
    virtual bool show(AdListener listener) = 0;
};

/// Outlives its ads.
class Advertising {
public:
    virtual ~Advertising() = default;

    /// There is no notice of its end: ask `initialised`.
    virtual void setUp(const AdConfiguration& configuration, const PrivacyAnswers& privacy) = 0;
    virtual bool initialised() const = 0;

    virtual void report(const std::vector<UserAction>& actions, AdListener listener) = 0;

    virtual std::unique_ptr<Ad> createRewardedVideo(std::int32_t spaceId) = 0;
    virtual std::unique_ptr<Ad> createBanner(std::int32_t spaceId) = 0;
};

}  // namespace yunjie
