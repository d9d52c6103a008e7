#include "store/Strangers.h"

#include <boost/asio/ip/address.hpp>

#include "store/Refusal.h"

namespace yunjie::store {
namespace {

using namespace std::chrono_literals;

// For one address and one account, as the account itself has them for all addresses together.
constexpr int freeGuesses = 5;
constexpr auto firstWait = 2s;
constexpr int mostDoublings = 7;
/// Beyond this many wrong guesses in a row, the account's wait holds for this address too.
constexpr int innocentGuesses = 2;

// For one address, whatever it guesses at, and whatever it registers.
// Many players may share an address, as in a school or behind a carrier's NAT.
constexpr double mostWrongGuesses = 20, mostRegistrations = 100;
constexpr auto perWrongGuess = 60s, perRegistration = 36s;

/// What is older than this is forgotten.
constexpr auto longestMemory = 1h;
constexpr std::size_t changesBetweenTidyings = 10'000;

}  // namespace

std::string addressKey(std::string_view text) {
    boost::system::error_code error;
    const boost::asio::ip::address address = boost::asio::ip::make_address(std::string(text), error);
    if (error) return std::string(text);
    if (address.is_v4()) return address.to_string();
    auto v6 = address.to_v6();
    if (v6.is_v4_mapped()) return boost::asio::ip::make_address_v4(boost::asio::ip::v4_mapped, v6).to_string();
    auto bytes = v6.to_bytes();
    std::fill(bytes.begin() + 8, bytes.end(), 0);
    return boost::asio::ip::make_address_v6(bytes).to_string() + "/64";
}

bool Strangers::pour(std::map<std::string, Bucket>& buckets, const std::string& address, double most,
                     std::chrono::seconds perDrop) {
    const Clock::time_point time = now();
    Bucket& bucket = buckets[address];
    const double drained = std::chrono::duration<double>(time - bucket.at) / perDrop;
    bucket.level = std::max(0.0, bucket.level - drained);
    bucket.at = time;
    if (bucket.level + 1 > most) return false;
    bucket.level += 1;
    return true;
}

bool Strangers::admitGuess(const std::string& address, const QString& name) {
    const std::lock_guard lock(mutex);
    const Clock::time_point time = now();
    // Only looks: a wrong guess fills it.
    if (const auto found = wrongGuesses.find(address); found != wrongGuesses.end()) {
        const Bucket& bucket = found->second;
        const double level = bucket.level - std::chrono::duration<double>(time - bucket.at) / perWrongGuess;
        require(level + 1 <= mostWrongGuesses, Status::tooManyRequests,
                "too many wrong passwords from this address; try again later");
    }
    Guesses& these = guesses[{address, name}];
    require(time >= these.nextAt, Status::tooManyRequests, "too many wrong passwords; try again later");
    const bool suspect = these.inARow >= innocentGuesses;
    if (++these.inARow >= freeGuesses) {
        these.nextAt = time + firstWait * (1 << std::min(these.inARow - freeGuesses, mostDoublings));
    }
    these.lastAt = time;
    forgetTheIdle();
    return suspect;
}

void Strangers::countWrong(const std::string& address) {
    const std::lock_guard lock(mutex);
    pour(wrongGuesses, address, mostWrongGuesses + 1, perWrongGuess);
}

void Strangers::withdrawGuess(const std::string& address, const QString& name) {
    const std::lock_guard lock(mutex);
    const auto found = guesses.find({address, name});
    if (found == guesses.end() || found->second.inARow == 0) return;
    // The guess was let in, so any wait before it was over.
    --found->second.inARow;
    found->second.nextAt = {};
}

void Strangers::forgetGuesses(const std::string& address, const QString& name) {
    const std::lock_guard lock(mutex);
    guesses.erase({address, name});
}

void Strangers::admitRegistration(const std::string& address) {
    const std::lock_guard lock(mutex);
    require(pour(registrations, address, mostRegistrations, perRegistration), Status::tooManyRequests,
            "too many new accounts from this address; try again later");
    forgetTheIdle();
}

void Strangers::forgetTheIdle() {
    if (++changesSinceTidying < changesBetweenTidyings) return;
    changesSinceTidying = 0;
    const Clock::time_point forgotten = now() - longestMemory;
    std::erase_if(guesses, [&](const auto& entry) { return entry.second.lastAt < forgotten; });
    for (auto* buckets : {&wrongGuesses, &registrations}) {
        std::erase_if(*buckets, [&](const auto& entry) { return entry.second.at < forgotten; });
    }
}

}  // namespace yunjie::store
