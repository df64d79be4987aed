// How the SDK stand-ins answer: jobs run on the SDK's own thread when they fall due, and
// what they queue reaches the main thread at the next delivery, in order.
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "sdk/Dispatcher.h"

namespace sdk {
namespace {

// Each test drives its own Dispatcher by hand: After takes a start time and a delay, ToMain queues
// a callback, and Deliver is told the time reached. Deliver lets due jobs finish and runs what
// they queued before it returns, so captured locals can be read straight afterwards without
// waiting.
TEST(Dispatcher, JobsRunOnTheSdkThreadAndCallbacksOnTheCaller) {
    Dispatcher d;
    const std::thread::id main = std::this_thread::get_id();
    std::thread::id jobThread, callbackThread;
    bool jobSawSdkThread = false;
    d.After(0, 0.5, [&] {
        jobThread = std::this_thread::get_id();
        jobSawSdkThread = d.OnSdkThread();
        d.ToMain([&] { callbackThread = std::this_thread::get_id(); });
    });
    d.Deliver(0.4);
    // A default thread id stands for no thread, so equality means the callback has not run.
    EXPECT_EQ(callbackThread, std::thread::id{}) << "not due yet";
    d.Deliver(0.5);
    EXPECT_NE(jobThread, main);
    EXPECT_TRUE(jobSawSdkThread);
    EXPECT_FALSE(d.OnSdkThread());
    EXPECT_EQ(callbackThread, main);
}

TEST(Dispatcher, AnswersComeInTheOrderTheyFallDueThenAskedFor) {
    Dispatcher d;
    std::vector<std::string> heard;
    auto answer = [&](std::string what) {
        return [&d, &heard, what] { d.ToMain([&heard, what] { heard.push_back(what); }); };
    };
    d.After(0, 0.3, answer("late"));
    d.After(0, 0.1, answer("first"));
    d.After(0, 0.1, answer("second"));
    // Starting at 0.05 with a delay of 0.05 it falls due at 0.1, level with the two before it, so
    // the order of asking decides.
    d.After(0.05, 0.05, answer("third"));
    d.Deliver(1);
    EXPECT_EQ(heard, (std::vector<std::string>{"first", "second", "third", "late"}));
}

TEST(Dispatcher, ACallbackQueuedDuringADeliveryWaitsForTheNext) {
    Dispatcher d;
    int runs = 0;
    d.ToMain([&] {
        ++runs;
        d.ToMain([&] { ++runs; });
    });
    d.Deliver(0);
    EXPECT_EQ(runs, 1);
    d.Deliver(0);
    EXPECT_EQ(runs, 2);
}

TEST(Dispatcher, ClearDropsWhatIsPendingAndQueued) {
    Dispatcher d;
    int runs = 0;
    d.After(0, 1, [&] { d.ToMain([&] { ++runs; }); });
    d.ToMain([&] { ++runs; });
    d.Clear();
    // The job would have fallen due at 1, so delivering at 5 shows it was dropped and not merely
    // still waiting.
    d.Deliver(5);
    EXPECT_EQ(runs, 0);
}

}  // namespace
}  // namespace sdk
