// HTTP/1.1 on one connection, with a bound in bytes and in time on all that the peer sends. Boost.Beast parses a
// request's head, once that has come whole. No header but those named in Http.cpp has any effect.
#pragma once

#include <chrono>

#include "store/Peer.h"

namespace yunjie::store {

class Api;

/// Answers the peer's requests until it leaves, is refused, or takes longer than `timeout` over a request.
/// It has longer for a large body.
void serveHttp(Api& api, Peer& peer, std::chrono::milliseconds timeout);

}  // namespace yunjie::store
