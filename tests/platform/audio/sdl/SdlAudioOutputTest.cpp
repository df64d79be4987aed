#include "audio/sdl/SdlAudioOutput.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>
#include <vector>

#include "engine/Log.h"

namespace audio::sdl {
namespace {

// SDL reads the driver from the environment when its audio part starts.
class SdlAudioOutputTest : public ::testing::Test {
protected:
    static void UseDriver(const char* driver) { setenv("SDL_AUDIODRIVER", driver, 1); }
    void TearDown() override { unsetenv("SDL_AUDIODRIVER"); }

    engine::Log log;
};

TEST_F(SdlAudioOutputTest, DummyDeviceOpensAndPullsTheSubmittedSamples) {
    UseDriver("dummy");
    SdlAudioOutput out(log, 48000);
    ASSERT_TRUE(out.isOpen()) << (log.Lines().empty() ? "" : log.Lines()[0].text);
    EXPECT_TRUE(out.wantsSamples());
    EXPECT_GT(out.sampleRate(), 0);
    EXPECT_TRUE(log.Lines().empty());

    const std::vector<float> block(4096, 0.25f);
    out.Submit(block);
    // The device thread runs at its own pace; give it ample time to drain one block.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (out.samplesPlayed() < block.size() && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_EQ(out.samplesPlayed(), block.size());
    EXPECT_EQ(out.samplesDropped(), 0u);
}

TEST_F(SdlAudioOutputTest, MoreThanTheRingHoldsIsDroppedWithOneLine) {
    UseDriver("dummy");
    SdlAudioOutput out(log, 48000);
    ASSERT_TRUE(out.isOpen());
    const std::vector<float> second(static_cast<std::size_t>(out.sampleRate()), 0.1f);
    out.Submit(second);  // a whole second at once: far more than the ring holds
    out.Submit(second);
    EXPECT_GT(out.samplesDropped(), 0u);
    EXPECT_EQ(log.Lines().size(), 1u);
}

TEST_F(SdlAudioOutputTest, WithoutADeviceItSaysSoOnceAndStaysSilent) {
    UseDriver("no-such-driver");
    SdlAudioOutput out(log, 44100);
    EXPECT_FALSE(out.isOpen());
    EXPECT_FALSE(out.wantsSamples()) << "the mixer may skip mixing";
    EXPECT_EQ(out.sampleRate(), 44100);
    out.Submit(std::vector<float>(1000, 0.5f));
    EXPECT_EQ(out.samplesPlayed(), 0u);
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].level, engine::LogLevel::Error);
}

}  // namespace
}  // namespace audio::sdl
