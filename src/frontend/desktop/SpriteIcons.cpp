#include "SpriteIcons.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "ProceduralTextures.h"
#include "engine/Math.h"

namespace frontend::desktop {

namespace {

// [SECTION] drawing helpers -----------------------------------------------------------------------

// One icon being drawn: points given as shares (0..1) of its rectangle, sizes as shares of its
// shorter side, colours tinted.
class Icon {
public:
    Icon(ImDrawList& list, const SpritePaint& p) : list_(list), p_(p) {
        size_ = {p.max.x - p.min.x, p.max.y - p.min.y};
        side_ = std::min(size_.x, size_.y);
    }

    ImVec2 At(float u, float v) const { return {p_.min.x + u * size_.x, p_.min.y + v * size_.y}; }
    // A point off the centre of the square that fits the rectangle: icons keep their shape.
    ImVec2 Sq(float u, float v) const {
        return {p_.min.x + size_.x / 2 + (u - 0.5f) * side_,
                p_.min.y + size_.y / 2 + (v - 0.5f) * side_};
    }
    float Side(float share) const { return share * side_; }
    float Line(float layoutPixels) const { return std::max(1.0f, layoutPixels * p_.scale); }
    ImU32 Color(float r, float g, float b, float a = 1) const {
        return ImGui::ColorConvertFloat4ToU32(
            {r * p_.tint.r, g * p_.tint.g, b * p_.tint.b, a * p_.tint.a});
    }
    ImU32 Tinted(engine::Color c, float shade = 1) const {
        return Color(c.r * shade, c.g * shade, c.b * shade, c.a);
    }
    bool wide() const { return size_.x > size_.y * 2.5f; }
    bool large() const { return side_ > 160 * p_.scale; }
    ImDrawList& list() { return list_; }

