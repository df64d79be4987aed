#include "AdOverlay.h"

#include <algorithm>
#include <cfloat>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "ControllerInput.h"
#include "DesktopInput.h"
#include "sdk/MobileAds.h"
#include "sdk/UserConsent.h"
#include "sdk/VideoAds.h"

namespace frontend::desktop {

namespace {

// Test ads look like the real SDKs' test creatives: a white card with a dark rim and a yellow
// "Test Ad" badge; full-screen ads sit on a dark slate.
constexpr engine::Color kCard{0.98f, 0.98f, 0.97f, 1};
constexpr engine::Color kCardRim{0.25f, 0.27f, 0.30f, 1};
constexpr engine::Color kBadge{0.99f, 0.80f, 0.18f, 1};
constexpr engine::Color kInk{0.13f, 0.14f, 0.16f, 1};
constexpr engine::Color kSoftInk{0.38f, 0.40f, 0.44f, 1};
constexpr engine::Color kSlate{0.11f, 0.13f, 0.17f, 1};
constexpr engine::Color kLight{0.95f, 0.96f, 0.98f, 1};
constexpr engine::Color kShade{0, 0, 0, 0.62f};
constexpr engine::Color kAccept{0.10f, 0.45f, 0.85f, 1};
constexpr engine::Color kDecline{0.86f, 0.87f, 0.89f, 1};

bool IsPrimaryMouse(const SDL_MouseButtonEvent& button) {
    // SDL can also report a touch as a mouse event. Those are left out here because the finger
    // events already cover them, and one tap would otherwise count twice.
    return button.button == SDL_BUTTON_LEFT && button.which != SDL_TOUCH_MOUSEID;
}

// A finger's own number among every touch device's fingers; the mouse is -1.
long long FingerKey(const SDL_TouchFingerEvent& finger) {
    return static_cast<long long>(finger.touchId) * 1000 + finger.fingerId;
}

constexpr long long kMouse = -1;

ImU32 Rgba(engine::Color c) {
    return ImGui::ColorConvertFloat4ToU32({c.r, c.g, c.b, c.a});
}

// The painter's small toolkit, in layout pixels.
class Pen {
public:
    // A null font falls back to ImGui's current one. The list and the fit are kept by reference,
    // so a Pen must not outlive them.
    Pen(ImDrawList& list, ImFont* font, const LayoutFit& fit)
        : list_(list), font_(font ? font : ImGui::GetFont()), fit_(fit) {}

    void Box(engine::Rect r, engine::Color color, float rounding = 0) {
        list_.AddRectFilled(Corner(r), FarCorner(r), Rgba(color), rounding * fit_.scale);
    }
    void Rim(engine::Rect r, engine::Color color, float thickness, float rounding = 0) {
        list_.AddRect(Corner(r), FarCorner(r), Rgba(color), rounding * fit_.scale, 0,
                      thickness * fit_.scale);
    }
    // `text` centred in `r`, at most `size` layout pixels high and never wider than `r`.
    void Text(engine::Rect r, const std::string& text, float size, engine::Color color) {
        if (text.empty())
            return;
        const char* begin = text.data();
        const char* end = begin + text.size();
        // Measured at the layout size; the window scale is applied only when drawing. Text 500
        // wide in a 400 wide box may take 376, so size 40 shrinks to 40 * 376 / 500, about 30.
        ImVec2 extent = font_->CalcTextSizeA(size, FLT_MAX, 0, begin, end);
        if (extent.x > r.width * 0.94f && extent.x > 0) {
            size *= r.width * 0.94f / extent.x;
            extent = font_->CalcTextSizeA(size, FLT_MAX, 0, begin, end);
        }
        const engine::Vec2 at{r.x + (r.width - extent.x) / 2, r.y + (r.height - extent.y) / 2};
        list_.AddText(font_, size * fit_.scale, Point(at), Rgba(color), begin, end);
    }
    // A cross in the middle of `r`.
    void Cross(engine::Rect r, engine::Color color) {
        const float inset = r.width * 0.3f;
        const engine::Rect c{r.x + inset, r.y + inset, r.width - 2 * inset, r.height - 2 * inset};
        const float thick = 4 * fit_.scale;
        list_.AddLine(Corner(c), FarCorner(c), Rgba(color), thick);
        list_.AddLine(Point({c.x + c.width, c.y}), Point({c.x, c.y + c.height}), Rgba(color),
                      thick);
    }
    // The whole window in layout pixels, bars beside the layout included.
    engine::Rect Window() const {
        // Converting the window's two corners back to layout pixels can give a negative origin
        // when there are bars, which is how a fill reaches past the layout.
        const engine::Vec2 a = fit_.ToLayout({0, 0});
        const engine::Vec2 b = fit_.ToLayout(fit_.window);
        return {a.x, a.y, b.x - a.x, b.y - a.y};
    }
    void Circle(engine::Rect r, engine::Color color) {
        // The width alone sets the diameter, so the rectangle should be square, as the close
        // button is.
        list_.AddCircleFilled(Point(r.Center()), r.width / 2 * fit_.scale, Rgba(color), 32);
    }

private:
    ImVec2 Point(engine::Vec2 layout) const {
        const engine::Vec2 p = fit_.ToWindow(layout);
        return {p.x, p.y};
    }
    ImVec2 Corner(engine::Rect r) const { return Point({r.x, r.y}); }
    ImVec2 FarCorner(engine::Rect r) const { return Point({r.x + r.width, r.y + r.height}); }

