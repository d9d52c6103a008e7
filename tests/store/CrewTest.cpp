#include "store/Crew.h"

#include <gtest/gtest.h>

#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/post.hpp>
#include <future>
#include <latch>

namespace yunjie::store {

/// Peers may keep the threads that wait for them busy without end, with what brings no work; the work that came
/// among it starts all the same.
TEST(Crew, StartsWorkWhileHandlersThatBringNoneKeepComing) {
    boost::asio::io_context io;
    auto guard = boost::asio::make_work_guard(io);
    constexpr long endless = 10'000'000;
    std::atomic<bool> started = false;
    std::atomic<long> handled = 0;
    std::promise<long> handledBeforeTheWork;
    std::function<void()> another = [&] {
        if (!started && ++handled < endless) boost::asio::post(io, another);
    };
    boost::asio::post(io, [&] {
        Crew::soon([&] {
            started = true;
            handledBeforeTheWork.set_value(handled);
        });
        boost::asio::post(io, another);
    });
    Crew crew(io, 3, 1);
    const long before = handledBeforeTheWork.get_future().get();
    io.stop();
    crew.stop();
    EXPECT_LE(before, static_cast<long>(Crew::mostAtOnce));
}

/// Work that comes together runs side by side, each on a thread of its own, while another waits for the peers; and the
/// crew stops with its threads parked.
TEST(Crew, RunsWorkThatCameTogetherSideBySide) {
    boost::asio::io_context io;
    auto guard = boost::asio::make_work_guard(io);
    constexpr int together = 4;
    std::latch allStarted(together);
    std::promise<void> peersHeard;
    boost::asio::post(io, [&] {
        for (int task = 0; task < together; ++task) Crew::soon([&] { allStarted.arrive_and_wait(); });
    });
    // Only once every task has started does this come, and a thread that waits for the peers runs it.
    Crew crew(io, together + 2, 1);
    allStarted.wait();
    boost::asio::post(io, [&] { peersHeard.set_value(); });
    peersHeard.get_future().get();
    io.stop();
    crew.stop();
}

}  // namespace yunjie::store
