/*
 * Runs a store::Service on a SQLite database and speaks HTTP to it byte by byte, to check what it
 * answers and which connections it closes when requests are malformed, slow, too many or cut
 * short. RawConnection plays the odd peers and Churn a flood of silent ones, while Caller makes
 * ordinary calls that show whether others are still served. What comes back is reduced to a list
 * of statuses, or to the matching lines of the captured log, and compared. Most tests set a
 * timeout of minutes or hours, so that a connection that closes was closed by a decision; the last
 * sets a short one and tests the clock itself.
 */
#include <fmt/format.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QRegularExpression>
#include <QUrl>
#include <list>

#include "store/StoreTest.h"
#include "store/StoredFiles.h"
#include "store/support/CapturedLog.h"
#include "store/support/RawConnection.h"

namespace yunjie::test {
namespace {

using namespace std::chrono_literals;

std::string repeated(const std::string& text, std::size_t times) {
    return QByteArray::fromStdString(text).repeated(static_cast<qsizetype>(times)).toStdString();
}

// Gives the status of each answer in the order they came, interim ones included: a 100 Continue
// and then a 200 give {100, 200}. It looks through the whole text, so an answer's body must not
// contain a status line.
std::vector<int> statusesIn(const std::string& answers) {
    std::vector<int> statuses;
    for (const auto& match : QRegularExpression(R"(HTTP/1\.1 (\d+))").globalMatch(QString::fromStdString(answers))) {
        statuses.push_back(match.captured(1).toInt());
    }
    return statuses;
}

/// The lines of the log that tell of this.
std::vector<std::string> linesOf(const std::string& log, const std::string& what) {
    std::vector<std::string> lines;
    for (const QString& line : QString::fromStdString(log).split('\n')) {
        // With the prefix in front and the colon behind, this matches the whole kind of message
        // and not the same words elsewhere in a line.
        if (line.contains(QString::fromStdString("store: " + what + ": "))) lines.push_back(line.toStdString());
    }
    return lines;
}

/// Connections that send nothing, from an address of loopback's own.
class Churn {
public:
    Churn(const std::string& address, const char* from) : port(QUrl(QString::fromStdString(address)).port()) {
        ::inet_pton(AF_INET, from, &source);
    }
    // The destructor closes the descriptors, so a copy would close them a second time.
    Churn(const Churn&) = delete;
    ~Churn() {
        for (const int connection : open) ::close(connection);
    }

