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
    const Ticket ticket{now + delay, nextOrder_++};
    waiting_.push_back(ticket);
    asked_.push_back({ticket, std::move(job)});
}

void Dispatcher::Flush() {
    if (asked_.empty())
        return;
    {
        std::lock_guard lock(mutex_);
        for (Request& request : asked_)
            work_.push_back(std::move(request));
    }
    asked_.clear();
    wake_.notify_one();
}

void Dispatcher::ToMain(Job callback) {
    // A job's callbacks go with its answer; the running job is the SDK thread's alone.
    if (OnSdkThread() && answering_) {
        answering_->push_back(std::move(callback));
        return;
    }
    std::lock_guard lock(mutex_);
    toMain_.push_back(std::move(callback));
}

bool Dispatcher::Answered(const std::vector<Ticket>& tickets) const {
    return std::all_of(tickets.begin(), tickets.end(),
                       [this](const Ticket& t) { return answers_.contains(t.order); });
}

void Dispatcher::Deliver(double now) {
    Flush();
    // The jobs fallen due, in the order they fall due; equal times keep the order asked in.
    std::vector<Ticket> due;
    std::erase_if(waiting_, [&](const Ticket& t) {
        if (t.due > now + 1e-9)
            return false;
        due.push_back(t);
        return true;
    });
    std::sort(due.begin(), due.end(), [](const Ticket& a, const Ticket& b) {
        return a.due != b.due ? a.due < b.due : a.order < b.order;
    });
    std::vector<Job> ready;
    {
        std::unique_lock lock(mutex_);
        ready.swap(toMain_);
        if (!due.empty()) {
            // Nearly always answered long ago; a job the thread has not done yet is waited for,
            // so that its answer lands in the frame it falls due in every run.
            answered_.wait(lock, [&] { return Answered(due); });
            for (const Ticket& t : due) {
                auto answer = answers_.extract(t.order);
                for (Job& callback : answer.mapped())
                    ready.push_back(std::move(callback));
            }
        }
    }
    for (Job& callback : ready)
        callback();
}

void Dispatcher::Clear() {
    waiting_.clear();
    asked_.clear();
    std::unique_lock lock(mutex_);
    work_.clear();
    answered_.wait(lock, [this] { return !busy_; });
    answers_.clear();
    toMain_.clear();
}

void Dispatcher::Work() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || !work_.empty(); });
        if (stopping_)
            return;  // what is left could never be delivered
        Request request = std::move(work_.front());
        work_.pop_front();
        busy_ = true;
        lock.unlock();
        std::vector<Job> callbacks;
        answering_ = &callbacks;
        request.job();
        answering_ = nullptr;
        request.job = nullptr;  // its captures go here, off the lock
        lock.lock();
        busy_ = false;
        answers_.emplace(request.ticket.order, std::move(callbacks));
        answered_.notify_all();
    }
}

}  // namespace sdk
