/*
 * Collects raw input between frames and turns it into one steady picture per frame. The Queue
 * methods only store events in the button states, the touch tracker and `queuedPointer_`;
 * BeginFrame latches them all, and key, mouse, touch and named-button reads then give the same
 * answer until the next BeginFrame. A named button has no single state: it is worked out on each
 * read from its own queued state, its bindings and the visible touch buttons. Axes come straight
 * from the first live joystick, which is not latched here.
 */
#include "Input.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "TouchButton.h"
#include "VirtualJoystick.h"
#include "engine/ObjectPath.h"
#include "ui/Ui.h"

namespace input {

Input::Input(engine::Engine& engine)
    : engine_(engine),
      touches_(engine.log()),
      bindings_{{"Fire1", "", 0}, {"Fire1", "LeftControl", -1}, {"Jump", "space", -1}} {}

// ---------------------------------------------------------------------------------------------
// Reads

const ButtonState* Input::Lookup(const StateMap& map, std::string_view name) {
    // A name that was never queued, or whose state went idle and was erased, has no entry; reading
    // it gives false without creating one.
    const auto it = map.find(name);
    return it == map.end() ? nullptr : &it->second;
}

bool Input::GetKeyDown(std::string_view key) const {
    const ButtonState* s = Lookup(keys_, key);
    return s && s->down();
}
bool Input::GetKey(std::string_view key) const {
    const ButtonState* s = Lookup(keys_, key);
    return s && s->held();
}
bool Input::GetKeyUp(std::string_view key) const {
    const ButtonState* s = Lookup(keys_, key);
    return s && s->up();
}

bool Input::GetMouseButtonDown(int button) const {
    // The range test runs first, so an unknown number never indexes the array.
    return button >= 0 && button < kMouseButtons && mouse_[button].down();
}
bool Input::GetMouseButton(int button) const {
    return button >= 0 && button < kMouseButtons && mouse_[button].held();
}
bool Input::GetMouseButtonUp(int button) const {
    return button >= 0 && button < kMouseButtons && mouse_[button].up();
}

// Each source is tested by itself and the first match wins, so edges are not merged: with
// LeftControl already held, a click of mouse button 0 still makes GetButtonDown("Fire1") true.
template <typename Test>
bool Input::AnyForButton(std::string_view button, Test test) const {
    if (const ButtonState* s = Lookup(buttons_, button); s && test(*s))
        return true;
    for (const ButtonBinding& b : bindings_) {
        if (b.button != button)
            continue;
        // A mouse-only binding has an empty key, which finds nothing because the key queues refuse
        // empty names.
        if (const ButtonState* s = Lookup(keys_, b.key); s && test(*s))
            return true;
        if (b.mouseButton >= 0 && b.mouseButton < kMouseButtons && test(mouse_[b.mouseButton])) {
            return true;
        }
    }
    for (const auto& h : touchButtons_) {
        const TouchButton* t = h.get();
        // `state()` is the raw state, so visibility has to be checked here for a hidden button to
        // read as idle.
        if (t && t->buttonName == button && t->visible() && test(t->state()))
            return true;
    }
    return false;
}

bool Input::GetButtonDown(std::string_view button) const {
    return AnyForButton(button, [](const ButtonState& s) { return s.down(); });
}
bool Input::GetButton(std::string_view button) const {
    return AnyForButton(button, [](const ButtonState& s) { return s.held(); });
}
bool Input::GetButtonUp(std::string_view button) const {
    return AnyForButton(button, [](const ButtonState& s) { return s.up(); });
}

float Input::GetAxis(std::string_view axis) const {
    if (axis != "Horizontal" && axis != "Vertical") {
        // `emplace` reports true only for a name not yet in the set, which limits the log to once
        // per name until Restart clears it. The set is mutable because this read is const.
        if (warnedAxes_.emplace(axis).second) {
            engine_.log().Error(fmt::format("input: there is no axis \"{}\"; it reads 0", axis));
        }
        return 0.0f;
    }
    const VirtualJoystick* stick = Joystick();
    return stick ? stick->Axis(axis) : 0.0f;
}

// ---------------------------------------------------------------------------------------------
// Touch layer

VirtualJoystick* Input::Joystick() const {
    // Registration order is the order of the list, so the first handle that still resolves is the
    // joystick that came on first.
    for (const auto& h : joysticks_) {
        if (VirtualJoystick* j = h.get())
            return j;
    }
    return nullptr;
}

TouchButton* Input::FindTouchButton(std::string_view path) const {
    for (const auto& h : touchButtons_) {
        if (TouchButton* t = h.get(); t && engine::PathMatches(t->gameObject(), path))
            return t;
    }
    return nullptr;
}

void Input::Register(TouchButton& button) {
    touchButtons_.emplace_back(button);
}
void Input::Unregister(const TouchButton& button) {
    // Handles that no longer resolve are swept out along with the button itself.
    std::erase_if(touchButtons_, [&](const auto& h) { return !h || h.get() == &button; });
}
void Input::Register(VirtualJoystick& stick) {
    joysticks_.emplace_back(stick);
}
void Input::Unregister(const VirtualJoystick& stick) {
    std::erase_if(joysticks_, [&](const auto& h) { return !h || h.get() == &stick; });
}

// ---------------------------------------------------------------------------------------------
// Feeding

void Input::QueueKeyDown(std::string key) {
    if (key.empty()) {
        engine_.log().Error("input: a key without a name went down; ignored");
        return;
    }
    // Creates the entry on first use; the event stays invisible to the reads until the next
    // BeginFrame.
    keys_[std::move(key)].QueueDown();
}

void Input::QueueKeyUp(std::string key) {
    if (key.empty())
        return;
    keys_[std::move(key)].QueueUp();
}

void Input::QueueKeyPress(std::string key) {
    // The first call has to take a copy, since the second moves the string away.
    QueueKeyDown(key);
    QueueKeyUp(std::move(key));
}

void Input::SetPointer(engine::Vec2 position) {
    if (!std::isfinite(position.x) || !std::isfinite(position.y)) {
        engine_.log().Error("input: pointer position is not a number; kept where it was");
        return;
    }
    // Only queued, so `mousePosition()` does not shift in the middle of a frame.
    queuedPointer_ = position;
}

bool Input::ValidMouseButton(int button, std::string_view action) const {
    if (button >= 0 && button < kMouseButtons)
        return true;
    engine_.log().Error(
        fmt::format("input: mouse button {} went {}; there are only 0 to {}; ignored", button,
                    action, kMouseButtons - 1));
    return false;
}

void Input::QueueMouseDown(int button) {
    if (ValidMouseButton(button, "down"))
        mouse_[button].QueueDown();
}

void Input::QueueMouseUp(int button) {
    if (ValidMouseButton(button, "up"))
        mouse_[button].QueueUp();
}

void Input::QueueButtonDown(std::string button) {
    if (button.empty()) {
        engine_.log().Error("input: an input button without a name went down; ignored");
        return;
    }
    // Named buttons live in their own map, so a button and a key with the same name do not share a
    // state.
    buttons_[std::move(button)].QueueDown();
}

void Input::QueueButtonUp(std::string button) {
    if (button.empty())
        return;
    buttons_[std::move(button)].QueueUp();
}

// ---------------------------------------------------------------------------------------------
// Frame hooks

void Input::LatchAll(StateMap& map) {
    for (auto& [name, state] : map)
        state.Latch();
    // Erasing comes after latching and spares entries with an edge to show or events still
    // waiting. A down and up queued together give down and held in frame 1, up in frame 2, and the
    // entry is erased in frame 3.
    std::erase_if(map, [](const auto& entry) { return entry.second.idle(); });
}

void Input::HandPointerToUi() {
    ui::Ui* widgets = engine_.TryGet<ui::Ui>();
    if (!widgets)
        return;
    std::vector<ui::Pointer> fingers;
    const std::vector<Touch>& listed = touches();
    const bool touchZero =
        std::any_of(listed.begin(), listed.end(), [](const Touch& t) { return t.fingerId == 0; });
    // A phone's first finger is also its mouse: a touch 0 stands for finger 0 when both came.
    if (!touchZero) {
        const ButtonState& left = mouse_[0];
        // Added even when the button is not pressed, so the Ui learns the mouse position every
        // frame. Only the left button is passed on.
        fingers.push_back({pointer_, left.down(), left.held(), left.up(), 0});
    }
    for (const Touch& t : listed) {
        const bool lifted = t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
        // A touch that began counts as both down and held, matching what ButtonState shows for a
        // fresh press; a cancelled touch counts as up, just like an ended one.
        fingers.push_back({t.position, t.phase == TouchPhase::Began, !lifted, lifted, t.fingerId});
    }
    widgets->SetPointers(fingers);
}

void Input::LatchTouchButtons() {
    for (const auto& h : touchButtons_) {
        if (TouchButton* t = h.get())
            t->Latch();
    }
}

void Input::BeginFrame() {
    LatchAll(keys_);
    LatchAll(buttons_);
    for (ButtonState& m : mouse_)
        m.Latch();
    pointer_ = queuedPointer_;
    touches_.Latch();
    // Has to follow the pointer and touch latches, whose results it reads, and come before the
    // touch buttons latch: a press it delivers is only queued on the button and would otherwise
    // show a frame late.
    HandPointerToUi();
    LatchTouchButtons();
}

// Drops held and queued input together, so no press carries over. Bindings, the pointer position
// and the registered widgets are kept.
void Input::Restart() {
    keys_.clear();
    buttons_.clear();
    for (ButtonState& m : mouse_)
        m.Reset();
    touches_.Reset();
    cursorLocked_ = false;
    cursorVisible_ = true;
    warnedAxes_.clear();
}

}  // namespace input
