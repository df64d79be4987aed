/*
 * Moves work from the frame loop to one worker thread and back, through two queues guarded by a
 * single mutex. Timed jobs wait in a list that only the main thread touches, so After takes no
 * lock. Deliver and Clear block until the worker has nothing queued and nothing running, so a job
 * that called either would wait for itself forever.
 */
#include "Dispatcher.h"

#include <algorithm>
#include <utility>

namespace sdk {

Dispatcher::Dispatcher() : worker_([this] { Work(); }) {}

Dispatcher::~Dispatcher() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    worker_.join();
}

void Dispatcher::After(double now, double delay, Job job) {
    timed_.push_back({now + delay, nextOrder_++, std::move(job)});
}

void Dispatcher::ToMain(Job callback) {
    std::lock_guard lock(mutex_);
    toMain_.push_back(std::move(callback));
}

void Dispatcher::Deliver(double now) {
    // Due jobs in the order they fall due; equal times keep the order they were asked in.
    std::vector<Timed> due;
    for (auto it = timed_.begin(); it != timed_.end();) {
        // The tolerance absorbs rounding: 0.1 + 0.2 gives slightly more than 0.3, and without it
        // that job would miss a frame at 0.3.
        if (it->due <= now + 1e-9) {
            due.push_back(std::move(*it));
            it = timed_.erase(it);
        } else {
            ++it;
        }
    }
    std::sort(due.begin(), due.end(), [](const Timed& a, const Timed& b) {
        return a.due != b.due ? a.due < b.due : a.order < b.order;
    });
    std::vector<Job> ready;
    {
        std::unique_lock lock(mutex_);
        // The thread was left idle by the last delivery: with nothing due it is not woken.
        if (!due.empty()) {
            for (Timed& t : due)
                work_.push_back(std::move(t.job));
            wake_.notify_all();
            idle_.wait(lock, [this] { return work_.empty() && !busy_; });
        }
        ready.swap(toMain_);
    }
    for (Job& callback : ready)
        callback();
}

void Dispatcher::Clear() {
    timed_.clear();
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return work_.empty() && !busy_; });
    toMain_.clear();
}

void Dispatcher::Work() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || !work_.empty(); });
        // Stopping ends the loop only once the queue is empty, so jobs already handed over still
        // run before the join returns.
        if (work_.empty() && stopping_)
            return;
        Job job = std::move(work_.front());
        work_.pop_front();
        busy_ = true;
        // The job runs unlocked because it may call ToMain, which takes the same mutex; busy_
        // tells waiters it is still running although the queue may be empty.
        lock.unlock();
        job();
        lock.lock();
        busy_ = false;
        if (work_.empty())
            idle_.notify_all();
    }
}

}  // namespace sdk
