// Gives the store's request handling one connection's worth of arbitrary bytes. Besides crashes it looks for a
// failed statement, an answer that is not JSON, and any sight of or change to another player's private data.
#include <QCoreApplication>
#include <QJsonDocument>
#include <QTemporaryDir>

#include "store/Api.h"
#include "store/Http.h"
#include "store/Operator.h"
#include "store/Rows.h"
#include "store/Secrets.h"

namespace {

using namespace yunjie::store;

/// The requests in cases/ carry this token, which is that of the player "me".
constexpr auto token = "T";
/// No request can make this text by chance.
const QByteArray secret = randomHex(16).toUtf8();

void ensure(bool condition, const char* otherwise) {
    if (!condition) qFatal("%s", otherwise);
}

struct Script : Peer {
    std::size_t receive(std::span<char> buffer, Clock::time_point) override {
        const std::size_t count = left.copy(buffer.data(), buffer.size());
        left.remove_prefix(count);
        return count;
    }

    bool send(std::string_view headBytes, std::string_view bodyBytes, Clock::time_point) override {
        const QByteArray head(headBytes.data(), std::ssize(headBytes)), body(bodyBytes.data(), std::ssize(bodyBytes));
        ensure(!head.startsWith("HTTP/1.1 5"), "the service failed");
        ensure(!body.contains(secret), "a private row or file was given away");
        if (head.contains("application/json") && !body.isEmpty()) {
            ensure(!QJsonDocument::fromJson(body).isNull(), "an answer is not JSON");
        }
        return true;
    }

    std::string_view left;
};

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
            sql.run("INSERT INTO tokens (digest, account) VALUES (?, 'me') ON CONFLICT DO NOTHING", {digestOf(token)});
        });
    }

    QTemporaryDir folder;
    Database database{folder.filePath("store.sqlite").toStdString(), 1};
    Api api{database, ""};
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const char* bytes, std::size_t size) {
    static int noArguments = 0;
    // Qt cannot take its application object down while the program exits, so neither of these ever is.
    [[maybe_unused]] static const auto* application = new QCoreApplication(noArguments, nullptr);
    static Store& store = *new Store;

    store.check();
    Script script;
    script.left = {bytes, size};
    serveHttp(store.api, script, std::chrono::seconds(1));
    store.check();
    return 0;
}
