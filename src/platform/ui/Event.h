// A list of listeners a widget calls when something happens to it (a click, a new value).
//
// Every listener has an owner, the component that added it, and is never called once that
// component is destroyed: a behaviour may listen to a widget that outlives it (a canvas kept
// across scene loads) and capture `this` without leaving a dangling call behind.
//
//     close.onClick.AddListener(*this, [this] { Hide(); });      // dies with this behaviour
//     close.onClick.AddListener(ui::kNoOwner, [&engine] { ... }); // scene wiring: lives as
//                                                                 // long as the widget
#pragma once

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"

namespace ui {

// Marks a listener that belongs to nobody but the widget: the scene builder's wiring.
struct NoOwner {
    explicit constexpr NoOwner() = default;
};
inline constexpr NoOwner kNoOwner{};

template <typename... Args>
class Event {
public:
    using Listener = std::function<void(Args...)>;

    // Adds a listener that is dropped when `owner` is destroyed.
    void AddListener(engine::Component& owner, Listener listener) {
        Sweep();
        entries_.push_back({engine::Handle<engine::Component>(owner), true, std::move(listener)});
    }
    // Adds a listener that lives as long as the widget.
    void AddListener(NoOwner, Listener listener) {
        Sweep();
        entries_.push_back({{}, false, std::move(listener)});
    }
    // Drops every listener `owner` added.
    void RemoveListeners(const engine::Component& owner) {
        std::erase_if(entries_, [&](const Entry& e) { return e.owned && e.owner.get() == &owner; });
    }
    void RemoveAllListeners() { entries_.clear(); }
    // Listeners that would still be called.
    std::size_t listenerCount() const {
        return static_cast<std::size_t>(std::count_if(entries_.begin(), entries_.end(),
                                                      [](const Entry& e) { return e.alive(); }));
    }

    // Calls every live listener in the order they were added. Works on a copy, so a listener
    // may add or remove listeners (or destroy the widget's object) while it runs.
    void Invoke(Args... args) const {
        const std::vector<Entry> calls = entries_;
        for (const Entry& entry : calls) {
            if (entry.alive())
                entry.call(args...);
        }
    }

private:
    struct Entry {
        engine::Handle<engine::Component> owner;
        bool owned = false;
        Listener call;
        bool alive() const { return !owned || owner.get() != nullptr; }
    };

    // A widget that outlives many listeners (one per scene visit) must not collect them.
    void Sweep() {
        std::erase_if(entries_, [](const Entry& e) { return !e.alive(); });
    }

    std::vector<Entry> entries_;
};

}  // namespace ui
