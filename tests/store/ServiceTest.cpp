// The service as its operator meets it: as a process.
#include <fmt/format.h>

#include <array>
#include <atomic>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <list>
#include <random>
#include <regex>

#include "store/StoreTest.h"
#include "store/StoredFiles.h"
#include "store/support/RawConnection.h"
#include "store/support/ServiceProcess.h"

namespace yunjie::test {
namespace {

int operate(const std::string& database, const QStringList& command, QByteArray* said = nullptr) {
    playtest::GameProcess process("yunjie-store", command + QStringList{"--database", database.c_str()});
    const int status = process.finish();
    if (said) *said = process.output;
    return status;
}

QJsonArray boss(const char* hp, qint64 maxHp, const char* killer = "") {
    return {QJsonObject{{"bossId", 0}, {"HP", hp}, {"maxHP", maxHp}, {"killPlayer", killer}}};
}

}  // namespace

ON_BOTH_DATABASES(Service);

TEST_P(Service, SeedsOnceHoweverOftenItStarts) {
    {
        std::list<ServiceProcess> atOnce;
        for (int count = 0; count < 4; ++count) atOnce.emplace_back(database->location);
        for (ServiceProcess& process : atOnce) EXPECT_THAT(process.address(), testing::StartsWith("http://127.0.0.1:"));

        Caller me(atOnce.front().address(), "me");
        EXPECT_EQ(me.find("WorldBOSSAtt"), boss("10000000000000", 10'000'000'000'000));
        const QJsonArray shelters = me.find("Help"), seats = me.find("TaZhu");
        EXPECT_EQ(column(shelters, "helpId"), (QJsonArray{1, 2, 3, 4, 5, 6, 7, 8}));
        EXPECT_EQ(jsonText(shelters[7].toObject()),
                  R"({"allPerson":[],"allPersonName":[],"helpId":8,"helpLv":0,)"
                  R"("top1":"","totalDiamond":"0","totalMoney":"0","totalPerson":0})");
        EXPECT_EQ(column(seats, "STR"), (QJsonArray{2000000, 2200000, 2400000, 2600000, 2800000, 3000000}));
        EXPECT_EQ(jsonText(seats[5].toObject()), R"({"AGI":3000000,"CONnew":3000000,"INT":3000000,"LingHunDmg":5000,)"
                                                 R"("STR":3000000,"ZhiWei":6,"userId":"1","userName":"迷惘塔主"})");
        me.send("PATCH", "/v1/classes/WorldBOSSAtt/1", R"({"HP":"0"})");
    }
    ServiceProcess again(database->location, {"--boss-hp", "5"});
    EXPECT_EQ(Caller(again.address(), "me").find("WorldBOSSAtt"), boss("0", 10'000'000'000'000));
    again.terminate();
    EXPECT_EQ(again.finish(), 0);
}

TEST_P(Service, LetsTheOperatorRestoreTheBossAndMarkAPlayer) {
    ServiceProcess process(database->location, {"--boss-hp", "500"});
    Caller cheat(process.address(), "cheat");
    const std::string killed = jsonText({{"HP", "0"}, {"killPlayer", cheat.id}});
    EXPECT_EQ(cheat.send("PATCH", "/v1/classes/WorldBOSSAtt/1", killed).status, 200);
    EXPECT_EQ(operate(database->location, {"restore-boss"}), 0);
    EXPECT_EQ(cheat.find("WorldBOSSAtt"), boss("500", 500));
    EXPECT_EQ(operate(database->location, {"restore-boss", "--boss-hp", "900"}), 0);
    EXPECT_EQ(cheat.find("WorldBOSSAtt"), boss("900", 900));

    cheat.create("EndlessLvNew", statsRow(cheat.id, 99));
    for (const char* command : {"ban", "mark-stats", "mark-progress"}) {
        for (const QString& player : {QString("cheat"), cheat.id})
            EXPECT_EQ(operate(database->location, {command, player}), 0);
    }
    EXPECT_EQ(operate(database->location, {"ban", "nobody"}), 1);
    EXPECT_EQ(column(cheat.find("Ban"), "userId"), QJsonArray{cheat.id});
    EXPECT_EQ(cheat.find("EndlessLvNew"), QJsonArray{statsRow(cheat.id, -1)});
    EXPECT_EQ(column(cheat.find("TaZhuJinDu"), "JinDu"), QJsonArray{-1});
}

TEST_P(Service, LetsTheOperatorSayWhomAndRevokeOrRemoveAnAccount) {
    Caller victim(address(), "victim");
    Caller impostor(address(), victim.id);  // named after the victim's id, which the boards show
    victim.create("TaZhuJinDu", progressRow(victim.id));
    victim.create("Player", wholeCopy(victim.id, victim.send("POST", "/v1/files/a", "save")["objectId"].toString()));
    victim.repeatKey = "seat.1";
    victim.send("PATCH", "/v1/classes/TaZhu/3", jsonText({{"userId", victim.id}, {"userName", "victim"}}));
    victim.repeatKey.clear();
    victim.send("POST", "/v1/settle", jsonText({{"action", "seat"}}));

    QByteArray said;
    EXPECT_EQ(operate(database->location, {"ban", victim.id}, &said), 1);
    EXPECT_THAT(said.toStdString(), HasSubstr("say id:… or name:…"));
    EXPECT_EQ(operate(database->location, {"ban", "name:" + victim.id}, &said), 0);
    EXPECT_THAT(said.toStdString(),
                HasSubstr(fmt::format("marked \"{}\" (id {})", victim.id.toStdString(), impostor.id.toStdString())));
    EXPECT_EQ(column(victim.find("Ban"), "userId"), QJsonArray{impostor.id});

    EXPECT_EQ(operate(database->location, {"revoke", "id:" + victim.id}, &said), 0);
    EXPECT_THAT(said.toStdString(), HasSubstr("signed \"victim\""));
    EXPECT_EQ(victim.send("POST", "/v1/classes/Help/find", "{}").status, 401);
    EXPECT_EQ(victim.signIn("victim", "password of victim").status, 200);

    EXPECT_EQ(operate(database->location, {"remove", "victim"}, &said), 0);
    EXPECT_THAT(said.toStdString(), HasSubstr("removed \"victim\""));
    EXPECT_EQ(victim.send("POST", "/v1/classes/Help/find", "{}").status, 401);
    store::Sql sql(database->location);
    for (const std::string_view table : {"files", "writes", "\"Player\"", "\"TaZhuJinDu\"", "tokens"}) {
        EXPECT_EQ(sql.value(fmt::format("SELECT COUNT(*) FROM {} WHERE {} = ?", table,
                                        table == "files" || table == "writes" ? "owner"
                                        : table == "tokens"                   ? "account"
                                                                              : "\"userId\""),
                            {victim.id}),
                  0)
            << table;
    }
    EXPECT_EQ(impostor.find("TaZhu")[2].toObject()["userId"], "1") << "the seat is free";
    EXPECT_EQ(Caller(address()).signIn("victim", "a new password").status, 200) << "the name is free";
    EXPECT_EQ(operate(database->location, {"remove", "name:nobody"}), 1);
}

TEST_P(Service, LogsEveryUploadAndOnceThatItIsFullAndLetsTheOperatorListWhoHoldsTheMost) {
    store::Database(database->location, 0).write([](store::Sql& sql) { store::setUpDatabase(sql, 500); });
    const std::uint64_t size = [&] {
        store::Sql sql(database->location);
        return sql.value(std::string(sql.dialect.size)).toULongLong();
    }();
    // Room for a 4 MiB file beside a few of 1 MiB.
    const std::uint64_t cap = size + (9 << 20);
    ServiceProcess process(database->location, {"--trusted-proxy", "127.0.0.1", "--size-cap", QString::number(cap)});
    const auto from = [&](const std::string& address, const QString& name) {
        Caller caller(process.address());
        caller.forwardedFor = address;
        EXPECT_EQ(caller.signIn(name, "password of " + name).status, 200);
        return caller;
    };
    Caller most = from("192.0.2.1", "most"), less = from("2001:db8:1:2::5", "less");
    std::string file(1 << 20, 0);
    std::ranges::generate(file, std::mt19937());
    ASSERT_EQ(less.send("POST", "/v1/files/a", file.substr(0, 1000)).status, 200);
    int stored = 1, refused = 0;
    for (int upload = 0; upload < 12; ++upload) {
        const int status = most.send("POST", "/v1/files/a", file).status;
        stored += status == 200;
        refused += status == 507;
    }
    EXPECT_GE(stored, 3);
    EXPECT_GE(refused, 2);

    QByteArray said;
    EXPECT_EQ(operate(database->location, {"holders"}, &said), 0);
    const int files = std::min(stored - 1, store::StoredFiles::mostPerPlayer());
    EXPECT_THAT(said.toStdString(),
                testing::StartsWith(fmt::format("{} bytes in {} files: \"most\" (id {}), made from 192.0.2.1\n"
                                                "1000 bytes in 1 file: \"less\" (id {}), made from 2001:db8:1:2::/64\n",
                                                files << 20, files, most.id.toStdString(), less.id.toStdString())));
    EXPECT_EQ(operate(database->location, {"holders", "--top", "1"}, &said), 0);
    EXPECT_THAT(said.toStdString(), testing::AllOf(HasSubstr("\"most\""), Not(HasSubstr("\"less\""))));

    process.terminate();
    process.finish();
    const std::string log = process.output.toStdString();
    const auto count = [&](const std::string& line) {
        int found = 0;
        for (auto at = log.find(line); at != std::string::npos; at = log.find(line, at + 1)) ++found;
        return found;
    };
    EXPECT_EQ(count("store: stored a file: "), stored);
    EXPECT_EQ(count(fmt::format(R"(store: stored a file: 1048576 bytes for "most" (id {}) from 192.0.2.1)",
                                most.id.toStdString())),
              stored - 1);
    EXPECT_EQ(count("store: the store is full: "), 1);
}

TEST(BusySqliteWriter, LetsTheOperatorHaveATurn) {
    const TestDatabase database(Backend::SQLite);
    store::Database busy(database.location, 0);
    busy.write([](store::Sql& sql) { store::setUpDatabase(sql, 500); });

    // Several, so that the next piece of work is always waiting when a transaction ends.
    std::vector<std::jthread> callers;
    for (int count = 0; count < 4; ++count) {
        callers.emplace_back([&](const std::stop_token& stop) {
            while (!stop.stop_requested())
                busy.write([](store::Sql&) { std::this_thread::sleep_for(std::chrono::milliseconds(100)); });
        });
    }
    EXPECT_EQ(operate(database.location, {"restore-boss"}), 0);
}

TEST_P(Service, KilledUnderLoadLosesNoAcknowledgedWrite) {
    constexpr int writerCount = 16, kills = 3, writesBeforeAKill = 300;
    std::vector<Caller> players;
    std::vector<std::string> rows;
    for (int index = 0; index < writerCount; ++index) {
        Caller& player = players.emplace_back(address(), QString::number(index));
        rows.push_back(player.create("TaZhuJinDu", progressRow(player.id, 0)));
    }
    service.reset();

    std::array<int, writerCount> acknowledged{};
    for (int life = 0; life <= kills; ++life) {
        ServiceProcess process(database->location);
        const std::string at = process.address();
        const auto connect = [&](int index) {
            Caller caller(at);
            caller.token = players[index].token;
            return caller;
        };
        // A write that was under way may have landed too.
        const QJsonArray kept = column(connect(0).find("TaZhuJinDu"), "JinDu");
        for (int index = 0; index < writerCount; ++index) {
            EXPECT_THAT(kept[index].toInt() - acknowledged[index], testing::AnyOf(0, 1));
        }
        if (life == kills) break;

        std::atomic<int> writes = 0;
        allAtOnce(writerCount, [&, pid = static_cast<pid_t>(process.processId())](int index) {
            Caller writer = connect(index);
            while (writer.send("PATCH", rows[index], jsonText({{"JinDu", acknowledged[index] + 1}})).status == 200) {
                ++acknowledged[index];
                if (++writes == writesBeforeAKill) kill(pid, SIGKILL);
            }
        });
        EXPECT_GE(writes, writesBeforeAKill);
    }
}

/// What the lines of a log count as failures of the database.
long failuresCountedIn(const QByteArray& output) {
    const std::string log = output.toStdString();
    const std::regex counts("the database failed: ([0-9]+) calls");
    long counted = 0;
    for (auto found = std::sregex_iterator(log.begin(), log.end(), counts); found != std::sregex_iterator(); ++found) {
        counted += std::stol((*found)[1]);
    }
    return counted;
}

TEST_P(Service, SaysWhenItsDatabaseFailsRecoversAndLogsNoSecret) {
    ServiceProcess process(database->location, {"--client", "game:secret-key"});
    Caller me(process.address());
    EXPECT_EQ(me.signIn("me", "secret-password").status, 403);
    me.client = "game:secret-key";
    ASSERT_EQ(me.signIn("me", "secret-password").status, 200);

    store::Sql sql(database->location);
    sql.once("ALTER TABLE tokens RENAME TO elsewhere");
    const auto failing = std::chrono::steady_clock::now();
    // However many calls fail, the log counts them.
    constexpr int failedCalls = 30;
    for (int call = 0; call < failedCalls; ++call) {
        EXPECT_EQ(me.send("POST", "/v1/classes/TaZhuJinDu", "{}").status, 503);
    }
    EXPECT_EQ(Caller(std::move(me)).signIn("me", "secret-password").status, 503);
    // What failed after the first line is counted in a line of its own, though nothing fails after it.
    while (failuresCountedIn(process.output += process.readAll()) < failedCalls + 1) process.waitForReadyRead(-1);
    sql.once("ALTER TABLE elsewhere RENAME TO tokens");

    Caller back(process.address());
    back.client = "game:secret-key";
    ASSERT_EQ(back.signIn("me", "secret-password").status, 200);
    for (int round = 0; round < 40; ++round) {
        if (round == 20 && GetParam() == Backend::PostgreSQL) {
            sql.once(
                "SELECT pg_terminate_backend(pid, 10000) FROM pg_stat_activity "
                "WHERE datname = current_database() AND pid <> pg_backend_pid()");
        }
        back.create("TaZhuJinDu", progressRow(back.id, round));
    }
    EXPECT_EQ(back.find("TaZhuJinDu"), QJsonArray{progressRow(back.id, 39)});

    process.terminate();
    process.finish();
    const auto seconds = std::chrono::ceil<std::chrono::seconds>(std::chrono::steady_clock::now() - failing).count();
    const std::string log = process.output.toStdString();
    EXPECT_THAT(log, HasSubstr("the database failed: 1 calls since the last such line; the latest said: "));
    std::ptrdiff_t lines = 0;
    for (std::size_t found = log.find("the database failed"); found != std::string::npos;
         found = log.find("the database failed", found + 1)) {
        ++lines;
    }
    EXPECT_LE(lines, seconds + 2) << "a line a second at most, for " << failedCalls << " failed calls and more";
    EXPECT_EQ(failuresCountedIn(process.output), failedCalls + 1) << "the calls and the sign-in";
    EXPECT_THAT(process.output.toStdString(), Not(testing::ContainsRegex("secret|argon2|[0-9a-f]{32}")));
}

TEST(ServiceLog, ThatCannotBeWrittenChangesNoAnswer) {
    // Full, closed, no longer read, and held open by a reader that takes nothing.
    for (const char* log : {"2>/dev/full", "2>&-", "2> >(:)", "2<>$1.pipe"}) {
        const TestDatabase database(Backend::SQLite);
        QProcess process;
        const QString script = R"(mkfifo "$1.pipe"; exec "$0" --listen :0 --peer-limit 3600 --database "$1" )";
        process.start("bash", {"-c", script + log, PROGRAM_FOLDER "/yunjie-store", database.location.c_str()});
        ASSERT_TRUE(process.waitForReadyRead(-1));
        Caller me(process.readAll().trimmed().split(' ').last().toStdString(), "me");
        store::Sql(database.location).once("DROP TABLE tokens");
        const int moreThanAPipeHolds = std::string_view(log).ends_with("pipe") ? 1500 : 2;
        for (int count = 0; count < moreThanAPipeHolds; ++count) ASSERT_EQ(me.send("GET", "/").status, 503) << log;
        process.kill();
        process.waitForFinished();
    }
}

TEST(ServiceOptions, SetHowLongAPeerMaySaySomethingOrNothing) {
    const TestDatabase database(Backend::SQLite);
    ServiceProcess process(database.location, {"--peer-limit", "1"});
    RawConnection silent(process.address());
    RawConnection halfway(process.address());
    halfway.write("GET / HTTP/1.1\r\nHost: store\r\n");
    EXPECT_EQ(silent.readToEnd(), "");
    EXPECT_THAT(halfway.readToEnd(), testing::AnyOf("", HasSubstr(" 408 ")));
}

TEST(ServiceOptions, ThatAreWrongAreExplained) {
    const TestDatabase database(Backend::SQLite);
    const QString file = database.location.c_str();
    std::ofstream(database.location + ".damaged") << std::string(8192, 'x');
    const store::Service taken({.database = database.location, .timeout = patience});
    using std::filesystem::perms;
    EXPECT_EQ(std::filesystem::status(database.location).permissions(), perms::owner_read | perms::owner_write);

    const std::pair<QStringList, std::string> cases[] = {
        {{}, "--database is needed"},
        {{"--database", file, "--listen", "nowhere"}, "HOST:PORT"},
        {{"--database", file, "--listen", QString(taken.address().c_str()).remove("http://")}, "already in use"},
        {{"--database", file, "--boss-hp", "much"}, "--boss-hp takes"},
        {{"--database", file, "--peer-limit", "0"}, "--peer-limit takes"},
        {{"--database", file, "ban"}, "no such command"},
        {{"--database", file + "x", "restore-boss"}, "no such database"},
        {{"--database", file + ".damaged"}, "not a database"},
        {{"--database", file + "/inside"}, file.toStdString() + " is not a folder"},
        {{"--database", file + ".d/inside"}, "its folder " + file.toStdString() + ".d does not exist"},
        {{"--database", "postgresql://me:secret@127.0.0.1:1/none"}, "refused"},
    };
    for (const auto& [arguments, says] : cases) {
        playtest::GameProcess process("yunjie-store", arguments);
        EXPECT_EQ(process.finish(), 1);
        EXPECT_THAT(process.output.toStdString(), testing::AllOf(HasSubstr(says), Not(HasSubstr("secret"))));
    }
}

}  // namespace yunjie::test
