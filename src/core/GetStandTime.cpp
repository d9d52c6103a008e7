/*
 * Asks the time servers from the settings one after another, takes the first reply, and turns its
 * UTC date and time into the time of UTC+8.
 */
#include "core/GetStandTime.h"

#include <ctime>
#include <system_error>

#include "platform/engine/Numbers.h"
#include "platform/engine/Text.h"
#include "platform/services/Daytime.h"
#include "platform/services/Services.h"
#include "platform/services/Settings.h"

namespace yunjie::GetStandTime {
namespace {

constexpr std::chrono::hours chinaOffset(8);

std::string firstReply() {
    const auto servers = split(settings().text("time.servers"), ' ');
    // The order lists positions in `time.servers`, counted from 0: "2 0" asks the third server and
    // then the first.
    for (const std::string_view position : split(settings().text("time.order"), ' ')) {
        const std::string_view server = servers.at(parseInteger(position).value());
        try {
            return readDaytime(std::string(split(server, '=').back()), Int32(settings().number("time.port")));
        } catch (const std::system_error& error) {
            // Only a system error moves on to the next server. A position outside the list makes
            // `at` throw, which ends the search.
            debugLog("No time from {}", error.what());
        }
    }
    throw std::runtime_error("no time server answered");
}

}  // namespace

std::chrono::local_seconds DataStandardTime() {
    // A reply reads "61100 26-03-02 01:00:00 00 0 0 …".
    const std::string reply = firstReply();
    const auto fields = split(reply, ' ');
    std::tm utc{};
    if (fields.size() < 3 || !strptime(fmt::format("{} {}", fields[1], fields[2]).c_str(), "%y-%m-%d %T", &utc)) {
        throw std::runtime_error("the time server's reply holds no time");
    }
    // `timegm` reads the fields as UTC whatever the device's time zone, so 01:00:00 in the reply
    // becomes 09:00:00.
    return std::chrono::local_seconds(std::chrono::seconds(timegm(&utc)) + chinaOffset);
}

}  // namespace yunjie::GetStandTime
