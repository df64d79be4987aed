// The mode screen as a scene of its own: Career and Race go on to the customisation scene,
// Free to the loading screen, and the back key returns to the main menu.
#include <string>

#include "ModeChoice.h"
#include "NoVideoLine.h"
#include "SceneBuild.h"
#include "SceneBuilders.h"
#include "SceneWidgets.h"
#include "ads/MediationManager.h"
#include "flow/Modes.h"
#include "game/Scenes.h"
#include "rewards/watchvideo.h"
#include "ui/Canvas.h"

namespace content {

namespace {

using engine::GameObject;
using rewards::watchvideo;

// The free-mode video offer: a watched video counts free mode as unlocked and opens the mode
// screen again; "No thanks" goes on to free mode. The notice that no video is there gives way
// to the offer.
void AddVideoOffer(SceneBuild& build, GameObject& screen) {
    GameObject& panel = AddPanel(build.engine(), &screen,
                                 {.name = "watchvideoPanel",
                                  .rect = {.x = 390, .y = 200, .width = 500, .height = 360},
                                  .active = false});
    AddText(panel, "videoOffer", "Watch a video for free mode",
            {.x = 410, .y = 230, .width = 460, .height = 50});
    build.OnClick<watchvideo>(
        AddButton(panel, "VideoWatched", "Watch", {.x = 410, .y = 300, .width = 220, .height = 60}),
        "Modes/watchvideoPanel", [](watchvideo& w) {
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
                  "Modes/watchvideoPanel", &watchvideo::ifVideoNotWatched);
    GameObject& notice = AddPanel(
        build.engine(), &panel,
        {.name = "vidnotavail", .rect = {.x = 410, .y = 380, .width = 460, .height = 100}});
    AddText(notice, "noVideoText", "No video right now",
            {.x = 420, .y = 390, .width = 300, .height = 40});
    build.OnClick(
        AddButton(notice, "novideo", "OK", {.x = 740, .y = 395, .width = 110, .height = 60}),
        "Modes/watchvideoPanel", &watchvideo::novideo);
    notice.SetActive(false);
    build.OnClick(AddButton(panel, "hideCnvFreeMode", "Close",
                            {.x = 540, .y = 490, .width = 200, .height = 60}),
                  "Modes", &flow::Modes::hideCnvFreeMode);
    panel.AddComponentWith<watchvideo>([&](watchvideo& w) {
        build.Link(w, "vidnotavail", w.vidnotavail, "watchvideoPanel/vidnotavail");
        build.Link(w, "watchvideopanel", w.watchvideopanel, "Modes/watchvideoPanel");
    });
    build.OnClick(AddButton(screen, "showCnvFreeMode", "Free mode video",
                            {.x = 520, .y = 460, .width = 240, .height = 60}),
                  "Modes", &flow::Modes::showCnvFreeMode);
}

}  // namespace

void BuildModesScene(engine::Engine& engine) {
    SceneBuild build(engine, game::Scenes::kModes);
    GameObject& screen = AddPanel(
        engine, nullptr,
        {.name = "Modes", .rect = kWholeScreen, .sprite = "menu", .color = MenuColors::kBackdrop});
    screen.AddComponent<ui::Canvas>();
    AddText(screen, "SceneName", std::string(game::Scenes::kModes),
            {.x = 440, .y = 60, .width = 400, .height = 60});
    AddModeButtons(build, screen, "Modes");
    build.OnClick(AddButton(screen, "crosspromo", "More games",
                            {.x = 1080, .y = 640, .width = 180, .height = 60}),
                  "Modes", &flow::Modes::crosspromo);
    AddVideoOffer(build, screen);
    AddTutorialOffer(build, screen);
    AddNoVideoNotice(screen);
    screen.AddComponentWith<flow::Modes>([&](flow::Modes& m) {
        build.Link(m, "watchvideoPanel", m.watchvideoPanel, "Modes/watchvideoPanel");
        build.Link(m, "tutorialPan", m.tutorialPan, "Modes/tutorialPan");
    });
    build.Wire();
}

}  // namespace content
