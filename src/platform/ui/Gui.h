// Immediate-mode screen drawing for OnGUI: each call draws one element in this drawing pass
// and is recorded; the record of the last pass stays readable until the next pass begins.
//
//     void OnGUI() override {
//         auto& gui = engine().Get<ui::Ui>().gui();
//         if (gui.Button({10, 10, 160, 40}, "Retry")) LoadData();
//     }
//
// A Button returns true in the pass when finger 0 (the mouse) went down inside its rectangle in
// this frame (one press presses only the first button drawn under the pointer), or when a press of
// its label was requested before the pass began (PressNext; the script player's "click").
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "DrawCommand.h"
#include "Pointer.h"
#include "TextStyle.h"
#include "engine/Log.h"

namespace ui {

class Gui {
public:
    explicit Gui(engine::Log& log) : log_(log) {}

    // Drawing calls; outside a pass they are logged and ignored.
    void Box(engine::Rect rect, std::string_view text, const TextStyle& style = {});
    void Label(engine::Rect rect, std::string_view text, const TextStyle& style = {});
    bool Button(engine::Rect rect, std::string_view text, const TextStyle& style = {});
    void DrawTexture(engine::Rect rect, std::string_view texture);

    // The Button labelled `label` in the next pass returns true (once per request). A request
    // that no button of that pass matches is logged and dropped.
    void PressNext(std::string label);

    // Pass control (the Ui subsystem calls these around OnGUI).
    void BeginPass(const Pointer& pointer);
    void EndPass();
    bool inPass() const { return inPass_; }
    // The current pass while it runs, then the last finished one.
    const std::vector<DrawCommand>& commands() const { return commands_; }
    // Forget everything (application restart).
    void Reset();

private:
    bool Record(DrawCommand::Kind kind, engine::Rect rect, std::string_view text,
                const TextStyle& style);
    bool TakePendingPress(std::string_view label);
    bool TakePointerPress(engine::Rect rect);

    engine::Log& log_;
    std::vector<DrawCommand> commands_;
    std::vector<std::string> requested_;  // PressNext since the last pass began
    std::vector<std::string> armed_;      // requests this pass answers
    Pointer pointer_;
    bool pointerUsed_ = false;
    bool inPass_ = false;
    bool warnedBadRect_ = false;
};

}  // namespace ui
