#include "ModeChoice.h"

#include <string_view>

#include "SceneWidgets.h"
#include "ads/MediationManager.h"
#include "flow/Modes.h"
#include "rewards/watchvideo.h"
#include "tutorial/Tutorials.h"

namespace content {

namespace {

struct ModeButton {
    std::string_view name;
    std::string_view label;
    engine::Rect rect;
    void (flow::Modes::*press)();
};

constexpr ModeButton kModeButtons[] = {
    {.name = "playCareerMode",
     .label = "Career",
     .rect = {.x = 520, .y = 220, .width = 240, .height = 60},
     .press = &flow::Modes::playCareerMode},
    {.name = "playRaaceMode",
     .label = "Race",
     .rect = {.x = 520, .y = 300, .width = 240, .height = 60},
     .press = &flow::Modes::playRaaceMode},
    {.name = "chooseFreeMode",
     .label = "Free",
     .rect = {.x = 520, .y = 380, .width = 240, .height = 60},
     .press = &flow::Modes::chooseFreeMode},
};

using engine::GameObject;
using rewards::watchvideo;

// The free-mode video offer: a watched video counts free mode as unlocked and opens the mode
// screen; "No thanks" goes on to free mode (the Free button stored the mode before it opened
// the offer). The notice that no video is there gives way to the offer.
void AddVideoOffer(SceneBuild& build, GameObject& parent, const std::string& modesPath) {
    const std::string offerPath = modesPath + "/watchvideoPanel";
    GameObject& panel = AddPanel(build.engine(), &parent,
                                 {.name = "watchvideoPanel",
                                  .rect = {.x = 390, .y = 200, .width = 500, .height = 360},
                                  .active = false});
    AddText(panel, "videoOffer", "Watch a video for free mode",
            {.x = 410, .y = 230, .width = 460, .height = 50});
    build.OnClick<watchvideo>(
        AddButton(panel, "VideoWatched", "Watch", {.x = 410, .y = 300, .width = 220, .height = 60}),
        offerPath, [](watchvideo& w) {
            w.UnlockFreeMode();
            auto* ads = ads::MediationManager::Instance->get();
            if (!ads)
                return;
            ads->ShowRewardedAd([offer = engine::Handle<watchvideo>(w)] {
                if (watchvideo* o = offer.get())
                    o->VideoWatched();
            });
        });
    build.OnClick(AddButton(panel, "ifVideoNotWatched", "No thanks",
                            {.x = 650, .y = 300, .width = 220, .height = 60}),
                  offerPath, &watchvideo::ifVideoNotWatched);
    GameObject& notice = AddPanel(
        build.engine(), &panel,
        {.name = "vidnotavail", .rect = {.x = 410, .y = 380, .width = 460, .height = 100}});
    AddText(notice, "noVideoText", "No video right now",
            {.x = 420, .y = 390, .width = 300, .height = 40});
    build.OnClick(
        AddButton(notice, "novideo", "OK", {.x = 740, .y = 395, .width = 110, .height = 60}),
        offerPath, &watchvideo::novideo);
    notice.SetActive(false);
    build.OnClick(AddButton(panel, "hideCnvFreeMode", "Close",
                            {.x = 540, .y = 490, .width = 200, .height = 60}),
                  modesPath, &flow::Modes::hideCnvFreeMode);
    panel.AddComponentWith<watchvideo>([&](watchvideo& w) {
        build.Link(w, "vidnotavail", w.vidnotavail, "watchvideoPanel/vidnotavail");
        build.Link(w, "watchvideopanel", w.watchvideopanel, offerPath);
    });
}

}  // namespace

void AddModeButtons(SceneBuild& build, GameObject& parent, const std::string& modesPath) {
    for (const ModeButton& row : kModeButtons) {
        build.OnClick(AddButton(parent, std::string(row.name), std::string(row.label), row.rect),
                      modesPath, row.press);
    }
    // Over the buttons, so it is drawn on top of them.
    AddVideoOffer(build, parent, modesPath);
}

void LinkVideoOffer(SceneBuild& build, flow::Modes& modes, const std::string& modesPath) {
    build.Link(modes, "watchvideoPanel", modes.watchvideoPanel, modesPath + "/watchvideoPanel");
}

engine::GameObject& AddTutorialOffer(SceneBuild& build, engine::GameObject& parent) {
    engine::GameObject& panel = AddPanel(build.engine(), &parent,
                                         {.name = "tutorialPan",
                                          .rect = {.x = 390, .y = 200, .width = 500, .height = 260},
                                          .active = false});
    AddText(panel, "tutorialQuestion", "New here? Play the tutorial",
            {.x = 410, .y = 230, .width = 460, .height = 50});
    build.OnClick(
        AddButton(panel, "tutorialskip", "Skip", {.x = 670, .y = 360, .width = 180, .height = 60}),
        "tutorialPan", &tutorial::Tutorials::tutorialskip, &panel);
    panel.AddComponentWith<tutorial::Tutorials>([&](tutorial::Tutorials& t) {
        build.Link(t, "tutorialPanel", t.tutorialPanel, "tutorialPan", &panel);
    });
    return panel;
}

}  // namespace content
