// Every online action happens once, or not at all, whichever answer never comes and whenever the game dies.
//
// A proxy lets the store carry out each write of the story in turn and withholds its answer from the call and from
// every repeat of it, so that the game gives the call up. The game must find out from the store what became of it, and
// end as if nothing had been withheld. Then the same again, with the game killed while the answer is held and started
// again, against a story in which the game is killed at the same point after the answer came.
#include <fmt/format.h>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <filesystem>
#include <fstream>

#include "store/StoreTest.h"
#include "store/support/AnswerProxy.h"
#include "store/support/TwoPlayers.h"
#include "support/TempFolder.h"

namespace yunjie::test {
namespace {

/// The test driver in a process of its own for each device, which stays from one of its games to the next, so that it
/// can be killed in the middle of a command. Once the first of these says so, in the middle of a command or after it,
/// the game is killed and started again on the same device.
struct Kill {
    std::function<bool()> during = [] { return false; }, after = [] { return false; };
    std::function<void()> done = [] {};
};

class DriverApart : public Devices {
public:
    DriverApart(std::string storeAddress, Kill when) : address(std::move(storeAddress)), kill(std::move(when)) {}

    void moveTo(const std::string& dataFolder) override { folder = dataFolder; }

    QJsonValue run(const std::string& command) override {
        if (command.starts_with("clock ")) {
            clock = command.substr(6);
            if (!playing) return {};
        }
        if (command.starts_with("start ")) {
            account = command.substr(6);
            QProcess*& driver = drivers[folder];
            if (!driver) driver = launch();
            process = driver;
            send("clock " + clock);
            playing = true;
        }
        const std::optional<QJsonValue> value = send(command);
        if (countWrites) writesAfterEach.push_back(countWrites());
        if (command == "stop") playing = false;
        if (value && playing && !killed && kill.after()) killAndStartAgain();
        return value.value_or(QJsonValue());
    }

    /// Whether the game has been killed.
    bool killed = false;

    /// If given, how many writes the story has made after each of its commands.
    std::function<int()> countWrites;
    std::vector<int> writesAfterEach;

private:
    /// Owned by `processes`, which ends them as the test ends.
    QProcess* launch() {
        auto* started = new QProcess(&processes);
        started->setStandardErrorFile(QString::fromStdString(logs.path + "/driver.log"), QIODevice::Append);
        started->start(PROGRAM_FOLDER "/playtest",
                       {"--data", folder.c_str(), "--store", address.c_str(), "--seed", "1"});
        if (!started->waitForStarted(-1)) throw std::runtime_error("the driver did not start");
        return started;
    }

    /// Nothing if the game was killed meanwhile.
    std::optional<QJsonValue> send(std::string line) {
        // One command a line.
        std::ranges::replace(line, '\n', ' ');
        process->write((line + "\n").c_str());
        while (!process->canReadLine()) {
            if (!killed && kill.during()) {
                killAndStartAgain();
                return std::nullopt;
            }
            if (!process->waitForReadyRead(20) && process->state() != QProcess::Running) {
                throw std::runtime_error("the driver ended during: " + line + "\n" + lastWordsOfTheDriver());
            }
        }
        const QJsonObject answer = QJsonDocument::fromJson(process->readLine()).object();
        if (!answer["ok"].toBool()) throw std::runtime_error(answer["error"].toString().toStdString());
        return answer["value"];
    }

    /// The end of what the driver wrote to standard error, where a crash says where it happened.
    std::string lastWordsOfTheDriver() const {
        std::ifstream file(logs.path + "/driver.log");
        const std::string log{std::istreambuf_iterator<char>(file), {}};
        return log.substr(log.size() - std::min<std::size_t>(log.size(), 4000));
    }

    void killAndStartAgain() {
        killed = true;
        process->kill();
        process->waitForFinished();
        delete process;
        kill.done();
        process = drivers[folder] = launch();
        // At the time of the day's arrival, which the game has passed, so that it pays no time away: what it would pay
        // follows the record as it was before the store was asked about what was pending.
        send("clock " + clock);
        send("start " + account);
    }

