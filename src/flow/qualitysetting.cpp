#include "qualitysetting.h"

#include <charconv>
#include <string>

#include "app/Application.h"
#include "engine/Engine.h"
#include "graphics/RenderSettings.h"

namespace flow {

namespace {

struct Preset {
    bool fog;
    float farClip;
    int quality;
};

// Older devices get a shorter view and fog to hide where it ends.
std::optional<Preset> PresetFor(int api) {
    // The highest matching bound wins: 28 misses 29 and takes the 26 row, with fog, distance 200
    // and quality 2. Below 22 there is no preset.
    if (api >= 29)
        return Preset{false, 250, 3};
    if (api >= 26)
        return Preset{true, 200, 2};
    if (api >= 22)
        return Preset{true, 150, 1};
    return std::nullopt;
}

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

}  // namespace

std::optional<int> ApiLevelOf(std::string_view operatingSystem) {
    const std::size_t hyphen = operatingSystem.find('-');
    if (hyphen == std::string_view::npos)
        return std::nullopt;
    // For "API-30 (" the three characters are "30 ", which trim to "30".
    std::string_view digits = operatingSystem.substr(hyphen + 1, 3);
    while (!digits.empty() && IsBlank(digits.front()))
        digits.remove_prefix(1);
    while (!digits.empty() && IsBlank(digits.back()))
        digits.remove_suffix(1);
    // from_chars does not accept a leading plus sign, so it is removed first.
    if (!digits.empty() && digits.front() == '+')
        digits.remove_prefix(1);
    int value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // Everything left must be digits of the number: "30(" is refused rather than read as 30.
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size())
        return std::nullopt;
    return value;
}

void qualitysetting::Start() {
    auto* application = engine().TryGet<app::Application>();
    if (!application)
        return;
    application->SetTargetFrameRate(60);
    const std::string& description = application->operatingSystem();
    const std::optional<int> api = ApiLevelOf(description);
    if (!api) {
        log().Error("qualitysetting: no API level in the operating system \"" + description +
                    "\"; quality, fog and view distance keep their settings");
        return;
    }
    apiLevel = *api;
    if (apino)
        apino->text = std::to_string(*api);
    const std::optional<Preset> preset = PresetFor(*api);
    if (!preset)
        return;
    // The choice also holds for the scenes to come (the world), not just this menu's.
    if (auto* look = engine().TryGet<graphics::RenderSettings>()) {
        look->SetFogEnabled(preset->fog);
        look->SetDeviceQuality({.fog = preset->fog, .viewDistance = preset->farClip});
    }
    if (mcam)
        mcam->farClipPlane = preset->farClip;
    application->SetQualityLevel(preset->quality);
}

}  // namespace flow
