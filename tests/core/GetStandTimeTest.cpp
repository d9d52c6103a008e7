#include "core/GetStandTime.h"

#include <arpa/inet.h>

#include <thread>

#include "support/GameTest.h"

namespace yunjie::test {

class NetworkTime : public GameTest {
protected:
    /// Listens on loopback. The first server of the table is a loopback address where nobody listens.
    void SetUp() override {
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t length = sizeof address;
        auto* const generic = reinterpret_cast<sockaddr*>(&address);
        ASSERT_EQ(bind(listener, generic, length) | listen(listener, 1) | getsockname(listener, generic, &length), 0);
        config.set("time.port", std::to_string(ntohs(address.sin_port)));
        config.set("time.servers", "up=127.0.0.1 down=127.0.0.2");
        config.set("time.order", "1 0");
    }

    std::jthread answerOnce(std::string reply) {
        return std::jthread([this, reply] {
            const Descriptor client(accept(listener, nullptr, nullptr));
            send(client, reply.data(), reply.size(), 0);
        });
    }

    const Descriptor listener{socket(AF_INET, SOCK_STREAM, 0)};
};

TEST_F(NetworkTime, TriesTheServersInOrderAndAddsEightHours) {
    using namespace std::chrono;
    const auto server = answerOnce("\n61101 26-03-02 20:30:15 00 0 0 123.4 UTC *\n");
    EXPECT_TRUE(GetStandTime::DataStandardTime() == local_days(2026y / 3 / 3) + 4h + 30min + 15s);
}

TEST_F(NetworkTime, FailsOnABadReplyAndWhenNobodyAnswers) {
    const auto server = answerOnce("busy");
    EXPECT_THROW(GetStandTime::DataStandardTime(), std::runtime_error);
    config.set("time.order", "1");
    EXPECT_THROW(GetStandTime::DataStandardTime(), std::runtime_error);
}

}  // namespace yunjie::test