    void Disc(float u, float v, float radius, ImU32 c) {
        list_.AddCircleFilled(Sq(u, v), Side(radius), c, 40);
    }
    // An ellipse about (u, v) of the square, its radii shares of the shorter side.
    void Oval(float u, float v, float rx, float ry, ImU32 c) {
        const ImVec2 mid = Sq(u, v);
        constexpr int kSteps = 32;
        for (int k = 0; k < kSteps; ++k) {
            const float a = 2 * engine::kPi * static_cast<float>(k) / kSteps;
            list_.PathLineTo({mid.x + Side(rx) * std::cos(a), mid.y + Side(ry) * std::sin(a)});
        }
        list_.PathFillConvex(c);
    }
    void Ring(float u, float v, float radius, ImU32 c, float width) {
        list_.AddCircle(Sq(u, v), Side(radius), c, 40, Line(width));
    }
    void Box(ImVec2 a, ImVec2 b, ImU32 c, float rounding, ImDrawFlags flags = 0) {
        list_.AddRectFilled(a, b, c, rounding, flags);
    }
    // A rounded slab of colour, lighter in its upper half, so that it reads as raised.
    void Slab(ImVec2 a, ImVec2 b, float r, float g, float bl, float rounding, float shine) {
        list_.AddRectFilled(a, b, Color(r, g, bl), rounding);
        list_.AddRectFilled(a, {b.x, (a.y + b.y) / 2}, Color(1, 1, 1, shine), rounding,
                            ImDrawFlags_RoundCornersTop);
    }
    void Frame(ImVec2 a, ImVec2 b, ImU32 c, float rounding, float width) {
        list_.AddRect(a, b, c, rounding, 0, Line(width));
    }
    // A five-pointed star about (u, v) of the square, as triangles from its middle (ImGui
    // fills only convex shapes).
    void Star(float u, float v, float outer, float inner, ImU32 c) {
        const ImVec2 mid = Sq(u, v);
        std::array<ImVec2, 10> rim;
        for (int i = 0; i < 10; ++i) {
            const float r = Side(i % 2 == 0 ? outer : inner);
            const float a = -engine::kPi / 2 + static_cast<float>(i) * engine::kPi / 5;
            rim[static_cast<std::size_t>(i)] = {mid.x + r * std::cos(a), mid.y + r * std::sin(a)};
        }
        for (std::size_t i = 0; i < rim.size(); ++i)
            list_.AddTriangleFilled(mid, rim[(i + 1) % rim.size()], rim[i], c);
    }

private:
    ImDrawList& list_;
    SpritePaint p_;
    ImVec2 size_;
    float side_ = 0;
};

// [SECTION] small icons ---------------------------------------------------------------------------

void Coin(Icon& i) {
    i.Disc(0.5f, 0.53f, 0.46f, i.Color(0.62f, 0.40f, 0.05f));  // the edge below
    i.Disc(0.5f, 0.5f, 0.46f, i.Color(0.98f, 0.78f, 0.18f));
    i.Ring(0.5f, 0.5f, 0.33f, i.Color(0.80f, 0.55f, 0.08f), 3);
    i.Disc(0.38f, 0.36f, 0.09f, i.Color(1, 0.95f, 0.70f, 0.9f));  // the shine
}

// A padlock; on a level tile it sits in the corner, so that the level's number stays legible.
void Padlock(Icon& i, float u, float v, float size) {
    const ImU32 metal = i.Color(0.93f, 0.93f, 0.90f), dark = i.Color(0.25f, 0.25f, 0.28f);
    const ImVec2 mid = i.Sq(u, v);
    const float s = i.Side(size);
    i.list().PathArcTo({mid.x, mid.y - s * 0.05f}, s * 0.28f, engine::kPi, 2 * engine::kPi, 16);
    i.list().PathStroke(metal, 0, std::max(1.5f, s * 0.12f));
    i.Box({mid.x - s * 0.40f, mid.y - s * 0.05f}, {mid.x + s * 0.40f, mid.y + s * 0.50f}, metal,
          s * 0.08f);
    i.list().AddCircleFilled({mid.x, mid.y + s * 0.17f}, s * 0.08f, dark, 12);
    i.list().AddRectFilled({mid.x - s * 0.03f, mid.y + s * 0.2f},
                           {mid.x + s * 0.03f, mid.y + s * 0.36f}, dark);
}

void Lock(Icon& i) {
    // A locked level: a greyed tile with the padlock in its corner.
    i.Box(i.At(0, 0), i.At(1, 1), i.Color(0.45f, 0.47f, 0.50f), i.Side(0.16f));
    i.Frame(i.At(0, 0), i.At(1, 1), i.Color(0.25f, 0.26f, 0.28f), i.Side(0.16f), 3);
    Padlock(i, 0.84f, 0.15f, 0.24f);
}

void Star(Icon& i) {
    i.Star(0.5f, 0.54f, 0.48f, 0.21f, i.Color(0.65f, 0.42f, 0.05f));
    i.Star(0.5f, 0.52f, 0.45f, 0.19f, i.Color(1, 0.82f, 0.20f));
}

// A star not yet given, on a dark tile that covers its button: the same shape, dim, so the five of
// a rating row read as stars and the lit ones shine over them.
void StarOff(Icon& i) {
    i.Box(i.At(0, 0), i.At(1, 1), i.Color(0.16f, 0.20f, 0.17f, 0.95f), i.Side(0.2f));
    i.Frame(i.At(0, 0), i.At(1, 1), i.Color(1, 0.85f, 0.4f, 0.6f), i.Side(0.2f), 2);
    i.Star(0.5f, 0.52f, 0.45f, 0.19f, i.Color(0.35f, 0.33f, 0.30f, 0.9f));
    i.Star(0.5f, 0.52f, 0.36f, 0.15f, i.Color(0.62f, 0.60f, 0.56f, 0.9f));
}

// A counter's pictures: a crate for the props to break, a crosshair for the animals to hunt, a
// chequered flag for the place in a race.
void Crate(Icon& i) {
    const ImU32 wood = i.Color(0.72f, 0.48f, 0.22f), dark = i.Color(0.40f, 0.24f, 0.10f);
    i.Box(i.Sq(0.1f, 0.1f), i.Sq(0.9f, 0.9f), wood, i.Side(0.06f));
    i.Frame(i.Sq(0.1f, 0.1f), i.Sq(0.9f, 0.9f), dark, i.Side(0.06f), 3);
    i.list().AddLine(i.Sq(0.14f, 0.14f), i.Sq(0.86f, 0.86f), dark, i.Line(4));
    i.list().AddLine(i.Sq(0.86f, 0.14f), i.Sq(0.14f, 0.86f), dark, i.Line(4));
}

void Target(Icon& i) {
    const ImU32 red = i.Color(0.90f, 0.22f, 0.16f), white = i.Color(1, 1, 1, 0.95f);
    i.Ring(0.5f, 0.5f, 0.40f, red, 4);
    i.Ring(0.5f, 0.5f, 0.22f, white, 3);
    i.Disc(0.5f, 0.5f, 0.08f, red);
    for (const auto& [a, b] : {std::pair{0.02f, 0.22f}, std::pair{0.78f, 0.98f}}) {
        i.list().AddLine(i.Sq(0.5f, a), i.Sq(0.5f, b), white, i.Line(3));
        i.list().AddLine(i.Sq(a, 0.5f), i.Sq(b, 0.5f), white, i.Line(3));
    }
}

void Flag(Icon& i) {
    i.list().AddLine(i.Sq(0.2f, 0.08f), i.Sq(0.2f, 0.95f), i.Color(0.85f, 0.85f, 0.85f), i.Line(4));
    constexpr int kSquares = 4;
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < kSquares; ++col) {
            const float u = 0.22f + 0.17f * static_cast<float>(col);
            const float v = 0.1f + 0.15f * static_cast<float>(row);
            const bool dark = (row + col) % 2 == 0;
            i.Box(i.Sq(u, v), i.Sq(u + 0.17f, v + 0.15f),
                  dark ? i.Color(0.1f, 0.1f, 0.1f) : i.Color(1, 1, 1), 0);
        }
    }
}

