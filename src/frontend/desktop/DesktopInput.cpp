#include "DesktopInput.h"

#include <algorithm>
#include <string>

#include "HudKeys.h"
#include "KeyNames.h"
#include "app/Application.h"
#include "input/Input.h"
#include "ui/Button.h"
#include "ui/InputField.h"
#include "ui/Ui.h"

namespace frontend::desktop {

namespace {

bool IsLetter(SDL_Keycode key) {
    return key >= SDLK_a && key <= SDLK_z;
}

// SDL's left, middle, right are 1, 2, 3; the game's mouse buttons are 0 left, 1 right, 2 middle.
int GameMouseButton(std::uint8_t sdlButton) {
    switch (sdlButton) {
        case SDL_BUTTON_LEFT:
            return 0;
        case SDL_BUTTON_RIGHT:
            return 1;
        case SDL_BUTTON_MIDDLE:
            return 2;
        default:
            return -1;
    }
}

engine::Vec2 WindowPoint(int x, int y) {
    return {static_cast<float>(x), static_cast<float>(y)};
}

}  // namespace

DesktopInput::DesktopInput(engine::Engine& engine) : engine_(engine), controller_(engine) {
    input::Input& in = engine_.Get<input::Input>();
    in.AddBinding({"Run", "LeftShift", -1});
    in.AddBinding({"Run", "RightShift", -1});
}

WindowAction DesktopInput::Handle(const SDL_Event& event, const LayoutFit& fit) {
    if (controller_.Handle(event))
        return WindowAction::None;
    input::Input& in = engine_.Get<input::Input>();
    switch (event.type) {
        case SDL_KEYDOWN:
            // The game hears these keys too.
            if (event.key.keysym.sym == kFullScreenKey && !event.key.repeat) {
                Key(event.key);
                return WindowAction::ToggleFullScreen;
            }
            if (event.key.keysym.sym == kScreenshotKey && !event.key.repeat) {
                Key(event.key);
                return WindowAction::SaveScreenshot;
            }
            [[fallthrough]];
        case SDL_KEYUP:
            Key(event.key);
            break;
        case SDL_WINDOWEVENT:
            WindowEvent(event.window);
            break;
        case SDL_TEXTINPUT:
            TypeText(event.text.text);
            break;
        case SDL_MOUSEMOTION:
            // SDL also reports a touch as the mouse; the finger has its own number already.
            if (event.motion.which != SDL_TOUCH_MOUSEID)
                in.SetPointer(fit.ToLayout(WindowPoint(event.motion.x, event.motion.y)));
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.which != SDL_TOUCH_MOUSEID)
                MouseButton(event.button, fit);
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            Finger(event.tfinger, fit);
            break;
        default:
            break;
    }
    return WindowAction::None;
}

void DesktopInput::Key(const SDL_KeyboardEvent& key) {
    const SDL_Keycode code = key.keysym.sym;
    const bool down = key.type == SDL_KEYDOWN;
    ui::InputField* field = EditedField();
    if (field && down) {
        // While a name is typed, the letters spell it rather than steer the horse.
        if (code == SDLK_BACKSPACE && !field->text().empty()) {
            std::string text = field->text();
            text.pop_back();
            field->SetText(std::move(text));
        } else if (code == SDLK_RETURN || code == SDLK_KP_ENTER) {
            field->EndEdit();
        }
    }
    if (PushOf(code) && !(field && IsLetter(code))) {
        if (down) {
            directionKeys_.insert(code);
        } else {
            directionKeys_.erase(code);
        }
    }
    if (key.repeat)
        return;
    if (down && !field)
        PressButtonOf(code);
    const std::string name = KeyName(code);
    if (name.empty())
        return;
    input::Input& in = engine_.Get<input::Input>();
    if (down) {
        in.QueueKeyDown(name);
    } else {
        in.QueueKeyUp(name);
    }
}

void DesktopInput::PressButtonOf(SDL_Keycode key) {
    if (const ui::Ui* ui = engine_.TryGet<ui::Ui>()) {
        if (ui::Button* button = ButtonOfKey(*ui, key))
            button->Press();
    }
}

