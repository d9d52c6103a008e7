// The game's client, against the real service and against servers that misbehave.
#include <httplib.h>

#include <QDir>
#include <QProcess>
#include <QSslConfiguration>
#include <QTcpServer>
#include <deque>
#include <filesystem>
#include <fstream>
#include <limits>

#include "host/StoreClient.h"
#include "playtest/StoreCalls.h"
#include "store/StoreTest.h"

namespace yunjie::test {
namespace {

using playtest::outcomeOf;

// `errorOf` returns one int for both outcomes, so success needs a value that no HTTP status has.
constexpr int succeeded = -1;

// Takes the call over and waits for its end. Only a `StoreError` becomes a code; another exception
// passes through and fails the test.
template <class T>
int errorOf(Future<T> call) {
    try {
        outcomeOf(std::move(call));
        return succeeded;
    } catch (const StoreError& error) {
        return error.code;
    }
}

/// Signs anybody in who is not turned away, answers all else with `answer`, and notes what it was sent.
class Impostor {
public:
    // The handlers are in place before the thread starts to listen, and the constructor returns
    // only once the server runs, so a test can use the address at once. A port chosen by the
    // system keeps servers from clashing.
    explicit Impostor(std::unique_ptr<httplib::Server> made = std::make_unique<httplib::Server>())
        : server(std::move(made)) {
        // Runs on the server's threads, while the test reads `notes` on its own; hence the lock.
        const httplib::Server::Handler handle = [this](const httplib::Request& request, httplib::Response& response) {
            const std::lock_guard lock(mutex);
            // One line for each request, with the key last. Tests count these lines to count
            // tries, and compare them to tell a repeat from a new call.
            notes += request.target + " " + request.get_header_value("Authorization") + " " + request.body +
                     request.get_header_value("Idempotency-Key") + "\n";
            // Comes before the check for a sign-in, so a queued answer can make a sign-in fail
            // too.
            if (!firstAnswers.empty()) {
                firstAnswers.front()(response);
                return firstAnswers.pop_front();
            }
            if (request.path != "/v1/session") return answer(response);
            response.body = R"({"objectId":"7","name":"me","token":"given"})";
        };
        server->Post(".*", handle)
            .Get(".*", handle)
            .Patch(".*", handle)
            .Delete(".*", handle)
            .set_keep_alive_max_count(1);
        waitsForAnything(*server);
        port = std::to_string(server->bind_to_any_port("127.0.0.1"));
        thread = std::jthread([this] { server->listen_after_bind(); });
        while (!server->is_running()) std::this_thread::yield();
    }
    // Lets `listen_after_bind` return; otherwise the join in the thread's destructor would wait
    // forever.
    ~Impostor() { server->stop(); }

    std::string address(const std::string& scheme = "http") const { return scheme + "://127.0.0.1:" + port; }

    // Empties the notes as well, so each call tells only what came since the one before.
    std::string heard() {
        const std::lock_guard lock(mutex);
        return std::exchange(notes, {});
    }

    using Answer = std::function<void(httplib::Response&)>;
    // An empty list, which a find takes as a success without rows.
    Answer answer = [](httplib::Response& response) { response.body = "[]"; };
    /// Each of these serves one request, before the usual answers.
    std::deque<Answer> firstAnswers;

private:
    // The order of the members matters: `thread` is last, so it is joined before the server, the
    // mutex and the notes that it uses are destroyed.
    std::unique_ptr<httplib::Server> server;
    std::string port;
    std::mutex mutex;
    std::string notes;
    std::jthread thread;
};

// The default body is a web page, as a proxy in between would send it. The client tells such an
// answer from the store's own JSON errors, even where the status is the same.
Impostor::Answer answering(int status, const std::string& body = "<html>nginx</html>") {
    return [=](httplib::Response& response) {
        response.status = status;
        response.body = body;
    };
}

// Promises two bytes and ends before the first, so the request has arrived but its answer is lost.
void breakOff(httplib::Response& response) {
    response.set_content_provider(2, "a/b", [](std::size_t, std::size_t, httplib::DataSink&) { return false; });
}

// Promises two bytes and sends none, but keeps the connection open until the client hangs up or
// the server stops.
void stall(httplib::Response& response) {
    response.set_content_provider(2, "a/b", [](std::size_t, std::size_t, httplib::DataSink& sink) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        return sink.is_writable();
    });
}

}  // namespace