void Speaker(Icon& i) {
    const ImU32 c = i.Color(1, 1, 1, 0.95f);
    i.Box(i.Sq(0.12f, 0.38f), i.Sq(0.30f, 0.62f), c, 0);
    i.list().AddQuadFilled(i.Sq(0.30f, 0.38f), i.Sq(0.52f, 0.18f), i.Sq(0.52f, 0.82f),
                           i.Sq(0.30f, 0.62f), c);
}

void Unmute(Icon& i) {
    Speaker(i);
    const ImVec2 mid = i.Sq(0.52f, 0.5f);
    for (const float r : {0.16f, 0.30f}) {
        i.list().PathArcTo(mid, i.Side(r), -engine::kPi / 4, engine::kPi / 4, 12);
        i.list().PathStroke(i.Color(1, 1, 1, 0.95f), 0, i.Line(4));
    }
}

void Mute(Icon& i) {
    Speaker(i);
    const ImU32 red = i.Color(0.90f, 0.18f, 0.15f);
    i.list().AddLine(i.Sq(0.62f, 0.35f), i.Sq(0.90f, 0.65f), red, i.Line(5));
    i.list().AddLine(i.Sq(0.62f, 0.65f), i.Sq(0.90f, 0.35f), red, i.Line(5));
}

// [SECTION] level tiles ---------------------------------------------------------------------------

enum class Emblem { None, Horseshoe, Flag, Book };

void Tile(Icon& i, float r, float g, float b, Emblem emblem) {
    const float round = i.Side(0.16f);
    i.Box(i.At(0, 0.04f), i.At(1, 1.04f), i.Color(0, 0, 0, 0.3f), round);
    i.Slab(i.At(0, 0), i.At(1, 1), r, g, b, round, 0.12f);
    i.Frame(i.At(0, 0), i.At(1, 1), i.Color(r * 0.5f, g * 0.5f, b * 0.5f), round, 3);
    const ImU32 mark = i.Color(1, 1, 1, 0.35f);
    switch (emblem) {
        case Emblem::Horseshoe:
            // Hung the lucky way round would read as a smile under the number: open side down.
            i.list().PathArcTo(i.Sq(0.5f, 0.9f), i.Side(0.13f), engine::kPi * 1.05f,
                               engine::kPi * 1.95f, 12);
            i.list().PathStroke(mark, 0, i.Line(6));
            break;
        case Emblem::Flag:
            i.list().AddLine(i.Sq(0.42f, 0.66f), i.Sq(0.42f, 0.92f), mark, i.Line(3));
            i.list().AddTriangleFilled(i.Sq(0.42f, 0.66f), i.Sq(0.62f, 0.72f), i.Sq(0.42f, 0.78f),
                                       mark);
            break;
        case Emblem::Book:
            i.list().AddQuadFilled(i.Sq(0.34f, 0.70f), i.Sq(0.5f, 0.74f), i.Sq(0.5f, 0.9f),
                                   i.Sq(0.34f, 0.86f), mark);
            i.list().AddQuadFilled(i.Sq(0.5f, 0.74f), i.Sq(0.66f, 0.70f), i.Sq(0.66f, 0.86f),
                                   i.Sq(0.5f, 0.9f), mark);
            break;
        case Emblem::None:
            break;
    }
}

