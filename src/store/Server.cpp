#include "store/Server.h"

#include <fmt/format.h>
#include <poll.h>
#include <sys/socket.h>

#include <algorithm>
#include <atomic>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/strand.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/core/buffers_suffix.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/core/string.hpp>
#include <boost/beast/http/parser.hpp>
#include <boost/beast/http/string_body.hpp>
#include <charconv>
#include <list>
#include <map>
#include <mutex>
#include <optional>
#include <tuple>

#include "store/Api.h"
#include "store/Crew.h"
#include "store/Lane.h"
#include "store/Log.h"
#include "store/StoredFiles.h"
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
/// A body up to this size just comes: the limit on connections bounds what these take together. A larger one, or a
/// chunked one, needs a place among the large bodies that are coming.
constexpr std::size_t earlyBody = 64 << 10;
/// What any call takes at most: a file.
constexpr std::size_t largestBody = StoredFiles::maxBytes;
/// What has come but is not yet parsed: a head, a chunk's size, or the next requests.
constexpr std::size_t bufferBytes = 64 << 10;

/// Sign-ins hash a password each, and so get few places: as many as hash at once. A player's token calls have their
/// own lane, which never waits behind them. Its work mostly waits for the database, and as many writes as wait
/// together share one sync of the disk.
constexpr Lane::Shape signInLane{.places = 2, .mostWaiting = 16}, callLane{.places = 128, .mostWaiting = 512};
/// A request runs on the thread that read it. So many threads wait for the peers while others work, and there are as
/// many beyond the lanes' places, so that requests are read and answered while every place is taken.
constexpr int watchingThreads = 2;
/// Large bodies that are still coming: so many for one address, so that a slow sender keeps nobody else out, and
/// so many bytes for all.
constexpr int largeBodiesPerAddress = 1;
constexpr std::size_t largeBodyBytes = 128 << 20;
/// Of the addresses whose large bodies fill what all may take, the log names this many.
constexpr std::size_t namedSenders = 3;
constexpr auto retryAfter = "1";

Duration timeFor(std::size_t bytes, Duration timeout) {
    return timeout * static_cast<int>(1 + bytes / bytesPerTimeout);
}

std::string_view viewOf(beast::string_view text) { return {text.data(), text.size()}; }

void requireWellFormed(bool condition) {
    require(condition, Status::badRequest, "the request is broken or did not arrive");
}

void requireSize(bool fits) { require(fits, Status::tooLarge, "the request is too large"); }

using Parser = http::request_parser<http::string_body>;
using Message = http::request<http::string_body>;

/// Nothing for a chunked body. Throws a `Refusal` where a proxy might see the request end somewhere else.
std::optional<std::size_t> bodyLength(const Message& head) {
    const std::size_t given = head.count(http::field::content_length) + head.count(http::field::transfer_encoding);
    requireWellFormed(given <= 1);
    if (given == 0) return 0;
    // A coding's name is the same in any case.
    if (beast::iequals(head[http::field::transfer_encoding], "chunked")) return std::nullopt;
    const std::string_view text = viewOf(head[http::field::content_length]);
    std::size_t length = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), length);
    requireWellFormed(error == std::errc() && end == text.data() + text.size());
    return length;
}

std::string pathOf(const Message& head) {
    const std::string_view target = viewOf(head.target());
    const std::string_view path = target.substr(0, target.find('?'));
    return QByteArray::fromPercentEncoding({path.data(), std::ssize(path)}).toStdString();
}

