/*
 * Reads requests one after another from a peer, hands each to the `Api` and sends back its reply.
 * `HttpConnection` gathers a whole head through `Input`, has it parsed, and works out from it how
 * the body is framed. The body stays unread until the `Api` calls `readBody`; a request whose body
 * is left unread is the last on its connection. `Input` lives as long as the connection, so bytes
 * that arrive beyond a head are kept for its body or for the next request.
 */
#include "store/Http.h"

#include <fmt/format.h>

#include <boost/beast/http/empty_body.hpp>
#include <boost/beast/http/parser.hpp>
#include <charconv>

#include "store/Api.h"

namespace yunjie::store {
namespace {

namespace http = boost::beast::http;
using Duration = std::chrono::milliseconds;
using Head = http::request<http::empty_body>;

constexpr std::size_t largestHead = 8 << 10;
/// A body may take one more `timeout` for every so many bytes of it that have come or gone.
constexpr std::size_t bytesPerTimeout = 128 << 10;
constexpr std::string_view lineEnd = "\r\n", headEnd = "\r\n\r\n";

// The division rounds down: 300 KiB gives 1 + 2, so three timeouts.
Duration timeFor(std::size_t bytes, Duration timeout) {
    return timeout * static_cast<int>(1 + bytes / bytesPerTimeout);
}

void requireWellFormed(bool condition) {
    require(condition, Status::badRequest, "the request is broken or did not arrive");
}

void requireSize(bool fits) { require(fits, Status::tooLarge, "the request is too large"); }

/// What the peer sends. Each reader throws a `Refusal` if that ends early, is late, or goes beyond the allowance.
class Input {
public:
    Input(Peer& other, Duration peerTimeout) : peer(other), timeout(peerTimeout) {}

    /// Starts the clock for a head or a body of at most this size.
    void allow(std::size_t bytes) {
        allowed = bytes;
        taken = 0;
        since = Peer::Clock::now();
    }

    bool hasMore() { return !unread.empty() || receive(); }

    /// Up to and including `end`.
    std::string readThrough(std::string_view end) {
        std::string text;
        // Goes byte by byte so that nothing after `end` is taken: what follows a head already
        // belongs to the body.
        while (!text.ends_with(end)) {
            requireSize(text.size() < largestHead);
            text += take(1).front();
        }
        return text;
    }

    void append(QByteArray& to, std::size_t count) {
        while (count > 0) {
            const std::string_view piece = take(count);
            to.append(piece.data(), std::ssize(piece));
            count -= piece.size();
        }
    }

private:
    // The deadline counts from `allow`, not from the last bytes, so a trickle doesn't extend it.
    // With 256 KiB taken, it is three timeouts after `since`.
    bool receive() {
        unread = {buffer.data(), peer.receive(buffer, since + timeFor(taken, timeout))};
        return !unread.empty();
    }

    // Gives between one byte and `most`, whatever is at hand, so callers loop. The view points
    // into `buffer` and holds until the next receive overwrites it.
    std::string_view take(std::size_t most) {
        requireSize(taken < allowed);
        requireWellFormed(hasMore());
        const std::string_view piece = unread.substr(0, most);
        unread.remove_prefix(piece.size());
        taken += piece.size();
        return piece;
    }

