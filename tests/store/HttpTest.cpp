#include <fmt/format.h>

#include <QRegularExpression>
#include <list>

#include "store/StoreTest.h"
#include "store/StoredFiles.h"
#include "store/support/RawConnection.h"

namespace yunjie::test {
namespace {

using namespace std::chrono_literals;

std::string repeated(const std::string& text, std::size_t times) {
    return QByteArray::fromStdString(text).repeated(static_cast<qsizetype>(times)).toStdString();
}

std::vector<int> statusesIn(const std::string& answers) {
    std::vector<int> statuses;
    for (const auto& match : QRegularExpression(R"(HTTP/1\.1 (\d+))").globalMatch(QString::fromStdString(answers))) {
        statuses.push_back(match.captured(1).toInt());
    }
    return statuses;
}

}  // namespace

TEST(Http, OddRequestsGetAClearAnswerOrAClosedConnection) {
    const TestDatabase database(Backend::SQLite);
    // So long a timeout that only a decision, never the clock, ends a connection.
    const store::Service service({.database = database.location, .timeout = 10min});
    Caller me(service.address(), "me");
    const auto head = [&](const std::string& call) {
        return fmt::format("{} HTTP/1.1\r\nHost: store\r\nX-Client: {}\r\nAuthorization: Bearer {}\r\n", call,
                           me.client, me.token);
    };
    const std::string find = head("POST /v1/classes/Help/find"), upload = head("POST /v1/files/a");
    const std::string empty = "Content-Length: 2\r\n\r\n{}", chunked = "Transfer-Encoding: chunked\r\n\r\n";
    const std::string smuggled = fmt::format("Content-Length: {}\r\n\r\n{}", find.size() + empty.size(), find + empty);
    const std::string chunk = "10000\r\n" + std::string(0x10000, 'x') + "\r\n";
    constexpr std::size_t chunksThatFit = store::StoredFiles::maxBytes / 0x10000;

    // A last request follows each case. It is answered, with 404, only if the connection is still in step.
    const struct {
        const char* what;
        std::string request;
        std::vector<int> statuses;
    } cases[] = {
        {"pipelined", find + empty + find + empty, {200, 200, 404}},
        {"chunked", find + chunked + "1\r\n{\r\n1\r\n}\r\n0\r\n\r\n", {200, 404}},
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
        {"stranger's large body", "POST /v1/files/a HTTP/1.1\r\nHost: a\r\nX-Client: a:b\r\n" + chunked, {401}},
        {"long path", head("POST /" + std::string(7000, 'a')) + empty, {404, 404}},
        {"endless headers", find + repeated("A: b\r\n", 10'000), {413}},
        {"endless line", std::string(100'000, 'G'), {413}},
        {"head just too long", find + "A: " + std::string(8 << 10, 'b') + "\r\n" + empty, {413}},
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
        connection.write(request + head("GET /") + "Connection: close\r\n\r\n");
        EXPECT_EQ(statusesIn(connection.readToEnd()), statuses) << what;
    }
    EXPECT_EQ(store::Sql(database.location).value("SELECT COUNT(*) FROM files"), 2) << "none that was refused";
}

TEST(Http, ACrowdThatStallsKeepsNobodyOutAndDoesNotHoldUpTheEnd) {
    const TestDatabase database(Backend::SQLite);
    std::list<RawConnection> crowd;
    const store::Service service({.database = database.location, .mostConnections = 8, .timeout = 1h});
    for (int count = 0; count < 40; ++count) {
        crowd.emplace_back(service.address())
            .write(count % 2 ? "" : "POST /v1/session HTTP/1.1\r\nContent-Length: 9\r\n\r\n");
    }
    EXPECT_EQ(Caller(service.address(), "me").find("Help").size(), 8);
    crowd.front().readToEnd();
}

TEST(Http, SignInsThatDripInHoldNoThread) {
    const TestDatabase database(Backend::SQLite);
    const store::Service service({.database = database.location, .timeout = 1h});
    std::list<RawConnection> slow;
    for (int count = 0; count < 8; ++count) {
        slow.emplace_back(service.address())
            .write("POST /v1/session HTTP/1.1\r\nHost: a\r\nX-Client: a:b\r\nTransfer-Encoding: chunked\r\n\r\n1\r\n{");
    }
    EXPECT_EQ(Caller(service.address()).signIn("me", "password of me").status, 200);
}

TEST(Http, ASlowUploaderHoldsOnePlaceAndOnlyItsOwn) {
    const TestDatabase database(Backend::SQLite);
    const store::Service service({.database = database.location, .timeout = 1h, .trustedProxies = {"127.0.0.1"}});
    std::list<RawConnection> slow;
    for (int count = 0; count < 8; ++count) {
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
    EXPECT_EQ(ended(0), 7);
    Caller player(service.address(), "player");
    player.forwardedFor = "203.0.113.1";
    EXPECT_EQ(player.send("POST", "/v1/files/a", std::string(100'000, 'x')).status, 200);
}

TEST(Http, APeerThatDripsIsCutOff) {
    const TestDatabase database(Backend::SQLite);
    const store::Service service({.database = database.location, .timeout = 300ms});
    for (const std::string beginning : {"GET /", "POST /v1/session HTTP/1.1\r\nContent-Length: 4000\r\n\r\n"}) {
        RawConnection connection(service.address());
        connection.write(beginning);
        // However long the machine takes to cut it off: a peer that is never cut off stays until the test's own time
        // limit ends it.
        while (!connection.endsWithin(20)) connection.write("a");
    }
}

}  // namespace yunjie::test
