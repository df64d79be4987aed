/*
 * Turns controller events into the keys, named buttons and touches the game already reads. Handle
 * stores stick positions and passes buttons on to Button, which merges all controllers into one
 * press and one release per action before Act carries it out. Sticks have no effect when their
 * events arrive: the right one is sampled once a frame by BeforeFrame, which plays it as a finger,
 * and the left one is read through leftStick. What is held is remembered per controller, so that
 * unplugging one can release exactly its own buttons.
 */
#include "ControllerInput.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "input/Input.h"
#include "ui/Ui.h"

namespace frontend::desktop {

namespace {

constexpr float kAxisRange = 32767;

// Zero inside the dead zone, then rising smoothly from 0 to 1 at the rim, so that a stick
// eased off its rest starts the horse slowly instead of at a fifth of its pace. The zone is
// round, over both axes of a stick.
engine::Vec2 PastDeadZone(engine::Vec2 raw) {
    const float length = raw.Length();
    if (length <= ControllerInput::kDeadZone)
        return {};
    // A push of 0.6 gives (0.6 - 0.2) / 0.8 = 0.5. The cap at 1 matters on diagonals, where both
    // axes near full make a length above 1.
    const float scaled =
        std::min(1.0f, (length - ControllerInput::kDeadZone) / (1 - ControllerInput::kDeadZone));
    // Dividing by the raw length keeps the direction and replaces only the strength. The length is
    // above the dead zone here, so it is not zero.
    return raw * (scaled / length);
}

}  // namespace

bool ControllerInput::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_CONTROLLERAXISMOTION: {
            Sticks& pad = pads_[event.caxis.which];
            // SDL's axis runs from -32768 to 32767, so the lowest value would fall just below -1
            // without the clamp.
            const float value = std::max(-1.0f, event.caxis.value / kAxisRange);
            switch (event.caxis.axis) {
                case SDL_CONTROLLER_AXIS_LEFTX:
                    pad.left.x = value;
                    break;
                case SDL_CONTROLLER_AXIS_LEFTY:
                    pad.left.y = value;
                    break;
                case SDL_CONTROLLER_AXIS_RIGHTX:
                    pad.right.x = value;
                    break;
                case SDL_CONTROLLER_AXIS_RIGHTY:
                    pad.right.y = value;
                    break;
                default:  // the triggers
                    break;
            }
            return true;
        }
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            Button(event.cbutton.which, static_cast<SDL_GameControllerButton>(event.cbutton.button),
                   event.type == SDL_CONTROLLERBUTTONDOWN);
            return true;
        case SDL_CONTROLLERDEVICEREMOVED: {
            // A pad pulled out while pushed lets go of what it pushed and held.
            const SDL_JoystickID pad = event.cdevice.which;
            pads_.erase(pad);
            // Collected first because Button erases from held_, which would invalidate the
            // iteration over it.
            std::vector<SDL_GameControllerButton> held;
            for (const auto& [from, button] : held_) {
                if (from == pad)
                    held.push_back(button);
            }
            // Released through Button rather than erased directly, so an action ends only if no
            // other controller still holds it.
            for (const SDL_GameControllerButton button : held)
                Button(pad, button, false);
            return true;
        }
        default:
            return false;
    }
}

engine::Vec2 ControllerInput::Strongest(engine::Vec2 Sticks::*stick) const {
    engine::Vec2 best;
    for (const auto& [id, pad] : pads_) {
        // Controllers are compared after the dead zone, so one resting off center counts as zero
        // and cannot outweigh another that is pushed.
        const engine::Vec2 v = PastDeadZone(pad.*stick);
        if (v.Length() > best.Length())
            best = v;
    }
    return best;
}

engine::Vec2 ControllerInput::leftStick() const {
    const engine::Vec2 v = Strongest(&Sticks::left);
    // SDL reports y downwards and the game's joystick takes up as positive. The right stick is not
    // flipped, since layout pixels also run downwards.
    return {v.x, -v.y};
}

std::optional<ControllerInput::Action> ControllerInput::ActionOf(SDL_GameControllerButton button) {
    switch (button) {
        case SDL_CONTROLLER_BUTTON_A:
            return Action::Confirm;
        case SDL_CONTROLLER_BUTTON_B:
        case SDL_CONTROLLER_BUTTON_START:
            return Action::Back;
        case SDL_CONTROLLER_BUTTON_X:
            return Action::Attack;
        case SDL_CONTROLLER_BUTTON_Y:
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
            return Action::Run;
        case SDL_CONTROLLER_BUTTON_DPAD_UP:
            return Action::FocusUp;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
            return Action::FocusDown;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
            return Action::FocusLeft;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
            return Action::FocusRight;
        default:
            return std::nullopt;
    }
}