/// The scheme's name is the same in any case, and may be followed by more than one space.
std::string tokenOf(const Message& head) {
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
        : api(answering), options(chosen), acceptor(accepting), retry(accepting), sweeper(accepting) {}

    void listen();
    void accept();
    void admit(tcp::socket socket);
    /// Closes a connection that keeps us waiting, if any may be closed.
    bool makeRoom();
    /// Cuts off the peers that are late.
    void sweep();

    // Of the connections that count. Each counts for the address that it last came from.

    /// Gives whether there are too many now.
    bool enrol(Connection& connection, const std::string& address);
    void recount(Connection& connection, const std::string& address);
    void forget(Connection& connection);
    /// With the mutex held.
    void release(Connection& connection);

    /// A place for a large body from this address, which ends with the object given. Nothing if the address has its
    /// share, or all have theirs; then `why` tells whose bodies are coming.
    std::shared_ptr<void> largeBodyFrom(const std::string& address, std::size_t bytes, std::string& why);

    Api& api;
    const Options options;

    std::mutex mutex;
    std::list<Connection*> connections;
    /// How many connections each address holds.
    std::map<std::string, std::size_t> heldBy;
    struct Arrivals {
        int bodies = 0;
        std::size_t bytes = 0;
        Clock::time_point since{};
    };
    std::map<std::string, Arrivals> arriving;
    std::size_t arrivingBytes = 0;

    Lane signIns{signInLane}, calls{callLane};
    Tally refusals{"refused for load", "requests"}, closings{"closed to make room", "connections"},
        shortOfMemory{"short of memory", "requests"};

    // Goes before the above, whose connections it may hold.
    asio::io_context io;
    asio::executor_work_guard<asio::io_context::executor_type> working = asio::make_work_guard(io);
    asio::strand<asio::io_context::executor_type> accepting = asio::make_strand(io);
    tcp::acceptor acceptor;
    int port = 0;
    asio::steady_timer retry, sweeper;

    std::optional<Crew> crew;
};

/// One peer's connection. Its handlers run one at a time, on its strand. Its work runs once the handler that found the
/// request whole is done, on that thread or on one that it hands the work to, while nothing else is under way for the
/// connection.
class Connection : public std::enable_shared_from_this<Connection> {
public:
    Connection(Server::Serving& server, tcp::socket connected)
        : serving(server), socket(std::move(connected)), buffer(bufferBytes) {
        boost::system::error_code ignored;
        socket.set_option(tcp::no_delay(true), ignored);
        // So that an answer is written at once where it fits, and never waits on this thread.
        socket.non_blocking(true, ignored);
        const asio::ip::address peer = socket.remote_endpoint(ignored).address();
        const bool mapped = peer.is_v6() && peer.to_v6().is_v4_mapped();
        peerAddress =
            mapped ? asio::ip::make_address_v4(asio::ip::v4_mapped, peer.to_v6()).to_string() : peer.to_string();
        address = addressKey(peerAddress);
    }

    ~Connection() { serving.forget(*this); }

    void start() {
        asio::post(socket.get_executor(), [self = shared_from_this()] { self->readHead(); });
    }

    /// From any thread, while the caller holds this connection: every wait for the peer ends.
    void cutOff() { ::shutdown(socket.native_handle(), SHUT_RDWR); }

    /// Until the connection has started; later only for the connection itself.
    const std::string& from() const { return address; }

    /// While the peer keeps us waiting: when it was last answered. Otherwise the latest possible time.
    Clock::time_point stalledSince() const { return stalled; }
    /// Whether nothing of a request has come since the last answer.
    bool sentNothing() const { return idle; }
    /// When the peer is late.
    Clock::time_point lateAt() const { return deadline; }

    // The server's, under its mutex.
    std::list<Connection*>::iterator entry;
    std::map<std::string, std::size_t>::iterator holder;
    bool counted = false;

private:
    /// What the head says.
    struct Request {
        std::string method, path, client, token, repeatKey, ifMatch, ifNoneMatch;
        unsigned version = 10;
        bool keepAlive = false, expectsContinue = false, signsIn = false, isHead = false;
        std::optional<std::size_t> bodyLength;
    };

    void readHead() {
        parser.emplace();
        parser->header_limit(largestHead);
        // Each call has its own limit, which is checked once the caller is known.
        parser->body_limit(largestBody);
        request = {};
        inHead = true;
        bodyIsRead = false;
        stalled = lastAnswered;
        idle = buffer.size() == 0;
        deadline = Clock::now() + serving.options.timeout;
        parse();
    }