    const std::string address;
    const Kill kill;
    std::string folder, clock, account;
    QObject processes;
    /// By data folder.
    std::map<std::string, QProcess*> drivers;
    QProcess* process = nullptr;
    bool playing = false;
    TempFolder logs;
};

/// The story's writes, by their order. Each case withholds one, on SQLite.
constexpr int storyWrites = 34;

struct Case {
    int write;
    bool killed;
};

void PrintTo(const Case& tried, std::ostream* out) {
    *out << "write " << tried.write << (tried.killed ? ", killed" : "");
}

/// The first difference, and some of what surrounds it.
std::string whereTheyDiffer(const QString& one, const QString& other) {
    qsizetype at = 0;
    while (at < one.size() && at < other.size() && one[at] == other[at]) ++at;
    const qsizetype from = std::max<qsizetype>(at - 300, 0);
    return fmt::format("\nat {}:\n…{}\n…{}", at, one.mid(from, 400).toStdString(), other.mid(from, 400).toStdString());
}

std::string caseName(const testing::TestParamInfo<Case>& info) {
    return fmt::format("Write{}{}", info.param.write, info.param.killed ? "Killed" : "");
}

struct Outcome {
    QString states;
    int writes;
    bool withheld;
    /// How many writes had been made after each command.
    std::vector<int> writesAfterEach;
};

/// The story with the chosen write's fate, killed at that write if the case says so.
Outcome play(const Case& tried, Fate fate) {
    const TestDatabase database(Backend::SQLite);
    const store::Service service({.database = database.location, .timeout = patience});
    AnswerProxy proxy(service.address(), [=](int write) { return write == tried.write ? fate : Fate::answered; });
    Outcome outcome{};
    Kill kill;
    // Killed while the answer is held, or, in the stories to compare with, once the write has been answered or
    // refused.
    if (tried.killed && fate == Fate::withheld) {
        proxy.holdOn();
        kill.during = [&] { return proxy.hasWithheld(); };
        kill.done = [&] { proxy.release(); };
    } else if (tried.killed) {
        kill.after = [&] { return proxy.writes() > tried.write; };
    }
    DriverApart devices(proxy.address(), kill);
    devices.countWrites = [&] { return proxy.writes(); };
    TwoPlayers players(devices, database.location);
    players.checked = fate == Fate::answered;
    // The number and the times of the saves may differ, since some are made once the answer comes and some once the
    // settling has. So may what the record keeps of the seats and the race for its panel, since that is fetched anew
    // whenever the rows change, and the rows themselves are compared.
    const QRegularExpression incidental(
        R"("(loginCnt":\d+|logoutTime":"[^"]*"|jinDuText":"[^"]*"|TaZhuNames":\[[^\]]*\]),)");
    outcome.states = players.playEverything().remove(incidental);
    outcome.writes = proxy.writes();
    outcome.withheld = proxy.hasWithheld();
    outcome.writesAfterEach = devices.writesAfterEach;
    return outcome;
}

/// A story that several cases compare with, played once in a run of the tests: by whichever of them needs it first,
/// or, for the story in which every write is answered and nobody is killed, by
/// `LostAnswersStory.IsPlayedOnceForEveryCase`, which ctest starts first and which plays it in every run. The others
/// wait for it and read it. A story played before the programs were last built, or before the story that it is
/// `after`, is played again, so that no run compares with what an earlier run played.
class SharedStory {
public:
    explicit SharedStory(const std::string& name, const SharedStory* after = nullptr)
        : path(fmt::format("{}/tests/lost-answers-{}.json", PROGRAM_FOLDER, name)), after(after) {}

    /// Plays it, unless it has been played since the programs were built.
    Outcome get(const std::function<Outcome()>& playIt) const {
        const Lock held(path);
        if (std::optional<Outcome> story = playedAlready()) return *story;
        return keep(playIt());
    }

    /// Plays it whether or not it has been played.
    Outcome playAgain(const std::function<Outcome()>& playIt) const {
        const Lock held(path);
        return keep(playIt());
    }