void ControllerInput::Button(SDL_JoystickID pad, SDL_GameControllerButton button, bool down) {
    const std::optional<Action> action = ActionOf(button);
    const auto key = std::make_pair(pad, button);
    // One edge each way: a release without a press (held while the pad was plugged in) is
    // nothing, and of two buttons on one action (Y and the shoulder) the first down and the
    // last up count.
    if (!action || down == held_.contains(key))
        return;
    const auto onAction = [&] {
        return std::count_if(held_.begin(), held_.end(),
                             [&](const auto& h) { return ActionOf(h.second) == action; });
    };
    // Comparing before and after the change finds the edges of the action. Y down takes the count
    // from 0 to 1 and starts Run; the shoulder makes it 2 and Y's release 1, both silent; the
    // shoulder's release makes it 0 and ends Run.
    const bool actionWasHeld = onAction() > 0;
    if (down) {
        held_.insert(key);
    } else {
        held_.erase(key);
    }
    if (actionWasHeld != (onAction() > 0))
        Act(*action, down);
}

void ControllerInput::NamedButton(const char* name, bool down) {
    input::Input& in = engine_.Get<input::Input>();
    if (down) {
        in.QueueButtonDown(name);
    } else {
        in.QueueButtonUp(name);
    }
}

void ControllerInput::Act(Action action, bool down) {
    const ui::Ui* ui = engine_.TryGet<ui::Ui>();
    switch (action) {
        case Action::Confirm:
            // Decided on the press and kept for the release, so both go the same way even if the
            // focus changes in between: a press that a widget took queues no Jump release, and a
            // Jump press gets its release.
            if (down)
                confirmPressedFocus_ = focus_.Press();
            if (!confirmPressedFocus_)
                NamedButton("Jump", down);
            break;
        case Action::Back: {
            input::Input& in = engine_.Get<input::Input>();
            if (down) {
                in.QueueKeyDown(std::string(input::kBackKey));
            } else {
                in.QueueKeyUp(std::string(input::kBackKey));
            }
            break;
        }
        case Action::Attack:
            NamedButton("Fire1", down);
            break;
        case Action::Run:
            NamedButton("Run", down);
            break;
        case Action::FocusUp:
        case Action::FocusDown:
        case Action::FocusLeft:
        case Action::FocusRight:
            // Only the press moves the focus, one step each time; holding the D-pad does not
            // repeat.
            if (down && ui) {
                const engine::Vec2 way = action == Action::FocusUp     ? engine::Vec2{0, -1}
                                         : action == Action::FocusDown ? engine::Vec2{0, 1}
                                         : action == Action::FocusLeft ? engine::Vec2{-1, 0}
                                                                       : engine::Vec2{1, 0};
                focus_.Move(*ui, way);
            }
            break;
    }
}

void ControllerInput::LiftPadFinger() {
    // Makes the call harmless when no finger is down, so BeforeFrame can call it on every idle
    // frame without queuing stray Ended touches.
    if (!padFingerDown_)
        return;
    engine_.Get<input::Input>().QueueTouch({kPadFinger, padFinger_, input::TouchPhase::Ended});
    padFingerDown_ = false;
}

// Plays the right stick as one finger over successive frames: Began at the pad's center, Moved
// while the stick is pushed, Ended when it rests or the pad is no longer visible.
void ControllerInput::BeforeFrame(float seconds) {
    const engine::Vec2 push = Strongest(&Sticks::right);
    const ui::Ui* ui = engine_.TryGet<ui::Ui>();
    const std::optional<engine::Rect> pad =
        ui ? ui->RectOf(kCameraPad, ui::Scope::Visible) : std::nullopt;
    if (!pad || push.Length() <= 0) {
        LiftPadFinger();
        return;
    }
    input::Input& in = engine_.Get<input::Input>();
    if (!padFingerDown_) {
        padFinger_ = pad->Center();
        padFingerDown_ = true;
        in.QueueTouch({kPadFinger, padFinger_, input::TouchPhase::Began});
        // The touch begins without moving; the swipe starts on the next frame.
        return;
    }
    // A held stick keeps turning the camera: the finger swipes on, and where a thumb would run
    // off the pad it lifts and starts again from the middle.
    padFinger_ = padFinger_ + push * (kSwipeSpeed * seconds);
    // The touch ends at the point just outside the pad, and the next frame's call begins a new one
    // at the center if the stick is still pushed.
    if (!pad->Contains(padFinger_)) {
        LiftPadFinger();
        return;
    }
    in.QueueTouch({kPadFinger, padFinger_, input::TouchPhase::Moved});
}

}  // namespace frontend::desktop