    /// Parses what has come, and reads more until the request is whole.
    void parse() {
        while (buffer.size() > 0) {
            beast::error_code error;
            std::size_t used = 0;
            try {
                used = parser->put(buffer.data(), error);
            } catch (const std::bad_alloc&) {
                // Such as for room for a large body: this request waits a moment, and the others go on.
                serving.shortOfMemory.count([&] { return fmt::format("from {}", address); });
                return refuse(Status::unavailable, "the store is short of memory; try again");
            }
            buffer.consume(used);
            if (error == http::error::need_more) break;
            if (error) return refuse(error);
            if (inHead && parser->is_header_done()) {
                inHead = false;
                if (!onHead()) return;
            }
            if (parser->is_done()) return onRequest();
            if (used == 0) break;
        }
        if (buffer.size() == bufferBytes)
            return refuse(inHead ? http::error::header_limit : http::error::buffer_overflow);
        socket.async_read_some(
            buffer.prepare(bufferBytes - buffer.size()),
            [self = shared_from_this()](beast::error_code error, std::size_t count) { self->onRead(error, count); });
    }

    void onRead(beast::error_code error, std::size_t count) {
        buffer.commit(count);
        if (count > 0) idle = false;
        if (!inHead) deadline = bodyStart + timeFor(parser->get().body().size(), serving.options.timeout);
        if (!error) return parse();
        // A peer that says nothing more, or leaves between requests, is no fault.
        if (inHead && buffer.size() == 0) return finish();
        refuse(Status::badRequest, "the request is broken or did not arrive");
    }

    /// Gives whether to read on.
    bool onHead() {
        try {
            const Message& given = parser->get();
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
            callerAddress(given);
        } catch (const Refusal& refusal) {
            refuse(refusal.status, refusal.what());
            return false;
        }
        const std::optional<std::size_t> length = request.bodyLength;
        if (length == 0u) return true;
        // A sign-in is small.
        if (!length && request.signsIn) parser->body_limit(earlyBody);
        if (!length ? !request.signsIn : *length > earlyBody) {
            std::string why;
            largePlace = serving.largeBodyFrom(address, length.value_or(largestBody), why);
            if (!largePlace) {
                refuseForLoad(why);
                return false;
            }
        }
        bodyStart = Clock::now();
        deadline = bodyStart + serving.options.timeout;
        if (!request.expectsContinue) return true;
        static const std::string goOn = "HTTP/1.1 100 Continue\r\n\r\n";
        asio::async_write(socket, asio::buffer(goOn),
                          [self = shared_from_this()](beast::error_code error, std::size_t) {
                              if (!error) self->parse();
                          });
        return false;
    }

    void callerAddress(const Message& given) {
        const auto& trusted = serving.options.trustedProxies;
        if (std::ranges::find(trusted, peerAddress) == trusted.end()) return;
        // The last address is the one that the proxy saw, whatever the caller wrote before it.
        std::string_view forwarded = viewOf(given["X-Forwarded-For"]);
        const std::size_t comma = forwarded.rfind(',');
        if (comma != std::string_view::npos) forwarded.remove_prefix(comma + 1);
        while (forwarded.starts_with(' ')) forwarded.remove_prefix(1);
        while (forwarded.ends_with(' ')) forwarded.remove_suffix(1);
        boost::system::error_code error;
        asio::ip::make_address(std::string(forwarded), error);
        address = addressKey(error ? peerAddress : std::string(forwarded));
        serving.recount(*this, address);
    }