// [SECTION] panels and backdrops ------------------------------------------------------------------

void Panel(Icon& i, float r, float g, float b) {
    const float round = i.Side(0.05f) + 8;
    i.Box(i.At(0.01f, 0.02f), i.At(1.01f, 1.02f), i.Color(0, 0, 0, 0.35f), round);
    i.Slab(i.At(0, 0), i.At(1, 1), r, g, b, round, 0.04f);
    i.Frame(i.At(0, 0), i.At(1, 1), i.Color(r * 0.5f, g * 0.45f, b * 0.4f), round, 5);
    i.Frame(i.At(0.012f, 0.018f), i.At(0.988f, 0.982f), i.Color(1, 0.9f, 0.7f, 0.35f), round, 2);
}

// A hill standing on the bottom edge: the upper half of an ellipse from `left` to `right`
// (shares of the width) rising `height` (a share of the height).
void Hill(Icon& i, float left, float right, float height, ImU32 c) {
    constexpr int kSteps = 24;
    const float mid = (left + right) / 2, half = (right - left) / 2;
    for (int k = 0; k <= kSteps; ++k) {
        const float a =
            engine::kPi * static_cast<float>(k) / kSteps;  // from the left foot over the top
        i.list().PathLineTo(i.At(mid - half * std::cos(a), 1 - height * std::sin(a)));
    }
    i.list().PathFillConvex(c);
}

void Backdrop(Icon& i) {
    // The tint is the scene's backdrop colour: a soft gradient of it with rolling hills.
    i.list().AddRectFilledMultiColor(i.At(0, 0), i.At(1, 1), i.Color(1.25f, 1.25f, 1.2f),
                                     i.Color(1.25f, 1.25f, 1.2f), i.Color(0.85f, 0.85f, 0.85f),
                                     i.Color(0.85f, 0.85f, 0.85f));
    const ImU32 far = i.Color(0.92f, 0.95f, 0.9f), near = i.Color(0.72f, 0.76f, 0.7f);
    Hill(i, 0, 0.6f, 0.5f, far);
    Hill(i, 0.45f, 1, 0.45f, far);
    Hill(i, 0.1f, 1, 0.35f, near);
}

// [SECTION] bars, pads and maps -------------------------------------------------------------------

void BarFrame(Icon& i) {
    const float round = i.Side(0.5f);
    i.Box(i.At(0, 0), i.At(1, 1), i.Color(0.12f, 0.12f, 0.12f, 0.6f), round);
    i.Frame(i.At(0, 0), i.At(1, 1), i.Color(0.05f, 0.05f, 0.05f, 0.9f), round, 2);
}

void Bar(Icon& i, float r, float g, float b) {
    const float round = i.Side(0.5f);
    i.Box(i.At(0, 0), i.At(1, 1), i.Color(r, g, b), round);
    i.Box(i.At(0, 0.1f), i.At(1, 0.45f), i.Color(1, 1, 1, 0.3f), round);
}

void Pad(Icon& i) {
    const float round = i.Side(0.2f);
    i.Box(i.At(0, 0), i.At(1, 1), i.Color(1, 1, 1, 0.12f), round);
    i.Frame(i.At(0, 0), i.At(1, 1), i.Color(1, 1, 1, 0.45f), round, 3);
    const ImU32 arrow = i.Color(1, 1, 1, 0.55f);
    // Four chevrons: the pad turns the camera every way.
    i.list().AddTriangleFilled(i.Sq(0.5f, 0.1f), i.Sq(0.58f, 0.2f), i.Sq(0.42f, 0.2f), arrow);
    i.list().AddTriangleFilled(i.Sq(0.5f, 0.9f), i.Sq(0.42f, 0.8f), i.Sq(0.58f, 0.8f), arrow);
    i.list().AddTriangleFilled(i.Sq(0.1f, 0.5f), i.Sq(0.2f, 0.42f), i.Sq(0.2f, 0.58f), arrow);
    i.list().AddTriangleFilled(i.Sq(0.9f, 0.5f), i.Sq(0.8f, 0.58f), i.Sq(0.8f, 0.42f), arrow);
    i.Ring(0.5f, 0.5f, 0.12f, arrow, 3);
}