    Peer& peer;
    const Duration timeout;
    std::array<char, 16 << 10> buffer;
    std::string_view unread;
    std::size_t allowed = 0;
    std::size_t taken = 0;
    Peer::Clock::time_point since;
};

std::string_view viewOf(boost::beast::string_view text) { return {text.data(), text.size()}; }

Head parseHead(const std::string& text) {
    http::request_parser<http::empty_body> parser;
    parser.header_limit(largestHead);
    // Tells the parser to expect no body, whatever the head declares, so that it is done at the
    // blank line.
    parser.skip(true);
    boost::beast::error_code error;
    const std::size_t used = parser.put(boost::asio::buffer(text), error);
    requireWellFormed(!error && used == text.size());
    return parser.release();
}

/// Takes the number from the front of the text.
std::size_t takeNumber(std::string_view& text, int base) {
    std::size_t number = 0;
    // An unsigned `from_chars` takes no sign, space or "0x", and reports an empty or overflowing
    // number as an error.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number, base);
    requireWellFormed(error == std::errc());
    text.remove_prefix(end - text.data());
    return number;
}

/// Nothing for a chunked body. Throws a `Refusal` where a proxy might see the request end somewhere else.
std::optional<std::size_t> bodyLength(const Head& head) {
    const std::size_t given = head.count(http::field::content_length) + head.count(http::field::transfer_encoding);
    // Refuses a repeated length as well as a length beside a transfer encoding.
    requireWellFormed(given <= 1);
    if (given == 0) return 0;
    if (head[http::field::transfer_encoding] == "chunked") return std::nullopt;
    // Any encoding but exactly "chunked" ends up here with no length, and the empty text is
    // refused as a number.
    std::string_view text = viewOf(head[http::field::content_length]);
    const std::size_t length = takeNumber(text, 10);
    requireWellFormed(text.empty());
    return length;
}

std::size_t readChunkSize(Input& input) {
    const std::string line = input.readThrough("\n");
    std::string_view rest = line;
    const std::size_t size = takeNumber(rest, 16);
    const bool hasExtension = rest.starts_with(';');
    // For "1a;x=y\r\n" the size is 26, and the rest from the first CR or LF must be just the
    // line's end. A stray CR in the extension, or a bare LF, is refused.
    requireWellFormed(rest.substr(hasExtension ? rest.find_first_of(lineEnd) : 0) == lineEnd);
    return size;
}

/// Trailers are refused.
void readChunks(Input& input, QByteArray& body, std::size_t limit) {
    for (bool more = true; more;) {
        const std::size_t size = readChunkSize(input);
        // `body` never outgrows `limit`, so the subtraction can't wrap, whereas adding a huge
        // `size` to the body's size could.
        requireSize(size <= limit - body.size());
        input.append(body, size);
        QByteArray after;
        input.append(after, lineEnd.size());
        // The last chunk, of size 0, must be followed by an empty line at once, which is what
        // rules trailers out.
        requireWellFormed(after == lineEnd.data());
        more = size > 0;
    }
}

std::string pathOf(const Head& head) {
    // The query is cut off before decoding, so an encoded "%3F" stays part of the path: "/a%3Fb?c"
    // gives "/a?b".
    const std::string_view path = viewOf(head.target()).substr(0, head.target().find('?'));
    return QByteArray::fromPercentEncoding({path.data(), std::ssize(path)}).toStdString();
}

std::string_view tokenOf(const Head& head) {
    constexpr std::string_view bearer = "Bearer ";
    const std::string_view authorization = viewOf(head[http::field::authorization]);
    return authorization.starts_with(bearer) ? authorization.substr(bearer.size()) : "";
}

class HttpConnection {
public:
    HttpConnection(Api& answering, Peer& other, Duration peerTimeout)
        : api(answering), peer(other), timeout(peerTimeout), input(other, peerTimeout) {}

    /// False if no further request can follow.
    bool serveOne() {
        input.allow(largestHead);
        if (!input.hasMore()) return false;
        try {
            const Head head = parseHead(input.readThrough(headEnd));
            const Reply reply = answer(head);
            const bool staysOpen = bodyIsRead && head.version() == 11 && head.keep_alive();
            return send(reply, staysOpen, head.method() != http::verb::head) && staysOpen;
        } catch (const Refusal& refusal) {
            // After a refusal it is unknown where the next request would begin, so the connection
            // ends.
            send(errorReply(Status::badRequest, refusal.what()), false, true);
            return false;
        }
    }

private:
    Reply answer(const Head& head) {
        const std::optional<std::size_t> length = bodyLength(head);
        const std::string path = pathOf(head);
        // Set before the call, since `readBody` may change it during the call. A chunked body has
        // no length and so counts as unread, even if it would prove empty.
        bodyIsRead = length == 0u;
        return api.answer({.method = viewOf(head.method_string()),
                           .path = path,
                           .client = viewOf(head["X-Client"]),
                           .token = tokenOf(head),
                           .repeatKey = viewOf(head["Idempotency-Key"]),
                           .bodyLength = length,
                           .readBody = [&](std::size_t limit) { return readBody(head, length, limit); }});
    }

    QByteArray readBody(const Head& head, std::optional<std::size_t> length, std::size_t limit) {
        // Comes before the "100 Continue", so that a client which waits for that doesn't send a
        // body that is too large. A chunked body passes here and is measured chunk by chunk.
        requireSize(length.value_or(0) <= limit);
        if (head[http::field::expect] == "100-continue") {
            peer.send("HTTP/1.1 100 Continue\r\n\r\n", {}, Peer::Clock::now() + timeout);
        }
        // The framing of a chunked body counts too.
        input.allow(limit + limit / 8 + largestHead);
        QByteArray body;
        body.reserve(static_cast<qsizetype>(length.value_or(0)));
        length ? input.append(body, *length) : readChunks(input, body, limit);
        bodyIsRead = true;
        return body;
    }

    bool send(const Reply& reply, bool staysOpen, bool withBody) {
        const auto status = static_cast<unsigned>(reply.status);
        // The length is that of the full body even for HEAD, whose reply leaves the body out.
        const std::string head = fmt::format("HTTP/1.1 {} {}\r\nContent-Type: {}\r\nContent-Length: {}\r\n{}\r\n",
                                             status, viewOf(http::obsolete_reason(http::int_to_status(status))),
                                             reply.type, reply.body.size(), staysOpen ? "" : "Connection: close\r\n");
        const std::string_view body(reply.body.data(), withBody ? reply.body.size() : 0);
        return peer.send(head, body, Peer::Clock::now() + timeFor(body.size(), timeout));
    }

    Api& api;
    Peer& peer;
    const Duration timeout;
    Input input;
    /// Whether the request has been read to its end, so that the next byte begins another.
    bool bodyIsRead = false;
};

}  // namespace

void serveHttp(Api& api, Peer& peer, Duration timeout) {
    HttpConnection connection(api, peer, timeout);
    while (connection.serveOne()) {
    }
}

}  // namespace yunjie::store