void DesktopInput::WindowEvent(const SDL_WindowEvent& window) {
    auto* application = engine_.TryGet<app::Application>();
    if (!application)
        return;
    switch (window.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST:
        case SDL_WINDOWEVENT_MINIMIZED:
            application->SetPaused(true);
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
        case SDL_WINDOWEVENT_RESTORED:
            application->SetPaused(false);
            break;
        default:
            break;
    }
}

void DesktopInput::MouseButton(const SDL_MouseButtonEvent& button, const LayoutFit& fit) {
    const int gameButton = GameMouseButton(button.button);
    if (gameButton < 0)
        return;
    input::Input& in = engine_.Get<input::Input>();
    in.SetPointer(fit.ToLayout(WindowPoint(button.x, button.y)));
    if (button.type == SDL_MOUSEBUTTONDOWN) {
        in.QueueMouseDown(gameButton);
    } else {
        in.QueueMouseUp(gameButton);
    }
}

void DesktopInput::Finger(const SDL_TouchFingerEvent& finger, const LayoutFit& fit) {
    // The mouse as a touch (when SDL is asked to report it so) is finger 0 already.
    if (finger.touchId == SDL_MOUSE_TOUCHID)
        return;
    const auto key = std::make_pair(finger.touchId, finger.fingerId);
    auto it = fingers_.find(key);
    if (it == fingers_.end()) {
        if (finger.type != SDL_FINGERDOWN)
            return;  // a finger that was down before the window had it
        int number = 1;
        while (std::any_of(fingers_.begin(), fingers_.end(),
                           [&](const auto& f) { return f.second == number; }))
            ++number;
        it = fingers_.emplace(key, number).first;
    }
    input::Touch touch{it->second, fit.ShareToLayout({finger.x, finger.y}),
                       input::TouchPhase::Moved};
    if (finger.type == SDL_FINGERDOWN) {
        touch.phase = input::TouchPhase::Began;
    } else if (finger.type == SDL_FINGERUP) {
        touch.phase = input::TouchPhase::Ended;
        fingers_.erase(it);
    }
    engine_.Get<input::Input>().QueueTouch(touch);
}

void DesktopInput::TypeText(const char* text) {
    if (ui::InputField* field = EditedField())
        field->SetText(field->text() + text);
}

ui::InputField* DesktopInput::EditedField() const {
    const ui::Ui* ui = engine_.TryGet<ui::Ui>();
    auto* field = ui ? dynamic_cast<ui::InputField*>(ui->focused()) : nullptr;
    return field && field->operable() ? field : nullptr;
}

void DesktopInput::LetGo() {
    directionKeys_.clear();
    if (input::VirtualJoystick* held = keyStick_.get())
        held->Release();
    keyStick_ = {};
}

void DesktopInput::BeforeFrame(float seconds) {
    controller_.BeforeFrame(seconds);
    const engine::Vec2 pad = controller_.leftStick();
    // Steering the horse: the controller's A jumps again rather than pressing a button.
    if (pad.x != 0 || pad.y != 0)
        controller_.focus().Clear();
    // A stick the mouse holds stays the mouse's: its drag comes later in the frame (when the
    // input hands the pointer to the widgets) and puts the stick back where the mouse is.
    input::VirtualJoystick* stick = engine_.Get<input::Input>().Joystick();
    const engine::Vec2 keys = StickOf(directionKeys_);
    const engine::Vec2 push{engine::Clamp(keys.x + pad.x, -1.0f, 1.0f),
                            engine::Clamp(keys.y + pad.y, -1.0f, 1.0f)};
    if (stick && (push.x != 0 || push.y != 0)) {
        stick->Hold(push.x, push.y);
        keyStick_ = engine::Handle<input::VirtualJoystick>(*stick);
        return;
    }
    // The keys let go of the stick they held (also one that has since been replaced).
    if (input::VirtualJoystick* held = keyStick_.get())
        held->Release();
    keyStick_ = {};
}

}  // namespace frontend::desktop
