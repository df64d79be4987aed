#include "Condition.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <cmath>
#include <variant>

#include "Numbers.h"
#include "ObjectLookup.h"
#include "graphics/Renderer.h"
#include "ui/Image.h"
#include "ui/Selectable.h"
#include "ui/Ui.h"

namespace frontend::headless {

namespace {

Check Holds() {
    return {true, {}};
}
Check Seen(std::string seen) {
    return {false, std::move(seen)};
}

// The tolerance is absolute up to magnitude 1 and relative above it: 100 and 100.0005 are equal,
// as the limit there is about 0.001, while 0 and 0.00002 are not. NaN equals nothing, itself
// included.
bool NearlyEqual(double a, double b) {
    return std::fabs(a - b) <= 1e-5 * std::max({1.0, std::fabs(a), std::fabs(b)});
}

// Names the stored type as well as the value, because PrefEquals compares by type and a mismatch
// could otherwise look like a match in the message.
std::string Describe(const engine::PrefStore::Value& value) {
    struct Visitor {
        std::string operator()(std::int32_t v) const { return fmt::format("the int {}", v); }
        std::string operator()(float v) const { return fmt::format("the float {}", v); }
        std::string operator()(const std::string& v) const {
            return fmt::format("the string \"{}\"", v);
        }
    };
    return std::visit(Visitor{}, value);
}

// Compares the script's text with the stored value under the stored value's type.
bool PrefEquals(const engine::PrefStore::Value& value, const std::string& expected) {
    // Text that does not parse as the stored type is a mismatch, not an error, so the failure
    // message can still show the stored value.
    if (const auto* i = std::get_if<std::int32_t>(&value)) {
        const std::optional<std::int32_t> e = ParseInt32(expected);
        return e && *e == *i;
    }
    if (const auto* f = std::get_if<float>(&value)) {
        const std::optional<float> e = ParseFloat(expected);
        return e && NearlyEqual(*e, *f);
    }
    // Only the string is left here. Another alternative in the variant would need its own branch
    // above, since std::get throws when the type differs.
    return std::get<std::string>(value) == expected;
}

Check SceneIs(engine::Engine& engine, const StepArgs& args) {
    if (engine.activeScene() == args.Text(0))
        return Holds();
    return Seen(fmt::format("the scene is \"{}\"", engine.activeScene()));
}

// Names the ancestor that keeps an active-itself object hidden.
std::string WhyInactive(const engine::GameObject& object) {
    if (!object.activeSelf())
        return fmt::format("\"{}\" is inactive", object.name());
    // Walks from the parent to the root and names the nearest inactive ancestor. If Menu is off
    // and holds Panel, which holds Button, asking about Button names Menu.
    for (const engine::Transform* t = object.transform().parent(); t; t = t->parent()) {
        if (!t->gameObject().activeSelf()) {
            return fmt::format("\"{}\" is active itself but its ancestor \"{}\" is inactive",
                               object.name(), t->gameObject().name());
        }
    }
    return fmt::format("\"{}\" is inactive", object.name());
}

Check IsActive(engine::Engine& engine, const StepArgs& args) {
    const engine::GameObject* object = FindNamed(engine, args.Text(0));
    if (!object)
        return Seen(fmt::format("there is no object \"{}\"", args.Text(0)));
    // Looks at the whole hierarchy, so an object that is active itself under an inactive parent
    // does not hold.
    if (object->activeInHierarchy())
        return Holds();
    return Seen(WhyInactive(*object));
}

// A missing object fails too: a misspelt name must not pass as "hidden".
Check IsInactive(engine::Engine& engine, const StepArgs& args) {
    const engine::GameObject* object = FindNamed(engine, args.Text(0));
    if (!object)
        return Seen(fmt::format("there is no object \"{}\"", args.Text(0)));
    if (!object->activeInHierarchy())
        return Holds();
    return Seen(fmt::format("\"{}\" is active", args.Text(0)));
}

Check LogHas(engine::Engine& engine, const StepArgs& args) {
    const engine::Log& log = engine.log();
    if (log.Contains(args.Text(0)))
        return Holds();
    // Must come before the message below, since back() on an empty list is undefined.
    if (log.Lines().empty())
        return Seen("nothing was logged");
    return Seen(fmt::format("none of the {} lines logged contains it; the last is \"{}\"",
                            log.Lines().size(), log.Lines().back().text));
}

// Lines logged exactly so, restarts included: a line that must come once per run.
Check LogCountIs(engine::Engine& engine, const StepArgs& args) {
    const auto wanted = static_cast<long>(args.Number(1));
    long count = 0;
    for (const engine::LogLine& line : engine.log().Lines())
        count += line.text == args.Text(0);
    // The count must match exactly, not just be reached: with COUNT 1, a second equal line makes
    // the condition false again.
    if (count == wanted)
        return Holds();
    return Seen(fmt::format("\"{}\" was logged {} times", args.Text(0), count));
}

Check PrefIs(engine::Engine& engine, const StepArgs& args) {
    const engine::PrefStore::Value* value = engine.prefs().Find(args.Text(0));
    if (!value)
        return Seen(fmt::format("there is no pref \"{}\"", args.Text(0)));
    if (PrefEquals(*value, args.Text(1)))
        return Holds();
    return Seen(fmt::format("\"{}\" is {}", args.Text(0), Describe(*value)));
}

Check NoPref(engine::Engine& engine, const StepArgs& args) {
    const engine::PrefStore::Value* value = engine.prefs().Find(args.Text(0));
    // A stored value of any type counts as present, even an empty string or a zero.
    if (!value)
        return Holds();
    return Seen(fmt::format("\"{}\" is {}", args.Text(0), Describe(*value)));
}

// What the player sees: a hidden text does not count, but the message says what it holds.
Check TextIs(engine::Engine& engine, const StepArgs& args) {
    const ui::Ui* ui = engine.TryGet<ui::Ui>();
    if (!ui)
        return Seen("the game has no widgets");
    const std::string& name = args.Text(0);
    // The first read covers only what is shown; the second, with Scope::Any, runs after it fails
    // and serves the message alone. A hidden text therefore fails even when it equals the expected
    // one.
    if (const std::optional<std::string> shown = ui->ReadText(name)) {
        if (*shown == args.Text(1))
            return Holds();
        return Seen(fmt::format("\"{}\" shows \"{}\"", name, *shown));
    }
    if (const std::optional<std::string> hidden = ui->ReadText(name, ui::Scope::Any)) {
        return Seen(fmt::format("\"{}\" is hidden (it holds \"{}\")", name, *hidden));
    }
    if (!FindNamed(engine, name))
        return Seen(fmt::format("there is no object \"{}\"", name));
    return Seen(fmt::format("\"{}\" holds no text", name));
}

// What an immediate-mode pass drew (the free-mode vital bars' "health/total"): a label, a box's
// title or a button's text of the last drawing pass.
Check DrawnIs(engine::Engine& engine, const StepArgs& args) {
    const ui::Ui* ui = engine.TryGet<ui::Ui>();
    if (!ui)
        return Seen("the game has no widgets");
    std::vector<std::string> texts;
    for (const ui::DrawCommand& command : ui->drawn()) {
        if (command.kind == ui::DrawCommand::Kind::Texture || command.text.empty())
            continue;
        if (command.text == args.Text(0))
            return Holds();
        texts.push_back("\"" + command.text + "\"");
    }
    if (texts.empty())
        return Seen("the last drawing pass drew no text");
    return Seen(fmt::format("the last drawing pass drew {}", fmt::join(texts, ", ")));
}

Check TimeScaleIs(engine::Engine& engine, const StepArgs& args) {
    const float scale = engine.time().timeScale();
    // The scale is a float and the argument may carry more digits: 0.1f widens to about
    // 0.1000000015, which would not equal 0.1 exactly.
    if (NearlyEqual(scale, args.Number(0)))
        return Holds();
    return Seen(fmt::format("the time scale is {}", scale));
}

// The widget of that type on the named object; `seen` says why there is none.
template <typename W>
const W* WidgetNamed(engine::Engine& engine, const std::string& name, const char* kind,
                     Check& seen) {
    const engine::GameObject* object = FindNamed(engine, name);
    if (!object) {
        seen = Seen(fmt::format("there is no object \"{}\"", name));
        return nullptr;
    }
    // `seen` is written only when null is returned, so callers test the pointer first and hand
    // `seen` back as their own result.
    const W* widget = object->GetComponent<W>();
    if (!widget)
        seen = Seen(fmt::format("\"{}\" has no {}", name, kind));
    return widget;
}

Check InteractableIs(engine::Engine& engine, const StepArgs& args, bool wanted) {
    Check seen;
    const auto* widget =
        WidgetNamed<ui::Selectable>(engine, args.Text(0), "button or toggle", seen);
    if (!widget)
        return seen;
    // Only the flag is compared, so a hidden widget can still hold. A missing widget has already
    // failed above, for either value of `wanted`.
    if (widget->interactable == wanted)
        return Holds();
    return Seen(fmt::format("\"{}\" is {}", args.Text(0),
                            widget->interactable ? "interactable" : "not interactable"));
}

// Two decimals, as a player reads a bar.
Check FillIs(engine::Engine& engine, const StepArgs& args) {
    Check seen;
    const auto* image = WidgetNamed<ui::Image>(engine, args.Text(0), "image", seen);
    if (!image)
        return seen;
    // Both sides are rounded to whole hundredths before comparing: a fill of 0.333 matches 0.33,
    // as both give 33, while 0.338 gives 34 and does not.
    if (std::lround(image->fillAmount() * 100) == std::lround(args.Number(1) * 100))
        return Holds();
    return Seen(fmt::format("\"{}\" is filled to {:.2f}", args.Text(0), image->fillAmount()));
}

Check SpriteIs(engine::Engine& engine, const StepArgs& args) {
    Check seen;
    const auto* image = WidgetNamed<ui::Image>(engine, args.Text(0), "image", seen);
    if (!image)
        return seen;
    if (image->sprite == args.Text(1))
        return Holds();
    return Seen(fmt::format("\"{}\" shows the sprite \"{}\"", args.Text(0), image->sprite));
}

// What the renderer on an object draws with: its first material's name or main texture.
Check LookIs(engine::Engine& engine, const StepArgs& args, bool texture) {
    Check seen;
    const auto* renderer = WidgetNamed<graphics::Renderer>(engine, args.Text(0), "renderer", seen);
    if (!renderer)
        return seen;
    const graphics::MaterialRef material = renderer->material();
    // A renderer without a material gets its own message, and the check keeps the reads below from
    // a null reference.
    if (!material)
        return Seen(fmt::format("\"{}\" has no material", args.Text(0)));
    const std::string& shown = texture ? material->mainTexture : material->name;
    if (shown == args.Text(1))
        return Holds();
    return Seen(fmt::format("\"{}\" is drawn with the {} \"{}\"", args.Text(0),
                            texture ? "texture" : "material", shown));
}

}  // namespace

std::vector<Condition> CoreConditions() {
    return {
        {"scene", {Arg::Text("NAME")}, SceneIs, true},
        {"active", {Arg::Text("NAME")}, IsActive, true},
        {"inactive", {Arg::Text("NAME")}, IsInactive, false},
        {"log", {Arg::Text("TEXT")}, LogHas, true},
        {"log-count", {Arg::Text("TEXT"), Arg::Number("COUNT")}, LogCountIs, true},
        {"pref", {Arg::Text("KEY"), Arg::Text("VALUE")}, PrefIs, false},
        {"no-pref", {Arg::Text("KEY")}, NoPref, false},
        {"text", {Arg::Text("NAME"), Arg::Text("TEXT")}, TextIs, false},
        {"timescale", {Arg::Number("VALUE")}, TimeScaleIs, false},
        {"drawn", {Arg::Text("TEXT")}, DrawnIs, true},
        {"interactable",
         {Arg::Text("NAME")},
         [](engine::Engine& e, const StepArgs& a) { return InteractableIs(e, a, true); },
         true},
        {"not-interactable",
         {Arg::Text("NAME")},
         [](engine::Engine& e, const StepArgs& a) { return InteractableIs(e, a, false); },
         true},
        {"fill", {Arg::Text("NAME"), Arg::Number("VALUE")}, FillIs, true},
        {"sprite", {Arg::Text("NAME"), Arg::Text("SPRITE")}, SpriteIs, false},
        {"material",
         {Arg::Text("NAME"), Arg::Text("MATERIAL")},
         [](engine::Engine& e, const StepArgs& a) { return LookIs(e, a, false); },
         false},
        {"texture",
         {Arg::Text("NAME"), Arg::Text("TEXTURE")},
         [](engine::Engine& e, const StepArgs& a) { return LookIs(e, a, true); },
         false},
    };
}

}  // namespace frontend::headless
