#include "store/Http.h"

#include <httplib.h>

#include <charconv>

#include "store/Api.h"

namespace yunjie::store {
namespace {

using Duration = std::chrono::milliseconds;

constexpr std::size_t largestHead = 8 << 10;
constexpr std::size_t longestPath = 512;
/// A body may take one more `timeout` for every so many bytes of it that have come or gone.
constexpr std::size_t bytesPerTimeout = 128 << 10;

/// Reads no more than it is allowed, in bytes and in time, and sends each answer in one piece.
class BoundedStream final : public httplib::Stream {
public:
    BoundedStream(Peer& other, Duration peerTimeout) : peer(other), timeout(peerTimeout) {}

    void allow(std::size_t bytes) {
        allowed = bytes;
        taken = 0;
        since = Peer::Clock::now();
    }

    bool usedUp() const { return taken == allowed; }

    bool flush() {
        const std::string bytes = std::exchange(output, {});
        return bytes.empty() || peer.send(bytes, Peer::Clock::now() + timeFor(bytes.size()));
    }

    ssize_t read(char* into, size_t size) override {
        // The peer may be waiting for a "100 Continue".
        if (input.empty() && flush()) input = {buffer.data(), peer.receive(buffer, since + timeFor(taken))};
        const std::size_t count = input.copy(into, std::min(size, allowed - taken));
        input.remove_prefix(count);
        taken += count;
        return count > 0 ? static_cast<ssize_t>(count) : -1;
    }

    ssize_t write(const char* bytes, size_t size) override {
        output.append(bytes, size);
        return static_cast<ssize_t>(size);
    }

    bool is_readable() const override { return true; }
    bool is_writable() const override { return true; }
    void get_remote_ip_and_port(std::string&, int&) const override {}
    void get_local_ip_and_port(std::string&, int&) const override {}
    socket_t socket() const override { return 0; }

private:
    Duration timeFor(std::size_t bytes) const { return timeout * static_cast<int>(1 + bytes / bytesPerTimeout); }

    Peer& peer;
    const Duration timeout;
    std::array<char, 16 << 10> buffer;
    std::string_view input;
    std::string output;
    std::size_t allowed = 0;
    std::size_t taken = 0;
    Peer::Clock::time_point since;
};

/// Takes from a request what would have the library unpack, compress or repeat data at the peer's wish.
void dropUnsafeHeaders(httplib::Request& request) {
    request.ranges.clear();
    for (const char* name : {"Accept-Encoding", "Content-Encoding", "Content-Type"}) request.headers.erase(name);
    // Or it would read a body until the connection ends.
    if (!request.has_header("Content-Length") && !request.has_header("Transfer-Encoding")) {
        request.set_header("Content-Length", "0");
    }
}

/// Nothing for a chunked body. Throws a `Refusal` where a proxy might see the request end somewhere else.
std::optional<std::size_t> bodyLength(const httplib::Request& request) {
    require(request.headers.count("Content-Length") + request.headers.count("Transfer-Encoding") == 1,
            Status::badRequest, "the body's length is given twice");
    if (request.get_header_value("Transfer-Encoding") == "chunked") return std::nullopt;
    const std::string text = request.get_header_value("Content-Length");
    std::size_t length = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), length);
    require(error == std::errc() && *end == '\0', Status::badRequest, "the body's length is not understood");
    return length;
}

void fill(httplib::Response& response, const Reply& reply) {
    response.status = static_cast<int>(reply.status);
    response.set_content(reply.body.data(), reply.body.size(), reply.type);
}

class HttpConnection : httplib::Server {
public:
    HttpConnection(Api& answering, Peer& peer, Duration timeout) : api(answering), stream(peer, timeout) {
        // The library reads a body only for a handler that is found by pattern, and its patterns need a short path.
        const HandlerWithContentReader withBody = std::bind_front(&HttpConnection::answer, this);
        Post("[^]*", withBody).Patch("[^]*", withBody);
        set_pre_routing_handler([this](const httplib::Request& request, httplib::Response& response) {
            if (request.path.size() > longestPath) {
                fill(response, errorReply(Status::notFound, "there is no such call"));
            } else if (request.method == "POST" || request.method == "PATCH") {
                return HandlerResponse::Unhandled;
            } else {
                answer(request, response, {{}, {}});
            }
            return HandlerResponse::Handled;
        });
        set_post_routing_handler([this](const httplib::Request&, httplib::Response& response) {
            response.headers.erase("Keep-Alive");
            if (!inStep && !response.has_header("Connection")) response.set_header("Connection", "close");
        });
    }

    /// False if no further request can follow.
    bool serveOne() {
        inStep = false;
        bool lastOne = false;
        stream.allow(largestHead);
        const bool answered = process_request(stream, false, lastOne, dropUnsafeHeaders);
        return stream.flush() && answered && inStep && !lastOne;
    }

private:
    void answer(const httplib::Request& request, httplib::Response& response, const httplib::ContentReader& reader) {
        constexpr std::string_view bearer = "Bearer ";
        const std::string authorization = request.get_header_value("Authorization");
        const std::string client = request.get_header_value("X-Client");
        try {
            const auto length = bodyLength(request);
            inStep = length == 0u;
            fill(response,
                 api.answer({.method = request.method,
                             .path = request.path,
                             .client = client,
                             .token = authorization.starts_with(bearer) ? &authorization[bearer.size()] : "",
                             .readBody = [&](std::size_t limit) { return readBody(reader, length, limit); }}));
        } catch (const Refusal& refusal) {
            fill(response, errorReply(refusal.status, refusal.what()));
        }
    }

    QByteArray readBody(const httplib::ContentReader& reader, std::optional<std::size_t> length, std::size_t limit) {
        constexpr auto tooLarge = "the body is too large";
        require(length.value_or(0) <= limit, Status::tooLarge, tooLarge);
        // The framing of a chunked body counts too.
        stream.allow(limit + limit / 8 + largestHead);
        QByteArray body;
        const auto fits = [&] { return std::cmp_less_equal(body.size(), limit); };
        const bool whole = reader([&](const char* bytes, std::size_t count) {
            body.append(bytes, static_cast<qsizetype>(count));
            return fits();
        });
        require(fits() && !stream.usedUp(), Status::tooLarge, tooLarge);
        require(whole, Status::badRequest, "the body is broken or did not arrive");
        inStep = true;
        return body;
    }

    Api& api;
    BoundedStream stream;
    /// Whether the request has been read to its end, so that the next byte begins another.
    bool inStep = false;
};

}  // namespace

void serveHttp(Api& api, Peer& peer, Duration timeout) {
    HttpConnection connection(api, peer, timeout);
    while (connection.serveOne()) {
    }
}

}  // namespace yunjie::store
