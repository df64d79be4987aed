#include "RecordedMoves.h"

#include <fmt/format.h>

#include <cmath>

#include "HudKeys.h"
#include "KeyNames.h"
#include "WidgetNames.h"
#include "app/Application.h"
#include "frontend/headless/Tokenizer.h"
#include "input/Input.h"
#include "input/VirtualJoystick.h"
#include "ui/Button.h"
#include "ui/InputField.h"
#include "ui/Toggle.h"
#include "ui/Ui.h"

namespace frontend::desktop {

namespace {

using headless::Quoted;

// Stick positions are written to two decimals; the window holds the stick where the line
// says, so the replay holds it there too.
float Rounded(float axis) {
    return std::round(engine::Clamp(axis, -1.0f, 1.0f) * 100) / 100;
}

engine::Vec2 StickAt(const input::VirtualJoystick& stick, engine::Vec2 layout) {
    const engine::Vec2 centre = stick.rect.Center();
    return {(layout.x - centre.x) / (stick.rect.width / 2),
            (centre.y - layout.y) / (stick.rect.height / 2)};
}

// The topmost visible widget under the point that takes the pointer, as a press finds it.
ui::Widget* WidgetAt(const ui::Ui& ui, engine::Vec2 layout) {
    const std::vector<ui::Widget*> widgets = ui.VisibleWidgets();
    for (auto it = widgets.rbegin(); it != widgets.rend(); ++it) {
        if ((*it)->takesPointer() && (*it)->rect.Contains(layout))
            return *it;
    }
    return nullptr;
}

void PopCharacter(std::string& text) {
    while (!text.empty() && (static_cast<unsigned char>(text.back()) & 0xC0) == 0x80)
        text.pop_back();
    if (!text.empty())
        text.pop_back();
}

}  // namespace

void RecordedMoves::Reset() {
    directionKeys_.clear();
    mouseOnStick_ = false;
    held_.reset();
    field_.reset();
    typed_.clear();
}

void RecordedMoves::Handle(const SDL_Event& event, const LayoutFit& fit) {
    switch (event.type) {
        case SDL_KEYDOWN:
            if (!event.key.repeat)
                KeyDown(event.key);
            break;
        case SDL_KEYUP:
            directionKeys_.erase(event.key.keysym.sym);
            break;
        case SDL_TEXTINPUT:
            if (field_)
                typed_ += event.text.text;
            break;
        case SDL_MOUSEMOTION:
            if (mouseOnStick_ && event.motion.which != SDL_TOUCH_MOUSEID) {
                const input::VirtualJoystick* stick = engine_.Get<input::Input>().Joystick();
                if (stick)
                    mouseStick_ =
                        StickAt(*stick, fit.ToLayout({static_cast<float>(event.motion.x),
                                                      static_cast<float>(event.motion.y)}));
            }
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.which == SDL_TOUCH_MOUSEID)
                break;
            if (event.button.button != SDL_BUTTON_LEFT) {
                NotRecorded("the right and middle mouse buttons");
                break;
            }
            MouseDown(fit.ToLayout(
                {static_cast<float>(event.button.x), static_cast<float>(event.button.y)}));
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT)
                mouseOnStick_ = false;
            break;
        case SDL_FINGERDOWN:
            if (event.tfinger.touchId != SDL_MOUSE_TOUCHID)
                NotRecorded("touches");
            break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERAXISMOTION:
            NotRecorded("a game controller");
            break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST ||
                event.window.event == SDL_WINDOWEVENT_MINIMIZED)
                Pause(true);
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED ||
                event.window.event == SDL_WINDOWEVENT_RESTORED)
                Pause(false);
            break;
        default:
            break;
    }
}

void RecordedMoves::KeyDown(const SDL_KeyboardEvent& key) {
    const SDL_Keycode code = key.keysym.sym;
    if (field_) {
        TypingKey(code);
        return;
    }
    if (PushOf(code)) {
        directionKeys_.insert(code);
        return;
    }
    ui::Ui& ui = engine_.Get<ui::Ui>();
    if (const ui::Button* button = ButtonOfKey(ui, code)) {
        if (const std::optional<std::string> name = ClickName(ui, *button))
            recording_.Play("click " + Quoted(*name));
        return;
    }
    if (code == SDLK_LSHIFT || code == SDLK_RSHIFT) {
        // The window's Shift runs through a binding that a replay without a window lacks.
        NotRecorded("Shift (run)");
        return;
    }
    if (const std::string name = KeyName(code); !name.empty())
        recording_.Play("key " + Quoted(name));
}