    ImDrawList& list_;
    ImFont* font_;
    const LayoutFit& fit_;
};

void PaintBanner(Pen& pen, const AdPanel& p) {
    const engine::Rect r = p.rect;
    pen.Box(r, kCard);
    pen.Rim(r, kCardRim, 2);
    // The badge in the top left corner, as small as the strip allows.
    const float badgeHeight = std::min(22.0f, r.height * 0.44f);
    // Badge width follows its height. A strip 50 high gives min(22, 22) = 22 for the height and 22
    // * 3.6, about 79, for the width.
    const engine::Rect badge{r.x + 4, r.y + 4, badgeHeight * 3.6f, badgeHeight};
    pen.Box(badge, kBadge, 3);
    pen.Text(badge, "Test Ad", badgeHeight * 0.75f, kInk);
    const float line = std::min(26.0f, r.height * 0.42f);
    const engine::Rect body{r.x + badge.width + 8, r.y, r.width - badge.width - 12, r.height};
    // The line height tops out at 26, so this holds only above 78. A strip 50 high has lines of 21
    // and fails, since 50 is less than 63; a rectangle 250 high passes and gets a picture block of
    // 250 - 120 = 130.
    if (r.height > 3 * line) {
        // A medium rectangle has room for a picture block and a second line.
        const engine::Rect art{r.x + 16, r.y + 40, r.width - 32, r.height - 120};
        pen.Box(art, {0.80f, 0.86f, 0.92f, 1}, 6);
        pen.Text(art, "Native test creative", line * 0.9f, kSoftInk);
        pen.Text({r.x, r.y + r.height - 72, r.width, 32}, p.title, line, kInk);
        pen.Text({r.x, r.y + r.height - 40, r.width, 30}, "Tap to open", line * 0.8f, kSoftInk);
        return;
    }
    pen.Text(body, p.title, line, kInk);
}

void PaintFullScreen(Pen& pen, const AdPanel& p) {
    // A full-screen ad has the whole screen, the bars beside the layout too.
    pen.Box(pen.Window(), kSlate);
    const engine::Rect card{p.rect.x + 240, p.rect.y + 150, p.rect.width - 480,
                            p.rect.height - 300};
    pen.Box(card, kCard, 18);
    const engine::Rect badge{card.x + 24, card.y + 24, 150, 42};
    pen.Box(badge, kBadge, 6);
    pen.Text(badge, "Test Ad", 30, kInk);
    pen.Text({card.x, card.y + 130, card.width, 70}, p.title, 46, kInk);
    pen.Text({card.x, card.y + 220, card.width, 50}, p.note, 28, kSoftInk);
    if (!p.countdown.empty())
        pen.Box(p.countdownBox, {0, 0, 0, 0.45f}, 10);
    pen.Text(p.countdownBox, p.countdown, 30, kLight);
    pen.Circle(p.close, {0, 0, 0, 0.55f});
    pen.Cross(p.close, kLight);
}

void PaintForm(Pen& pen, const AdPanel& p) {
    pen.Box(pen.Window(), kShade);
    const engine::Rect f = p.dialog;
    pen.Box(f, kCard, 16);
    pen.Text({f.x, f.y + 30, f.width, 60}, p.title, 40, kInk);
    pen.Text({f.x, f.y + 120, f.width, 40}, "This game would like to show ads that suit you.", 26,
             kSoftInk);
    pen.Text({f.x, f.y + 165, f.width, 40}, "You can change your choice later in the menu.", 26,
             kSoftInk);
    pen.Box(p.consent, kAccept, 12);
    pen.Text(p.consent, "Consent", 30, kLight);
    pen.Box(p.dismiss, kDecline, 12);
    pen.Text(p.dismiss, "Dismiss", 30, kInk);
}

}  // namespace

bool AdOverlay::Handle(const SDL_Event& event, const LayoutFit& fit) {
    // Mouse positions come in window pixels, while SDL gives finger positions as shares of the
    // window from 0 to 1; that is why the finger cases use ShareToLayout.
    const auto mousePoint = [&](int x, int y) {
        return fit.ToLayout({static_cast<float>(x), static_cast<float>(y)});
    };
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
            return IsPrimaryMouse(event.button) &&
                   Down(kMouse, mousePoint(event.button.x, event.button.y));
        case SDL_MOUSEBUTTONUP:
            return IsPrimaryMouse(event.button) &&
                   Up(kMouse, mousePoint(event.button.x, event.button.y));
        case SDL_FINGERDOWN:
            // Touches that SDL makes out of mouse events are skipped, the counterpart of the test
            // in IsPrimaryMouse.
            return event.tfinger.touchId != SDL_MOUSE_TOUCHID &&
                   Down(FingerKey(event.tfinger),
                        fit.ShareToLayout({event.tfinger.x, event.tfinger.y}));
        case SDL_FINGERUP:
            return event.tfinger.touchId != SDL_MOUSE_TOUCHID &&
                   Up(FingerKey(event.tfinger),
                      fit.ShareToLayout({event.tfinger.x, event.tfinger.y}));
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            const SDL_Keycode key = event.key.keysym.sym;
            if (key == SDLK_ESCAPE || key == SDLK_AC_BACK)
                return Back(event.type == SDL_KEYDOWN);
            // Under a covering ad the game hears no new key, as on a phone where the ad has
            // the screen; releases still reach it, so that a key held before lets go. The
            // window's own keys (full screen, screenshot) work over ads too.
            return event.type == SDL_KEYDOWN && key != DesktopInput::kFullScreenKey &&
                   key != DesktopInput::kScreenshotKey && Covered();
        }
        // Typed text arrives as an event of its own, so stopping the key press would not be enough
        // to keep it from the game.
        case SDL_TEXTINPUT:
            return Covered();
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            return PadButton(event.cbutton);
        default:
            return false;
    }
}

