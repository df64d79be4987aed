// How the SDK stand-ins answer: like the real SDKs, a request is answered later on the SDK's
// own thread, and every answer the game hears is queued from there and handed out on the main
// loop (the engine's DeliverCallbacks point, before any game code of the frame). So no game
// handler ever runs off the main thread, and nothing the game touches needs a lock.
//
// Timing is in the engine's unscaled time, so an answer due in 0.5 s comes in the same frame
// of every run. The jobs a frame asks for go to the SDK thread together at the end of that
// frame (one wake of the thread); the thread does them at once and holds what they answer
// until they fall due, so the delivery of that frame takes the answers without waiting for
// the thread. Only a job due before the thread got to it (asked for in the last frame, with
// the thread not yet done) is waited for, so that it still lands in its frame.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

namespace sdk {

class Dispatcher {
public:
    using Job = std::function<void()>;

    Dispatcher();
    ~Dispatcher();
    Dispatcher(const Dispatcher&) = delete;
    Dispatcher& operator=(const Dispatcher&) = delete;

    // Main thread: `job` runs on the SDK thread after the next Flush; what it queues with
    // ToMain reaches the main loop at the first delivery at least `delay` seconds after `now`.
    void After(double now, double delay, Job job);
    // Main thread: hands the jobs asked for since the last hand-over to the SDK thread. The
    // SDKs call it at the end of each frame; a delivery calls it first.
    void Flush();
    // The main thread, or a job on the SDK thread: `callback` runs on the main loop at the next
    // delivery (a job's callbacks at the first delivery after the job falls due).
    void ToMain(Job callback);
    // Main thread, once a frame: runs every callback queued on the main thread since the last
    // delivery, in the order queued, then those of the jobs fallen due by `now`, in the order
    // the jobs fall due (equal times: the order they were asked in). Callbacks queued by these
    // callbacks wait for the next delivery.
    void Deliver(double now);
    // Drops every job not yet run and every callback not yet delivered (the app restarts).
    void Clear();

    // True while called on the SDK thread.
    bool OnSdkThread() const { return std::this_thread::get_id() == worker_.get_id(); }

private:
    // A job's place among the answers: when it falls due, and when it was asked for.
    struct Ticket {
        double due;
        unsigned long order;
    };
    struct Request {
        Ticket ticket;
        Job job;
    };

    void Work();
    bool Answered(const std::vector<Ticket>& tickets) const;

    std::vector<Ticket> waiting_;  // main thread only: asked for, not yet delivered
    std::vector<Request> asked_;   // main thread only: not yet handed to the SDK thread
    unsigned long nextOrder_ = 0;
    std::vector<Job>* answering_ = nullptr;  // SDK thread only: the running job's callbacks

    std::mutex mutex_;
    std::condition_variable wake_, answered_;
    std::deque<Request> work_;                           // for the SDK thread
    std::map<unsigned long, std::vector<Job>> answers_;  // by ticket order, for the main loop
    std::vector<Job> toMain_;                            // queued on the main thread
    bool busy_ = false;
    bool stopping_ = false;
    std::thread worker_;
};

}  // namespace sdk
