#include "store/Server.h"

#include <fmt/format.h>
#include <poll.h>

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/strand.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/core/string.hpp>
#include <boost/beast/core/tcp_stream.hpp>
#include <boost/beast/http/empty_body.hpp>
#include <boost/beast/http/parser.hpp>
#include <boost/beast/http/read.hpp>
#include <boost/beast/http/string_body.hpp>
#include <charconv>
#include <future>
#include <list>
#include <map>
#include <mutex>
#include <optional>

#include "store/Api.h"
#include "store/Lane.h"
#include "store/Log.h"
#include "store/Strangers.h"

namespace yunjie::store {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using tcp = asio::ip::tcp;
using Clock = std::chrono::steady_clock;
using Duration = std::chrono::milliseconds;
using namespace std::chrono_literals;

constexpr std::size_t largestHead = 8 << 10;
/// A body may take one more `timeout` for every so many bytes of it that have come or gone.
constexpr std::size_t bytesPerTimeout = 128 << 10;
/// A body up to this size is read before its request waits for a lane, so that it holds no thread while it comes.
/// The limit on connections bounds what these take together.
constexpr std::size_t earlyBody = 64 << 10;
/// What has come but is not yet parsed: a head, a chunk's size, or the next requests.
constexpr std::size_t bufferBytes = 64 << 10;
constexpr int ioThreads = 2;

/// Sign-ins hash a password each, and so get few threads: as many as hash at once. Larger bodies hold a thread
/// while they come. A player's token calls have their own lane, which never waits behind either. Its threads mostly
/// wait for the database, and as many writes as wait together share one sync of the disk.
constexpr Lane::Shape signInLane{.threads = 2, .mostWaiting = 16}, callLane{.threads = 128, .mostWaiting = 512},
    largeLane{.threads = 4, .mostWaiting = 16};
/// Of the large lane's threads, one address may hold this many, so that a slow sender keeps nobody else out.
constexpr int largeBodiesPerAddress = 1;
constexpr auto retryAfter = "1";

Duration timeFor(std::size_t bytes, Duration timeout) {
    return timeout * static_cast<int>(1 + bytes / bytesPerTimeout);
}

std::string_view viewOf(beast::string_view text) { return {text.data(), text.size()}; }

void requireWellFormed(bool condition) {
    require(condition, Status::badRequest, "the request is broken or did not arrive");
}

void requireSize(bool fits) { require(fits, Status::tooLarge, "the request is too large"); }

using Head = http::request_parser<http::empty_body>;
using BodyParser = http::request_parser<http::string_body>;

/// Nothing for a chunked body. Throws a `Refusal` where a proxy might see the request end somewhere else.
std::optional<std::size_t> bodyLength(const http::request<http::empty_body>& head) {
    const std::size_t given = head.count(http::field::content_length) + head.count(http::field::transfer_encoding);
    requireWellFormed(given <= 1);
    if (given == 0) return 0;
    if (head[http::field::transfer_encoding] == "chunked") return std::nullopt;
    const std::string_view text = viewOf(head[http::field::content_length]);
    std::size_t length = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), length);
    requireWellFormed(error == std::errc() && end == text.data() + text.size());
    return length;
}

std::string pathOf(const http::request<http::empty_body>& head) {
    const std::string_view target = viewOf(head.target());
    const std::string_view path = target.substr(0, target.find('?'));
    return QByteArray::fromPercentEncoding({path.data(), std::ssize(path)}).toStdString();
}

/// The scheme's name is the same in any case, and may be followed by more than one space.
std::string tokenOf(const http::request<http::empty_body>& head) {
    std::string_view authorization = viewOf(head[http::field::authorization]);
    const std::size_t space = authorization.find(' ');
    if (space == std::string_view::npos || !beast::iequals(beast::string_view(authorization.data(), space), "bearer"))
        return {};
    authorization.remove_prefix(space);
    authorization.remove_prefix(std::min(authorization.find_first_not_of(' '), authorization.size()));
    return std::string(authorization);
}

/// What `Reply` lacks to be sent.
std::string headOf(const Reply& reply, bool staysOpen) {
    const auto status = static_cast<unsigned>(reply.status);
    return fmt::format("HTTP/1.1 {} {}\r\nContent-Type: {}\r\nContent-Length: {}\r\n{}{}\r\n", status,
                       viewOf(http::obsolete_reason(http::int_to_status(status))), reply.type, reply.body.size(),
                       reply.status == Status::unavailable ? fmt::format("Retry-After: {}\r\n", retryAfter) : "",
                       staysOpen ? "" : "Connection: close\r\n");
}

}  // namespace