// Each test has a folder and settings that outlast the client, so that a second `launch` finds
// what the first one left on disk. `client` is declared last and therefore goes before the files
// and settings it was made with.
class Client : public testing::Test {
protected:
    /// As at a launch of the game.
    StoreClient& launch(const std::string& address = "", const std::string& secondAddress = "") {
        // Both addresses are set on every launch. Without arguments they are empty, and the client
        // uses a store of its own in the folder.
        settings.set("store.address", address);
        settings.set("store.secondAddress", secondAddress);
        return client.emplace(files, settings);
    }

    bool signedIn() { return outcomeOf(client->currentUser()).has_value(); }
    // A cheap call that needs a login: without one it gives 401.
    int findShelters() { return errorOf(client->find({.className = "Help"})); }

    TempFolder folder;
    DiskFiles files{folder.path};
    Settings settings;
    std::optional<StoreClient> client;
};

TEST_F(Client, KeepsLoginRowsAndFilesInItsOwnStoreFromLaunchToLaunch) {
    // Has to be set before the store first starts, since the boss row read further down gets its
    // health from it.
    settings.set("store.bossMaxHp", "77");
    launch();
    EXPECT_FALSE(signedIn());
    EXPECT_EQ(findShelters(), 401);
    EXPECT_FALSE(files.exists("store.sqlite")) << "the store starts on first need";

    const User guest = outcomeOf(client->signInAsGuest());
    // The length is given because the text begins with a zero byte, at which a plain C string
    // would end. The space after `\xff` ends the escape.
    const std::string bytes("\0\xff save", 7);
    const StoredFile file = outcomeOf(client->storeFile("saveData.moriva11", bytes, WriteKey::fresh()));
    CloudFields fields{{"userId", guest.objectId}, {"saveFile", file}};
    const std::string id = outcomeOf(client->create("Player", fields, WriteKey::fresh()));
    // Sends the name alone. The later comparison with all of `fields` shows that an update leaves
    // the other fields as they were.
    outcomeOf(client->update("Player", id, {{"name", "12"}}, WriteKey::fresh()));
    fields.emplace("name", "12");
    const std::vector<std::string> members{guest.objectId};
    // A double cannot hold this number exactly, so it would come back changed if it passed through
    // one on the way.
    constexpr std::int64_t most = std::numeric_limits<std::int64_t>::max();
    outcomeOf(client->update("Help", "1", {{"allPerson", members}, {"totalPerson", 1}}, WriteKey::fresh()));
    const CloudFields seat{{"userId", guest.objectId}, {"userName", "云"}, {"STR", most}};
    outcomeOf(client->update("TaZhu", "5", seat, WriteKey::fresh()));

    launch();
    // Cuts the first five characters off the id, so that only a comparison with its end can find
    // the row.
    const Query own{.className = "Player",
                    .where = Query::Filter{"userId", guest.objectId.substr(5), Query::Test::endsWith}};
    EXPECT_EQ(outcomeOf(client->find(own)).at(0).fields, fields);
    EXPECT_EQ(outcomeOf(client->find({.className = "WorldBOSSAtt"})).at(0).text("HP"), "77");
    // The row changed above is the second highest. Taking the last of two therefore checks the
    // order and the limit together.
    const Query highest{.className = "TaZhu", .orderBy = "ZhiWei", .descending = true, .limit = 2};
    const Row guard = outcomeOf(client->find(highest)).back();
    EXPECT_EQ(guard.number("STR"), most);
    EXPECT_EQ(guard.text("userName"), "云");
    EXPECT_EQ(outcomeOf(client->find({.className = "Help"})).front().list("allPerson"), members);
    EXPECT_EQ(outcomeOf(client->download(file.url)), bytes);
    outcomeOf(client->removeFile(file.objectId, WriteKey::fresh()));
    outcomeOf(client->remove("Player", id, WriteKey::fresh()));
    EXPECT_EQ(errorOf(client->download(file.url)), 404);
    EXPECT_EQ(errorOf(client->remove("Player", id, WriteKey::fresh())), succeeded) << "what is gone counts as removed";
    EXPECT_EQ(errorOf(client->removeFile(file.objectId, WriteKey::fresh())), succeeded);
    EXPECT_EQ(errorOf(client->storeFile("huge", std::string(5 << 20, 'x'), WriteKey::fresh())), 413);

    outcomeOf(client->logOut());
    launch();
    EXPECT_FALSE(signedIn());
    EXPECT_EQ(errorOf(client->signIn(guest.name, "a guess")), 401);
    // Logging out ends the login but does not forget the guest: the next guest sign-in gives the
    // same player.
    EXPECT_EQ(outcomeOf(client->signInAsGuest()).objectId, guest.objectId);
    using std::filesystem::perms;
    // Covers all that the client left in the folder, the database and the logins included: nobody
    // but the owner may read them.
    for (const auto& entry : std::filesystem::directory_iterator(folder.path)) {
        EXPECT_EQ(entry.status().permissions(), perms::owner_read | perms::owner_write) << entry;
    }
}