    /// The whole request has come.
    void onRequest() {
        bodyIsRead = true;
        stalled = Clock::time_point::max();
        deadline = Clock::time_point::max();
        lane = request.signsIn ? &serving.signIns : &serving.calls;
        // A turn that comes later runs on its own, so that it does not hold up the answer of the work before it.
        const Lane::Turn turn = lane->offer([self = shared_from_this()] {
            asio::post(self->socket.get_executor(), [self] { Crew::soon([self] { self->work(true); }); });
        });
        if (turn == Lane::Turn::now) return Crew::soon([self = shared_from_this()] { self->work(false); });
        if (turn == Lane::Turn::later) return;
        lane = nullptr;
        refuseForLoad("");
    }

    void refuseForLoad(std::string_view why) {
        largePlace.reset();
        serving.refusals.count([&] { return fmt::format("from {}{}", address, why); });
        send(errorReply(Status::unavailable, "the store is busy; try again"));
    }

    /// Whether the peer has reset the connection, so that nobody would read the answer. One that has only shut its
    /// side may still read.
    bool peerHasReset() {
        pollfd watched{socket.native_handle(), 0, 0};
        return ::poll(&watched, 1, 0) > 0 && (watched.revents & (POLLHUP | POLLERR | POLLNVAL)) != 0;
    }

    /// Holding a place in the lane.
    void work(bool waited) {
        std::optional<Reply> reply;
        try {
            // Only a request that has waited may have been given up meanwhile.
            if (!waited || !peerHasReset()) {
                reply = serving.api.answer({.method = request.method,
                                            .path = request.path,
                                            .client = request.client,
                                            .token = request.token,
                                            .repeatKey = request.repeatKey,
                                            .ifMatch = request.ifMatch,
                                            .ifNoneMatch = request.ifNoneMatch,
                                            .address = address,
                                            .bodyLength = request.bodyLength,
                                            .readBody = [this](std::size_t limit) { return bodyFor(limit); }});
            }
        } catch (const std::exception& error) {
            logLine("a piece of work failed", error.what());
        }
        // Given up before the answer goes, so that the peer's next request finds the place free, and a peer that
        // reads slowly holds none.
        largePlace.reset();
        std::exchange(lane, nullptr)->leave();
        if (reply) send(std::move(*reply));
    }

    QByteArray bodyFor(std::size_t limit) const {
        const std::string& bytes = parser->get().body();
        requireSize(request.bodyLength.value_or(0) <= limit && bytes.size() <= limit);
        return {bytes.data(), std::ssize(bytes)};
    }

    void refuse(beast::error_code error) {
        if (error == http::error::header_limit) return refuse(Status::headTooLarge, "the request's head is too large");
        if (error == http::error::body_limit || error == http::error::buffer_overflow) {
            return refuse(Status::tooLarge, "the request is too large");
        }
        refuse(Status::badRequest, "the request is broken or did not arrive");
    }

    void refuse(Status status, const char* message) {
        bodyIsRead = false;
        largePlace.reset();
        send(errorReply(status, message));
    }

    void send(Reply reply) {
        staysOpen = bodyIsRead && request.version == 11 && request.keepAlive;
        answer = std::move(reply);
        answerHead = headOf(answer, staysOpen);
        const std::size_t bodySize = request.isHead ? 0 : static_cast<std::size_t>(answer.body.size());
        stalled = lastAnswered;
        idle = false;
        deadline = Clock::now() + timeFor(bodySize, serving.options.timeout);
        const std::array<asio::const_buffer, 2> parts{asio::buffer(answerHead),
                                                      asio::buffer(answer.body.constData(), bodySize)};
        // Most answers fit at once.
        boost::system::error_code error;
        const std::size_t sent = socket.write_some(parts, error);
        if (!error && sent == answerHead.size() + bodySize) return answered();
        if (error && error != asio::error::would_block) return;
        beast::buffers_suffix rest(parts);
        rest.consume(sent);
        asio::async_write(socket, rest, [self = shared_from_this()](beast::error_code failed, std::size_t) {
            if (!failed) self->answered();
        });
    }

    void answered() {
        // The call counts as under way until here.
        answer = {};
        lastAnswered = Clock::now();
        if (!staysOpen) return finish();
        // A request that came along waits for a turn of its own, so that a long line of them does not nest.
        if (buffer.size() > 0)
            return asio::post(socket.get_executor(), [self = shared_from_this()] { self->readHead(); });
        readHead();
    }