bool AdOverlay::Down(long long pointer, engine::Vec2 layout) {
    const std::vector<AdPanel> panels = LayOutAds(ReadAdsOnScreen(engine_));
    // Searched from the top panel down; the first one that is hit takes the press. A press that
    // hits nothing is left to the game.
    for (auto it = panels.rbegin(); it != panels.rend(); ++it) {
        const AdTarget target = it->TargetAt(layout);
        if (target != AdTarget::None) {
            // The press is stored as kind, format and target and not as a panel, because the
            // panels of this call are gone by the time of the release.
            presses_[pointer] = {it->kind, it->format, target};
            return true;
        }
    }
    return false;
}

bool AdOverlay::Up(long long pointer, engine::Vec2 layout) {
    const auto pressed = presses_.find(pointer);
    // A press that the overlay did not take belongs to the game, and so does its release, even
    // when it ends over an ad.
    if (pressed == presses_.end())
        return false;
    // Copied before the erase, which makes the iterator invalid. Erasing here also means that a
    // press is used up whether or not it leads to an action.
    const Press press = pressed->second;
    presses_.erase(pressed);
    const std::vector<AdPanel> panels = LayOutAds(ReadAdsOnScreen(engine_));
    for (auto it = panels.rbegin(); it != panels.rend(); ++it) {
        // Pressing the close button and sliding off before letting go gives Close and then
        // Backdrop; the two differ, so nothing happens.
        const AdTarget target = it->TargetAt(layout);
        if (target == AdTarget::None)
            continue;
        // Only the panel on top under the release counts, and only if the press began there.
        if (it->kind == press.kind && it->format == press.format && target == press.target)
            Act(*it, target);
        break;
    }
    // Taken even when no action followed, because the game never saw the press that belongs to it.
    return true;
}

bool AdOverlay::Back(bool down) {
    if (down) {
        // The answer is kept for the release. By then the ad may already be closed, and asking
        // again would send the game a release without its press.
        backTaken_ = AnswerBack();
        return backTaken_;
    }
    const bool taken = backTaken_;
    backTaken_ = false;
    return taken;
}