class Connection;

struct Server::Serving {
    Serving(Api& answering, const Options& chosen)
        : api(answering), options(chosen), acceptor(accepting), retry(accepting) {}

    void listen();
    void accept();
    void admit(tcp::socket socket);
    /// Closes the connection that has kept us waiting longest, if any does.
    bool makeRoom();
    void refusedForLoad(const std::string& address);
    /// A place for a large body from this address, which ends with the object given; nothing if it has its share.
    std::shared_ptr<void> largeBodyFrom(const std::string& address);

    Api& api;
    const Options options;
    asio::io_context io;
    asio::strand<asio::io_context::executor_type> accepting = asio::make_strand(io);
    tcp::acceptor acceptor;
    int port = 0;
    asio::steady_timer retry;
    Lane signIns{signInLane}, calls{callLane}, large{largeLane};

    std::mutex mutex;
    std::list<std::weak_ptr<Connection>> connections;
    std::map<std::string, int> largeBodies;
    std::size_t refusedSinceLine = 0;
    Clock::time_point lastRefusalLine{};

    std::vector<ServiceThread> threads;
};

/// One peer's connection. Its handlers run one at a time, on its strand. Its work runs on a lane's thread while no
/// handler is waiting for the peer, and only a body that is read then runs on the strand meanwhile.
class Connection : public std::enable_shared_from_this<Connection> {
public:
    Connection(Server::Serving& server, tcp::socket socket)
        : serving(server), stream(std::move(socket)), buffer(bufferBytes) {
        boost::system::error_code ignored;
        stream.socket().set_option(tcp::no_delay(true), ignored);
        const asio::ip::address peer = stream.socket().remote_endpoint(ignored).address();
        const bool mapped = peer.is_v6() && peer.to_v6().is_v4_mapped();
        peerAddress =
            mapped ? asio::ip::make_address_v4(asio::ip::v4_mapped, peer.to_v6()).to_string() : peer.to_string();
    }

    void start() {
        asio::dispatch(stream.get_executor(), [self = shared_from_this()] { self->readHead(); });
    }

    /// From any thread.
    void close() {
        asio::post(stream.get_executor(), [self = shared_from_this()] {
            boost::system::error_code ignored;
            self->stream.socket().close(ignored);
        });
    }

    /// While the peer keeps us waiting: when it was last answered. Otherwise the latest possible time.
    Clock::time_point stalledSince() const { return stalled; }

private:
    /// What the head says, kept apart from the parser, which hands its message on to the body's.
    struct Request {
        std::string method, path, client, token, repeatKey, ifMatch, ifNoneMatch;
        unsigned version = 10;
        bool keepAlive = false, expectsContinue = false, signsIn = false, isHead = false;
        std::optional<std::size_t> bodyLength;
    };

    void waitForPeer() { stalled = lastAnswered; }
    void peerAnswered() {
        stalled = Clock::time_point::max();
        stream.expires_never();
    }

    void readHead() {
        head.emplace();
        head->header_limit(largestHead);
        // Each call has its own limit, which is checked once the caller is known.
        head->body_limit(std::numeric_limits<std::uint64_t>::max());
        body.reset();
        early.reset();
        request = {};
        bodyIsRead = false;
        waitForPeer();
        stream.expires_after(serving.options.timeout);
        http::async_read_header(
            stream, buffer, *head,
            [self = shared_from_this()](beast::error_code error, std::size_t) { self->onHead(error); });
    }

