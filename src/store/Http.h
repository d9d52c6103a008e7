// HTTP on one connection. cpp-httplib reads and writes the messages, through a stream of our own, because by itself
// it bounds neither a request's head, nor a chunked body, nor the time that a slow peer may take.
#pragma once

#include <chrono>

#include "store/Peer.h"

namespace yunjie::store {

class Api;

/// Answers the peer's requests until it leaves, is refused, or takes longer than `timeout` over a request.
/// It has longer for a large body.
void serveHttp(Api& api, Peer& peer, std::chrono::milliseconds timeout);

}  // namespace yunjie::store
