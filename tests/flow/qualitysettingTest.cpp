// The device's API level, read off the operating-system description, picks quality, fog and
// view distance; a description without a number there leaves the scene's settings.
#include <gtest/gtest.h>

#include <optional>

#include "MenuFixture.h"
#include "flow/qualitysetting.h"
#include "graphics/Camera.h"
#include "support/NamedCase.h"
#include "ui/Text.h"

namespace flow {
namespace {

// Runs qualitysetting for one frame against a table of operating-system descriptions and compares
// the resulting frame rate, fog, far clip distance, quality level, text and log. The number is
// taken from right after the first hyphen in the description. Each row starts from the same scene
// values, so a row without a number must end with those values unchanged.
struct QualityCase {
    const char* name;
    const char* os;
    std::optional<int> api;  // unset: no number found
    bool fog;
    float farClip;
    int quality;
};

// The scene's own values, which a description without a number leaves alone.
constexpr bool kSceneFog = true;
// 1000 and the quality level 4 differ from every preset's values, so an untouched scene cannot be
// mistaken for a preset.
constexpr float kSceneFarClip = 1000;
constexpr int kSceneQuality = 4;

// The parameter comes through WithParamInterface because the fixture already supplies the test
// base; TestWithParam would add a second one.
class QualityTable : public testing::MenuFixture,
                     public ::testing::WithParamInterface<QualityCase> {};

TEST_P(QualityTable, ApiLevelPicksThePreset) {
    const QualityCase& c = GetParam();
    application().SetOperatingSystem(c.os);
    application().SetQualityLevel(kSceneQuality);
    e.Get<graphics::RenderSettings>().SetFogEnabled(kSceneFog);
    qualitysetting::apiLevel = -7;
    engine::GameObject& camera = e.CreateObject("Main Camera");
    auto& view = camera.AddComponent<graphics::Camera>();
    view.farClipPlane = kSceneFarClip;
    auto& shown = e.CreateObject("apino").AddComponent<ui::Text>("");
    camera.AddComponentWith<qualitysetting>([&](qualitysetting& q) {
        q.mcam = engine::Handle<graphics::Camera>(view);
        q.apino = engine::Handle<ui::Text>(shown);
    });
    RunFrames(1);

    EXPECT_EQ(application().targetFrameRate(), 60) << "set before anything is read";
    EXPECT_EQ(e.Get<graphics::RenderSettings>().fogEnabled(), c.fog);
    EXPECT_FLOAT_EQ(view.farClipPlane, c.farClip);
    EXPECT_EQ(application().qualityLevel(), c.quality);
    if (c.api) {
        EXPECT_EQ(qualitysetting::apiLevel.get(), *c.api);
        EXPECT_EQ(shown.text, std::to_string(*c.api));
        EXPECT_EQ(LogCount("no API level"), 0);
    } else {
        EXPECT_EQ(qualitysetting::apiLevel.get(), -7);
        EXPECT_EQ(shown.text, "");
        EXPECT_EQ(LogCount("qualitysetting: no API level"), 1);
    }
}

// The rows sit on the edges of the ranges: 21 is read and displayed but changes nothing, 22 and 25
// give 150 and level 1, 26 and 28 give 200 and level 2, and from 29 on fog goes off with 250 and
// level 3. "Build-x / API-30" finds no number because the text after its first hyphen is a letter.
INSTANTIATE_TEST_SUITE_P(
    Devices, QualityTable,
    ::testing::Values(
        QualityCase{"Api21ChangesNothing", "Android OS 5.0 / API-21 (LRX21T)", 21, kSceneFog,
                    kSceneFarClip, kSceneQuality},
        QualityCase{"Api22", "Android OS 5.1 / API-22 (LMY47D)", 22, true, 150, 1},
        QualityCase{"Api25", "Android OS 7.1 / API-25 (NMF26F)", 25, true, 150, 1},
        QualityCase{"Api26", "Android OS 8.0 / API-26 (OPR6)", 26, true, 200, 2},
        QualityCase{"Api28", "Android OS 9 / API-28 (PPR1)", 28, true, 200, 2},
        QualityCase{"Api29", "Android OS 10 / API-29 (QP1A)", 29, false, 250, 3},
        QualityCase{"Api30", "Android OS 11 / API-30 (RP1A.200720.012)", 30, false, 250, 3},
        QualityCase{"ThreeDigits", "Android OS 99 / API-100", 100, false, 250, 3},
        QualityCase{"BlanksAround", "API- 27 (x)", 27, true, 200, 2},
        QualityCase{"NoHyphen", "Desktop Linux 6.1", std::nullopt, kSceneFog, kSceneFarClip,
                    kSceneQuality},
        QualityCase{"NothingAfterHyphen", "Android OS 11 / API-", std::nullopt, kSceneFog,
                    kSceneFarClip, kSceneQuality},
        QualityCase{"LettersAfterHyphen", "Ubuntu 22.04 - Jammy", std::nullopt, kSceneFog,
                    kSceneFarClip, kSceneQuality},
        QualityCase{"FirstHyphenWins", "Build-x / API-30", std::nullopt, kSceneFog, kSceneFarClip,
                    kSceneQuality},
        QualityCase{"Empty", "", std::nullopt, kSceneFog, kSceneFarClip, kSceneQuality}),
    CaseName<QualityCase>);

}  // namespace
}  // namespace flow