    void onHead(beast::error_code error) {
        peerAnswered();
        if (error == http::error::header_limit || error == http::error::buffer_overflow) {
            return refuse(Status::tooLarge, "the request is too large");
        }
        // A peer that says nothing more, or leaves between requests, is no fault.
        if (error && buffer.size() == 0) return finish();
        if (error) return refuse(Status::badRequest, "the request is broken or did not arrive");
        try {
            const http::request<http::empty_body>& given = head->get();
            requireWellFormed(given.version() < 11 || given.count(http::field::host) == 1);
            request = {.method = std::string(viewOf(given.method_string())),
                       .path = pathOf(given),
                       .client = std::string(viewOf(given["X-Client"])),
                       .token = tokenOf(given),
                       .repeatKey = std::string(viewOf(given["Idempotency-Key"])),
                       .ifMatch = std::string(viewOf(given[http::field::if_match])),
                       .ifNoneMatch = std::string(viewOf(given[http::field::if_none_match])),
                       .version = given.version(),
                       .keepAlive = given.keep_alive(),
                       .expectsContinue = beast::iequals(given[http::field::expect], "100-continue"),
                       .isHead = given.method() == http::verb::head,
                       .bodyLength = bodyLength(given)};
            request.signsIn = given.method() == http::verb::post && request.path == "/v1/session";
            address = callerAddress(given);
        } catch (const Refusal& refusal) {
            return refuse(refusal.status, refusal.what());
        }
        const std::optional<std::size_t> length = request.bodyLength;
        if (length == 0u) {
            bodyIsRead = true;
            return queue();
        }
        // A sign-in is small, and must not hold one of its few threads while a chunked body drips in.
        if (!length && !request.signsIn) return queue();
        if (length > earlyBody) return queue();
        readBody(length.value_or(earlyBody), [this, self = shared_from_this()](const std::optional<Refusal>& refusal) {
            if (refusal) return refuse(refusal->status, refusal->what());
            early = bodyBytes();
            queue();
        });
    }

    std::string callerAddress(const http::request<http::empty_body>& given) const {
        const auto& trusted = serving.options.trustedProxies;
        if (std::ranges::find(trusted, peerAddress) == trusted.end()) return addressKey(peerAddress);
        // The last address is the one that the proxy saw, whatever the caller wrote before it.
        std::string_view forwarded = viewOf(given["X-Forwarded-For"]);
        const std::size_t comma = forwarded.rfind(',');
        if (comma != std::string_view::npos) forwarded.remove_prefix(comma + 1);
        while (forwarded.starts_with(' ')) forwarded.remove_prefix(1);
        while (forwarded.ends_with(' ')) forwarded.remove_suffix(1);
        boost::system::error_code error;
        asio::ip::make_address(std::string(forwarded), error);
        return addressKey(error ? peerAddress : std::string(forwarded));
    }

    QByteArray bodyBytes() const {
        const std::string& bytes = body->get().body();
        return {bytes.data(), std::ssize(bytes)};
    }

    /// On the strand. Reads the body as the parser finds it, with more time for each part that comes.
    void readBody(std::size_t limit, std::function<void(const std::optional<Refusal>&)> done) {
        body.emplace(std::move(*head));
        body->body_limit(limit);
        const auto start = Clock::now();
        auto step = std::make_shared<std::function<void()>>();
        *step = [this, self = shared_from_this(), start, weakStep = std::weak_ptr(step), done] {
            if (body->is_done()) {
                bodyIsRead = true;
                return done(std::nullopt);
            }
            waitForPeer();
            stream.expires_at(start + timeFor(body->get().body().size(), serving.options.timeout));
            http::async_read_some(
                stream, buffer, *body,
                [this, self, step = weakStep.lock(), done](beast::error_code error, std::size_t) {
                    peerAnswered();
                    if (error == http::error::body_limit || error == http::error::buffer_overflow) {
                        return done(Refusal(Status::tooLarge, "the request is too large"));
                    }
                    if (error) {
                        return done(Refusal(Status::badRequest, "the request is broken or did not arrive"));
                    }
                    (*step)();
                });
        };
        if (!request.expectsContinue) return (*step)();
        static const std::string goOn = "HTTP/1.1 100 Continue\r\n\r\n";
        stream.expires_after(serving.options.timeout);
        asio::async_write(stream, asio::buffer(goOn),
                          [this, self = shared_from_this(), step, done](beast::error_code error, std::size_t) {
                              peerAnswered();
                              if (error) {
                                  return done(Refusal(Status::badRequest, "the request is broken or did not arrive"));
                              }
                              (*step)();
                          });
    }

    /// On a lane's thread: the body of a request that was queued before it came.
    QByteArray bodyFor(std::size_t limit) {
        requireSize(request.bodyLength.value_or(0) <= limit);
        if (early) {
            requireSize(static_cast<std::size_t>(early->size()) <= limit);
            return *early;
        }
        if (bodyIsRead) return {};
        const auto outcome = std::make_shared<std::promise<std::optional<Refusal>>>();
        auto arrived = outcome->get_future();
        asio::post(stream.get_executor(), [this, self = shared_from_this(), limit, outcome] {
            readBody(limit, [outcome](const std::optional<Refusal>& refusal) { outcome->set_value(refusal); });
        });
        if (const std::optional<Refusal> refusal = arrived.get()) throw *refusal;
        return bodyBytes();
    }

