// What the window tests stand on: an Xvfb of their own, and a player's keyboard and mouse on
// it through the X test extension.
#pragma once

#include <dlfcn.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>

namespace frontend::desktop::testing {

inline constexpr int kStartTimeoutMs = 10000;

// An Xvfb of our own for as long as the object lives.
class VirtualDisplay {
public:
    VirtualDisplay() {
        int fds[2];
        if (pipe(fds) != 0)
            return;
        pid_ = fork();
        if (pid_ == 0) {
            close(fds[0]);
            const int quiet = open("/dev/null", O_WRONLY);
            dup2(quiet, STDOUT_FILENO);
            dup2(quiet, STDERR_FILENO);
            const std::string fd = std::to_string(fds[1]);
            execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1920x1080x24",
                   "-nolisten", "tcp", static_cast<char*>(nullptr));
            _exit(127);
        }
        close(fds[1]);
        if (pid_ > 0)
            display_ = ReadDisplay(fds[0]);
        close(fds[0]);
    }
    ~VirtualDisplay() {
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            waitpid(pid_, nullptr, 0);
        }
    }
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;

    // ":N", or empty when Xvfb did not come up.
    const std::string& display() const { return display_; }

private:
    // Xvfb writes its display number and a newline once it accepts clients.
    static std::string ReadDisplay(int fd) {
        std::string number;
        pollfd p{fd, POLLIN, 0};
        while (poll(&p, 1, kStartTimeoutMs) > 0) {
            char c = 0;
            if (read(fd, &c, 1) != 1)
                return {};
            if (c == '\n')
                return number.empty() ? std::string() : ":" + number;
            number += c;
        }
        return {};
    }

    pid_t pid_ = -1;
    std::string display_;
};

// Presses keys and clicks the mouse on the virtual display through the X test extension, as a
// player's keyboard and mouse would; loaded at run time, so that the tests need no X
// development files.
class FakeInput {
public:
    explicit FakeInput(const std::string& display) {
        x11_ = dlopen("libX11.so.6", RTLD_NOW);
        xtst_ = dlopen("libXtst.so.6", RTLD_NOW);
        if (!x11_ || !xtst_)
            return;
        open_ = reinterpret_cast<OpenDisplay>(dlsym(x11_, "XOpenDisplay"));
        close_ = reinterpret_cast<CloseDisplay>(dlsym(x11_, "XCloseDisplay"));
        flush_ = reinterpret_cast<Flush>(dlsym(x11_, "XFlush"));
        keycode_ = reinterpret_cast<KeysymToKeycode>(dlsym(x11_, "XKeysymToKeycode"));
        key_ = reinterpret_cast<FakeKey>(dlsym(xtst_, "XTestFakeKeyEvent"));
        motion_ = reinterpret_cast<FakeMotion>(dlsym(xtst_, "XTestFakeMotionEvent"));
        button_ = reinterpret_cast<FakeButton>(dlsym(xtst_, "XTestFakeButtonEvent"));
        if (open_ && close_ && flush_ && keycode_ && key_ && motion_ && button_)
            display_ = open_(display.c_str());
    }
    ~FakeInput() {
        if (display_)
            close_(display_);
        if (xtst_)
            dlclose(xtst_);
        if (x11_)
            dlclose(x11_);
    }
    FakeInput(const FakeInput&) = delete;
    FakeInput& operator=(const FakeInput&) = delete;

    bool ok() const { return display_ != nullptr; }
    void Press(unsigned long keysym) {
        const unsigned int code = keycode_(display_, keysym);
        key_(display_, code, 1, 0);
        flush_(display_);
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        key_(display_, code, 0, 0);
        flush_(display_);
    }
    // Moves the pointer to a point of the screen and clicks the left button there.
    void Click(int x, int y) {
        motion_(display_, 0, x, y, 0);
        flush_(display_);
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        button_(display_, 1, 1, 0);
        flush_(display_);
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        button_(display_, 1, 0, 0);
        flush_(display_);
    }

private:
    using OpenDisplay = void* (*)(const char*);
    using CloseDisplay = int (*)(void*);
    using Flush = int (*)(void*);
    using KeysymToKeycode = unsigned char (*)(void*, unsigned long);
    using FakeKey = int (*)(void*, unsigned int, int, unsigned long);
    using FakeMotion = int (*)(void*, int, int, int, unsigned long);
    using FakeButton = int (*)(void*, unsigned int, int, unsigned long);

    void* x11_ = nullptr;
    void* xtst_ = nullptr;
    void* display_ = nullptr;
    OpenDisplay open_ = nullptr;
    CloseDisplay close_ = nullptr;
    Flush flush_ = nullptr;
    KeysymToKeycode keycode_ = nullptr;
    FakeKey key_ = nullptr;
    FakeMotion motion_ = nullptr;
    FakeButton button_ = nullptr;
};

}  // namespace frontend::desktop::testing
