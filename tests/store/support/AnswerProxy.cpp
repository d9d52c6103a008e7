#include "store/support/AnswerProxy.h"

#include "store/support/Caller.h"

namespace yunjie::test {

AnswerProxy::AnswerProxy(const std::string& store, std::function<Fate(int write)> decide) : fateOf(std::move(decide)) {
    const httplib::Server::Handler pass = [=, this](httplib::Request request, httplib::Response& response) {
        const Fate fate = fateFor(request);
        if (fate == Fate::refused) {
            response.status = 503;
            return response.set_content("{}", "a/b");
        }
        httplib::Client client(store);
        waitsForAnything(client);
        const httplib::Response answer = client.send(request).value();
        response.status = answer.status;
        if (fate == Fate::answered) return response.set_content(answer.body, "a/b");
        {
            std::unique_lock lock(mutex);
            withheld = true;
            changed.notify_all();
            changed.wait(lock, [&] { return !holding; });
        }
        response.set_content_provider(1, "a/b", [](std::size_t, std::size_t, httplib::DataSink&) { return false; });
    };
    server.Post(".*", pass).Get(".*", pass).Patch(".*", pass).Delete(".*", pass).set_keep_alive_max_count(1);
    waitsForAnything(server);
    address = "http://127.0.0.1:" + std::to_string(server.bind_to_any_port("127.0.0.1"));
    thread = std::jthread([this] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::yield();
}

AnswerProxy::~AnswerProxy() {
    release();
    server.stop();
}

bool AnswerProxy::hasWithheld() {
    const std::lock_guard lock(mutex);
    return withheld;
}

void AnswerProxy::holdOn() {
    const std::lock_guard lock(mutex);
    holding = true;
}

void AnswerProxy::release() {
    const std::lock_guard lock(mutex);
    holding = false;
    changed.notify_all();
}

int AnswerProxy::writes() {
    const std::lock_guard lock(mutex);
    return static_cast<int>(fates.size());
}

Fate AnswerProxy::fateFor(const httplib::Request& request) {
    const bool looks = request.method == "GET" || request.path.ends_with("/find") || request.path == "/v1/session" ||
                       request.path == "/v1/settle";
    if (looks) return Fate::answered;
    const std::lock_guard lock(mutex);
    const std::string key = request.get_header_value("Idempotency-Key");
    if (const auto known = fates.find(key); known != fates.end()) return known->second;
    return fates[key] = fateOf(static_cast<int>(fates.size()));
}

}  // namespace yunjie::test
