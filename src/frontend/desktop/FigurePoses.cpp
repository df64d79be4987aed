#include "FigurePoses.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>
#include <vector>

#include "FigureMeshes.h"
#include "animation/Animation.h"
#include "animation/Animator.h"
#include "animation/GaitRig.h"
#include "engine/Math.h"
#include "graphics/Renderer.h"

namespace frontend::desktop {

namespace {

// Gaits by pace where the controller names none: a horse ambles from half a metre a second and
// runs from four.
constexpr float kWalkSpeed = 0.5f, kRunSpeed = 4;
// Strides a second and the legs' swing either way, in degrees.
constexpr float kWalkStrides = 1.4f, kWalkSwing = 24;
constexpr float kRunStrides = 2.4f, kRunSwing = 38;
// Head down to the grass, the rear up on the hind legs.
constexpr float kEatPitch = 62, kRearPitch = 38, kBitePitch = 28;

bool Contains(std::string_view text, std::string_view word) {
    const auto lower = [](char c) { return static_cast<char>(std::tolower(c)); };
    std::string t(text), w(word);
    std::transform(t.begin(), t.end(), t.begin(), lower);
    std::transform(w.begin(), w.end(), w.begin(), lower);
    return t.find(w) != std::string::npos;
}

// A missing controller, an unknown name and a parameter of another type all count as false, so
// PoseStateOf can try names that a controller lacks.
bool BoolParameter(const animation::Animator& animator, std::string_view name) {
    const auto& controller = animator.controller();
    if (!controller)
        return false;
    const int at = controller->FindParameter(name);
    if (at < 0 || controller->parameters()[static_cast<std::size_t>(at)].type !=
                      animation::ParameterType::Bool)
        return false;
    return animator.GetBool(name);
}

// Eases from 0 at edge0 to 1 at edge1 and holds those values beyond them. The edges must differ,
// since their distance is the divisor.
float Smooth(float edge0, float edge1, float x) {
    const float t = std::clamp((x - edge0) / (edge1 - edge0), 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}

// Up over the first share of an action, held, and back down over its last share.
float Envelope(float t, float in, float out) {
    // With in and out at 0.25, t = 0.125 gives 0.5, the middle stretch 1 and t = 1 gives 0, so a
    // pose starts and ends at rest.
    return Smooth(0, in, t) * (1 - Smooth(1 - out, 1, t));
}

graphics::Mat4 AboutPivot(engine::Vec3 pivot, engine::Vec3 axis, float degrees) {
    // Read from the right: the pivot goes to the origin, the turn happens there, and the pivot
    // goes back, so it stays put.
    return graphics::Mat4::Translation(pivot) *
           graphics::Mat4::Rotation(engine::Quat::AngleAxis(degrees, axis)) *
           graphics::Mat4::Translation(pivot * -1);
}

const engine::Vec3 kRight{1, 0, 0};

}  // namespace

// [SECTION] what the animator says ----------------------------------------------------------------

PoseState PoseStateOf(const animation::Animator& animator, const animation::Animation* clips,
                      float speed, double clock) {
    PoseState s;
    const std::string& state = animator.currentState();
    // A time past 1 is held at 1, where Eat and Rear have eased back to rest and LieDown stays
    // down.
    const float t = std::clamp(animator.normalizedTime(), 0.0f, 1.0f);
    if (state == "H_Eat") {
        s.action = Action::Eat;
    } else if (state == "H_Death01") {
        s.action = Action::LieDown;
    } else if (state == "H_Attack_Front_Legs") {
        s.action = Action::Rear;
    }
    if (s.action != Action::None)
        s.actionTime = t;
    if (Contains(state, "run") || Contains(state, "gallop") || Contains(state, "sprint") ||
        BoolParameter(animator, "run")) {
        s.gait = Gait::Run;
    } else if (Contains(state, "walk") || Contains(state, "trot") ||
               BoolParameter(animator, "walking") || BoolParameter(animator, "walk")) {
        s.gait = Gait::Walk;
    } else if (s.action == Action::None) {
        // Pace decides only when neither a name nor an action did: 0.3 stands, 2 walks, 4 runs.
        s.gait = speed >= kRunSpeed ? Gait::Run : speed >= kWalkSpeed ? Gait::Walk : Gait::Stand;
    }
    if (clips) {
        // A playing bite replaces the action found above but leaves the gait alone. With both
        // clips playing, runBite wins because it is tried first.
        for (const char* bite : {"runBite", "bite"}) {
            const animation::AnimationState* clip =
                clips->HasClip(bite) ? clips->State(bite) : nullptr;
            if (clip && clip->enabled && clips->IsPlaying(bite)) {
                s.action = Action::Bite;
                s.actionTime = std::clamp(clip->normalizedTime(), 0.0f, 1.0f);
                break;
            }
        }
    }
    const float strides = s.gait == Gait::Run ? kRunStrides : kWalkStrides;
    // Wrapping keeps the float precise in a long game. The wrap falls on 1000 whole strides, a
    // full number of cycles for the sines in PartPose, so no leg jumps there.
    s.stride = static_cast<float>(std::fmod(clock * strides, 1000.0));
    return s;
}

// [SECTION] parts ---------------------------------------------------------------------------------

void Box3::Add(engine::Vec3 p) {
    min = {std::min(min.x, p.x), std::min(min.y, p.y), std::min(min.z, p.z)};
    max = {std::max(max.x, p.x), std::max(max.y, p.y), std::max(max.z, p.z)};
}

PartRole RoleOf(const Box3& part, const Box3& figure) {
    const engine::Vec3 size = figure.Size(), p = part.Size(), c = part.Center();
    // The shares below divide by these two sizes.
    if (size.y <= 0 || size.z <= 0)
        return PartRole::Body;
    // The share of the figure's height that the part's top reaches. In a figure 2 high and 2.4
    // long, a part 1 high and 0.3 long standing on the ground gives 0.5 and passes as a leg.
    const float low = (part.max.y - figure.min.y) / size.y;
    // A leg hangs in the lower half, is taller than it is long, and is much shorter than the
    // figure is long.
    if (low < 0.6f && p.y > 0.2f * size.y && p.z < 0.3f * size.z && p.y > p.z) {
        return c.z > figure.Center().z ? PartRole::FrontLeg : PartRole::HindLeg;
    }
    // Figures face +z, so this runs from 0 at the rear to 1 at the front. Legs are already sorted
    // out by now.
    const float ahead = (c.z - figure.min.z) / size.z;
    const float high = (c.y - figure.min.y) / size.y;
    if (ahead > 0.72f && high > 0.5f)
        return PartRole::Head;
    return PartRole::Body;
}

// [SECTION] poses ---------------------------------------------------------------------------------

graphics::Mat4 PartPose(PartRole role, const Box3& part, const Box3& figure, const Box3& head,
                        float legTop, const PoseState& state) {
    const float height = figure.Size().y;
    const float t = state.actionTime;
    // The whole figure first: lowered to lie, pitched up on the hind hooves to rear, bobbing
    // at a run.
    graphics::Mat4 whole = graphics::Mat4::Identity();
    float lie = 0;
    if (state.action == Action::LieDown) {
        lie = Smooth(0, 0.5f, t);
        whole = graphics::Mat4::Translation({0, -0.85f * (legTop - figure.min.y) * lie, 0});
    } else if (state.action == Action::Rear) {
        const engine::Vec3 hooves{0, figure.min.y, figure.min.z + 0.1f * figure.Size().z};
        whole = AboutPivot(hooves, kRight, -kRearPitch * Envelope(t, 0.25f, 0.25f));
    } else if (state.gait == Gait::Run) {
        const float bob = std::abs(std::sin(state.stride * 2 * engine::kPi));
        whole = graphics::Mat4::Translation({0, 0.03f * height * bob, 0});
    }

    graphics::Mat4 local = graphics::Mat4::Identity();
    const bool front = role == PartRole::FrontLeg;
    if (role == PartRole::FrontLeg || role == PartRole::HindLeg) {
        const engine::Vec3 hip{part.Center().x, part.max.y, part.Center().z};
        float swing = 0;
        if (state.action == Action::LieDown) {
            // Folded under the body: the forelegs back, the hind legs forward.
            swing = (front ? 80.0f : -80.0f) * lie;
        } else if (state.action == Action::Rear && front) {
            const float up = Envelope(t, 0.25f, 0.25f);
            swing =
                -55 * up +
                15 * up * std::sin(t * 6 * engine::kPi + (part.Center().x < 0 ? 0 : engine::kPi));
        } else if (state.gait != Gait::Stand && state.action == Action::None) {
            // Diagonal pairs step together: front left with hind right.
            const bool left = part.Center().x < figure.Center().x;
            const float phase = (front == left) ? 0 : engine::kPi;
            const float amplitude = state.gait == Gait::Run ? kRunSwing : kWalkSwing;
            swing = amplitude * std::sin(state.stride * 2 * engine::kPi + phase);
        }
        local = AboutPivot(hip, kRight, swing);
    } else if (role == PartRole::Head) {
        const engine::Vec3 neck{head.Center().x, head.min.y, head.min.z};
        float pitch = 0;
        if (state.action == Action::Eat) {
            // Down to the grass, with a little chewing.
            pitch = kEatPitch * Envelope(t, 0.15f, 0.15f) +
                    4 * std::sin(state.stride * 9 * engine::kPi) * Envelope(t, 0.2f, 0.2f);
        } else if (state.action == Action::LieDown) {
            pitch = 20 * lie;
        } else if (state.action == Action::Bite) {
            pitch = kBitePitch * std::sin(t * engine::kPi);
        } else if (state.action == Action::Rear) {
            pitch = -15 * Envelope(t, 0.25f, 0.25f);
        }
        local = AboutPivot(neck, kRight, pitch);
    }
    return whole * local;
}

// [SECTION] the scene -----------------------------------------------------------------------------

namespace {

// The box is in the figure's frame. The role can be set only once the whole figure's box is known.
struct Part {
    const graphics::Renderer* renderer;
    Box3 box;
    PartRole role = PartRole::Body;
};

}  // namespace

void FigurePoses::Update(const engine::Engine& engine) {
    corrections_.clear();
    const std::vector<animation::Animator*> animators =
        engine.FindObjectsOfType<animation::Animator>();
    if (animators.empty())
        return;
    const std::vector<graphics::Renderer*> renderers =
        engine.FindObjectsOfType<graphics::Renderer>();
    const double clock = engine.time().time();
    const std::uint64_t frame = engine.time().frameCount();
    for (const animation::Animator* animator : animators) {
        // A figure on a skeleton is posed by its bones (animation::GaitRig).
        if (!animator->enabled() ||
            animator->gameObject().GetComponentInChildren<animation::GaitRig>())
            continue;
        const engine::Transform& root = animator->transform();
        // The figure's own frame, flat on the ground like the figure stands.
        const graphics::Mat4 toWorld =
            graphics::Mat4::TRS(root.position(), root.rotation(), engine::Vec3::One());
        const graphics::Mat4 toFigure = graphics::Mat4::Rotation(root.rotation().Inverse()) *
                                        graphics::Mat4::Translation(root.position() * -1);
        std::vector<Part> parts;
        Box3 figure;
        for (const graphics::Renderer* r : renderers) {
            const graphics::MeshRef mesh = r->DrawnMesh();
            if (!r->enabled() || !mesh || mesh->vertices().empty() ||
                !IsBelow(r->transform(), root))
                continue;
            const engine::Transform& t = r->transform();
            const graphics::Mat4 model =
                toFigure * graphics::Mat4::TRS(t.position(), t.rotation(), t.lossyScale());
            Part part{r, {}};
            for (const engine::Vec3 corner : Corners(mesh->bounds(), model))
                part.box.Add(corner);
            figure.Merge(part.box);
            parts.push_back(part);
        }
        if (parts.size() < 2)
            continue;  // a single mesh has nothing to move against
        // How fast it goes, for controllers that name no gait.
        const engine::ObjectId id = static_cast<const engine::Object*>(animator)->id();
        Track& track = tracks_[(static_cast<std::uint64_t>(id.gen) << 32) | id.slot];
        if (track.seenFrame + 1 == frame && clock > track.time) {
            const float seconds = static_cast<float>(clock - track.time);
            const float now = engine::Distance(root.position(), track.position) / seconds;
            track.speed += (now - track.speed) * std::min(1.0f, seconds * 8);
        } else if (track.seenFrame != frame) {
            track.speed = 0;
        }
        track.position = root.position();
        track.time = clock;
        track.seenFrame = frame;

        const PoseState state = PoseStateOf(
            *animator, animator->gameObject().GetComponentInChildren<animation::Animation>(),
            track.speed, clock);
        Box3 head;
        float legTop = figure.min.y;
        for (Part& p : parts) {
            p.role = RoleOf(p.box, figure);
            if (p.role == PartRole::Head)
                head.Merge(p.box);
            if (p.role == PartRole::FrontLeg || p.role == PartRole::HindLeg)
                legTop = std::max(legTop, p.box.max.y);
        }
        if (head.empty())
            head = figure;
        for (const Part& p : parts) {
            const graphics::Mat4 pose = PartPose(p.role, p.box, figure, head, legTop, state);
            if (pose == graphics::Mat4::Identity())
                continue;
            corrections_[p.renderer] = toWorld * pose * toFigure;
        }
    }
    // Forget the animators that are gone.
    std::erase_if(tracks_, [&](const auto& entry) { return entry.second.seenFrame != frame; });
}

// Null means the mesh has no correction. The pointer must not be kept past the next Update, which
// clears the map.
const graphics::Mat4* FigurePoses::For(const graphics::Renderer* renderer) const {
    const auto it = corrections_.find(renderer);
    return it == corrections_.end() ? nullptr : &it->second;
}

}  // namespace frontend::desktop
