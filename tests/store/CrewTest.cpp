#include "store/Crew.h"

#include <gtest/gtest.h>

#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/post.hpp>
#include <future>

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

}  // namespace yunjie::store
