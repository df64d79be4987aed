#include <gtest/gtest.h>

#include <limits>

#include "AudioTestSupport.h"
#include "audio/AudioListener.h"

namespace audio::testing {
namespace {

class AudioMixTest : public AudioFixture {
protected:
    // The base constructor has already run, so null points at the output that the system now owns.
    // Last returns -99 when nothing was captured, which no expected sample can match.
    AudioMixTest() { null->SetCapture(true); }
    // The sample mixed last.
    float Last() const { return null->captured().empty() ? -99.0f : null->captured().back(); }
};

struct GainCase {
    const char* name;
    float sourceVolume;
    float oneShotScale;
    float listenerVolume;
    float expected;  // for a clip holding 0.5
};

class AudioGainTest : public AudioMixTest, public ::testing::WithParamInterface<GainCase> {};

TEST_P(AudioGainTest, VolumesMultiply) {
    const GainCase& k = GetParam();
    auto& s = SourceWith(nullptr, true);
    s.SetVolume(k.sourceVolume);
    AudioListener::SetVolume(e, k.listenerVolume);
    s.PlayOneShot(Constant("tone", 1, 0.5f), k.oneShotScale);
    RunFrames(1);
    ASSERT_EQ(null->captured().size(), 100u);
    EXPECT_NEAR(null->captured().front(), k.expected, 1e-6f);
    EXPECT_NEAR(Last(), k.expected, 1e-6f);
}

// The case names become part of the test names, so each must be unique and made of letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(Gains, AudioGainTest,
                         ::testing::Values(GainCase{"Full", 1, 1, 1, 0.5f},
                                           GainCase{"ListenerHalf", 1, 1, 0.5f, 0.25f},
                                           GainCase{"ListenerMuted", 1, 1, 0, 0},
                                           GainCase{"SourceQuiet", 0.5f, 1, 1, 0.25f},
                                           GainCase{"ClickScale", 1, 0.7f, 1, 0.35f},
                                           GainCase{"AllThree", 0.5f, 0.5f, 0.5f, 0.0625f}),
                         [](const auto& c) { return std::string(c.param.name); });

TEST_F(AudioMixTest, ListenerVolumeChangeAppliesToPlayingSounds) {
    SourceWith(Constant("music", 5, 0.5f), true);
    RunFrames(1);
    EXPECT_NEAR(Last(), 0.5f, 1e-6f);
    AudioListener::SetVolume(e, 0);
    RunFrames(1);
    EXPECT_FLOAT_EQ(Last(), 0.0f);
    EXPECT_FLOAT_EQ(AudioListener::volume(e), 0.0f);
    AudioListener::SetVolume(e, 1);
    RunFrames(1);
    EXPECT_NEAR(Last(), 0.5f, 1e-6f);
}

TEST_F(AudioMixTest, VoicesAddUpAndTheMixIsClamped) {
    auto& s = SourceWith(Constant("a", 1, 0.3f), true);
    s.PlayOneShot(Constant("b", 1, 0.4f));
    RunFrames(1);
    EXPECT_NEAR(Last(), 0.7f, 1e-6f);
    s.PlayOneShot(Constant("c", 1, 0.9f));
    RunFrames(1);
    EXPECT_FLOAT_EQ(Last(), 1.0f);
}

TEST_F(AudioMixTest, ASoundEndsMidFrameWithSilenceAfterIt) {
    auto& s = SourceWith(nullptr, true);
    s.PlayOneShot(Constant("click", 0.05f, 0.5f));
    RunFrames(1);
    const auto& out = null->captured();
    ASSERT_EQ(out.size(), 100u);
    EXPECT_FLOAT_EQ(out[49], 0.5f);
    EXPECT_FLOAT_EQ(out[50], 0.0f);
    EXPECT_FALSE(s.isPlaying());
}

TEST_F(AudioMixTest, ClipsOfAnotherRateAreResampledAndKeepTheirLength) {
    // 5 samples a second ramping 0..0.8 over one second, into a 1000 Hz output.
    auto ramp = AudioClip::Make("ramp", 5, {0.0f, 0.2f, 0.4f, 0.6f, 0.8f});
    auto& s = SourceWith(nullptr, true);
    s.PlayOneShot(ramp);
    RunFrames(9);
    EXPECT_TRUE(s.isPlaying());
    RunFrames(1);
    EXPECT_FALSE(s.isPlaying());
    const auto& out = null->captured();
    EXPECT_FLOAT_EQ(out[0], 0.0f);
    EXPECT_NEAR(out[100], 0.1f, 1e-5f) << "halfway between the first two samples";
    EXPECT_NEAR(out[200], 0.2f, 1e-5f);
}

TEST_F(AudioMixTest, PausedListenerHoldsEveryVoiceAndSendsSilence) {
    auto& s = SourceWith(Constant("music", 1, 0.5f), true);
    RunFrames(2);
    AudioListener::SetPause(e, true);
    EXPECT_TRUE(AudioListener::pause(e));
    RunFrames(20);
    EXPECT_FLOAT_EQ(Last(), 0.0f);
    EXPECT_NEAR(s.time(), 0.2f, 1e-4f);
    AudioListener::SetPause(e, false);
    RunFrames(1);
    EXPECT_NEAR(Last(), 0.5f, 1e-6f);
}

TEST_F(AudioMixTest, UnevenFramesLoseNoSamples) {
    SourceWith(Constant("music", 5), true);
    for (int i = 0; i < 30; ++i)
        e.Frame(1.0f / 60);  // 16.67 samples a frame
    // 30 frames of 1/60 s make 0.5 s. Dropping the fraction in each frame would give 30 * 16 =
    // 480, so the remainder has to carry over.
    EXPECT_EQ(null->captured().size(), 500u);
}

TEST_F(AudioMixTest, ListenerVolumeIsClampedAndRefusesNaN) {
    AudioListener::SetVolume(e, 0.3f);
    AudioListener::SetVolume(e, std::numeric_limits<float>::quiet_NaN());
    EXPECT_FLOAT_EQ(AudioListener::volume(e), 0.3f);
    EXPECT_EQ(e.log().Lines().size(), 1u);
    // A finite value out of range goes to the nearest limit, while NaN above left the old value in
    // place.
    AudioListener::SetVolume(e, -2);
    EXPECT_FLOAT_EQ(AudioListener::volume(e), 0.0f);
}

TEST_F(AudioMixTest, ListenerVolumeSurvivesSceneLoadsButNotARestart) {
    e.RegisterScene("Menu", [](engine::Engine&) {});
    e.StartIn("Menu");
    AudioListener::SetVolume(e, 0);
    e.LoadScene("Menu");
    RunFrames(1);
    EXPECT_FLOAT_EQ(AudioListener::volume(e), 0.0f);
    e.RestartApplication("Menu");
    EXPECT_FLOAT_EQ(AudioListener::volume(e), 1.0f);
}

TEST_F(AudioMixTest, WithoutCaptureNothingIsKept) {
    null->SetCapture(false);
    auto& s = SourceWith(Constant("music", 0.2f), true);
    RunFrames(2);
    EXPECT_TRUE(null->captured().empty());
    EXPECT_FALSE(s.isPlaying()) << "time is kept all the same";
}

TEST(NullOutputTest, KeepsOnlyTheNewerEventsOfALongRun) {
    NullOutput out;
    for (std::size_t i = 0; i < NullOutput::kMaxEvents + 10; ++i) {
        out.VoiceStarted({i, "hoof", "Horse", true});
    }
    EXPECT_LE(out.events().size(), 4096u);
    EXPECT_EQ(out.events().back().voice.id, 4096u + 9);
}

}  // namespace
}  // namespace audio::testing
