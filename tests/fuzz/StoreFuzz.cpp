// Gives the store's request handling one connection's worth of arbitrary bytes, over loopback. Besides crashes it
// looks for a failed statement, an answer that is not JSON, and any sight of or change to another player's private
// data.
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <string_view>
#include <vector>

#include <QCoreApplication>
#include <QDateTime>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <boost/beast/http/parser.hpp>
#include <boost/beast/http/string_body.hpp>

#include "store/Api.h"
#include "store/Operator.h"
#include "store/Rows.h"
#include "store/Secrets.h"
#include "store/Server.h"

namespace {

using namespace yunjie::store;

/// The requests in cases/ carry this token, which is that of the player "me".
constexpr auto token = "T";
/// No request can make this text by chance.
const QByteArray secret = randomHex(16).toUtf8();

void ensure(bool condition, const char* otherwise) {
    if (!condition) qFatal("%s", otherwise);
}

/// Sends all the bytes on a new connection, and gives all that comes back until the service hangs up.
std::string exchange(int port, std::string_view bytes) {
    const int connection = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
    ensure(::connect(connection, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0, "no connection");
    // Not shut: a peer that shuts its side has gone.
    for (std::string_view left = bytes; !left.empty();) {
        const ssize_t sent = ::send(connection, left.data(), left.size(), MSG_NOSIGNAL);
        if (sent <= 0) break;
        left.remove_prefix(sent);
    }
    std::string answers;
    std::array<char, 16 << 10> buffer;
    for (pollfd ready{connection, POLLIN}; ::poll(&ready, 1, 20'000) == 1;) {
        const ssize_t count = ::recv(connection, buffer.data(), buffer.size(), 0);
        if (count <= 0) break;
        answers.append(buffer.data(), count);
    }
    ::close(connection);
    return answers;
}

namespace http = boost::beast::http;

/// Whether each request that the bytes hold, in order and as far as they can be read, is a HEAD.
std::vector<bool> headsIn(std::string_view requests) {
    std::vector<bool> heads;
    while (!requests.empty()) {
        http::request_parser<http::string_body> parser;
        parser.body_limit(64 << 20);
        boost::beast::error_code error;
        while (!parser.is_done() && !requests.empty() && !error) {
            requests.remove_prefix(parser.put(boost::asio::buffer(requests.data(), requests.size()), error));
        }
        if (!parser.is_header_done()) break;
        heads.push_back(parser.get().method() == http::verb::head);
        if (error) break;
    }
    return heads;
}

void checkAnswers(std::string_view requests, std::string_view answers) {
    const std::vector<bool> heads = headsIn(requests);
    for (std::size_t answered = 0; !answers.empty();) {
        http::response_parser<http::string_body> parser;
        parser.body_limit(64 << 20);
        // The answer to HEAD has no body, though it says how long the body would be. To a HEAD too broken to read,
        // the refusal comes whole.
        const std::size_t headEnd = answers.find("\r\n\r\n");
        const std::string_view after = headEnd == std::string_view::npos ? "" : answers.substr(headEnd + 4);
        parser.skip(answered < heads.size() && heads[answered] && (after.empty() || after.starts_with("HTTP/")));
        boost::beast::error_code error;
        // The head and the body are parsed in turn, and the last may be cut off.
        while (!parser.is_done() && !answers.empty() && !error) {
            answers.remove_prefix(parser.put(boost::asio::buffer(answers.data(), answers.size()), error));
        }
        ensure(!error || error == http::error::need_more, "an answer is broken");
        const auto& answer = parser.get();
        // "100 Continue" comes before the answer to its request.
        if (answer.result_int() >= 200) ++answered;
        const QByteArray body(answer.body().data(), std::ssize(answer.body()));
        ensure(answer.result_int() < 500, "the service failed");
        ensure(!body.contains(secret), "a private row or file was given away");
        if (answer[http::field::content_type] == "application/json" && !body.isEmpty()) {
            ensure(!QJsonDocument::fromJson(body).isNull(), "an answer is not JSON");
        }
    }
}

struct Store {
    Store() {
        database.write([](Sql& sql) {
            setUpDatabase(sql, usualBossHp);
            Rows(sql, copyClass).insert({{"userId", "victim"}, {"name", secret.data()}});
            sql.run("INSERT INTO files (id, owner, name, bytes) VALUES ('1', 'victim', 'a', ?)", {secret});
        });
    }

    void check() {
        database.write([](Sql& sql) {
            ensure(sql.value("SELECT fields FROM \"Player\" WHERE id = 1").toByteArray().contains(secret) &&
                       sql.value("SELECT bytes FROM files WHERE id = '1'").toByteArray() == secret,
                   "a private row or file was changed");
            // The last input may have logged out, or banned itself.
            sql.run("DELETE FROM \"Ban\"");
            sql.run("INSERT INTO tokens (digest, account, used_at) VALUES (?, 'me', ?) ON CONFLICT DO NOTHING",
                    {digestOf(token), QDateTime::currentMSecsSinceEpoch()});
        });
    }

    QTemporaryDir folder;
    Database database{folder.filePath("store.sqlite").toStdString(), 1};
    Api api{database, {}};
    // So short a time that an input which ends within a request costs little.
    Server server{api, {.host = "127.0.0.1", .mostConnections = 16, .timeout = std::chrono::milliseconds(20)}};
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const char* bytes, std::size_t size) {
    static int noArguments = 0;
    // Qt cannot take its application object down while the program exits, so neither of these ever is.
    [[maybe_unused]] static const auto* application = new QCoreApplication(noArguments, nullptr);
    static Store& store = *new Store;

    store.check();
    checkAnswers({bytes, size}, exchange(store.server.port(), {bytes, size}));
    store.check();
    return 0;
}
