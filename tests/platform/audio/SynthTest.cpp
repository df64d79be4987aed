/*
 * Checks generated clips by measuring their samples instead of comparing them with stored sound.
 * Peak measures loudness and Frequency counts cycles. One table runs each generator with good
 * arguments and expects an empty log; another passes one bad argument a case and expects a usable
 * clip and a single log line. Every test has its own Log and Synth, so line counts cover that test
 * alone.
 */
#include "audio/Synth.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>

#include "engine/Log.h"

namespace audio {
namespace {

// Tones must stay below half of this, 4000 Hz, which is why 9000 Hz counts as bad input further
// down.
constexpr int kRate = 8000;

float Peak(const AudioClip& c) {
    float peak = 0;
    for (float s : c.samples())
        peak = std::max(peak, std::abs(s));
    return peak;
}

// Rising zero crossings per second: the frequency of a clean tone.
float Frequency(const AudioClip& c) {
    // A cycle rises through zero once, so a negative sample followed by one at or above zero
    // counts as one cycle. The clip must not be empty, because its length is the divisor.
    int rising = 0;
    for (std::size_t i = 1; i < c.sampleCount(); ++i) {
        rising += c.samples()[i - 1] < 0 && c.samples()[i] >= 0;
    }
    return static_cast<float>(rising) / c.length();
}

// The name is used twice, as the clip name to expect and as the test's name. The generator
// receives the Synth as an argument because the table is built before any fixture exists.
struct GeneratorCase {
    const char* name;
    std::function<ClipRef(const Synth&)> make;
    float seconds;
    float amplitude;
};

class SynthGeneratorTest : public ::testing::TestWithParam<GeneratorCase> {
protected:
    engine::Log log;
    // Declared after log, which it takes in its constructor: members are built in the order they
    // are declared.
    Synth synth{log, kRate};
};

TEST_P(SynthGeneratorTest, MakesANamedClipOfItsLengthWithinItsAmplitude) {
    const GeneratorCase& k = GetParam();
    const ClipRef clip = k.make(synth);
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->name(), k.name);
    EXPECT_EQ(clip->sampleRate(), kRate);
    // One sample of leeway, for lengths that are no whole number of samples.
    EXPECT_NEAR(clip->length(), k.seconds, 1.0f / kRate);
    EXPECT_LE(Peak(*clip), k.amplitude + 1e-6f);
    // A loose lower bound, since noise and fading sounds need not reach the full amplitude.
    EXPECT_GT(Peak(*clip), k.amplitude * 0.2f) << "it makes a sound";
    EXPECT_NEAR(clip->samples().front(), 0.0f, 1e-6f) << "fades in: no click";
    EXPECT_LT(std::abs(clip->samples().back()), 0.01f) << "fades out: no click";
    EXPECT_TRUE(log.Lines().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Generators, SynthGeneratorTest,
    ::testing::Values(
        GeneratorCase{"tone", [](const Synth& s) { return s.Tone("tone", 440, 0.5f, 0.5f); }, 0.5f,
                      0.5f},
        GeneratorCase{"sweep",
                      [](const Synth& s) { return s.Sweep("sweep", 200, 1200, 0.3f, 0.4f); }, 0.3f,
                      0.4f},
        GeneratorCase{"noise", [](const Synth& s) { return s.NoiseBurst("noise", 0.2f, 0.6f, 7); },
                      0.2f, 0.6f},
        GeneratorCase{"hoof", [](const Synth& s) { return s.HoofClick("hoof", 0.6f); }, 0.09f,
                      0.6f},
        GeneratorCase{"chime", [](const Synth& s) { return s.Chime("chime", 880, 1.0f, 0.4f); },
                      1.0f, 0.4f}),
    [](const auto& c) { return std::string(c.param.name); });

class SynthTest : public ::testing::Test {
protected:
    engine::Log log;
    Synth synth{log, kRate};
};

TEST_F(SynthTest, ToneSoundsAtItsFrequency) {
    // Over one second the count of cycles is the frequency itself; the leeway of 2 covers
    // crossings at the two ends.
    EXPECT_NEAR(Frequency(*synth.Tone("a", 440, 1.0f)), 440.0f, 2.0f);
    EXPECT_NEAR(Frequency(*synth.Tone("c", 262, 1.0f)), 262.0f, 2.0f);
}

TEST_F(SynthTest, SweepGlidesFromOneFrequencyToTheOther) {
    const ClipRef up = synth.Sweep("up", 200, 1000, 1.0f);
    const auto half = up->sampleCount() / 2;
    const auto first =
        AudioClip::Make("first", kRate, {up->samples().begin(), up->samples().begin() + half});
    const auto second =
        AudioClip::Make("second", kRate, {up->samples().begin() + half, up->samples().end()});
    // A steady glide from 200 to 1000 Hz passes 600 Hz halfway, so the halves average 400 and 800
    // Hz. Each half lasts 0.5 s, so one crossing more or less shifts the result by 2 Hz.
    EXPECT_NEAR(Frequency(*first), 400.0f, 20.0f);
    EXPECT_NEAR(Frequency(*second), 800.0f, 20.0f);
}

TEST_F(SynthTest, NoiseRepeatsForItsSeedOnly) {
    const ClipRef a = synth.NoiseBurst("n", 0.1f, 0.5f, 3);
    const ClipRef b = synth.NoiseBurst("n", 0.1f, 0.5f, 3);
    const ClipRef c = synth.NoiseBurst("n", 0.1f, 0.5f, 4);
    EXPECT_EQ(a->samples(), b->samples());
    EXPECT_NE(a->samples(), c->samples());
}

TEST_F(SynthTest, NoiseDiesAway) {
    const ClipRef n = synth.NoiseBurst("n", 1.0f, 0.5f);
    const auto tenth = n->sampleCount() / 10;
    // The peak within one tenth of the clip, starting at the given sample; the start must leave a
    // full tenth before the end.
    const auto peakOf = [&](std::size_t from) {
        float p = 0;
        for (std::size_t i = from; i < from + tenth; ++i)
            p = std::max(p, std::abs(n->samples()[i]));
        return p;
    };
    // Compares the first tenth with the ninth and leaves out the last, where a fade-out alone
    // could make the noise quiet.
    EXPECT_GT(peakOf(0), 4 * peakOf(8 * tenth));
}

struct BadCase {
    const char* name;
    std::function<ClipRef(const Synth&)> make;
    float expectedSeconds;
};

class SynthBadInputTest : public ::testing::TestWithParam<BadCase> {
protected:
    engine::Log log;
    Synth synth{log, kRate};
};

// A bad argument still yields a clip, so callers need no null check for it. A NaN let through
// would spread into the samples, hence the check on each one.
TEST_P(SynthBadInputTest, IsLoggedAndClamped) {
    const ClipRef clip = GetParam().make(synth);
    ASSERT_TRUE(clip);
    EXPECT_EQ(log.Lines().size(), 1u);
    EXPECT_NEAR(clip->length(), GetParam().expectedSeconds, 1.0f / kRate);
    for (float s : clip->samples())
        ASSERT_TRUE(std::isfinite(s));
}

// At namespace scope, so the lambdas in the table can use it without a capture.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// A NaN or negative length gives an empty clip, and a huge one is cut to kLongestClip. A bad
// frequency or amplitude leaves the length as asked.
INSTANTIATE_TEST_SUITE_P(
    Arguments, SynthBadInputTest,
    ::testing::Values(
        BadCase{"NaNSeconds", [](const Synth& s) { return s.Tone("t", 440, kNaN); }, 0},
        BadCase{"NegativeSeconds", [](const Synth& s) { return s.Silence("t", -1); }, 0},
        BadCase{"EndlessSeconds", [](const Synth& s) { return s.NoiseBurst("t", 1e9f); },
                Synth::kLongestClip},
        BadCase{"NaNFrequency", [](const Synth& s) { return s.Chime("t", kNaN, 0.2f); }, 0.2f},
        BadCase{"AboveNyquist", [](const Synth& s) { return s.Tone("t", 9000, 0.2f); }, 0.2f},
        BadCase{"NaNAmplitude", [](const Synth& s) { return s.HoofClick("t", kNaN); }, 0.09f}),
    [](const auto& c) { return std::string(c.param.name); });

TEST(AudioClipTest, LengthComesFromSamplesAndRateAndBadSamplesAreTamed) {
    const ClipRef c = AudioClip::Make("c", 4, {0.5f, kNaN, 3.0f, -7.0f});
    // Four samples at 4 a second last 1 s. NaN becomes 0, and 3 and -7 are cut to 1 and -1.
    EXPECT_FLOAT_EQ(c->length(), 1.0f);
    EXPECT_EQ(c->samples(), (std::vector<float>{0.5f, 0.0f, 1.0f, -1.0f}));
}

}  // namespace
}  // namespace audio