    void queue() {
        Lane& lane = request.signsIn ? serving.signIns : bodyIsRead ? serving.calls : serving.large;
        largePlace = &lane == &serving.large ? serving.largeBodyFrom(address) : nullptr;
        const bool hasPlace = &lane != &serving.large || largePlace;
        if (hasPlace && lane.offer([self = shared_from_this()] { self->work(); })) return;
        largePlace.reset();
        serving.refusedForLoad(address);
        send(errorReply(Status::unavailable, "the store is busy; try again"));
    }

    /// Whether the peer has hung up or shut its side, so that nobody would read the answer.
    bool peerIsGone() {
        pollfd watched{stream.socket().native_handle(), POLLRDHUP};
        return ::poll(&watched, 1, 0) != 0 && (watched.revents & (POLLRDHUP | POLLHUP | POLLERR | POLLNVAL)) != 0;
    }

    /// On a lane's thread.
    void work() {
        if (peerIsGone()) {
            largePlace.reset();
            return close();
        }
        Reply reply = serving.api.answer({.method = request.method,
                                          .path = request.path,
                                          .client = request.client,
                                          .token = request.token,
                                          .repeatKey = request.repeatKey,
                                          .ifMatch = request.ifMatch,
                                          .ifNoneMatch = request.ifNoneMatch,
                                          .address = address,
                                          .bodyLength = request.bodyLength,
                                          .readBody = [this](std::size_t limit) { return bodyFor(limit); }});
        // Given up before the answer goes, so that the peer's next request finds the place free.
        largePlace.reset();
        asio::post(stream.get_executor(),
                   [self = shared_from_this(), reply = std::move(reply)]() mutable { self->send(std::move(reply)); });
    }

    void refuse(Status status, const char* message) {
        bodyIsRead = false;
        send(errorReply(status, message));
    }

    /// On the strand.
    void send(Reply reply) {
        staysOpen = bodyIsRead && request.version == 11 && request.keepAlive;
        answer = std::move(reply);
        answerHead = headOf(answer, staysOpen);
        const std::size_t bodySize = request.isHead ? 0 : static_cast<std::size_t>(answer.body.size());
        waitForPeer();
        stream.expires_after(timeFor(bodySize, serving.options.timeout));
        const std::array<asio::const_buffer, 2> parts{asio::buffer(answerHead),
                                                      asio::buffer(answer.body.constData(), bodySize)};
        asio::async_write(stream, parts, [self = shared_from_this()](beast::error_code error, std::size_t) {
            self->peerAnswered();
            // The call counts as under way until here.
            self->answer = {};
            if (error) return self->close();
            self->lastAnswered = Clock::now();
            self->staysOpen ? self->readHead() : self->finish();
        });
    }

    /// Lets the peer read the last answer: closing at once with its bytes unread would reset the connection.
    void finish() {
        boost::system::error_code ignored;
        stream.socket().shutdown(tcp::socket::shutdown_send, ignored);
        waitForPeer();
        stream.expires_after(1s);
        drain();
    }

    void drain() {
        stream.async_read_some(asio::buffer(unread), [self = shared_from_this()](beast::error_code error, std::size_t) {
            if (!error) return self->drain();
            self->peerAnswered();
            boost::system::error_code ignored;
            self->stream.socket().close(ignored);
        });
    }

    Server::Serving& serving;
    beast::tcp_stream stream;
    beast::flat_buffer buffer;
    std::string peerAddress;

    std::optional<Head> head;
    std::optional<BodyParser> body;
    Request request;
    std::string address;
    /// A body that was read before its request was queued.
    std::optional<QByteArray> early;
    /// Held while the large lane reads the body.
    std::shared_ptr<void> largePlace;
    /// Whether the request has been read to its end, so that the next byte begins another.
    bool bodyIsRead = false;

    Reply answer;
    std::string answerHead;
    bool staysOpen = false;
    std::array<char, 4096> unread;

    Clock::time_point lastAnswered = Clock::now();
    std::atomic<Clock::time_point> stalled = lastAnswered;
};

