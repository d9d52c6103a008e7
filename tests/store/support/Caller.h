#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <memory>
#include <string>

namespace httplib {
class Client;
class Server;
}  // namespace httplib

namespace yunjie::test {

std::string jsonText(const QJsonObject& object);

/// Lets the client wait as long as the store takes, however busy the machine is: the test's own time limit ends one
/// that hangs.
void waitsForAnything(httplib::Client& client);
void waitsForAnything(httplib::Server& server);

/// Speaks the store's protocol over one connection, and waits for each answer.
class Caller {
public:
    struct Answer {
        /// 0 if none came.
        int status = 0;
        std::string body;
        /// Empty where the answer does not say.
        std::string retryAfter;

        QJsonValue operator[](const char* name) const;
    };

    /// With a name, signs in at once, and throws if that fails.
    explicit Caller(const std::string& address, const QString& name = {});
    Caller(Caller&&) noexcept;
    ~Caller();

    Answer send(const std::string& method, const std::string& path, const std::string& body = {});
    Answer signIn(const QString& name, const QString& password);

    // These throw unless they succeed.

    /// Gives the new row's path.
    std::string create(const std::string& className, const QJsonObject& fields);
    /// Gives each row's fields.
    QJsonArray find(const std::string& className, const std::string& query = "{}");
    /// Gives each row whole, with its id and version.
    QJsonArray findRows(const std::string& className, const std::string& query = "{}");

    QString id;
    std::string token;
    std::string client = "test:client";
    /// Sent as `X-Forwarded-For` where it is not empty, as a proxy would.
    std::string forwardedFor;
    std::string repeatKey;
    /// Sent where they are not empty.
    std::string ifMatch, ifNoneMatch;

private:
    std::unique_ptr<httplib::Client> http;
};

}  // namespace yunjie::test
