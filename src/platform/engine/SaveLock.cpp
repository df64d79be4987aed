#include "SaveLock.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstring>
#include <thread>

namespace engine {

namespace {

// Both states have the same length, so one write replaces the other and a reader never sees a
// file cut short in between.
constexpr const char* kRunning = "running\n";
constexpr const char* kClosing = "closing\n";
constexpr std::size_t kStateLength = 8;
constexpr std::chrono::milliseconds kPoll{25};

bool Lock(int fd) {
    struct flock whole {};
    whole.l_type = F_WRLCK;
    whole.l_whence = SEEK_SET;
    return fcntl(fd, F_SETLK, &whole) == 0;
}

bool HolderIsClosing(int fd) {
    char state[kStateLength] = {};
    return pread(fd, state, kStateLength, 0) == static_cast<ssize_t>(kStateLength) &&
           std::memcmp(state, kClosing, kStateLength) == 0;
}

}  // namespace

SaveLock::Taken SaveLock::Take(const std::string& savePath) {
    const std::string path = savePath + ".lock";
    const int fd = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0)
        return {};
    const auto start = std::chrono::steady_clock::now();
    while (!Lock(fd)) {
        const auto waited = std::chrono::steady_clock::now() - start;
        if (waited >= (HolderIsClosing(fd) ? kClosingWait : kRunningWait)) {
            close(fd);
            return {Outcome::Held, nullptr};
        }
        std::this_thread::sleep_for(kPoll);
    }
    std::unique_ptr<SaveLock> lock(new SaveLock(fd));
    lock->Say(kRunning);
    return {Outcome::Taken, std::move(lock)};
}

SaveLock::~SaveLock() {
    close(fd_);  // drops the lock
}

void SaveLock::MarkClosing() {
    Say(kClosing);
}

void SaveLock::Say(const char* state) {
    // Only a hint for the next start: a failed write makes it wait less, nothing worse.
    [[maybe_unused]] const ssize_t written = pwrite(fd_, state, kStateLength, 0);
}

}  // namespace engine
