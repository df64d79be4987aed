// What the ad and consent stand-ins show, drawn over the game as a person would see the real
// SDKs: test banners at their places, a full-screen ad with its close button and countdown,
// the consent form with its two buttons. The player's clicks, touches and the back key on
// them go to the SDKs' own API (sdk::MobileAds, sdk::VideoAds, sdk::UserConsent), and while a
// full-screen ad or the form covers the screen no press reaches the game's widgets beneath.
// Where each panel sits is AdOverlayLayout.h; this is the player's input and the painting.
#pragma once

#include <SDL_events.h>
#include <imgui.h>

#include <map>
#include <set>
#include <string>
#include <utility>

#include "AdOverlayLayout.h"
#include "LayoutFit.h"
#include "engine/Engine.h"
#include "sdk/AdTypes.h"

namespace frontend::desktop {

class AdOverlay {
public:
    explicit AdOverlay(engine::Engine& engine) : engine_(engine) {}

    // One window event; true when it was the overlay's and must not reach the game. A press
    // acts on release over the same target, as the game's own buttons do; a release whose
    // press the game had goes on to the game. Escape (and a controller's back button) closes
    // the full-screen ad or dismisses the form on top; other new keys and typed text are
    // kept from the game while something covers it.
    bool Handle(const SDL_Event& event, const LayoutFit& fit);
    // While a recording runs, banner clicks are kept from the ads (no step says them), with
    // one log line.
    void KeepBannerClicks(bool keep) { keepBannerClicks_ = keep; }
    // The script step that says what the last event's answer on the overlay did ("close-ad",
    // "watch-ad", "dismiss-consent"), for a recording; empty when it did none of those. Taking
    // it clears it.
    std::string TakeAnswer() { return std::exchange(answer_, {}); }
    // Over the game's widgets, between ImGui::NewFrame and ImGui::Render.
    void Paint(ImDrawList& list, ImFont* font, const LayoutFit& fit) const;

private:
    // What a press began on; the release acts only over the same target of the same panel.
    struct Press {
        AdPanel::Kind kind = AdPanel::Kind::Banner;
        sdk::AdKind format = sdk::AdKind::Banner;
        AdTarget target = AdTarget::None;
    };
    // A press by the mouse (id -1) or a finger; true when the overlay takes it.
    bool Down(long long pointer, engine::Vec2 layout);
    bool Up(long long pointer, engine::Vec2 layout);
    bool Back(bool down);
    // A full-screen ad or the form covers the screen.
    bool Covered() const;
    // Closes the full-screen ad or dismisses the form on top; false when nothing covers.
    bool AnswerBack();
    // A controller's back button works as the back key; its confirm button is swallowed while
    // something covers the screen, so that it cannot press the game's focused button beneath.
    bool PadButton(const SDL_ControllerButtonEvent& button);
    // The player's answer on a panel, through the SDK that shows it.
    void Act(const AdPanel& panel, AdTarget target);
    // Closes a full-screen ad; one whose countdown has run out counts as watched to its end.
    void CloseFullScreen(const AdPanel& panel);

    engine::Engine& engine_;
    std::map<long long, Press> presses_;
    bool backTaken_ = false;
    std::string answer_;
    bool keepBannerClicks_ = false;
    bool toldOfBanners_ = false;
    std::set<std::pair<SDL_JoystickID, Uint8>> padButtonsTaken_;  // their releases are ours too
};

}  // namespace frontend::desktop
