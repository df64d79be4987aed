#include "ScriptPlayer.h"

#include <algorithm>
#include <cmath>

#include "app/Application.h"

namespace frontend::headless {

ScriptPlayer::ScriptPlayer(engine::Engine& engine, PlayerOptions options)
    : engine_(engine), options_(std::move(options)) {
    // Written as a negation so that NaN is replaced too, along with zero and negative rates.
    if (!(options_.fps > 0))
        options_.fps = 60;
}

PlayOutcome ScriptPlayer::Play(const Script& script) {
    for (const Step& step : script.steps) {
        const StepResult result = step.kind->run(*this, step.args);
        if (!result.ok())
            return {false, step.line, step.source, result.seen()};
    }
    return {};
}

engine::Vec2 ScriptPlayer::screenSize() const {
    if (const app::Application* application = engine_.TryGet<app::Application>()) {
        return {static_cast<float>(application->screenWidth()),
                static_cast<float>(application->screenHeight())};
    }
    return options_.screenSize;
}

// Partial frames round up: 0.51 s at 60 fps is 30.6, so 31 frames run.
std::int64_t ScriptPlayer::FramesFor(double seconds) const {
    // A small tolerance keeps 0.5 s at 60 fps at 30 frames despite rounding; the cap keeps an
    // absurd wait a very long one rather than an overflow.
    const double frames = std::ceil(seconds * options_.fps - 1e-6);
    constexpr double kMostFrames = 1e15;
    if (!(frames > 0))
        return 0;
    return static_cast<std::int64_t>(std::min(frames, kMostFrames));
}

void ScriptPlayer::RunFrame(float seconds) {
    if (options_.runFrame) {
        options_.runFrame(seconds);
    } else {
        engine_.Frame(seconds);
    }
}

void ScriptPlayer::RunFrames(std::int64_t count) {
    for (std::int64_t i = 0; i < count; ++i)
        RunFrame();
}

bool ScriptPlayer::RunUntil(const std::function<bool()>& condition, double timeout) {
    const std::int64_t budget = FramesFor(timeout);
    for (std::int64_t frame = 0;; ++frame) {
        if (condition())
            return true;
        // The condition is tested once more after the last frame: 0.25 s at 60 fps gives 15 frames
        // and up to 16 tests. A zero timeout still tests once.
        if (frame >= budget)
            return false;
        RunFrame();
    }
}

}  // namespace frontend::headless