    /// Lets the peer read the last answer: closing at once with its bytes unread would reset the connection.
    void finish() {
        boost::system::error_code ignored;
        socket.shutdown(tcp::socket::shutdown_send, ignored);
        stalled = lastAnswered;
        idle = true;
        deadline = Clock::now() + 1s;
        buffer.clear();
        drain();
    }

    void drain() {
        socket.async_read_some(buffer.prepare(bufferBytes),
                               [self = shared_from_this()](beast::error_code error, std::size_t) {
                                   // Once it ends, the connection goes with its last handler.
                                   if (!error) self->drain();
                               });
    }

    Server::Serving& serving;
    tcp::socket socket;
    beast::flat_buffer buffer;
    std::string peerAddress;
    /// Where the latest request came from, as `addressKey` gives it.
    std::string address;

    std::optional<Parser> parser;
    Request request;
    bool inHead = true;
    /// Whether the request has been read to its end, so that the next byte begins another.
    bool bodyIsRead = false;
    Clock::time_point bodyStart;
    /// Held while a large body comes, and until its call is done.
    std::shared_ptr<void> largePlace;
    Lane* lane = nullptr;

    Reply answer;
    std::string answerHead;
    bool staysOpen = false;

    Clock::time_point lastAnswered = Clock::now();
    std::atomic<Clock::time_point> stalled = lastAnswered, deadline = lastAnswered + serving.options.timeout;
    std::atomic<bool> idle = true;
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
    // If no other may go, the newcomer does.
    if (enrol(*connection, connection->from()) && !makeRoom()) {
        closings.count([&] { return fmt::format("from {}, which came last", connection->from()); });
        return;
    }
    connection->start();
}

bool Server::Serving::enrol(Connection& connection, const std::string& address) {
    const std::lock_guard lock(mutex);
    connection.entry = connections.insert(connections.end(), &connection);
    connection.holder = heldBy.try_emplace(address, 0).first;
    ++connection.holder->second;
    connection.counted = true;
    return connections.size() > options.mostConnections;
}

void Server::Serving::recount(Connection& connection, const std::string& address) {
    const std::lock_guard lock(mutex);
    if (!connection.counted || connection.holder->first == address) return;
    if (--connection.holder->second == 0) heldBy.erase(connection.holder);
    connection.holder = heldBy.try_emplace(address, 0).first;
    ++connection.holder->second;
}

void Server::Serving::forget(Connection& connection) {
    const std::lock_guard lock(mutex);
    release(connection);
}

void Server::Serving::release(Connection& connection) {
    if (!connection.counted) return;
    connections.erase(connection.entry);
    if (--connection.holder->second == 0) heldBy.erase(connection.holder);
    connection.counted = false;
}

bool Server::Serving::makeRoom() {
    std::shared_ptr<Connection> closed;
    std::string from;
    {
        const std::lock_guard lock(mutex);
        // An address holds more than its share when it holds more than each would, if all held alike.
        const std::size_t share = options.mostConnections / std::max<std::size_t>(heldBy.size(), 1);
        // Closed first: what has sent nothing from an address beyond its share, the address that holds the most
        // first; then what is under way from such an address; and last what has sent nothing from any other. Of
        // those alike, the one that has kept us waiting longest. Never a request that is being answered.
        Connection* chosen = nullptr;
        std::tuple<int, std::size_t, Clock::time_point> chosenRank;
        for (Connection* each : connections) {
            const Clock::time_point since = each->stalledSince();
            if (since == Clock::time_point::max()) continue;
            const std::size_t held = each->holder->second;
            const bool beyond = held > share, idle = each->sentNothing();
            if (!beyond && !idle) continue;
            const std::tuple rank{beyond ? (idle ? 0 : 1) : 2,
                                  beyond ? std::numeric_limits<std::size_t>::max() - held : 0, since};
            if (!chosen || rank < chosenRank) {
                chosen = each;
                chosenRank = rank;
            }
        }
        if (!chosen) return false;
        // Nothing if it is going already.
        closed = chosen->weak_from_this().lock();
        from = chosen->holder->first;
        release(*chosen);
    }
    if (closed) closed->cutOff();
    closings.count([&] { return fmt::format("from {}", from); });
    return true;
}

