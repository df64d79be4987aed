// A list of listeners a widget calls when something happens to it (a click, a new value).
#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace ui {

template <typename... Args>
class Event {
public:
    using Listener = std::function<void(Args...)>;

    void AddListener(Listener listener) { listeners_.push_back(std::move(listener)); }
    void RemoveAllListeners() { listeners_.clear(); }
    std::size_t listenerCount() const { return listeners_.size(); }

    // Calls every listener in the order they were added. Works on a copy, so a listener may
    // add or remove listeners (or destroy the widget's object) while it runs.
    void Invoke(Args... args) const {
        const std::vector<Listener> calls = listeners_;
        for (const Listener& call : calls)
            call(args...);
    }

private:
    std::vector<Listener> listeners_;
};

}  // namespace ui
