#include "extras/TempAudioSoundPlayer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "audio/AudioSource.h"
#include "audio/AudioSystem.h"
#include "audio/NullOutput.h"
#include "engine/Engine.h"
#include "support/SceneRunner.h"

namespace {

class Pickup : public engine::Component {};

class TempAudioSoundPlayerTest : public SceneTest {
protected:
    TempAudioSoundPlayerTest() : SceneTest(0.1f) {
        auto out = std::make_unique<audio::NullOutput>(1000);
        null = out.get();
        e.AddSubsystem<audio::AudioSystem>(e, std::move(out));
        caller.transform().SetPosition({1, 2, 3});
    }

    audio::NullOutput* null = nullptr;
    engine::GameObject& caller = e.CreateObject("Coin");
    Pickup& pickup = caller.AddComponent<Pickup>();
    // 500 samples at 1000 a second: 0.5 s.
    audio::ClipRef clip = audio::AudioClip::Make("coin", 1000, std::vector<float>(500, 0.5f));
};

TEST_F(TempAudioSoundPlayerTest, PlaysOnANewObjectAtTheCallersPosition) {
    const auto carrier = extras::TempAudioSoundPlayer::PlayTempSound(pickup, clip);
    ASSERT_TRUE(carrier);
    EXPECT_NE(carrier.get(), &caller);
    EXPECT_EQ(carrier->transform().position(), (engine::Vec3{1, 2, 3}));
    EXPECT_EQ(carrier->transform().parent(), nullptr);
    const auto* source = carrier->GetComponent<audio::AudioSource>();
    ASSERT_NE(source, nullptr);
    EXPECT_EQ(source->clip(), clip);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_FALSE(source->loop());
}

TEST_F(TempAudioSoundPlayerTest, SoundOutlivesTheCallerAndItsObjectGoesAfterTheClip) {
    const auto carrier = extras::TempAudioSoundPlayer::PlayTempSound(pickup, clip);
    e.Destroy(&caller);  // the pick-up vanishes as it sounds
    RunFrames(1);
    ASSERT_TRUE(carrier) << "the sound's object does not go with the caller";
    EXPECT_TRUE(carrier->GetComponent<audio::AudioSource>()->isPlaying());
    RunFrames(3);
    ASSERT_TRUE(carrier);
    RunFrames(1);  // 0.5 s: the clip's length
    EXPECT_FALSE(carrier);
    ASSERT_FALSE(null->events().empty());
    EXPECT_EQ(null->events().back().kind, audio::NullOutput::EventKind::Finished)
        << "played to its end before its object went";
}

TEST_F(TempAudioSoundPlayerTest, AskedForInASceneBuildItStartsOnceWhenTheBuildEnds) {
    engine::Handle<engine::GameObject> carrier;
    e.RegisterScene("Level", [&](engine::Engine& en) {
        auto& chest = en.CreateObject("Chest").AddComponent<Pickup>();
        carrier = extras::TempAudioSoundPlayer::PlayTempSound(chest, clip);
    });
    // Drops earlier events, so that the count below covers this scene build alone.
    null->Clear();
    e.StartIn("Level");
    ASSERT_TRUE(carrier);
    EXPECT_TRUE(carrier->GetComponent<audio::AudioSource>()->isPlaying());
    const auto starts = std::count_if(
        null->events().begin(), null->events().end(),
        [](const auto& ev) { return ev.kind == audio::NullOutput::EventKind::Started; });
    EXPECT_EQ(starts, 1) << "started by the build's OnEnable only";
    EXPECT_TRUE(e.log().Lines().empty());
}

TEST_F(TempAudioSoundPlayerTest, EachCallMakesItsOwnObject) {
    const auto a = extras::TempAudioSoundPlayer::PlayTempSound(pickup, clip);
    const auto b = extras::TempAudioSoundPlayer::PlayTempSound(pickup, clip);
    ASSERT_TRUE(a && b);
    EXPECT_NE(a.get(), b.get());
}

TEST_F(TempAudioSoundPlayerTest, WithoutAClipItLogsAndMakesNothing) {
    // The fixture has made objects already, so the test compares counts instead of expecting none.
    const std::size_t before = e.ObjectCount();
    EXPECT_FALSE(extras::TempAudioSoundPlayer::PlayTempSound(pickup, nullptr));
    EXPECT_EQ(e.ObjectCount(), before);
    EXPECT_EQ(e.log().Lines().size(), 1u);
}

}  // namespace