void RecordedMoves::TypingKey(SDL_Keycode key) {
    if (key == SDLK_BACKSPACE) {
        PopCharacter(typed_);
    } else if (key == SDLK_RETURN || key == SDLK_KP_ENTER) {
        FinishTyping();
    }
}

void RecordedMoves::MouseDown(engine::Vec2 layout) {
    ui::Ui& ui = engine_.Get<ui::Ui>();
    ui::Widget* widget = WidgetAt(ui, layout);
    if (!widget) {
        // An immediate-mode button answers a click by its label in the next drawing pass.
        if (const std::optional<std::string> label = ImmediateButtonAt(ui, layout)) {
            FinishTyping();
            recording_.Play("click " + Quoted(*label));
        } else {
            NotRecorded("presses off the widgets");
        }
        return;
    }
    if (auto* stick = dynamic_cast<input::VirtualJoystick*>(widget)) {
        mouseOnStick_ = true;
        mouseStick_ = StickAt(*stick, layout);
        return;
    }
    if (auto* field = dynamic_cast<ui::InputField*>(widget); field && field->operable()) {
        FinishTyping();
        field_ = FieldName(ui, *field);
        if (field_)
            typed_ = field->text();
        return;
    }
    auto* pressable = dynamic_cast<ui::Selectable*>(widget);
    const bool clickable = dynamic_cast<ui::Button*>(widget) || dynamic_cast<ui::Toggle*>(widget);
    if (!pressable || !clickable) {
        NotRecorded(fmt::format("presses on \"{}\"", widget->gameObject().name()));
        return;
    }
    if (!pressable->operable())
        return;
    FinishTyping();
    if (const std::optional<std::string> name = ClickName(ui, *pressable)) {
        recording_.Play("click " + Quoted(*name));
    } else {
        NotRecorded(fmt::format("presses on \"{}\", which no name finds first",
                                widget->gameObject().name()));
    }
}

void RecordedMoves::Pause(bool paused) {
    const auto* application = engine_.TryGet<app::Application>();
    if (application && application->paused() != paused)
        recording_.Play(fmt::format("set-paused {}", paused ? "yes" : "no"));
}

void RecordedMoves::AfterEvents() {
    // A new scene has a new stick: the finger on the old one lets go first.
    if (held_ && engine_.activeScene() != heldInScene_)
        Release();
    const input::VirtualJoystick* stick = engine_.Get<input::Input>().Joystick();
    const engine::Vec2 raw = mouseOnStick_ ? mouseStick_ : StickOf(directionKeys_);
    const engine::Vec2 want{Rounded(raw.x), Rounded(raw.y)};
    if (want.x == 0 && want.y == 0) {
        Release();
        return;
    }
    if (held_ && held_->x == want.x && held_->y == want.y)
        return;
    if (!stick || !stick->visible())
        return;
    if (recording_.Play(fmt::format("hold-joystick {} {}", want.x, want.y))) {
        held_ = want;
        heldInScene_ = engine_.activeScene();
    }
}

void RecordedMoves::Finish() {
    FinishTyping();
    Release();
}

void RecordedMoves::FinishTyping() {
    if (!field_)
        return;
    const std::string field = *field_;
    field_.reset();
    recording_.Play(fmt::format("type {} {}", Quoted(field), Quoted(typed_)));
    typed_.clear();
}

void RecordedMoves::Release() {
    if (!held_)
        return;
    held_.reset();
    recording_.Play("release-joystick");
}

void RecordedMoves::NotRecorded(const std::string& what) {
    if (!told_.insert(what).second)
        return;
    engine_.log().Info(fmt::format(
        "record: {} cannot be recorded, so the game does not hear them while recording", what));
}

}  // namespace frontend::desktop
