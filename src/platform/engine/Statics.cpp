#include "Statics.h"

#include <map>

namespace engine {

namespace {
struct Resets {
    std::map<std::size_t, std::function<void()>> byId;  // ordered: statics reset in the order made
    std::size_t next = 0;
};
// Function-local so that statics registering during static initialisation find it built.
Resets& Registry() {
    static Resets resets;
    return resets;
}
}  // namespace

std::size_t RegisterStaticReset(std::function<void()> reset) {
    Resets& r = Registry();
    const std::size_t id = r.next++;
    r.byId.emplace(id, std::move(reset));
    return id;
}

void UnregisterStaticReset(std::size_t id) {
    Registry().byId.erase(id);
}

void ResetAllStatics() {
    for (auto& [id, reset] : Registry().byId)
        reset();
}

}  // namespace engine
