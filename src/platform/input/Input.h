// The input state of one frame, latched at the start of the frame from what the front end (or
// the script player) queued since the last one. Game code reads it; front ends feed it.
//
//     auto& input = engine.AddSubsystem<input::Input>(engine);
//     input.QueueKeyDown("e");          // front end, between frames
//     if (input.GetKeyDown("e")) ...    // game, during the next frame
//
// Key names are case-sensitive: "e", "h", "m", "space", "F5", "Return", "Escape" (the back
// key). Named buttons ("Fire1", "Jump") are down when queued directly, when a bound key or
// mouse button is ("Fire1": mouse button 0 and "LeftControl"; "Jump": "space") and when a
// visible TouchButton with that buttonName is. Mouse buttons are 0..2.
//
// [SECTION] reads        keys, mouse, pointer, touches, named buttons, axes, cursor
// [SECTION] touch layer  the active joystick and touch buttons
// [SECTION] feeding      what front ends and the script player queue
#pragma once

#include <array>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "ButtonState.h"
#include "Touch.h"
#include "TouchTracker.h"
#include "engine/Engine.h"
#include "engine/Handle.h"
#include "engine/Subsystem.h"

namespace input {

class TouchButton;
class VirtualJoystick;

inline constexpr std::string_view kBackKey = "Escape";

// A named button also goes down with a key (when `key` is not empty) or a mouse button (when
// `mouseButton` is 0..2).
struct ButtonBinding {
    std::string button;
    std::string key;
    int mouseButton = -1;
};

class Input final : public engine::Subsystem {
public:
    static constexpr int kMouseButtons = 3;

    explicit Input(engine::Engine& engine);

    // [SECTION] reads --------------------------------------------------------------------------

    bool GetKeyDown(std::string_view key) const;
    bool GetKey(std::string_view key) const;
    bool GetKeyUp(std::string_view key) const;
    // Unknown button numbers read false.
    bool GetMouseButtonDown(int button) const;
    bool GetMouseButton(int button) const;
    bool GetMouseButtonUp(int button) const;
    engine::Vec2 mousePosition() const { return pointer_; }
    const std::vector<Touch>& touches() const { return touches_.touches(); }
    int touchCount() const { return static_cast<int>(touches().size()); }
    bool GetButtonDown(std::string_view button) const;
    bool GetButton(std::string_view button) const;
    bool GetButtonUp(std::string_view button) const;
    // "Horizontal" or "Vertical" of the active joystick, -1..1; 0 without one. Other names
    // read 0 and are logged once each.
    float GetAxis(std::string_view axis) const;

    // Cursor state the game asks for; the desktop front end applies it to the window.
    bool cursorLocked() const { return cursorLocked_; }
    void SetCursorLocked(bool locked) { cursorLocked_ = locked; }
    bool cursorVisible() const { return cursorVisible_; }
    void SetCursorVisible(bool visible) { cursorVisible_ = visible; }

    // [SECTION] touch layer --------------------------------------------------------------------

    // Of the joysticks that are on (object active, component enabled), the one that came on
    // first; it reads 0 while hidden under a disabled canvas. nullptr when there is none.
    VirtualJoystick* Joystick() const;
    // The first active touch button on an object named `path` (a name or a path, by the rule
    // of engine/ObjectPath.h).
    TouchButton* FindTouchButton(std::string_view path) const;

    // [SECTION] feeding ------------------------------------------------------------------------

    void QueueKeyDown(std::string key);
    void QueueKeyUp(std::string key);
    // Down and up together: the key is down in the next frame and released in the one after.
    void QueueKeyPress(std::string key);
    void SetPointer(engine::Vec2 position);
    void QueueMouseDown(int button);
    void QueueMouseUp(int button);
    void QueueTouch(const Touch& touch) { touches_.Queue(touch); }
    void QueueButtonDown(std::string button);
    void QueueButtonUp(std::string button);
    void AddBinding(ButtonBinding binding) { bindings_.push_back(std::move(binding)); }

    // The touch layer's widgets announce themselves while they are on (object active, component
    // enabled), in that order, so that the per-frame queries never walk the scene.
    void Register(TouchButton& button);
    void Unregister(const TouchButton& button);
    void Register(VirtualJoystick& stick);
    void Unregister(const VirtualJoystick& stick);

    // Latches the queued input, hands every finger to the Ui (when there is one): the mouse
    // as finger 0 and each touch as the finger of its id (a touch 0 stands for the mouse when
    // both came), then latches the touch buttons, so a touch button pressed by a finger is
    // down in this frame.
    void BeginFrame() override;
    void Restart() override;

private:
    using StateMap = std::map<std::string, ButtonState, std::less<>>;

    static const ButtonState* Lookup(const StateMap& map, std::string_view name);
    static void LatchAll(StateMap& map);
    bool ValidMouseButton(int button, std::string_view action) const;
    // Whether `test` holds for the named button itself or anything bound to it.
    template <typename Test>
    bool AnyForButton(std::string_view button, Test test) const;
    void LatchTouchButtons();
    void HandPointerToUi();

    engine::Engine& engine_;
    StateMap keys_;
    StateMap buttons_;
    std::array<ButtonState, kMouseButtons> mouse_{};
    engine::Vec2 pointer_;
    engine::Vec2 queuedPointer_;
    TouchTracker touches_;
    std::vector<ButtonBinding> bindings_;
    bool cursorLocked_ = false;
    bool cursorVisible_ = true;
    mutable std::set<std::string, std::less<>> warnedAxes_;
    std::vector<engine::Handle<TouchButton>> touchButtons_;
    std::vector<engine::Handle<VirtualJoystick>> joysticks_;
};

}  // namespace input
