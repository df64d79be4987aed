// Game time. One global scale: 0 holds the world (no scaled time passes, no fixed steps run).
// Frame time is scaled; unscaled time is for things that run while the world is held.
#pragma once

#include <cstdint>

namespace engine {

class Time {
public:
    static constexpr float kDefaultFixedStep = 0.02f;
    static constexpr float kDefaultMaxFrame = 1.0f / 3.0f;

    float timeScale() const { return timeScale_; }
    void SetTimeScale(float scale) { timeScale_ = scale < 0 ? 0 : scale; }

    // Scaled seconds of this frame (the fixed step while fixed steps run).
    float deltaTime() const { return inFixedStep_ ? fixedDeltaTime_ : deltaTime_; }
    float unscaledDeltaTime() const { return unscaledDeltaTime_; }
    float fixedDeltaTime() const { return fixedDeltaTime_; }
    void SetFixedDeltaTime(float s) { fixedDeltaTime_ = s > 1e-4f ? s : 1e-4f; }
    float maximumDeltaTime() const { return maximumDeltaTime_; }
    void SetMaximumDeltaTime(float s) { maximumDeltaTime_ = s; }

    // Scaled seconds since the application started, and real ones.
    double time() const { return inFixedStep_ ? fixedTime_ : time_; }
    double unscaledTime() const { return unscaledTime_; }
    double fixedTime() const { return fixedTime_; }
    std::uint64_t frameCount() const { return frameCount_; }
    bool inFixedStep() const { return inFixedStep_; }

    void Reset() { *this = Time{}; }

private:
    friend class Engine;

    float timeScale_ = 1;
    float deltaTime_ = 0, unscaledDeltaTime_ = 0;
    float fixedDeltaTime_ = kDefaultFixedStep;
    float maximumDeltaTime_ = kDefaultMaxFrame;
    double time_ = 0, unscaledTime_ = 0, fixedTime_ = 0;
    double fixedAccumulator_ = 0;
    std::uint64_t frameCount_ = 0;
    bool inFixedStep_ = false;
};

}  // namespace engine
