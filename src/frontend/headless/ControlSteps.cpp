// click NAME-OR-LABEL, type NAME TEXT, tap NAME, key KEY
//
// Each step hands its input to the game and then runs the frames the game needs to see it:
// a click or a typed text one frame (an immediate-mode button answers in that frame's drawing
// pass; a scene load a handler asks for happens at its end), a key and a tap two frames (down
// in the first, up in the second).
#include <fmt/format.h>

#include <algorithm>
#include <vector>

#include "CoreSteps.h"
#include "ScreenPoint.h"
#include "ScriptPlayer.h"
#include "input/Input.h"
#include "ui/Button.h"
#include "ui/InputField.h"
#include "ui/Toggle.h"
#include "ui/Ui.h"

namespace frontend::headless {

namespace {

StepResult NoWidgets() {
    return StepResult::Fail("the game has no widget subsystem");
}

// Why a widget the script named cannot be operated, or empty when it can.
std::string WhyNotOperable(const ui::Selectable& widget, std::string_view name) {
    if (!widget.visible())
        return fmt::format("\"{}\" is hidden", name);
    if (!widget.interactable)
        return fmt::format("\"{}\" is not interactable", name);
    return {};
}

template <typename T>
std::string WhyNotPressable(const ui::Ui& ui, std::string_view nameOrLabel) {
    const T* widget = ui.FindByName<T>(nameOrLabel, ui::Scope::Any);
    if (!widget)
        widget = ui.FindByLabel<T>(nameOrLabel, ui::Scope::Any);
    return widget ? WhyNotOperable(*widget, nameOrLabel) : std::string();
}

std::string WhyNotClickable(const ui::Ui& ui, std::string_view nameOrLabel) {
    if (std::string why = WhyNotPressable<ui::Button>(ui, nameOrLabel); !why.empty())
        return why;
    if (std::string why = WhyNotPressable<ui::Toggle>(ui, nameOrLabel); !why.empty())
        return why;
    return fmt::format(
        "no button or toggle is named or labelled \"{}\", and the last drawing pass drew no "
        "button with that label",
        nameOrLabel);
}

bool PressedInLastPass(const ui::Ui& ui, std::string_view label) {
    const std::vector<ui::DrawCommand>& drawn = ui.drawn();
    return std::any_of(drawn.begin(), drawn.end(), [&](const ui::DrawCommand& c) {
        return c.kind == ui::DrawCommand::Kind::Button && c.pressed && c.text == label;
    });
}

StepResult Click(ScriptPlayer& player, const StepArgs& args) {
    ui::Ui* ui = player.engine().TryGet<ui::Ui>();
    if (!ui)
        return NoWidgets();
    const ui::ClickTarget target = ui->Click(args.Text(0));
    if (target == ui::ClickTarget::None) {
        return StepResult::Fail(WhyNotClickable(*ui, args.Text(0)));
    }
    player.RunFrame();
    // An immediate-mode button is only known from the pass before; the one the press was meant
    // for may not be drawn any more (its scene left, its drawer hidden).
    if (target == ui::ClickTarget::ImmediateButton && !PressedInLastPass(*ui, args.Text(0))) {
        return StepResult::Fail(fmt::format(
            "the immediate-mode button \"{}\" was not drawn in the frame the click ran; "
            "nothing was pressed",
            args.Text(0)));
    }
    return StepResult::Pass();
}

StepResult Type(ScriptPlayer& player, const StepArgs& args) {
    ui::Ui* ui = player.engine().TryGet<ui::Ui>();
    if (!ui)
        return NoWidgets();
    const std::string& name = args.Text(0);
    if (!ui->TypeInto(name, args.Text(1))) {
        const ui::InputField* field = ui->FindByName<ui::InputField>(name, ui::Scope::Any);
        return StepResult::Fail(field ? WhyNotOperable(*field, name)
                                      : fmt::format("there is no input field \"{}\"", name));
    }
    player.RunFrame();
    return StepResult::Pass();
}

StepResult Tap(ScriptPlayer& player, const StepArgs& args) {
    input::Input* input = player.engine().TryGet<input::Input>();
    if (!input)
        return StepResult::Fail("the game has no input subsystem");
    const ScreenPoint target = ScreenPointOf(player.engine(), args.Text(0), player.screenSize());
    if (!target.ok)
        return StepResult::Fail(target.why);
    input->SetPointer(target.point);
    input->QueueMouseDown(0);
    input->QueueMouseUp(0);
    player.RunFrames(2);
    return StepResult::Pass();
}

StepResult Key(ScriptPlayer& player, const StepArgs& args) {
    input::Input* input = player.engine().TryGet<input::Input>();
    if (!input)
        return StepResult::Fail("the game has no input subsystem");
    input->QueueKeyPress(args.Text(0));
    player.RunFrames(2);
    return StepResult::Pass();
}

}  // namespace

void AddControlSteps(StepTable& table) {
    table.Add({"click", {Arg::Text("NAME-OR-LABEL")}, Click, {}});
    table.Add({"type", {Arg::Text("NAME"), Arg::Text("TEXT")}, Type, {}});
    table.Add({"tap", {Arg::Text("NAME")}, Tap, {}});
    table.Add({"key", {Arg::Text("KEY")}, Key, {}});
}

}  // namespace frontend::headless