    /// Opens so many more, and waits until the store has closed all but `kept` of them.
    void add(int count, std::size_t kept) {
        for (int index = 0; index < count; ++index) {
            const int connection = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
            // Port 0 lets the system pick a free port while the address stays fixed. Linux takes
            // every address beginning with 127 as loopback, so this one needs no setting up.
            const sockaddr_in here{.sin_family = AF_INET, .sin_port = 0, .sin_addr = source};
            const sockaddr_in there{
                .sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
            if (::bind(connection, reinterpret_cast<const sockaddr*>(&here), sizeof here) != 0 ||
                ::connect(connection, reinterpret_cast<const sockaddr*>(&there), sizeof there) != 0) {
                throw std::runtime_error("no connection");
            }
            open.push_back(connection);
        }
        while (open.size() > kept) {
            std::vector<pollfd> watched;
            for (const int connection : open) watched.push_back({connection, POLLIN, 0});
            ::poll(watched.data(), watched.size(), -1);
            for (const pollfd& each : watched) {
                // These connections send nothing, so any event is taken as the store ending one.
                // poll reports a hang-up or an error even though only POLLIN was asked for.
                if (each.revents == 0) continue;
                ::close(each.fd);
                std::erase(open, each.fd);
            }
        }
    }

private:
    const int port;
    in_addr source{};
    std::vector<int> open;
};

}  // namespace

TEST(Http, OddRequestsGetAClearAnswerOrAClosedConnection) {
    const TestDatabase database(Backend::SQLite);
    // So long a timeout that only a decision, never the clock, ends a connection.
    const store::Service service({.database = database.location, .timeout = 10min});
    Caller me(service.address(), "me");
    // Ends after its last header without the blank line, so that a case can add headers of its own
    // before it closes the head.
    const auto head = [&](const std::string& call) {
        return fmt::format("{} HTTP/1.1\r\nHost: store\r\nX-Client: {}\r\nAuthorization: Bearer {}\r\n", call,
                           me.client, me.token);
    };
    const std::string find = head("POST /v1/classes/Help/find"), upload = head("POST /v1/files/a");
    const std::string empty = "Content-Length: 2\r\n\r\n{}", chunked = "Transfer-Encoding: chunked\r\n\r\n";
    // A body that is itself a whole request. If the store answered without passing over the body,
    // it would read it as the next call, and one status too many would come back.
    const std::string smuggled = fmt::format("Content-Length: {}\r\n\r\n{}", find.size() + empty.size(), find + empty);
    const std::string chunk = "10000\r\n" + std::string(0x10000, 'x') + "\r\n";
    // Chunks are of 0x10000 = 65,536 bytes, so a limit of 4 MiB, for instance, would give 64. One
    // chunk more is past the limit even if the division leaves a remainder.
    constexpr std::size_t chunksThatFit = store::StoredFiles::maxBytes / 0x10000;

    // A last request follows each case. It is answered, with 404, only if the connection is still in step.
    const struct {
        const char* what;
        std::string request;
        // In order, interim answers included. {400, 404} means that the store refused the request
        // but still read the next one; {400} alone, that it closed the connection.
        std::vector<int> statuses;
    } cases[] = {
        {"pipelined", find + empty + find + empty, {200, 200, 404}},
        {"chunked", find + chunked + "1\r\n{\r\n1\r\n}\r\n0\r\n\r\n", {200, 404}},
        {"chunked in capitals", find + "Transfer-Encoding: Chunked\r\n\r\n2\r\n{}\r\n0\r\n\r\n", {200, 404}},
        {"expecting", find + "Expect: 100-continue\r\n" + empty, {100, 200, 404}},
        {"no length", find + "\r\n", {400, 404}},
        {"ranges", find + "Range: bytes=0-1" + repeated(",0-", 2600) + "\r\n" + empty, {200, 404}},
        {"long range", find + "Range: bytes=" + std::string(7900, '1') + "\r\n" + empty, {200, 404}},
        {"packed", find + "Content-Encoding: gzip\r\nAccept-Encoding: br\r\n" + empty, {200, 404}},
        {"as a form", find + "Content-Type: multipart/form-data; boundary=a\r\n" + empty, {200, 404}},
        {"largest file", upload + chunked + repeated(chunk, chunksThatFit) + "0\r\n\r\n", {200, 404}},
        {"too many chunks", upload + chunked + repeated(chunk, chunksThatFit + 1) + "0\r\n\r\n", {413}},
        {"endless chunk size", find + chunked + std::string(100'000, '0'), {413}},
        {"broken chunk", find + chunked + "zz\r\n", {400}},
        {"chunk with extension", upload + chunked + "1;a=b\r\nx\r\n0\r\n\r\n", {200, 404}},
        {"chunk longer than it says", upload + chunked + "3\r\nabcdef\r\n0\r\n\r\n", {400}},
        {"chunk size with more", upload + chunked + "0x3\r\n\r\n", {400}},
        {"chunk size that wraps", upload + chunked + "10000000000000000\r\n\r\n", {400}},
        {"bare line feed", upload + chunked + "1;\nx\r\n0\r\n\r\n", {400}},
        {"other coding", upload + "Transfer-Encoding: gzip\r\n\r\n", {400}},
        {"too long", upload + "Content-Length: 99999999999\r\n\r\n", {413}},
        {"negative length", find + "Content-Length: -1\r\n\r\n", {400}},
        {"two lengths", find + "Content-Length: 2\r\n" + chunked, {400}},
        {"body of a call that takes none", head("GET /v1/files/a") + smuggled, {404, 404}},
        {"stranger's body", "POST /v1/files/a HTTP/1.1\r\nHost: a\r\nX-Client: a:b\r\n" + smuggled, {401, 404}},
        {"stranger's large body",
         "POST /v1/files/a HTTP/1.1\r\nHost: a\r\nX-Client: a:b\r\n" + chunked + repeated(chunk, 2) + "0\r\n\r\n",
         {401, 404}},
        {"long path", head("POST /" + std::string(7000, 'a')) + empty, {404, 404}},
        {"endless headers", find + repeated("A: b\r\n", 10'000), {431}},
        {"endless line", std::string(100'000, 'G'), {431}},
        {"head just too long", find + "A: " + std::string(8 << 10, 'b') + "\r\n" + empty, {431}},
        {"no host", "POST /v1/classes/Help/find HTTP/1.1\r\n" + empty, {400}},
        {"two hosts", find + "Host: b\r\n" + empty, {400}},
        {"no program named",
         fmt::format("POST /v1/classes/Help/find HTTP/1.1\r\nHost: a\r\nAuthorization: Bearer "
                     "{}\r\n{}",
                     me.token, empty),
         {400, 404}},
        {"lower-case scheme",
         fmt::format("POST /v1/classes/Help/find HTTP/1.1\r\nHost: a\r\nX-Client: a:b\r\n"
                     "Authorization: bearer  {}\r\n{}",
                     me.token, empty),
         {200, 404}},
        {"not HTTP", "\x16\x03\x01\r\n\r\n", {400}},
    };
    for (const auto& [what, request, statuses] : cases) {
        RawConnection connection(service.address());
        // Connection: close has the store end the connection after this answer; without it
        // readToEnd could wait out the ten-minute timeout.
        connection.write(request + head("GET /") + "Connection: close\r\n\r\n");
        EXPECT_EQ(statusesIn(connection.readToEnd()), statuses) << what;
    }
    // The two are the largest file and the chunk with extension, the only uploads among the cases
    // that expect 200.
    EXPECT_EQ(store::Sql(database.location).value("SELECT COUNT(*) FROM files"), 2) << "none that was refused";
}

TEST(Http, ACrowdThatStallsKeepsNobodyOutAndDoesNotHoldUpTheEnd) {
    const TestDatabase database(Backend::SQLite);
    // Declared before the service and so destroyed after it: the service has to end while this
    // side still holds the crowd's connections open.
    std::list<RawConnection> crowd;
    const store::Service service({.database = database.location, .mostConnections = 8, .timeout = 1h});
    for (int count = 0; count < 40; ++count) {
        crowd.emplace_back(service.address())
            .write(count % 2 ? "" : "POST /v1/session HTTP/1.1\r\nContent-Length: 9\r\n\r\n");
    }
    EXPECT_EQ(Caller(service.address(), "me").find("Help").size(), 8);
    // Returns only once the store has closed the first connection, and with a timeout of an hour
    // that cannot be the clock's doing.
    crowd.front().readToEnd();
}

TEST(Http, SignInsThatDripInHoldNoThread) {
    const TestDatabase database(Backend::SQLite);
    const store::Service service({.database = database.location, .timeout = 1h});
    // Each sends its head and one byte of a chunked body, then stalls. The sign-in below must be
    // answered although none of the eight has finished its body.
    std::list<RawConnection> slow;
    for (int count = 0; count < 8; ++count) {
        slow.emplace_back(service.address())
            .write("POST /v1/session HTTP/1.1\r\nHost: a\r\nX-Client: a:b\r\nTransfer-Encoding: chunked\r\n\r\n1\r\n{");
    }
    EXPECT_EQ(Caller(service.address()).signIn("me", "password of me").status, 200);
}

TEST(Http, ASlowUploaderHoldsOnePlaceAndOnlyItsOwn) {
    const TestDatabase database(Backend::SQLite);
    // The connections all come from this machine, so trusting its address as a proxy lets
    // X-Forwarded-For tell the senders apart: the strangers share one address and the player has
    // another.
    const store::Service service({.database = database.location, .timeout = 1h, .trustedProxies = {"127.0.0.1"}});
    std::list<RawConnection> slow;
    for (int count = 0; count < 8; ++count) {
        // Eight accounts behind one address, so that what limits them is the address and not the
        // account.
        const Caller stranger(service.address(), QString("stranger %1").arg(count));
        slow.emplace_back(service.address())
            .write(fmt::format("POST /v1/files/a HTTP/1.1\r\nHost: a\r\nX-Client: a:b\r\nX-Forwarded-For: 192.0.2.1\r\n"
                               "Authorization: Bearer {}\r\nContent-Length: 4000000\r\n\r\nthe beginning",
                               stranger.token));
    }
    // However long the store takes to close them.
    const auto ended = [&](int waitMs) {
        return std::ranges::count_if(slow, [&](RawConnection& connection) { return connection.endsWithin(waitMs); });
    };
    while (ended(10) < 7) {
    }
    // Asked again without waiting, to check that the eighth has not been closed as well: one
    // upload keeps its place.
    EXPECT_EQ(ended(0), 7);
    Caller player(service.address(), "player");
    player.forwardedFor = "203.0.113.1";
    EXPECT_EQ(player.send("POST", "/v1/files/a", std::string(100'000, 'x')).status, 200);
}

TEST(Http, APeerThatShutsItsSideAfterItsRequestIsAnswered) {
    const TestDatabase database(Backend::SQLite);
    const store::Service service({.database = database.location, .timeout = 10min});
    const Caller me(service.address(), "me");
    // Lacks the method and path in front and the number at the end, which each case adds along
    // with its body.
    const std::string head =
        fmt::format("HTTP/1.1\r\nHost: a\r\nX-Client: a:b\r\nAuthorization: Bearer {}\r\nContent-Length: ", me.token);
    const std::string signIn = R"({"name":"other","password":"password of other"})";
    const std::pair<const char*, std::string> cases[] = {
        {"small", "POST /v1/classes/Help/find " + head + "2\r\n\r\n{}"},
        {"large", "POST /v1/files/a " + head + "100000\r\n\r\n" + std::string(100'000, 'x')},
        {"sign-in", fmt::format("POST /v1/session HTTP/1.1\r\nHost: a\r\nX-Client: a:b\r\nContent-Length: {}\r\n\r\n{}",
                                signIn.size(), signIn)},
    };
    // Whether the store sees the end before it answers depends on the machine.
    for (int round = 0; round < 10; ++round) {
        for (const auto& [what, request] : cases) {
            RawConnection connection(service.address());
            connection.write(request);
            // Shuts only the sending side; the connection can still be read, and that is where the
            // answer must come.
            connection.finishWriting();
            EXPECT_EQ(statusesIn(connection.readToEnd()), std::vector{200}) << what;
        }
    }
}

TEST(Http, ChurnFromOneAddressClosesNothingOfOthers) {
    const TestDatabase database(Backend::SQLite);
    constexpr std::size_t mostConnections = 32;
    const CapturedLog log;
    const store::Service service({.database = database.location, .mostConnections = mostConnections, .timeout = 1h});
    Caller player(service.address(), "player");
    RawConnection save(service.address());
    constexpr int pieces = 10, piece = 10'000;
    // Announces 10 * 10,000 = 100,000 bytes, of which each round sends a tenth. The upload is thus
    // unfinished through every flood of connections, and its 200 at the end shows that none of
    // them cost it its place.
    save.write(
        fmt::format("POST /v1/files/a HTTP/1.1\r\nHost: a\r\nX-Client: a:b\r\nAuthorization: Bearer {}\r\n"
                    "Connection: close\r\nContent-Length: {}\r\n\r\n",
                    player.token, pieces * piece));
    RawConnection kept(service.address());
    const std::string call = fmt::format(
        "POST /v1/classes/Help/find HTTP/1.1\r\nHost: a\r\nX-Client: a:b\r\nAuthorization: Bearer {}\r\n"
        "Content-Length: 2\r\n\r\n{{}}",
        player.token);
    Churn churn(service.address(), "127.0.0.3");
    for (int round = 0; round < pieces; ++round) {
        // Returns when at most 32 of the churn's connections are left, so in the first round the
        // store has closed at least 68 before the kept connection is tried.
        churn.add(100, mostConnections);
        kept.write(call);
        EXPECT_EQ(kept.readAnswer(), 200) << round;
        save.write(std::string(piece, 'x'));
    }
    EXPECT_EQ(statusesIn(save.readToEnd()), std::vector{200});
    // Each also holds for an empty list, so the list must be shown to have lines as well.
    EXPECT_THAT(linesOf(log.text(), "closed to make room"),
                testing::AllOf(Not(testing::IsEmpty()), testing::Each(HasSubstr("from 127.0.0.3"))));
}

TEST(Http, SlowLargeBodiesFromManyAddressesKeepNoSaveOut) {
    const TestDatabase database(Backend::SQLite);
    const CapturedLog log;
    const store::Service service({.database = database.location, .timeout = 1h});
    std::list<RawConnection> slow;
    for (int sender = 1; sender <= 20; ++sender) {
        const Caller stranger(service.address(), QString("sender %1").arg(sender));
        const std::string from = fmt::format("127.0.1.{}", sender);
        const std::string upload = fmt::format(
            "POST /v1/files/a HTTP/1.1\r\nHost: a\r\nX-Client: a:b\r\nAuthorization: Bearer {}\r\n"
            "Content-Length: {}\r\n",
            stranger.token, store::StoredFiles::maxBytes);
        RawConnection& first = slow.emplace_back(service.address(), from);
        first.write(upload + "Expect: 100-continue\r\n\r\n");
        // Waiting for the interim answer makes sure that the store has let this upload in before
        // the second from the same address arrives; otherwise either might be the one refused.
        first.waitFor("100 Continue");
        first.write(std::string(30'000, 'x'));
        RawConnection another(service.address(), from);
        another.write(upload + "\r\n");
        EXPECT_EQ(statusesIn(another.readToEnd()), std::vector{503});
    }
    // The first upload of each of the twenty is still unfinished here, stalled after 30,000 bytes.
    EXPECT_EQ(Caller(service.address(), "player").send("POST", "/v1/files/a", std::string(100'000, 'x')).status, 200);
    EXPECT_THAT(linesOf(log.text(), "refused for load"),
                testing::AllOf(Not(testing::IsEmpty()),
                               testing::Each(testing::ContainsRegex("from 127\\.0\\.1\\.[0-9]+, which is sending"))));
}

TEST(Http, APeerThatDripsIsCutOff) {
    const TestDatabase database(Backend::SQLite);
    const store::Service service({.database = database.location, .timeout = 300ms});
    // One never ends its request line, the other announces 4000 bytes. A byte about every 20 ms
    // keeps both from falling silent, so it takes a limit on the whole request, not on silence, to
    // end them; at that pace the body alone would take some 80 seconds.
    for (const std::string beginning : {"GET /", "POST /v1/session HTTP/1.1\r\nContent-Length: 4000\r\n\r\n"}) {
        RawConnection connection(service.address());
        connection.write(beginning);
        // However long the machine takes to cut it off: a peer that is never cut off stays until the test's own time
        // limit ends it.
        while (!connection.endsWithin(20)) connection.write("a");
    }
}

}  // namespace yunjie::test
