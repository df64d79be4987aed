#include "Statics.h"

#include <vector>

namespace engine {

namespace {
// Function-local so that statics registering during static initialisation find it built.
std::vector<std::function<void()>>& Resets() {
    static std::vector<std::function<void()>> resets;
    return resets;
}
}  // namespace

void detail::RegisterStaticReset(std::function<void()> reset) {
    Resets().push_back(std::move(reset));
}

void ResetAllStatics() {
    for (auto& reset : Resets()) reset();
}

}  // namespace engine
