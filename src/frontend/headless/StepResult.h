// What a step reports back to the player: it held, or it failed with what was seen instead.
#pragma once

#include <string>
#include <utility>

namespace frontend::headless {

class [[nodiscard]] StepResult {
public:
    static StepResult Pass() { return StepResult(true, {}); }
    static StepResult Fail(std::string seen) { return StepResult(false, std::move(seen)); }

    bool ok() const { return ok_; }
    const std::string& seen() const { return seen_; }

private:
    StepResult(bool ok, std::string seen) : ok_(ok), seen_(std::move(seen)) {}
    bool ok_;
    std::string seen_;
};

}  // namespace frontend::headless
