#include <gtest/gtest.h>

#include <limits>

#include "AudioTestSupport.h"
#include "audio/AudioListener.h"

namespace audio::testing {
namespace {

using Kind = NullOutput::EventKind;

class AudioSourceTest : public AudioFixture {};

TEST_F(AudioSourceTest, PlayOnAwakeStartsTheClipWhenEnabled) {
    auto& s = SourceWith(Constant("music", 2), true);
    EXPECT_TRUE(s.isPlaying());
    // No frame has run yet, so enabling the object is enough to start the voice and report it.
    ASSERT_EQ(null->events().size(), 1u);
    EXPECT_EQ(null->events()[0].kind, Kind::Started);
    EXPECT_EQ(null->events()[0].voice.clip, "music");
    EXPECT_EQ(null->events()[0].voice.source, "Speaker");

    auto& quiet = SourceWith(Constant("hurt", 2), false, "Enemy");
    EXPECT_FALSE(quiet.isPlaying());

    s.SetEnabled(false);
    EXPECT_FALSE(s.isPlaying());
    s.SetEnabled(true);
    EXPECT_TRUE(s.isPlaying()) << "each enabling plays the clip again";
}

TEST_F(AudioSourceTest, OneShotEndsAfterItsClipLength) {
    auto& s = SourceWith(nullptr, true);
    s.PlayOneShot(Constant("click", 0.5f));
    RunFrames(4);
    EXPECT_TRUE(s.isPlaying());
    RunFrames(1);
    EXPECT_FALSE(s.isPlaying());
    EXPECT_EQ(system->voiceCount(), 0u);
    EXPECT_EQ(Kinds(), (std::vector<Kind>{Kind::Started, Kind::Finished}));
}

TEST_F(AudioSourceTest, ClipEndsUnlessItLoops) {
    auto& once = SourceWith(Constant("neigh", 0.3f), true, "Once");
    auto& loop = SourceWith(Constant("music", 0.3f), false, "Loop");
    loop.SetLoop(true);
    loop.Play();
    RunFrames(3);
    EXPECT_FALSE(once.isPlaying());
    EXPECT_TRUE(loop.isPlaying());
    RunFrames(2);
    EXPECT_TRUE(loop.isPlaying());
    EXPECT_NEAR(loop.time(), 0.2f, 1e-4f) << "wrapped round";
}

TEST_F(AudioSourceTest, SoundsKeepUnscaledTime) {
    auto& s = SourceWith(nullptr, true);
    e.time().SetTimeScale(0);  // the pause popup: its click must still sound and end
    s.PlayOneShot(Constant("click", 0.3f));
    RunFrames(2);
    EXPECT_TRUE(s.isPlaying());
    RunFrames(1);
    EXPECT_FALSE(s.isPlaying());
}

TEST_F(AudioSourceTest, PlayRestartsStopEndsEverythingPauseHoldsTheClip) {
    auto& s = SourceWith(Constant("music", 5), true);
    RunFrames(3);
    EXPECT_NEAR(s.time(), 0.3f, 1e-4f);
    s.Play();
    EXPECT_FLOAT_EQ(s.time(), 0.0f);

    RunFrames(2);
    s.Pause();
    EXPECT_FALSE(s.isPlaying());
    RunFrames(5);
    EXPECT_NEAR(s.time(), 0.2f, 1e-4f);
    s.UnPause();
    EXPECT_TRUE(s.isPlaying());
    RunFrames(1);
    EXPECT_NEAR(s.time(), 0.3f, 1e-4f);

    s.PlayOneShot(Constant("click", 1));
    s.Stop();
    EXPECT_FALSE(s.isPlaying());
    EXPECT_EQ(system->voiceCount(), 0u);
}

TEST_F(AudioSourceTest, OneShotsPlayOverTheClipAndStopWithTheirSource) {
    auto& s = SourceWith(Constant("music", 5), true);
    s.PlayOneShot(Constant("click", 1));
    s.PlayOneShot(Constant("click", 1));
    EXPECT_EQ(system->voiceCount(), 3u);
    s.Pause();
    EXPECT_TRUE(s.isPlaying()) << "pause holds the clip only";
    // Unlike Pause, this ends the one-shots too, and the held clip with them.
    s.gameObject().SetActive(false);
    EXPECT_EQ(system->voiceCount(), 0u);
}

TEST_F(AudioSourceTest, DestroyingTheObjectStopsItsSounds) {
    auto& s = SourceWith(Constant("music", 5), true);
    e.Destroy(&s.gameObject());
    RunFrames(1);
    EXPECT_EQ(system->voiceCount(), 0u);
    EXPECT_EQ(Kinds(), (std::vector<Kind>{Kind::Started, Kind::Stopped}));
}

TEST_F(AudioSourceTest, ChangingTheClipStopsTheOldOne) {
    auto& s = SourceWith(Constant("music", 5), true);
    s.SetClip(Constant("hurt", 1));
    EXPECT_FALSE(s.isPlaying());
    s.Play();
    // The start of "music", its end when the clip was replaced, then the start of "hurt" at index
    // 2. SetClip alone starts nothing.
    ASSERT_EQ(null->events().size(), 3u);
    EXPECT_EQ(null->events()[2].voice.clip, "hurt");
}

TEST_F(AudioSourceTest, DisabledSourceRefusesToPlay) {
    auto& s = SourceWith(Constant("music", 5), false);
    s.SetEnabled(false);
    s.Play();
    s.PlayOneShot(Constant("click", 1));
    EXPECT_FALSE(s.isPlaying());
    EXPECT_EQ(system->voiceCount(), 0u);
    // One line for each refused call, Play and PlayOneShot.
    EXPECT_EQ(e.log().Lines().size(), 2u);
}

TEST_F(AudioSourceTest, BadInputIsLoggedAndIgnored) {
    auto& s = SourceWith(nullptr, true);
    s.SetVolume(0.4f);
    s.SetVolume(std::numeric_limits<float>::quiet_NaN());
    EXPECT_FLOAT_EQ(s.volume(), 0.4f);
    s.SetVolume(7);
    EXPECT_FLOAT_EQ(s.volume(), 1.0f) << "clamped, not refused";
    s.Play();  // no clip
    s.PlayOneShot(nullptr);
    s.SetTime(std::numeric_limits<float>::infinity());
    EXPECT_EQ(system->voiceCount(), 0u);
    // The NaN volume, Play without a clip, the null one-shot and the infinite time log a line
    // each; the volume of 7 is clamped without one.
    EXPECT_EQ(e.log().Lines().size(), 4u);
}

TEST_F(AudioSourceTest, SetTimeMovesTheClip) {
    auto& s = SourceWith(Constant("music", 2), true);
    s.SetTime(1.5f);
    EXPECT_NEAR(s.time(), 1.5f, 1e-4f);
    RunFrames(5);
    EXPECT_FALSE(s.isPlaying()) << "0.5 s were left";
}

TEST(AudioSourceWithoutSystemTest, IsSilentAndSaysSoOnce) {
    SceneRunner run(0.1f);
    engine::Engine& e = run.e;
    auto& s = e.CreateObject("Speaker").AddComponent<AudioSource>();
    s.SetClip(Constant("music", 1));
    s.Play();
    s.PlayOneShot(Constant("click", 1));
    run.RunFrames(1);
    EXPECT_FALSE(s.isPlaying());
    EXPECT_FLOAT_EQ(s.time(), 0.0f);
    EXPECT_EQ(e.log().Lines().size(), 1u);
    EXPECT_FLOAT_EQ(AudioListener::volume(e), 1.0f);
}

}  // namespace
}  // namespace audio::testing