bool AdOverlay::Covered() const {
    const std::vector<AdPanel> panels = LayOutAds(ReadAdsOnScreen(engine_));
    // Looking at the last panel is enough, since LayOutAds puts banners before anything that
    // covers the screen.
    return !panels.empty() && panels.back().covers();
}

bool AdOverlay::AnswerBack() {
    const std::vector<AdPanel> panels = LayOutAds(ReadAdsOnScreen(engine_));
    if (panels.empty() || !panels.back().covers())
        return false;
    // The back key answers what is on top: it closes the ad, or dismisses the form.
    const AdPanel& top = panels.back();
    Act(top, top.kind == AdPanel::Kind::FullScreen ? AdTarget::Close : AdTarget::Dismiss);
    return true;
}

bool AdOverlay::PadButton(const SDL_ControllerButtonEvent& button) {
    // Keyed by controller as well as by button, so the same button on two pads is tracked
    // separately.
    const std::pair<SDL_JoystickID, Uint8> key{button.which, button.button};
    // The release is taken only if its press was. This does not ask Covered, because the press may
    // have closed the ad in the meantime.
    if (button.type == SDL_CONTROLLERBUTTONUP)
        return padButtonsTaken_.erase(key) > 0;
    if (!Covered())
        return false;
    const auto action =
        ControllerInput::ActionOf(static_cast<SDL_GameControllerButton>(button.button));
    // Back closes what is on top. Confirm is taken without any effect, so it cannot reach the game
    // behind the ad; every other button passes through.
    if (action == ControllerInput::Action::Back) {
        AnswerBack();
    } else if (action != ControllerInput::Action::Confirm) {
        return false;
    }
    // Recorded for both actions, so that the matching release is held back as well.
    padButtonsTaken_.insert(key);
    return true;
}

void AdOverlay::Act(const AdPanel& panel, AdTarget target) {
    switch (target) {
        case AdTarget::Banner:
            if (keepBannerClicks_) {
                if (!std::exchange(toldOfBanners_, true))
                    engine_.log().Info(
                        "record: banner clicks cannot be recorded, so the ads do not hear them "
                        "while recording");
            } else if (auto* ads = engine_.TryGet<sdk::MobileAds>()) {
                ads->ClickBanner(panel.format);
            }
            break;
        case AdTarget::Close:
            CloseFullScreen(panel);
            break;
        case AdTarget::Consent:
        case AdTarget::Dismiss:
            // The stand-in's form has one way out; the SDK decides what the status becomes.
            if (auto* consent = engine_.TryGet<sdk::UserConsent>();
                consent && consent->DismissForm())
                answer_ = "dismiss-consent";
            break;
        case AdTarget::Backdrop:
        case AdTarget::None:
            break;
    }
}

void AdOverlay::CloseFullScreen(const AdPanel& panel) {
    if (panel.format == sdk::AdKind::Video) {
        if (auto* video = engine_.TryGet<sdk::VideoAds>()) {
            const std::optional<sdk::ShownAd> shown = video->Showing();
            if (shown && shown->countdown <= 0) {
                video->WatchShown();
                answer_ = "watch-ad";
            } else if (video->CloseShown()) {
                answer_ = "close-ad";
            }
        }
        return;
    }
    if (auto* ads = engine_.TryGet<sdk::MobileAds>()) {
        const sdk::FullScreenAd* ad = ads->fullScreen();
        if (ad && ad->countdown() <= 0) {
            ads->WatchFullScreen();
            answer_ = "watch-ad";
        } else if (ads->CloseFullScreen()) {
            answer_ = "close-ad";
        }
    }
}

void AdOverlay::Paint(ImDrawList& list, ImFont* font, const LayoutFit& fit) const {
    Pen pen(list, font, fit);
    // Painted in list order, so later panels cover earlier ones and the picture agrees with the
    // order in which presses are matched.
    for (const AdPanel& panel : LayOutAds(ReadAdsOnScreen(engine_))) {
        switch (panel.kind) {
            case AdPanel::Kind::Banner:
                PaintBanner(pen, panel);
                break;
            case AdPanel::Kind::FullScreen:
                PaintFullScreen(pen, panel);
                break;
            case AdPanel::Kind::ConsentForm:
                PaintForm(pen, panel);
                break;
        }
    }
}

}  // namespace frontend::desktop
