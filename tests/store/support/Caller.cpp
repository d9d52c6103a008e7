/*
 * Turns calls into HTTP requests on one client and reads the answers as JSON. `signIn` stores the
 * id and token that later requests carry; `create`, `find` and `findRows` go through `send` and
 * throw on any status but 200, while `send` itself leaves the status to the test.
 */
#include "store/support/Caller.h"

#include <httplib.h>

#include <QJsonDocument>
#include <csignal>

namespace yunjie::test {
namespace {

Caller::Answer succeeded(const Caller::Answer& answer) {
    if (answer.status != 200) throw std::runtime_error(std::to_string(answer.status) + " " + answer.body);
    return answer;
}

}  // namespace

std::string jsonText(const QJsonObject& object) {
    return QJsonDocument(object).toJson(QJsonDocument::Compact).toStdString();
}

// Gives an undefined value where the body is no JSON object or lacks the name.
QJsonValue Caller::Answer::operator[](const char* name) const { return QJsonDocument::fromJson(body.c_str())[name]; }

namespace {

constexpr auto longerThanAnyTest = std::chrono::hours(1);

}  // namespace

void waitsForAnything(httplib::Client& client) {
    client.set_connection_timeout(longerThanAnyTest);
    client.set_read_timeout(longerThanAnyTest);
    client.set_write_timeout(longerThanAnyTest);
}

void waitsForAnything(httplib::Server& server) {
    server.set_read_timeout(longerThanAnyTest);
    server.set_write_timeout(longerThanAnyTest);
}

Caller::Caller(const std::string& address, const QString& name) : http(std::make_unique<httplib::Client>(address)) {
    // Writing to a connection that the other side has closed would otherwise end the whole test
    // process.
    std::signal(SIGPIPE, SIG_IGN);
    http->set_keep_alive(true);
    http->set_tcp_nodelay(true);
    // Paths go out as they are given, so a test must encode what needs it.
    http->set_url_encode(false);
    waitsForAnything(*http);
    // The password follows from the name, so a second caller with the same name signs in to the
    // same account.
    if (!name.isEmpty()) succeeded(signIn(name, "password of " + name));
}

// Defined here and not in the header, where `httplib::Client` is only declared and could not be
// destroyed.
Caller::Caller(Caller&&) noexcept = default;

Caller::~Caller() = default;

Caller::Answer Caller::send(const std::string& method, const std::string& path, const std::string& body) {
    httplib::Request request;
    request.method = method;
    request.path = path;
    request.body = body;
    // These three headers are sent even when their values are empty, as the token is before the
    // first sign-in.
    request.headers = {{"Authorization", "Bearer " + token}, {"X-Client", client}, {"Idempotency-Key", repeatKey}};
    if (!forwardedFor.empty()) request.headers.emplace("X-Forwarded-For", forwardedFor);
    if (!ifMatch.empty()) request.headers.emplace("If-Match", ifMatch);
    if (!ifNoneMatch.empty()) request.headers.emplace("If-None-Match", ifNoneMatch);
    httplib::Result result = http->send(request);
    // Without any answer the status stays 0.
    if (!result) return {};
    return {result->status, std::move(result->body), result->get_header_value("Retry-After")};
}

Caller::Answer Caller::signIn(const QString& name, const QString& password) {
    const Answer answer = send("POST", "/v1/session", jsonText({{"name", name}, {"password", password}}));
    // A failed sign-in empties both the id and the token.
    id = answer["objectId"].toString();
    token = answer["token"].toString().toStdString();
    return answer;
}

std::string Caller::create(const std::string& className, const QJsonObject& fields) {
    const std::string path = "/v1/classes/" + className;
    return path + "/" + succeeded(send("POST", path, jsonText(fields)))["id"].toString().toStdString();
}

QJsonArray Caller::find(const std::string& className, const std::string& query) {
    QJsonArray rows;
    for (const QJsonValue row : findRows(className, query)) rows.append(row["fields"]);
    return rows;
}

QJsonArray Caller::findRows(const std::string& className, const std::string& query) {
    const Answer answer = succeeded(send("POST", "/v1/classes/" + className + "/find", query));
    return QJsonDocument::fromJson(answer.body.c_str()).array();
}

}  // namespace yunjie::test
