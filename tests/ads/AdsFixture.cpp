#include "AdsFixture.h"

namespace ads::testing {

AdsFixture::AdsFixture() {
    e.AddSubsystem<app::Application>(e);
    e.AddSubsystem<sdk::MobileAds>(e);
    e.AddSubsystem<sdk::UserConsent>(e);
    e.AddSubsystem<sdk::VideoAds>(e);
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

std::vector<std::string> AdsFixture::LinesFrom(std::size_t from) const {
    std::vector<std::string> out;
    const auto& lines = e.log().Lines();
    for (std::size_t i = from; i < lines.size(); ++i)
        out.push_back(lines[i].text);
    return out;
}

}  // namespace ads::testing
