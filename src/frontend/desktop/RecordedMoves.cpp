#include "RecordedMoves.h"

#include <fmt/format.h>

#include <cmath>

#include "HudKeys.h"
#include "KeyNames.h"
#include "TapNames.h"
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
    pressed_.reset();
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
        case SDL_MOUSEMOTION: {
            if (event.motion.which == SDL_TOUCH_MOUSEID)
                break;
            const engine::Vec2 layout = fit.ToLayout(
                {static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)});
            const input::VirtualJoystick* stick = engine_.Get<input::Input>().Joystick();
            if (mouseOnStick_ && stick)
                mouseStick_ = StickAt(*stick, layout);
            DragControl(layout);
            break;
        }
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
            if (event.button.button == SDL_BUTTON_LEFT && event.button.which != SDL_TOUCH_MOUSEID) {
                mouseOnStick_ = false;
                Lift();
            }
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
        // A press on a 3D object taps it.
        if (const std::optional<std::string> label = ImmediateButtonAt(ui, layout)) {
            FinishTyping();
            recording_.Play("click " + Quoted(*label));
        } else if (const std::optional<std::string> object = TapNameAt(engine_, layout)) {
            FinishTyping();
            recording_.Play("tap " + Quoted(*object));
        } else {
            NotRecorded("presses off the widgets and the world's objects");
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
    if (!clickable) {
        PressControl(*widget, layout);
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
    // A new scene has a new stick and new controls: the fingers on the old ones let go first.
    if (held_ && engine_.activeScene() != heldInScene_)
        Release();
    if (pressed_ && engine_.activeScene() != pressed_->scene)
        Lift();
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
    Lift();
}

// A held button or the camera pad: the press finger, down until the mouse lets go.
void RecordedMoves::PressControl(const ui::Widget& widget, engine::Vec2 layout) {
    const std::optional<std::string> name = ControlName(engine_.Get<ui::Ui>(), widget);
    if (!name) {
        NotRecorded(fmt::format("presses on \"{}\", which no name finds first",
                                widget.gameObject().name()));
        return;
    }
    FinishTyping();
    if (recording_.Play("press " + Quoted(*name)))
        pressed_ = Pressed{*name,
                           layout,
                           {widget.rect.width / 2, widget.rect.height / 2},
                           {},
                           engine_.activeScene()};
}

void RecordedMoves::DragControl(engine::Vec2 layout) {
    if (!pressed_ || pressed_->half.x <= 0 || pressed_->half.y <= 0)
        return;
    const engine::Vec2 at{Rounded((layout.x - pressed_->from.x) / pressed_->half.x),
                          Rounded((pressed_->from.y - layout.y) / pressed_->half.y)};
    if (at.x == pressed_->at.x && at.y == pressed_->at.y)
        return;
    pressed_->at = at;
    recording_.Play(fmt::format("press {} {} {}", Quoted(pressed_->name), at.x, at.y));
}

void RecordedMoves::Lift() {
    if (!pressed_)
        return;
    pressed_.reset();
    recording_.Play("lift");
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