void Minimap(Icon& i) {
    i.Disc(0.5f, 0.5f, 0.49f, i.Color(0.10f, 0.10f, 0.10f, 0.7f));
    i.Disc(0.5f, 0.5f, 0.45f, i.Color(0.42f, 0.66f, 0.32f, 0.9f));
    i.Disc(0.35f, 0.62f, 0.1f, i.Color(0.30f, 0.55f, 0.80f, 0.9f));  // the pond
    i.list().AddTriangleFilled(i.Sq(0.5f, 0.38f), i.Sq(0.58f, 0.6f), i.Sq(0.42f, 0.6f),
                               i.Color(1, 1, 1));
}

// A full-screen veil (falling asleep); its colour's alpha says how dark.
void Fade(Icon& i) {
    i.Box(i.At(0, 0), i.At(1, 1), i.Color(0.02f, 0.02f, 0.05f), 0);
}

// The tap-to-attack's flash: two rows of teeth closing.
void Bite(Icon& i) {
    const ImU32 tooth = i.Color(1, 1, 1, 0.9f);
    for (int k = 0; k < 5; ++k) {
        const float x = 0.1f + 0.16f * static_cast<float>(k);
        i.list().AddTriangleFilled(i.Sq(x, 0.2f), i.Sq(x + 0.16f, 0.2f), i.Sq(x + 0.08f, 0.45f),
                                   tooth);
        i.list().AddTriangleFilled(i.Sq(x + 0.08f, 0.55f), i.Sq(x + 0.16f, 0.8f), i.Sq(x, 0.8f),
                                   tooth);
    }
}

// The sprint button: a round button with a double chevron, lit while sprinting.
void Sprint(Icon& i, bool on) {
    i.Disc(0.5f, 0.5f, 0.48f, on ? i.Color(0.98f, 0.72f, 0.18f) : i.Color(0.2f, 0.2f, 0.2f, 0.6f));
    const ImU32 arrow = i.Color(1, 1, 1, 0.9f);
    for (const float x : {0.3f, 0.5f}) {
        i.list().AddTriangleFilled(i.Sq(x, 0.3f), i.Sq(x + 0.2f, 0.5f), i.Sq(x, 0.7f), arrow);
    }
}

// A day's reward already taken: a green disc with a tick.
void Claimed(Icon& i) {
    i.Disc(0.5f, 0.5f, 0.48f, i.Color(0.25f, 0.65f, 0.30f));
    i.list().AddPolyline(
        std::array<ImVec2, 3>{i.Sq(0.28f, 0.52f), i.Sq(0.44f, 0.68f), i.Sq(0.74f, 0.34f)}.data(), 3,
        i.Color(1, 1, 1), 0, i.Side(0.1f));
}

// The corner tip of the controls: the joystick on the left steers, the pad turns the camera, the
// round buttons on the right jump and run.
void ControlsTip(Icon& i) {
    i.Box(i.At(0, 0), i.At(1, 1), i.Color(0.08f, 0.10f, 0.09f, 0.78f), i.Side(0.08f));
    i.Frame(i.At(0, 0), i.At(1, 1), i.Color(1, 1, 1, 0.5f), i.Side(0.08f), 2);
    const ImU32 light = i.Color(1, 1, 1, 0.75f), dim = i.Color(1, 1, 1, 0.3f);
    // The joystick: a ring with its knob pushed up, and an arrow the way it steers.
    i.list().AddCircleFilled(i.At(0.24f, 0.62f), i.Side(0.17f), dim, 32);
    i.list().AddCircleFilled(i.At(0.24f, 0.52f), i.Side(0.07f), light, 24);
    i.list().AddTriangleFilled(i.At(0.24f, 0.16f), i.At(0.30f, 0.28f), i.At(0.18f, 0.28f), light);
    // The camera pad: a square with chevrons left and right.
    i.Frame(i.At(0.42f, 0.45f), i.At(0.60f, 0.80f), light, i.Side(0.03f), 2);
    i.list().AddTriangleFilled(i.At(0.44f, 0.62f), i.At(0.48f, 0.56f), i.At(0.48f, 0.68f), light);
    i.list().AddTriangleFilled(i.At(0.58f, 0.62f), i.At(0.54f, 0.68f), i.At(0.54f, 0.56f), light);
    // Jump and run: two round buttons, the run one lit.
    i.list().AddCircleFilled(i.At(0.76f, 0.72f), i.Side(0.09f), dim, 24);
    i.list().AddCircleFilled(i.At(0.86f, 0.45f), i.Side(0.09f), i.Color(0.98f, 0.72f, 0.18f), 24);
}

// [SECTION] the shop's swatches and marks ---------------------------------------------------------

