/*
 * Sets up and drives an engine for the ad tests: the constructor adds the subsystems, Start sets
 * the fills and enters "Menu", Run steps frames, and Count and LinesFrom read the log.
 */
#include "AdsFixture.h"

namespace ads::testing {

AdsFixture::AdsFixture() {
    // Cleared before and after each test, so that one test's singletons cannot reach the next.
    engine::ResetAllStatics();
    e.AddSubsystem<app::Application>(e);
    e.AddSubsystem<sdk::MobileAds>(e);
    e.AddSubsystem<sdk::UserConsent>(e);
    e.AddSubsystem<sdk::VideoAds>(e);
}

AdsFixture::~AdsFixture() {
    engine::ResetAllStatics();
}

void AdsFixture::Start(std::string_view fills, std::function<void(engine::Engine&)> extra) {
    const auto parsed = sdk::AdFills::Parse(fills);
    // A failed assertion returns from Start alone; the test body still goes on, without scenes.
    ASSERT_TRUE(parsed) << fills;
    mobile().SetFills(*parsed);
    video().SetFill(parsed->Get(sdk::AdKind::Video));
    e.RegisterScene("Menu", [extra](engine::Engine& engine) {
        engine.CreateObject("MediationManager").AddComponent<MediationManager>();
        engine.CreateObject("ManageConsent").AddComponent<ManageConsent>();
        if (extra)
            extra(engine);
    });
    e.RegisterScene("Other", [](engine::Engine& engine) { engine.CreateObject("OtherRoot"); });
    e.StartIn("Menu");
}

void AdsFixture::Run(double seconds) {
    // Adding 0.5 rounds to the nearest frame: 0.2 s gives 12.5, cut to 12.
    const int frames = static_cast<int>(seconds * 60 + 0.5);
    for (int i = 0; i < frames; ++i)
        e.Frame(1.0f / 60);
}

int AdsFixture::Count(std::string_view line) const {
    int n = 0;
    for (const auto& l : e.log().Lines())
        n += l.text == line;
    return n;
}

std::vector<std::string> AdsFixture::LinesFrom(std::size_t from) const {
    std::vector<std::string> out;
    const auto& lines = e.log().Lines();
    for (std::size_t i = from; i < lines.size(); ++i)
        out.push_back(lines[i].text);
    return out;
}

}  // namespace ads::testing