void Server::Serving::sweep() {
    std::vector<std::shared_ptr<Connection>> late;
    {
        const std::lock_guard lock(mutex);
        const auto now = Clock::now();
        for (Connection* each : connections) {
            if (each->lateAt() >= now) continue;
            if (auto connection = each->weak_from_this().lock()) late.push_back(std::move(connection));
        }
    }
    for (const auto& connection : late) connection->cutOff();
    for (Tally* tally : {&refusals, &closings, &shortOfMemory}) tally->flush();
    api.flushLog();
    sweeper.expires_after(std::clamp<Duration>(options.timeout / 4, 10ms, 250ms));
    sweeper.async_wait([this](beast::error_code waited) {
        if (!waited) sweep();
    });
}

std::shared_ptr<void> Server::Serving::largeBodyFrom(const std::string& address, std::size_t bytes, std::string& why) {
    const std::lock_guard lock(mutex);
    if (const auto found = arriving.find(address);
        found != arriving.end() && found->second.bodies >= largeBodiesPerAddress) {
        why = ", which is sending a large body already";
        return nullptr;
    }
    if (arrivingBytes + bytes > largeBodyBytes) {
        std::vector<std::pair<Clock::time_point, std::string>> senders;
        for (const auto& [sender, arrivals] : arriving) senders.emplace_back(arrivals.since, sender);
        const std::size_t named = std::min(senders.size(), namedSenders);
        std::ranges::partial_sort(senders, senders.begin() + static_cast<std::ptrdiff_t>(named));
        why = ", while large bodies are coming from";
        for (std::size_t index = 0; index < named; ++index) why += (index ? ", " : " ") + senders[index].second;
        if (senders.size() > named) why += fmt::format(" and {} more addresses", senders.size() - named);
        return nullptr;
    }
    Arrivals& arrivals = arriving[address];
    if (arrivals.bodies++ == 0) arrivals.since = Clock::now();
    arrivals.bytes += bytes;
    arrivingBytes += bytes;
    return {this, [address, bytes](Serving* serving) {
                const std::lock_guard freeing(serving->mutex);
                Arrivals& held = serving->arriving.at(address);
                held.bytes -= bytes;
                serving->arrivingBytes -= bytes;
                if (--held.bodies == 0) serving->arriving.erase(address);
            }};
}

Server::Server(Api& api, const Options& options) : serving(std::make_unique<Serving>(api, options)) {
    serving->listen();
    asio::post(serving->accepting, [this] {
        serving->accept();
        serving->sweep();
    });
    serving->crew.emplace(serving->io, signInLane.places + callLane.places + watchingThreads, watchingThreads,
                          options.eachThread);
}

Server::~Server() {
    // The work under way ends once its connection has been cut off, and its answer goes nowhere.
    asio::post(serving->accepting, [this] {
        boost::system::error_code ignored;
        serving->acceptor.close(ignored);
        serving->retry.cancel();
        serving->sweeper.cancel();
    });
    std::vector<std::shared_ptr<Connection>> open;
    {
        const std::lock_guard lock(serving->mutex);
        for (Connection* each : serving->connections) {
            if (auto connection = each->weak_from_this().lock()) open.push_back(std::move(connection));
        }
    }
    for (const auto& connection : open) connection->cutOff();
    open.clear();
    for (Lane* lane : {&serving->signIns, &serving->calls}) lane->stop();
    serving->io.stop();
    serving->crew->stop();
}

int Server::port() const { return serving->port; }

}  // namespace yunjie::store