// An item's colour chip: its base colour with a hint of its pattern's accent, raised like a tile.
void Swatch(Icon& i, const ProceduralLook& look) {
    const float round = i.Side(0.18f);
    i.Box(i.At(0, 0.05f), i.At(1, 1.05f), i.Color(0, 0, 0, 0.35f), round);
    i.Box(i.At(0, 0), i.At(1, 1), i.Tinted(look.base), round);
    const ImU32 accent = i.Tinted(look.accent);
    switch (look.pattern) {
        case TexturePattern::Spots:
            for (const auto& [u, v] :
                 {std::pair{0.3f, 0.35f}, std::pair{0.68f, 0.3f}, std::pair{0.5f, 0.65f},
                  std::pair{0.2f, 0.72f}, std::pair{0.8f, 0.7f}})
                i.list().AddCircleFilled(i.At(u, v), i.Side(0.09f), accent, 12);
            break;
        case TexturePattern::Checks:
            for (int k = 0; k < 4; ++k) {
                const float u = 0.25f * static_cast<float>(k);
                i.Box(i.At(u, k % 2 == 0 ? 0 : 0.5f), i.At(u + 0.25f, k % 2 == 0 ? 0.5f : 1),
                      accent, 0);
            }
            break;
        case TexturePattern::Weave:
            for (int k = 1; k < 5; ++k) {
                const float u = 0.2f * static_cast<float>(k);
                i.list().AddLine(i.At(u - 0.15f, 0.9f), i.At(u + 0.15f, 0.1f), accent, i.Line(2));
            }
            break;
        case TexturePattern::Stitching:
            i.list().AddLine(i.At(0.15f, 0.5f), i.At(0.85f, 0.5f), accent, i.Line(2));
            break;
        case TexturePattern::Plain:
            break;
    }
    i.Box(i.At(0.06f, 0.06f), i.At(0.94f, 0.4f), i.Color(1, 1, 1, 0.18f), round,
          ImDrawFlags_RoundCornersTop);
    i.Frame(i.At(0, 0), i.At(1, 1), i.Color(1, 1, 1, 0.85f), round, 2);
}

// What the horse wears now: a bright frame round the item with a green tick in its corner.
void Worn(Icon& i) {
    const float round = i.Side(0.18f);
    i.Frame(i.At(0, 0), i.At(1, 1), i.Color(0.45f, 0.95f, 0.45f), round, 4);
    i.Disc(0.86f, 0.86f, 0.17f, i.Color(0.20f, 0.62f, 0.26f));
    i.list().AddPolyline(
        std::array<ImVec2, 3>{i.Sq(0.77f, 0.86f), i.Sq(0.84f, 0.93f), i.Sq(0.95f, 0.79f)}.data(), 3,
        i.Color(1, 1, 1), 0, i.Line(3));
}

// [SECTION] the horse's picture -------------------------------------------------------------------

// The menu's horse, side on and facing left, one layer a sprite so that each wears its own
// colour: the coat (body, neck, head and legs), then the saddle, the mane and the tail over it.
enum class HorsePart { Coat, Saddle, Mane, Tail };

void Limb(Icon& i, ImVec2 a, ImVec2 b, float width, ImU32 c) {
    i.list().AddLine(a, b, c, i.Side(width));
    i.list().AddCircleFilled(b, i.Side(width / 2), c, 12);
}

