#pragma once

#include <string>

namespace yunjie {

/// Connects to a numeric IPv4 address and reads one reply of up to 1024 bytes. Blocks for a few seconds at most;
/// throws `std::system_error`.
std::string readDaytime(const std::string& address, int port);

}  // namespace yunjie
