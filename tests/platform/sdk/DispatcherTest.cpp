// How the SDK stand-ins answer: jobs run on the SDK's own thread, and what they queue reaches
// the main thread at the first delivery after they fall due, in order.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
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

// The thread answers ahead of time, so a delivery hands over what is due while the thread is
// busy with something else: here a job that stays busy until the test lets it go. (A bound
// on each wait turns a delivery that waits for the thread into a failure, not a hang.)
TEST(Dispatcher, ADeliveryTakesTheAnswersDueWithoutWaitingForTheThread) {
    using namespace std::chrono_literals;
    std::vector<std::string> heard;
    std::promise<void> answered, busy, letGo;
    std::shared_future<void> released = letGo.get_future().share();
    std::atomic<bool> stillBusy = true;
    Dispatcher d;  // last, so that its thread ends before what the jobs touch
    d.After(0, 0.5, [&] {
        d.ToMain([&heard] { heard.push_back("due"); });
        answered.set_value();
    });
    d.After(0, 5, [&d, &heard, &busy, &stillBusy, released] {
        busy.set_value();
        released.wait_for(10s);
        stillBusy = false;
        d.ToMain([&heard] { heard.push_back("later"); });
    });
    d.Flush();  // as the end of the frame that asked does
    ASSERT_EQ(answered.get_future().wait_for(5s), std::future_status::ready)
        << "the thread did not take the job up before it fell due";
    ASSERT_EQ(busy.get_future().wait_for(5s), std::future_status::ready);
    d.Deliver(0.5);
    EXPECT_TRUE(stillBusy) << "the delivery waited for the thread";
    EXPECT_EQ(heard, (std::vector<std::string>{"due"}));
    letGo.set_value();
    d.Deliver(5);
    EXPECT_EQ(heard, (std::vector<std::string>{"due", "later"}));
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