void HorsePicture(Icon& i, HorsePart part, ImU32 c) {
    ImDrawList& l = i.list();
    switch (part) {
        case HorsePart::Coat: {
            const ImU32 shade = i.Color(0, 0, 0, 0.22f), hoof = i.Color(0.12f, 0.10f, 0.08f);
            // Far legs first, in shade, then the body over them and the near legs.
            for (const auto& [top, foot] : {std::pair{i.Sq(0.34f, 0.60f), i.Sq(0.36f, 0.86f)},
                                            std::pair{i.Sq(0.70f, 0.60f), i.Sq(0.74f, 0.86f)}}) {
                Limb(i, top, foot, 0.075f, c);
                Limb(i, top, foot, 0.075f, shade);
            }
            i.Oval(0.54f, 0.51f, 0.25f, 0.135f, c);
            i.Disc(0.34f, 0.50f, 0.11f, c);  // the chest
            i.Disc(0.72f, 0.49f, 0.12f, c);  // the quarters
            // The neck rises forward to the head.
            l.AddQuadFilled(i.Sq(0.25f, 0.50f), i.Sq(0.16f, 0.23f), i.Sq(0.29f, 0.19f),
                            i.Sq(0.42f, 0.44f), c);
            l.AddQuadFilled(i.Sq(0.17f, 0.20f), i.Sq(0.06f, 0.34f), i.Sq(0.11f, 0.38f),
                            i.Sq(0.27f, 0.26f), c);
            i.Disc(0.09f, 0.35f, 0.05f, c);  // the muzzle
            i.Disc(0.22f, 0.21f, 0.06f, c);  // the poll
            l.AddTriangleFilled(i.Sq(0.20f, 0.16f), i.Sq(0.23f, 0.07f), i.Sq(0.25f, 0.16f), c);
            i.Disc(0.18f, 0.24f, 0.012f, i.Color(0.05f, 0.04f, 0.03f));  // the eye
            Limb(i, i.Sq(0.38f, 0.58f), i.Sq(0.39f, 0.88f), 0.085f, c);
            Limb(i, i.Sq(0.75f, 0.58f), i.Sq(0.78f, 0.88f), 0.085f, c);
            for (const float u : {0.36f, 0.39f, 0.74f, 0.78f})
                i.Box(i.Sq(u - 0.045f, 0.87f), i.Sq(u + 0.045f, 0.93f), hoof, i.Side(0.015f));
            break;
        }
        case HorsePart::Saddle:
            i.Oval(0.52f, 0.42f, 0.10f, 0.05f, c);
            i.Box(i.Sq(0.46f, 0.42f), i.Sq(0.58f, 0.56f), c, i.Side(0.02f));
            l.AddLine(i.Sq(0.52f, 0.56f), i.Sq(0.52f, 0.70f), i.Color(0.15f, 0.12f, 0.10f),
                      i.Line(2));
            break;
        case HorsePart::Mane: {
            const std::array<ImVec2, 4> crest{i.Sq(0.22f, 0.16f), i.Sq(0.27f, 0.22f),
                                              i.Sq(0.33f, 0.33f), i.Sq(0.38f, 0.43f)};
            l.AddPolyline(crest.data(), static_cast<int>(crest.size()), c, 0, i.Side(0.05f));
            l.AddTriangleFilled(i.Sq(0.19f, 0.17f), i.Sq(0.13f, 0.24f), i.Sq(0.23f, 0.22f), c);
            break;
        }
        case HorsePart::Tail: {
            const std::array<ImVec2, 4> tail{i.Sq(0.82f, 0.43f), i.Sq(0.90f, 0.50f),
                                             i.Sq(0.92f, 0.66f), i.Sq(0.89f, 0.80f)};
            l.AddPolyline(tail.data(), static_cast<int>(tail.size()), c, 0, i.Side(0.06f));
            i.Disc(0.89f, 0.80f, 0.03f, c);
            break;
        }
    }
}

// "horse_coat/coat_grey": the layer in that look's base colour; "horse_mane": in the image's.
struct PictureLayer {
    std::string_view stem;
    HorsePart part;
};

constexpr PictureLayer kHorseLayers[] = {{"horse_coat", HorsePart::Coat},
                                         {"horse_saddle", HorsePart::Saddle},
                                         {"horse_mane", HorsePart::Mane},
                                         {"horse_tail", HorsePart::Tail}};

// [SECTION] the table -----------------------------------------------------------------------------

using Painter = void (*)(Icon&);

struct Entry {
    std::string_view name;
    Painter paint;
};

