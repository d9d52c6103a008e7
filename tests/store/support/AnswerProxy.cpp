/*
 * Settles a request's fate before anything is forwarded, so a refused write never reaches the
 * store, while a withheld one is carried out before its answer is lost. The handler runs on the
 * proxy's threads and shares its state with the test under `mutex`.
 */
#include "store/support/AnswerProxy.h"

namespace yunjie::test {

AnswerProxy::AnswerProxy(const std::string& store, std::function<Fate(int write)> decide)
    : fateOf(std::move(decide)),
      proxy(store, [this](const httplib::Request& request, httplib::Response& response,
                          const ForwardingProxy::Forward& forward) {
          const Fate fate = fateFor(request);
          if (fate == Fate::refused) {
              response.status = 503;
              return response.set_content("{}", "application/json");
          }
          const httplib::Response answer = forward();
          if (fate == Fate::answered) return ForwardingProxy::pass(answer, response);
          {
              std::unique_lock lock(mutex);
              withheld = true;
              changed.notify_all();
              changed.wait(lock, [&] { return !holding; });
          }
          response.status = answer.status;
          // Promises one byte and then fails to give it, so the caller sees the connection break
          // in the middle of an answer.
          response.set_content_provider(1, "application/json",
                                        [](std::size_t, std::size_t, httplib::DataSink&) { return false; });
      }) {}

// Lets go of handlers that still wait, since the proxy's own end waits for them.
AnswerProxy::~AnswerProxy() { release(); }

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
    // The right side is evaluated first, so the size does not yet count this key and the first
    // write is number 0. The lock is held meanwhile: `fateOf` must not call back into this object.
    return fates[key] = fateOf(static_cast<int>(fates.size()));
}

}  // namespace yunjie::test
