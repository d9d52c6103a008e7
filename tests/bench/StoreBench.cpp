// The store service as a process of its own, under load from this one over loopback.
#include <fmt/format.h>

#include <QUrl>
#include <algorithm>
#include <random>
#include <thread>

#include "bench/Figures.h"
#include "store/Database.h"
#include "store/Rows.h"
#include "store/Secrets.h"
#include "store/support/Caller.h"
#include "store/support/ServiceProcess.h"
#include "store/support/SignInFlood.h"
#include "store/support/TestDatabase.h"

namespace yunjie::bench {
namespace {

using namespace std::chrono_literals;
using test::Backend;
using test::Caller;

constexpr int clientCount = 64;
// Answers from the warm-up are thrown away, so only the loadTime run reaches the rate and the
// percentile.
constexpr auto warmUp = 1s, loadTime = 5s;

// The fields change with each call because the caller's generator moves on. One seeded by default
// repeats its sequence in every run, so the rows' numbers repeat too.
QJsonObject statsOf(const QString& userId, std::minstd_rand& random) {
    QJsonObject fields{{"userId", userId}, {"userName", "云阶上的冒险家"}, {"Type", "不是"}};
    for (const char* name : {"maxEndlessLv", "Lv", "reincarnationCnt", "diamond", "contribute", "helpContribute",
                             "sevenStarLV", "sevenStar2LV", "helpShopLv"}) {
        fields[name] = static_cast<int>(random() % 5000);
    }
    for (const char* name : {"worldEndHt", "LingHunDMG", "baseAtt", "tempAtt"})
        fields[name] = static_cast<qint64>(random());
    return fields;
}

// One simulated client. It owns its caller and its generator, so the load threads share no player
// state as long as each thread drives a different Player.
struct Player {
    Caller caller;
    std::minstd_rand random;
    std::string statsRow;

    Caller::Answer fetchBoard() {
        return caller.send("POST", "/v1/classes/EndlessLvNew/find",
                           R"({"orderBy":"maxEndlessLv","descending":true,"limit":100})");
    }

    // Needs statsRow, the path that create() answered with; fetchBoard() works without it.
    Caller::Answer upload() { return caller.send("PATCH", statsRow, test::jsonText(statsOf(caller.id, random))); }
};

/// A service with that many stats rows, of which the players own one each.
struct FilledStore {
    // Spreads the rows evenly between the players. With 1,000 rows, player 0 is followed by rows
    // 64, 128 and so on to 960, which is 15 more; players 40 to 63 get 14. That makes 64 + 936 =
    // 1,000.
    FilledStore(Backend backend, int rowCount) : database(backend), process(database.location) {
        const std::string address = process.address();
        std::minstd_rand random;
        store::Database direct(database.location, 0);
        for (int index = 0; index < clientCount; ++index) {
            // The reference holds only within this pass, since the next emplace_back may move the
            // vector's elements. Each player's generator gets a seed of its own, so that their
            // uploads differ.
            Player& player = players.emplace_back(Caller(address, QString::number(index)), std::minstd_rand(random()));
            player.statsRow = player.caller.create("EndlessLvNew", statsOf(player.caller.id, random));
            // The others' rows lie in between, so that no two players' updates fall on one page of the disk.
            direct.write([&](store::Sql& sql) {
                store::Rows rows(sql, store::statsClass);
                for (int row = index + clientCount; row < rowCount; row += clientCount) {
                    rows.insert(statsOf(store::newId(), random));
                }
            });
        }
    }

    // The order matters: the process is started on the database's location, and as members are
    // destroyed in reverse, it goes before the database does.
    test::TestDatabase database;
    test::ServiceProcess process;
    std::vector<Player> players;
};

struct Timings {
    std::vector<double> seconds;
    int failures = 0;

    // A failed call is timed as well, so seconds.size() counts all calls and failures says how
    // many of them to take off.
    void add(Player& player, Caller::Answer (Player::*call)()) {
        seconds.push_back(secondsFor([&] { failures += (player.*call)().status != 200; }));
    }

