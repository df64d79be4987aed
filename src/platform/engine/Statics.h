// Statics of the game (singletons, first-launch flags, grid flags) live for the running
// application. Each is a `Static<T>` that remembers its initial value; `ResetAllStatics()`
// puts every one back, as quitting and starting the application again would.
//
//     static inline engine::Static<engine::Handle<GUIFunctions>> Instance;
//     static inline engine::Static<bool> firstRun{true};
#pragma once

#include <cstddef>
#include <functional>
#include <utility>

namespace engine {

// The reset list behind Static<T>. Returns an id for UnregisterStaticReset.
std::size_t RegisterStaticReset(std::function<void()> reset);
void UnregisterStaticReset(std::size_t id);

void ResetAllStatics();

template <typename T>
class Static {
public:
    Static() : Static(T{}) {}
    explicit Static(T initial)
        : initial_(initial),
          value_(std::move(initial)),
          resetId_(RegisterStaticReset([this] { value_ = initial_; })) {}
    // Meant for class and namespace scope; one that ends earlier leaves the reset list.
    ~Static() { UnregisterStaticReset(resetId_); }
    Static(const Static&) = delete;
    Static& operator=(const Static&) = delete;

    Static& operator=(T v) {
        value_ = std::move(v);
        return *this;
    }
    T& get() { return value_; }
    const T& get() const { return value_; }
    operator const T&() const { return value_; }
    T* operator->() { return &value_; }
    const T* operator->() const { return &value_; }

private:
    T initial_;
    T value_;
    std::size_t resetId_;
};

}  // namespace engine
