#include "platform/services/Daytime.h"

#include <arpa/inet.h>
#include <sys/socket.h>

#include <system_error>

#include "platform/services/Files.h"

namespace yunjie {

std::string readDaytime(const std::string& address, int port) {
    const auto require = [&](bool succeeded) {
        if (!succeeded) throw std::system_error(errno, std::generic_category(), address);
    };

    sockaddr_in server{.sin_family = AF_INET, .sin_port = htons(static_cast<std::uint16_t>(port))};
    if (inet_pton(AF_INET, address.c_str(), &server.sin_addr) != 1) {
        throw std::system_error(std::make_error_code(std::errc::invalid_argument), address);
    }
    const Descriptor connection(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0));
    require(connection >= 0);
    const timeval patience{.tv_sec = 3};
    for (const int direction : {SO_SNDTIMEO, SO_RCVTIMEO}) {
        require(setsockopt(connection, SOL_SOCKET, direction, &patience, sizeof patience) == 0);
    }
    require(connect(connection, reinterpret_cast<const sockaddr*>(&server), sizeof server) == 0);

    char reply[1024];
    const ssize_t length = recv(connection, reply, sizeof reply, 0);
    require(length >= 0);
    return {reply, static_cast<std::size_t>(length)};
}

}  // namespace yunjie