    // Sorts in place, which loses the order of the calls. With 1,000 timings, 50 picks index 500
    // and 99 picks index 990. Without any timings, at() throws.
    double milliseconds(std::size_t percentile) {
        std::ranges::sort(seconds);
        return seconds.at(seconds.size() * percentile / 100) * 1e3;
    }
};

/// Every player calls again as soon as the answer is in.
Timings underLoad(std::vector<Player>& players, Caller::Answer (Player::*call)(), std::chrono::seconds time) {
    // Each thread writes only to the entry at its own index, so no lock is needed.
    std::vector<Timings> each(players.size());
    // The end is checked before a call, not during it, so the last calls run past it and the whole
    // takes a little longer than `time`.
    const auto end = std::chrono::steady_clock::now() + time;
    {
        // The closing brace of this block joins the threads; the timings may be merged only after
        // that.
        std::vector<std::jthread> threads;
        for (std::size_t index = 0; index < players.size(); ++index) {
            threads.emplace_back([&, index] {
                while (std::chrono::steady_clock::now() < end) each[index].add(players[index], call);
            });
        }
    }
    Timings all;
    for (const Timings& one : each) {
        all.seconds.insert(all.seconds.end(), one.seconds.begin(), one.seconds.end());
        all.failures += one.failures;
    }
    return all;
}

void storeUnderLoad(benchmark::State& state, Backend backend) {
    if (!isAvailable(backend)) return state.SkipWithError("run this under tools/with-postgres.sh");
    const auto figure = [&](std::string_view what) { return fmt::format("Store on {}: {}", nameOf(backend), what); };
    FilledStore large(backend, 100'000), small(backend, 1'000);
    for (auto _ : state) {
        // In turns, so that whatever else the machine does weighs on both alike.
        Timings onLarge, onSmall;
        for (int round = 0; round < 1000; ++round) {
            onLarge.add(large.players[0], &Player::fetchBoard);
            onSmall.add(small.players[0], &Player::fetchBoard);
        }
        report(figure("one top-100 query on 100,000 rows"), onLarge.milliseconds(50), "ms");
        reportAtMost(figure("the same, against 1,000 rows"), onLarge.milliseconds(50) / onSmall.milliseconds(50), 1.5,
                     "x");
        int failures = onLarge.failures + onSmall.failures;

        for (const auto& [what, call] :
             {std::pair{"top-100 queries", &Player::fetchBoard}, {"durable updates", &Player::upload}}) {
            underLoad(large.players, call, warmUp);
            Timings load;
            // Divides by the time that really passed, as the last answers come in after loadTime.
            // With 10,400 calls, 20 of them failed, in 5.02 seconds, the rate is 10,380 / 5.02,
            // about 2,068 a second.
            const double seconds = secondsFor([&] { load = underLoad(large.players, call, loadTime); });
            const auto done = static_cast<double>(std::ssize(load.seconds) - load.failures);
            reportAtLeast(figure(fmt::format("{} from {} clients", what, clientCount)), done / seconds, 2000, "/s");
            reportAtMost(figure(fmt::format("{}, 99th percentile", what)), load.milliseconds(99), 50, "ms");
            failures += load.failures;
        }
        // Sums the failures of the alternating queries and of both loads, but not those of the
        // warm-ups.
        reportAtMost(figure("calls that failed"), failures, 0, "");
    }
}
BENCHMARK_CAPTURE(storeUnderLoad, SQLite, Backend::SQLite)->Iterations(1)->UseRealTime();
BENCHMARK_CAPTURE(storeUnderLoad, PostgreSQL, Backend::PostgreSQL)->Iterations(1)->UseRealTime();

/// A player with a token goes on calling while strangers flood the sign-in from 200 addresses.
void storeUnderAFlood(benchmark::State& state) {
    const test::TestDatabase database(Backend::SQLite);
    test::ServiceProcess process(database.location, {"--trusted-proxy", "127.0.0.1"});
    const std::string address = process.address();
    // This player has no stats row, so only fetchBoard() may be called on it.
    Player player{Caller(address, "player"), {}, {}};
    for (auto _ : state) {
        Timings calls;
        test::SignInFlood flood(QUrl(QString::fromStdString(address)).port());
        // The pauses alone stretch the calls over five seconds of flood. With 100 timings the 99th
        // percentile is index 99, the slowest call of all.
        for (int call = 0; call < 100; ++call) {
            calls.add(player, &Player::fetchBoard);
            std::this_thread::sleep_for(50ms);
        }
        flood.stop();
        reportAtMost("Store on SQLite: a player's call while 200 addresses flood the sign-in, 99th percentile",
                     calls.milliseconds(99), 1000, "ms");
        report("Store on SQLite: sign-ins of the flood meanwhile", flood.sent(), "");
        reportAtMost("Store on SQLite: the player's calls that failed during the flood", calls.failures, 0, "");
    }
}
BENCHMARK(storeUnderAFlood)->Iterations(1)->UseRealTime();

}  // namespace
}  // namespace yunjie::bench
