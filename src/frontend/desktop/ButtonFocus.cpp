/*
 * Keeps one focused widget and moves it by scoring the others geometrically. Each move gathers the
 * operable buttons and toggles afresh, so widgets that appear or stop being operable between moves
 * are accounted for. The focus is held through a handle and checked again on each use, so moving
 * and pressing both start from a widget that can still be pressed.
 */
#include "ButtonFocus.h"

#include <cmath>
#include <limits>
#include <vector>

#include "LayoutFit.h"
#include "ui/Button.h"
#include "ui/Toggle.h"
#include "ui/Ui.h"

namespace frontend::desktop {

namespace {

// Sideways distance counts double: the button straight below wins over a nearer one off to
// the side, as the player reads "down".
constexpr float kAcrossWeight = 2;
// And a button far more to the side than that way is not that way at all: about 60 degrees
// either side of the pressed direction.
constexpr float kWidestShare = 1.8f;

std::vector<ui::Selectable*> Pressable(const ui::Ui& ui) {
    std::vector<ui::Selectable*> out;
    for (ui::Button* b : ui.All<ui::Button>()) {
        if (b->operable())
            out.push_back(b);
    }
    for (ui::Toggle* t : ui.All<ui::Toggle>()) {
        if (t->operable())
            out.push_back(t);
    }
    return out;
}

ui::Selectable* NearestTo(const std::vector<ui::Selectable*>& candidates, engine::Vec2 point) {
    ui::Selectable* best = nullptr;
    float bestDistance = std::numeric_limits<float>::max();
    for (ui::Selectable* s : candidates) {
        const float d = (s->rect.Center() - point).Length();
        // The strict comparison keeps the first of equally near candidates, so a button wins a tie
        // with a toggle.
        if (d < bestDistance) {
            bestDistance = d;
            best = s;
        }
    }
    return best;
}

}  // namespace

ui::Selectable* ButtonFocus::target() const {
    ui::Selectable* s = target_.get();
    return s && s->operable() ? s : nullptr;
}

void ButtonFocus::Move(const ui::Ui& ui, engine::Vec2 direction) {
    const std::vector<ui::Selectable*> candidates = Pressable(ui);
    const ui::Selectable* from = target();
    if (!from) {
        // With no candidates this is null and the focus becomes empty.
        ui::Selectable* first = NearestTo(candidates, LayoutFit::kReference * 0.5f);
        target_ = first ? engine::Handle<ui::Selectable>(*first) : engine::Handle<ui::Selectable>();
        return;
    }
    const float length = direction.Length();
    if (length <= 0)
        return;
    const engine::Vec2 way = direction * (1 / length);
    const engine::Vec2 start = from->rect.Center();
    ui::Selectable* best = nullptr;
    float bestScore = std::numeric_limits<float>::max();
    for (ui::Selectable* s : candidates) {
        const engine::Vec2 d = s->rect.Center() - start;
        const float along = d.x * way.x + d.y * way.y;
        // Drops the focused widget itself and whatever lies behind, level or less than one pixel
        // ahead, so the share test below works with a positive distance.
        if (s == from || along < 1)
            continue;
        const float across = std::abs(d.x * way.y - d.y * way.x);
        if (across > kWidestShare * along)
            continue;
        // Pressing down, a button 100 straight below scores 100. One 60 below and 40 aside scores
        // 60 + 2 * 40 = 140 and loses, though it is nearer in a straight line.
        const float score = along + kAcrossWeight * across;
        if (score < bestScore) {
            bestScore = score;
            best = s;
        }
    }
    if (best)
        target_ = engine::Handle<ui::Selectable>(*best);
}

bool ButtonFocus::Press() {
    ui::Selectable* s = target();
    // Casting a null target gives null, so without a focus both tests fail and the result is
    // false.
    if (auto* button = dynamic_cast<ui::Button*>(s))
        return button->Press();
    if (auto* toggle = dynamic_cast<ui::Toggle*>(s))
        return toggle->Press();
    return false;
}

}  // namespace frontend::desktop