void Server::Serving::listen() {
    const std::string failure = fmt::format("cannot listen on {}:{}", options.host, options.port);
    boost::system::error_code error;
    tcp::resolver resolver(io);
    const auto found = resolver.resolve(options.host, std::to_string(options.port),
                                        tcp::resolver::numeric_service | tcp::resolver::passive, error);
    if (error || found.empty()) throw std::runtime_error(failure + ": " + error.message());
    const tcp::endpoint endpoint = *found.begin();
    acceptor.open(endpoint.protocol(), error);
    if (!error) acceptor.set_option(tcp::acceptor::reuse_address(true), error);
    if (!error) acceptor.bind(endpoint, error);
    if (!error) acceptor.listen(asio::socket_base::max_listen_connections, error);
    if (error) throw std::runtime_error(failure + ": " + error.message());
    port = acceptor.local_endpoint().port();
}

void Server::Serving::accept() {
    acceptor.async_accept(asio::make_strand(io), [this](beast::error_code error, tcp::socket socket) {
        if (error == asio::error::operation_aborted || !acceptor.is_open()) return;
        if (!error) {
            admit(std::move(socket));
            return accept();
        }
        // Out of descriptors or memory: room is made, and the next peer waits a moment.
        makeRoom();
        retry.expires_after(10ms);
        retry.async_wait([this](beast::error_code waited) {
            if (!waited) accept();
        });
    });
}

void Server::Serving::admit(tcp::socket socket) {
    const auto connection = std::make_shared<Connection>(*this, std::move(socket));
    bool crowded = false;
    {
        const std::lock_guard lock(mutex);
        connections.remove_if([](const std::weak_ptr<Connection>& each) { return each.expired(); });
        connections.push_back(connection);
        crowded = connections.size() > options.mostConnections;
    }
    if (crowded && !makeRoom()) return connection->close();
    connection->start();
}

bool Server::Serving::makeRoom() {
    std::shared_ptr<Connection> slowest;
    {
        const std::lock_guard lock(mutex);
        auto since = Clock::time_point::max();
        for (const std::weak_ptr<Connection>& each : connections) {
            const auto connection = each.lock();
            if (connection && connection->stalledSince() < since) {
                since = connection->stalledSince();
                slowest = connection;
            }
        }
        if (!slowest) return false;
        connections.remove_if([&](const std::weak_ptr<Connection>& each) { return each.lock() == slowest; });
    }
    slowest->close();
    return true;
}

void Server::Serving::refusedForLoad(const std::string& address) {
    // One line a second at most, however hard the flood.
    const std::lock_guard lock(mutex);
    ++refusedSinceLine;
    const auto now = Clock::now();
    if (now - lastRefusalLine < 1s) return;
    logLine("refused for load", fmt::format("{} requests since the last such line; the latest from {}",
                                            std::exchange(refusedSinceLine, 0), address));
    lastRefusalLine = now;
}

std::shared_ptr<void> Server::Serving::largeBodyFrom(const std::string& address) {
    const std::lock_guard lock(mutex);
    int& held = largeBodies[address];
    if (held == largeBodiesPerAddress) return nullptr;
    ++held;
    return {this, [address](Serving* serving) {
                const std::lock_guard freeing(serving->mutex);
                if (--serving->largeBodies[address] == 0) serving->largeBodies.erase(address);
            }};
}

Server::Server(Api& api, const Options& options) : serving(std::make_unique<Serving>(api, options)) {
    serving->listen();
    asio::post(serving->accepting, [this] { serving->accept(); });
    for (int count = 0; count < ioThreads; ++count) {
        serving->threads.emplace_back([this](const std::stop_token&) { serving->io.run(); });
    }
}

Server::~Server() {
    // The work under way ends once its connection has closed, and its answer goes nowhere.
    asio::post(serving->accepting, [this] {
        boost::system::error_code ignored;
        serving->acceptor.close(ignored);
        serving->retry.cancel();
    });
    {
        const std::lock_guard lock(serving->mutex);
        for (const std::weak_ptr<Connection>& each : serving->connections) {
            if (const auto connection = each.lock()) connection->close();
        }
    }
    for (Lane* lane : {&serving->signIns, &serving->calls, &serving->large}) lane->stop();
    serving->io.stop();
    serving->threads.clear();
}

int Server::port() const { return serving->port; }

}  // namespace yunjie::store
