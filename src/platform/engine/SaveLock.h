// One game per save: a lock on "<save>.lock", beside the save, held from the moment the save is
// opened until it is closed. It is an fcntl lock, so the kernel drops it when the process dies:
// a killed game never blocks the next start. The lock file itself stays (removing it would race
// with a game taking it). Internal to the engine; docs/save.md states the promise.
//
// The file says what its holder is doing, "running" or "closing", so a new start can tell a
// live game (refused after a short wait) from one that is finishing its last writes (waited
// for). fcntl locks belong to the process: two stores of one process share the lock (tests).
#pragma once

#include <chrono>
#include <memory>
#include <string>

namespace engine {

class SaveLock {
public:
    // How long a new start waits for the game holding the lock: a live one may be quitting
    // already without having said so yet; a closing one may wait out another program's lock
    // on the save first (PrefStore's close wait).
    static constexpr std::chrono::milliseconds kRunningWait{2000};
    static constexpr std::chrono::milliseconds kClosingWait{9000};

    enum class Outcome {
        Taken,       // ours until the lock is destroyed
        Held,        // another live game holds it
        NoLockFile,  // the folder takes no lock file; the save cannot be written there either
    };
    struct Taken {
        Outcome outcome = Outcome::NoLockFile;
        std::unique_ptr<SaveLock> lock;  // set when Taken
    };
    static Taken Take(const std::string& savePath);

    ~SaveLock();
    SaveLock(const SaveLock&) = delete;
    SaveLock& operator=(const SaveLock&) = delete;

    // Tells a game starting meanwhile that this one is quitting and worth waiting for.
    void MarkClosing();

private:
    explicit SaveLock(int fd) : fd_(fd) {}
    void Say(const char* state);

    int fd_;
};

}  // namespace engine
