#include "store/support/SignInFlood.h"

#include <fmt/format.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <chrono>

#include "store/Secrets.h"

namespace yunjie::test {
namespace {

constexpr int connections = 200;

/// Opens a connection, sends the bytes, and hangs up at once or after the answer.
void sendAndGo(int port, const std::string& bytes, bool waitsForTheAnswer) {
    const int connection = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
    if (::connect(connection, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) {
        [[maybe_unused]] const ssize_t sent = ::send(connection, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        std::array<char, 512> answer;
        if (waitsForTheAnswer) [[maybe_unused]]
            const ssize_t got = ::recv(connection, answer.data(), answer.size(), 0);
    }
    ::close(connection);
}

std::string signInOf(const std::string& name, int from) {
    const std::string body = fmt::format(R"({{"name":"{}","password":"password of a stranger"}})", name);
    return fmt::format(
        "POST /v1/session HTTP/1.1\r\nHost: a\r\nX-Client: a:b\r\nX-Forwarded-For: 198.18.0.{}\r\n"
        "Content-Length: {}\r\n\r\n{}",
        from, body.size(), body);
}

}  // namespace

SignInFlood::SignInFlood(int port) {
    for (int connection = 0; connection < connections; ++connection) {
        crowd.emplace_back([this, port, connection] {
            while (flooding) {
                sendAndGo(port, signInOf(store::newId().toStdString(), connection), connection % 2 == 0);
                ++count;
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
            }
        });
    }
}

void SignInFlood::stop() {
    flooding = false;
    crowd.clear();
}

}  // namespace yunjie::test