TEST_F(Client, WritesOnlyOverTheVersionThatItReadAndOtherwiseSaysThatTheRowChanged) {
    launch();
    const User guest = outcomeOf(client->signInAsGuest());
    const auto firstShelter = [&] { return outcomeOf(client->find({.className = "Help"})).at(0); };
    const Row read = firstShelter();
    // Names the version that was read, and raises it by one. The next update names the same
    // version, which is out of date by then, and must change nothing.
    outcomeOf(client->update("Help", read.id, {{"totalMoney", "1"}}, WriteKey::fresh(), read.version));
    EXPECT_EQ(errorOf(client->update("Help", read.id, {{"totalMoney", "2"}}, WriteKey::fresh(), read.version)),
              StoreError::changedSinceRead);
    EXPECT_EQ(firstShelter().text("totalMoney"), "1");
    EXPECT_EQ(firstShelter().version, read.version + 1);

    const CloudFields progress{{"userId", guest.objectId}, {"userName", "云"}, {"JinDu", 5}};
    constexpr bool onlyIfNew = true;
    outcomeOf(client->create("TaZhuJinDu", progress, WriteKey::fresh(), onlyIfNew));
    // Has a fresh key, so it counts as a second write and not as a repeat of the first, which
    // would be no conflict.
    EXPECT_EQ(errorOf(client->create("TaZhuJinDu", progress, WriteKey::fresh(), onlyIfNew)),
              StoreError::changedSinceRead);
    EXPECT_EQ(errorOf(client->create("TaZhuJinDu", progress, WriteKey::fresh())), succeeded);
}

TEST_F(Client, StaysSignedInWhileItsOwnStoreCannotStartButNotOnceTheTokenIsVoid) {
    outcomeOf(launch().signIn("me", "password"));
    // Kept for later, when the token in it is no longer known to the store.
    const std::string login = files.read("logins.json").value();
    client.reset();
    const std::string database = files.pathOf("store.sqlite");
    // With this version number the store refuses to start, which the client reports as
    // `diskFailed`. The login must outlast that, as nothing has declared it void.
    store::Sql(database).run("UPDATE store SET version = 2");
    launch();
    EXPECT_EQ(findShelters(), StoreError::diskFailed);
    EXPECT_EQ(errorOf(client->logOut()), StoreError::diskFailed);
    EXPECT_TRUE(signedIn());

    // The same client goes on without a new launch, so a start that failed has to be tried again
    // by the next call.
    store::Sql(database).run("UPDATE store SET version = 1");
    store::Sql(database).run("DELETE FROM tokens");
    EXPECT_EQ(findShelters(), 401);
    EXPECT_FALSE(signedIn());

    // Brings back a login whose token is gone. Logging out must still succeed, or the player could
    // never get rid of it.
    files.replace("logins.json", login);
    EXPECT_EQ(errorOf(launch().logOut()), succeeded);
    EXPECT_FALSE(signedIn());

    // Cut off in the middle, the file is no longer valid JSON. The client then starts signed out,
    // and a new sign-in works.
    files.replace("logins.json", login.substr(0, 20));
    launch();
    EXPECT_FALSE(signedIn());
    EXPECT_EQ(errorOf(client->signIn("me", "password")), succeeded);
}

