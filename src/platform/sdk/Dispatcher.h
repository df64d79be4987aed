// How the SDK stand-ins answer: like the real SDKs, a request is answered later on the SDK's
// own thread, and every answer the game hears is queued from there and handed out on the main
// loop (the engine's DeliverCallbacks point, before any game code of the frame). So no game
// handler ever runs off the main thread, and nothing the game touches needs a lock.
//
// Timing is in the engine's unscaled time, so an answer due in 0.5 s comes in the same frame
// of every run: at the frame it falls due, the job goes to the SDK thread, and the delivery of
// that frame waits for the thread to finish what it was given before draining the queue.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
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

    // Main thread: `job` runs on the SDK thread once `delay` seconds have passed after `now`.
    void After(double now, double delay, Job job);
    // SDK thread (or the main thread): `callback` runs on the main loop at the next delivery.
    void ToMain(Job callback);
    // Main thread, once a frame: hands what fell due by `now` to the SDK thread, waits for the
    // thread to be idle, then runs every queued callback in the order it was queued. Callbacks
    // queued by these callbacks wait for the next delivery.
    void Deliver(double now);
    // Drops every job not yet run and every callback not yet delivered (the app restarts).
    void Clear();

    // True while called on the SDK thread.
    bool OnSdkThread() const { return std::this_thread::get_id() == worker_.get_id(); }

private:
    struct Timed {
        double due;
        unsigned long order;
        Job job;
    };

    void Work();

    std::vector<Timed> timed_;  // main thread only
    unsigned long nextOrder_ = 0;

    std::mutex mutex_;
    std::condition_variable wake_, idle_;
    std::deque<Job> work_;     // for the SDK thread
    std::vector<Job> toMain_;  // for the main loop
    bool busy_ = false;
    bool stopping_ = false;
    std::thread worker_;
};

}  // namespace sdk
