// The mode screen as a scene of its own: Career and Race go on to the customisation scene,
// Free to the loading screen, and the back key returns to the main menu.
#include <string>

#include "MenuWidgets.h"
#include "ModeChoice.h"
#include "SceneBuilders.h"
#include "Scenes.h"
#include "ads/MediationManager.h"
#include "flow/Modes.h"
#include "rewards/watchvideo.h"
#include "ui/Canvas.h"

namespace content {

namespace {

using engine::GameObject;
using engine::Handle;

// The free-mode video offer: a watched video counts free mode as unlocked and opens the mode
// screen again; "No thanks" goes on to free mode. The notice that no video is there gives way
// to the offer.
GameObject& AddVideoOffer(engine::Engine& engine, GameObject& screen) {
    GameObject& panel =
        AddPanel(engine, &screen, "watchvideoPanel", "panel", {390, 200, 500, 360}, false);
    AddText(panel, "videoOffer", "Watch a video for free mode", {410, 230, 460, 50});
    AddButton(panel, "VideoWatched", "Watch", {410, 300, 220, 60},
              CallOn<rewards::watchvideo>(panel, [](rewards::watchvideo& w) {
                  w.UnlockFreeMode();
                  auto* ads = ads::MediationManager::Instance->get();
                  if (!ads)
                      return;
                  ads->ShowRewardedAd([offer = Handle<rewards::watchvideo>(w)] {
                      if (rewards::watchvideo* o = offer.get())
                          o->VideoWatched();
                  });
              }));
    AddButton(
        panel, "ifVideoNotWatched", "No thanks", {650, 300, 220, 60},
        CallOn<rewards::watchvideo>(panel, [](rewards::watchvideo& w) { w.ifVideoNotWatched(); }));
    GameObject& notice = AddPanel(engine, &panel, "vidnotavail", "panel", {410, 380, 460, 100});
    AddText(notice, "noVideoText", "No video right now", {420, 390, 300, 40});
    AddButton(notice, "novideo", "OK", {740, 395, 110, 60},
              CallOn<rewards::watchvideo>(panel, [](rewards::watchvideo& w) { w.novideo(); }));
    notice.SetActive(false);
    AddButton(panel, "hideCnvFreeMode", "Close", {540, 490, 200, 60},
              CallOn<flow::Modes>(screen, [](flow::Modes& m) { m.hideCnvFreeMode(); }));
    panel.AddComponentWith<rewards::watchvideo>([&](rewards::watchvideo& w) {
        w.vidnotavail = Handle<GameObject>(notice);
        w.watchvideopanel = Handle<GameObject>(panel);
    });
    AddButton(screen, "showCnvFreeMode", "Free mode video", {520, 460, 240, 60},
              CallOn<flow::Modes>(screen, [](flow::Modes& m) { m.showCnvFreeMode(); }));
    return panel;
}

}  // namespace

void BuildModesScene(engine::Engine& engine) {
    GameObject& screen =
        AddPanel(engine, nullptr, "Modes", "menu", {0, 0, 1280, 720}, true, MenuColors::kBackdrop);
    screen.AddComponent<ui::Canvas>();
    AddText(screen, "SceneName", std::string(Scenes::kModes), {440, 60, 400, 60});
    AddModeButtons(screen, screen);
    AddButton(screen, "crosspromo", "More games", {1080, 640, 180, 60},
              CallOn<flow::Modes>(screen, [](flow::Modes& m) { m.crosspromo(); }));
    GameObject& video = AddVideoOffer(engine, screen);
    GameObject& tutorialPan = AddTutorialOffer(engine, screen);
    screen.AddComponentWith<flow::Modes>([&](flow::Modes& m) {
        m.watchvideoPanel = Handle<GameObject>(video);
        m.tutorialPan = Handle<GameObject>(tutorialPan);
    });
}

}  // namespace content