const Entry kIcons[] = {
    {"coin", Coin},
    {"lock", Lock},
    {"star", Star},
    {"star_off", StarOff},
    {"crate", Crate},
    {"target", Target},
    {"flag", Flag},
    {"worn", Worn},
    // Behind a countdown's number: a dark disc, ringed in warm light, that the world shows through.
    {"countdisc",
     [](Icon& i) {
         i.Disc(0.5f, 0.5f, 0.48f, i.Color(0.05f, 0.07f, 0.06f, 0.55f));
         i.Ring(0.5f, 0.5f, 0.48f, i.Color(1, 0.92f, 0.55f, 0.85f), 6);
     }},
    {"swatch",
     [](Icon& i) {
         Swatch(i, {{1, 1, 1, 1}, {1, 1, 1, 1}, TexturePattern::Plain, 1});
     }},
    {"mute", Mute},
    {"unmute", Unmute},
    {"level", [](Icon& i) { Tile(i, 0.36f, 0.62f, 0.25f, Emblem::None); }},
    {"tutorial",
     [](Icon& i) {
         if (i.large()) {
             Panel(i, 0.56f, 0.38f, 0.22f);
         } else {
             Tile(i, 0.25f, 0.55f, 0.75f, Emblem::Book);
         }
     }},
    // Wooden boards: the menus' white texts stay legible on them.
    {"panel", [](Icon& i) { Panel(i, 0.56f, 0.38f, 0.22f); }},
    {"shop", [](Icon& i) { Panel(i, 0.50f, 0.33f, 0.20f); }},
    {"menu", Backdrop},
    {"splash", Backdrop},
    {"loading", Backdrop},
    {"barframe", BarFrame},
    {"bar", [](Icon& i) { Bar(i, 0.98f, 0.72f, 0.18f); }},
    {"health", [](Icon& i) { Bar(i, 0.85f, 0.18f, 0.15f); }},
    {"gauge", [](Icon& i) { Bar(i, 0.30f, 0.60f, 0.95f); }},
    {"cammove", Pad},
    {"touchpad", Pad},
    {"minimap", Minimap},
    {"fade", Fade},
    {"bite", Bite},
    {"claimed", Claimed},
    {"sprint", [](Icon& i) { Sprint(i, false); }},
    {"sprint_on", [](Icon& i) { Sprint(i, true); }},
    {"tip_controls", ControlsTip},
};

// "career3", "race12": the level tiles of the two grids.
Painter LevelTile(std::string_view sprite) {
    const auto numbered = [&](std::string_view stem) {
        if (!sprite.starts_with(stem) || sprite.size() == stem.size())
            return false;
        return std::all_of(sprite.begin() + static_cast<std::ptrdiff_t>(stem.size()), sprite.end(),
                           [](char c) { return std::isdigit(c) != 0; });
    };
    if (numbered("career"))
        return [](Icon& i) { Tile(i, 0.92f, 0.55f, 0.18f, Emblem::Horseshoe); };
    if (numbered("race"))
        return [](Icon& i) { Tile(i, 0.78f, 0.25f, 0.22f, Emblem::Flag); };
    return nullptr;
}

// A horse picture's layer, in the look its sprite names after the "/" or in the image's colour.
std::function<void(Icon&)> HorseLayer(std::string_view sprite) {
    for (const PictureLayer& layer : kHorseLayers) {
        if (!sprite.starts_with(layer.stem))
            continue;
        const std::string_view rest = sprite.substr(layer.stem.size());
        if (rest.empty())
            return [part = layer.part](Icon& i) { HorsePicture(i, part, i.Color(1, 1, 1)); };
        if (rest.front() != '/')
            continue;
        const std::optional<ProceduralLook> look = FindProceduralLook(rest.substr(1));
        if (!look)
            return nullptr;
        return [part = layer.part, base = look->base](Icon& i) {
            HorsePicture(i, part, i.Tinted(base));
        };
    }
    return nullptr;
}

std::function<void(Icon&)> Find(std::string_view sprite) {
    for (const Entry& e : kIcons) {
        if (e.name == sprite)
            return e.paint;
    }
    if (const Painter tile = LevelTile(sprite))
        return tile;
    // A look's name is its swatch: the shop's items show what they put on.
    if (const std::optional<ProceduralLook> look = FindProceduralLook(sprite))
        return [look = *look](Icon& i) { Swatch(i, look); };
    return HorseLayer(sprite);
}

}  // namespace

bool HasSpriteIcon(std::string_view sprite) {
    return Find(sprite) != nullptr;
}

bool PaintSprite(ImDrawList& list, std::string_view sprite, const SpritePaint& paint) {
    const std::function<void(Icon&)> painter = Find(sprite);
    if (!painter || paint.fill <= 0 || paint.max.x <= paint.min.x || paint.max.y <= paint.min.y)
        return painter != nullptr;
    // The fill cuts the icon from the right, as a bar empties.
    const float fill = std::min(paint.fill, 1.0f);
    const bool cut = fill < 1;
    if (cut) {
        const float right = paint.min.x + (paint.max.x - paint.min.x) * fill;
        list.PushClipRect(paint.min, {right, paint.max.y + 8 * paint.scale}, true);
    }
    Icon icon(list, paint);
    painter(icon);
    if (cut)
        list.PopClipRect();
    return true;
}

}  // namespace frontend::desktop