    std::optional<Outcome> playedAlready() const {
        std::error_code failed;
        const auto playedAt = std::filesystem::last_write_time(path, failed);
        std::vector<std::filesystem::path> earlier{std::filesystem::canonical("/proc/self/exe"),
                                                   PROGRAM_FOLDER "/playtest"};
        if (after) earlier.push_back(after->path);
        for (const std::filesystem::path& before : earlier) {
            if (failed || std::filesystem::last_write_time(before) >= playedAt) return {};
        }
        std::ifstream file(path, std::ios::binary);
        const QJsonObject story =
            QJsonDocument::fromJson(QByteArray::fromStdString({std::istreambuf_iterator<char>(file), {}})).object();
        Outcome played{.states = story["states"].toString(), .writes = story["writes"].toInt(), .withheld = false};
        for (const QJsonValue writes : story["writesAfterEach"].toArray())
            played.writesAfterEach.push_back(writes.toInt());
        return played;
    }

private:
    /// Held while the story is played or read, and let go as it goes.
    class Lock {
    public:
        explicit Lock(const std::filesystem::path& story)
            : file(open((story.string() + ".lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644)) {
            if (file < 0 || flock(file, LOCK_EX) != 0) throw std::system_error(errno, std::generic_category(), "lock");
        }
        ~Lock() { close(file); }
        Lock(const Lock&) = delete;
        Lock& operator=(const Lock&) = delete;

    private:
        const int file;
    };

    Outcome keep(const Outcome& played) const {
        QJsonArray writesAfterEach;
        for (const int writes : played.writesAfterEach) writesAfterEach.append(writes);
        const QByteArray text =
            QJsonDocument(
                QJsonObject{{"states", played.states}, {"writes", played.writes}, {"writesAfterEach", writesAfterEach}})
                .toJson();
        const std::filesystem::path written = path.string() + fmt::format(".{}", getpid());
        std::ofstream(written, std::ios::binary).write(text.data(), text.size());
        std::filesystem::rename(written, path);
        return played;
    }

    const std::filesystem::path path;
    const SharedStory* const after;
};

const SharedStory answeredStory("answered");

Outcome playTheAnsweredStory() { return play({.write = -1, .killed = false}, Fate::answered); }

/// Killed once the chosen write has been answered: that is, after the command that made it, and so the same story for
/// every write of that command.
Outcome theKilledAnsweredStory(const Case& tried, const Outcome& answered) {
    const auto command =
        std::ranges::find_if(answered.writesAfterEach, [&](int writes) { return writes > tried.write; });
    const SharedStory story(fmt::format("killed-after-command-{}", command - answered.writesAfterEach.begin()),
                            &answeredStory);
    return story.get([&] { return play(tried, Fate::answered); });
}

class LostAnswers : public testing::TestWithParam<Case> {};

}  // namespace

TEST(LostAnswersStory, IsPlayedOnceForEveryCase) {
    EXPECT_EQ(answeredStory.playAgain(playTheAnsweredStory).writes, storyWrites)
        << "the cases are the story's writes, one each: storyWrites must say how many it has";
}

TEST_P(LostAnswers, EndAsIfTheActionHadHappenedOnceOrNever) {
    const Case& tried = GetParam();
    // The stories to compare with come after the lost one, so that the case need not wait for them.
    const Outcome lost = play(tried, Fate::withheld);
    const Outcome story = answeredStory.get(playTheAnsweredStory);
    ASSERT_EQ(story.writes, storyWrites) << "the cases are the story's writes, one each";
    ASSERT_TRUE(lost.withheld);
    const Outcome answered = tried.killed ? theKilledAnsweredStory(tried, story) : story;
    if (lost.states == answered.states) return;
    const Outcome refused = play(tried, Fate::refused);
    EXPECT_EQ(lost.states, refused.states)
        << "the action neither happened once nor not at all:" << whereTheyDiffer(lost.states, answered.states)
        << whereTheyDiffer(lost.states, refused.states);
}

std::vector<Case> everyCase() {
    std::vector<Case> cases;
    for (int write = 0; write < storyWrites; ++write) {
        for (const bool killed : {false, true}) cases.push_back({write, killed});
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(EachWrite, LostAnswers, testing::ValuesIn(everyCase()), caseName);

}  // namespace yunjie::test