TEST_F(Client, KeepsItsOwnStoreAsideOnceThatIsDamagedAndGoesOnAsTheSamePlayer) {
    const std::string database = files.pathOf("store.sqlite");
    // A plain `fstream` opens the file for reading and writing and keeps its content; an
    // `ofstream` would empty it first.
    const auto overwrite = [&](std::streamoff from) { std::fstream(database).seekp(from) << std::string(4096, 'x'); };
    const std::pair<const char*, std::function<void()>> damages[] = {
        {"the header", [&] { overwrite(0); }},
        {"a page that the start does not need", [&] { overwrite(std::filesystem::file_size(database) - 4096); }},
        {"cut short", [&] { std::filesystem::resize_file(database, 10'000); }},
        {"a row", [&] { store::Sql(database).run(R"(INSERT INTO "Ban" (fields) VALUES ('{"'))"); }},
        {"a table, found by a later call", [&] { store::Sql(database).once("DROP TABLE tokens"); }},
    };
    const User me = outcomeOf(launch().signIn("me", "password"));
    // Each round damages the database that the round before has made anew, so the copies kept
    // aside grow from one to five.
    for (int keptAside = 0; const auto& [what, damage] : damages) {
        SCOPED_TRACE(what);
        client.reset();
        damage();
        // Nobody signs in again after the damage, so the login must hold in the new database too.
        EXPECT_EQ(errorOf(launch().create("Player", {{"userId", me.objectId}}, WriteKey::fresh())), succeeded);
        EXPECT_EQ(outcomeOf(client->find({.className = "Help"})).size(), 8);
        EXPECT_EQ(QDir(folder.path.c_str()).entryList({"store.sqlite.damaged-*[0-9]"}).size(), ++keptAside);
    }
    // The password has to work after five replaced databases, and a wrong one must still be
    // refused.
    outcomeOf(client->logOut());
    EXPECT_EQ(outcomeOf(client->signIn("me", "password")).objectId, me.objectId);
    EXPECT_EQ(errorOf(client->signIn("me", "a guess")), 401);
}

TEST_F(Client, RepeatsACallInOrderWhenItsAnswerIsLostOrAProxyTurnsItAway) {
    Impostor proxy;
    // Long enough for any machine: only a silent answer waits for a part of it, and only that case sets one.
    settings.set("store.timeLimitMs", "3600000");
    // The first 429 is a web page and is tried again. The second is the store's own refusal and is
    // final. The empty queue afterwards shows that both were used.
    proxy.firstAnswers = {answering(429), answering(429, R"({"error":"too many wrong passwords"})")};
    EXPECT_EQ(errorOf(launch(proxy.address()).signIn("me", "password")), 429);
    EXPECT_TRUE(proxy.firstAnswers.empty());
    outcomeOf(client->signIn("me", "password"));

    // Serves the removals and the uploads below alike; an upload needs the id and the address.
    proxy.answer = answering(200, R"({"objectId":"a","url":"b"})");
    const Impostor::Answer busy = answering(429, R"({"error":"busy"})");
    // A silence is given up after a third of the time limit, which leaves the rest to the next try.
    const std::pair<Impostor::Answer, const char*> failures[] = {
        {breakOff, "3600000"},       {stall, "30000"}, {answering(502), "3600000"}, {answering(503), "3600000"},
        {answering(504), "3600000"}, {busy, "3600000"}};
    for (const auto& [failure, timeLimit] : failures) {
        settings.set("store.timeLimitMs", timeLimit);
        launch(proxy.address());
        // Drops the notes of the earlier rounds, so that the pattern sees only this round's
        // requests.
        proxy.heard();
        proxy.firstAnswers = {failure};
        // Keys without the digit 2, for the pattern below.
        auto first = client->remove("Player", "1", {"first"}), second = client->remove("Player", "2", {"second"});
        // Waits for the second call first, although it can finish only after the first.
        EXPECT_EQ(errorOf(std::move(second)), succeeded);
        EXPECT_EQ(errorOf(std::move(first)), succeeded);
        // Demands the first call twice and then the second. As `[^2]*` admits no 2, the second
        // call cannot have been sent ahead of the repeat.
        EXPECT_THAT(proxy.heard(), testing::MatchesRegex("[^2]*/1 [^2]*/1 [^2]*/2 [^2]*"));
    }

    proxy.firstAnswers = {breakOff};
    for (int call = 0; call < 2; ++call) outcomeOf(client->storeFile("a", "", WriteKey::fresh()));
    const QStringList tries = QString::fromStdString(proxy.heard()).split('\n');
    EXPECT_EQ(tries.at(0), tries.at(1)) << "a repeat carries the key of its call";
    EXPECT_NE(tries.at(1), tries.at(2));

    // The 404 comes with a web page. From the store itself it would count as removed.
    proxy.firstAnswers = {answering(404)};
    EXPECT_EQ(errorOf(client->remove("Player", "1", WriteKey::fresh())), 404)
        << "only the store can say that a row is gone";
}

TEST_F(Client, ShowsItsSecretsOnlyToTheStoreThatTheyBelongTo) {
    Impostor first, second, foreign;
    outcomeOf(launch(first.address() + "/", second.address()).signInAsGuest());
    const std::string guestOfFirst = first.heard();

    // The second address was named at launch as belonging to the same store, so the token may go
    // there as well.
    client->setUp({.address = second.address()});
    EXPECT_EQ(findShelters(), succeeded);
    EXPECT_THAT(second.heard(), HasSubstr("Bearer given"));
    second.answer = [](httplib::Response& response) { response.status = 401; };
    EXPECT_EQ(findShelters(), 401);
    EXPECT_TRUE(signedIn()) << "only the store that gave a token can declare it void";

    client->setUp({.address = first.address()});
    // The client must not follow this, as it would carry the token to a foreign server. It reports
    // the 307 instead.
    first.answer = [&](httplib::Response& response) { response.set_redirect(foreign.address() + "/v1/files/a", 307); };
    EXPECT_EQ(errorOf(client->download("/v1/files/../session?a")), 307);
    // The slash and the question mark are encoded, so the whole rest stays one file name and
    // cannot lead to another path.
    EXPECT_THAT(first.heard(), HasSubstr("/v1/files/..%2Fsession%3Fa "));
    // The first is a full foreign address. The second is the foreign host behind an @: appended to
    // the store's address, it would turn that into a user name and the foreign server into the
    // host. All three are refused before anything is sent.
    for (const std::string& url :
         {foreign.address() + "/v1/files/a", "@" + foreign.address().substr(7), std::string()}) {
        EXPECT_EQ(errorOf(client->download(url)), 400);
    }
    client->setUp({.address = foreign.address()});
    EXPECT_EQ(findShelters(), 401);
    launch(foreign.address());
    EXPECT_FALSE(signedIn());
    // Covers the redirect, the addresses above and both switches to this server: none of them made
    // a request.
    EXPECT_EQ(foreign.heard(), "");

    outcomeOf(client->signInAsGuest());
    // A new guest is made up for each store, so one store never sees the credentials used at
    // another.
    EXPECT_NE(foreign.heard(), guestOfFirst);
    // Signing in elsewhere has not replaced the login kept for the first store.
    launch(first.address());
    EXPECT_TRUE(signedIn());
}

TEST_F(Client, TakesNoStrayOrBrokenAnswerForASuccess) {
    Impostor portal;
    outcomeOf(launch(portal.address()).signIn("me", "password"));
    // The status stays 200, so only the body shows that this is not the store.
    portal.answer = [](httplib::Response& response) { response.body = "<html>Welcome to our network</html>"; };
    EXPECT_EQ(findShelters(), StoreError::unreachable);
    EXPECT_EQ(errorOf(client->update("Help", "1", {}, WriteKey::fresh())), StoreError::unreachable);

    // One that is too large is given up at once; one that breaks off is tried until the time is up.
    for (const auto& [sent, timeLimit] : {std::pair(Files::maxSize + (1 << 20), "3600000"), {10, "100"}}) {
        settings.set("store.timeLimitMs", timeLimit);
        launch(portal.address());
        portal.answer = [sent](httplib::Response& response) {
            response.set_content_provider(
                sent * 2, "a/b", [sent](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                    // Sends `sent` bytes of the promised `sent * 2`. The small answer ends there,
                    // after 10 of 20 bytes; the large one is past the limit with its first piece.
                    return (offset == 0 || sent > Files::maxSize) && sink.write(std::string(sent, 'x').data(), sent);
                });
        };
        EXPECT_EQ(errorOf(client->download("/v1/files/a")),
                  sent > Files::maxSize ? StoreError::unreachable : StoreError::timedOut)
            << sent;
    }
}

TEST_F(Client, GivesUpOnASilentStoreAndLeavesWithCallsOpen) {
    // The system completes the connection, but nobody ever reads from it or answers.
    QTcpServer silent;
    ASSERT_TRUE(silent.listen(QHostAddress::LocalHost));
    settings.set("store.timeLimitMs", "100");
    launch("http://127.0.0.1:" + std::to_string(silent.serverPort()));
    // The second call waits behind the first, and its waiting counts towards its own time limit.
    auto first = client->signInAsGuest(), behindIt = client->signInAsGuest();
    EXPECT_FALSE(first.await_ready());
    EXPECT_EQ(errorOf(std::move(behindIt)), StoreError::timedOut);
    EXPECT_EQ(errorOf(std::move(first)), StoreError::timedOut) << "the store was reached, and was silent";

    const auto open = client->signInAsGuest();
    // Lets the request get under way before the client goes. The second round delivers whatever is
    // still queued, which must not touch the client that is gone or finish the call.
    QCoreApplication::processEvents();
    client.reset();
    QCoreApplication::processEvents();
    EXPECT_FALSE(open.await_ready());
}

TEST_F(Client, WhereTheHostSaysSoGivesUpACallAfterItsTriesInsteadOfItsTime) {
    Impostor proxy;
    outcomeOf(launch(proxy.address()).signIn("me", "password"));
    settings.set("store.timeLimitMs", "3600000");
    // The time limit is an hour, so only the number of tries can end these calls. A lost answer is
    // reported as `timedOut`, a refusal with its status.
    for (const auto& [failure, code] : {std::pair(Impostor::Answer(breakOff), StoreError::timedOut),
                                        {answering(503), 503},
                                        {answering(429, R"({"error":"busy"})"), 429}}) {
        StoreLink& link = launch(proxy.address()).link;
        link.mostTries = 3;
        link.mostTurnedAway = 3;
        proxy.answer = failure;
        proxy.heard();
        EXPECT_EQ(errorOf(client->remove("Player", "1", WriteKey::fresh())), code);
        EXPECT_EQ(QString::fromStdString(proxy.heard()).count('\n'), 3);
    }
}

TEST_F(Client, DoesNotRepeatACallThatNobodyTakes) {
    // With repeats, this would last for an hour.
    settings.set("store.timeLimitMs", "3600000");
    // Nothing listens on port 1, so the connection is refused at once.
    EXPECT_EQ(errorOf(launch("http://127.0.0.1:1").signInAsGuest()), StoreError::unreachable);
}

TEST_F(Client, SpeaksHttpsOnlyToAServerThatItTrusts) {
    const std::string key = files.pathOf("key.pem"), certificate = files.pathOf("certificate.pem");
    QProcess openssl;
    openssl.start(
        "openssl",
        QString("req -x509 -newkey rsa:2048 -nodes -subj /CN=test -addext subjectAltName=IP:127.0.0.1").split(' ') +
            QStringList{"-keyout", key.c_str(), "-out", certificate.c_str()});
    ASSERT_TRUE(openssl.waitForFinished(-1));
    Impostor secure(std::make_unique<httplib::SSLServer>(certificate.c_str(), key.c_str()));
    EXPECT_EQ(errorOf(launch(secure.address("https")).signInAsGuest()), StoreError::unreachable);
    // The handshake fails before any request, so the guest's credentials were not sent.
    EXPECT_EQ(secure.heard(), "");

    // Applies to the whole process and replaces the list of trusted authorities with this one
    // certificate. The client is launched anew afterwards.
    QSslConfiguration trusting = QSslConfiguration::defaultConfiguration();
    trusting.setCaCertificates(QSslCertificate::fromPath(certificate.c_str()));
    QSslConfiguration::setDefaultConfiguration(trusting);
    EXPECT_EQ(errorOf(launch(secure.address("https")).signInAsGuest()), succeeded);
}

}  // namespace yunjie::test
