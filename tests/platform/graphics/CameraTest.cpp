#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/Engine.h"
#include "graphics/Camera.h"
#include "graphics/Cameras.h"
#include "graphics/RenderSettings.h"
#include "support/VecNear.h"

namespace {

using engine::Vec2;
using engine::Vec3;
using graphics::Camera;

// Centre (960, 540) and aspect 1920 / 1080, about 1.778.
constexpr Vec2 kScreen{1920, 1080};

class CameraView : public testing::Test {
protected:
    // The subsystem is added before the camera, since a camera in an engine without it gives no
    // view and logs an error. With all three angles non-zero, a swapped or wrongly signed axis
    // shows in the results.
    CameraView() {
        e.AddSubsystem<graphics::Cameras>();
        auto& go = e.CreateObject("Cam");
        go.transform().SetPosition({3, 2, -5});
        go.transform().SetRotation(engine::Quat::Euler(20, 35, 10));
        cam = &go.AddComponent<Camera>();
        cam->fieldOfView = 50;
    }
    // A world direction in the camera's own axes.
    Vec3 Local(Vec3 world) const { return cam->transform().InverseTransformDirection(world); }

    engine::Engine e;
    Camera* cam = nullptr;
};

TEST_F(CameraView, RayThroughTheCentreIsTheForward) {
    const engine::Ray ray = cam->ScreenPointToRay(kScreen * 0.5f, kScreen);
    EXPECT_TRUE(VecNear(ray.direction, cam->transform().forward()));
    // It starts on the near plane.
    EXPECT_TRUE(VecNear(
        ray.origin, cam->transform().position() + cam->transform().forward() * cam->nearClipPlane));
}

// The top-left corner ray leans half the vertical field of view up and half the horizontal
// (widened by the aspect) to the left; screen y grows downwards.
TEST_F(CameraView, CornerRaysSpanTheFieldOfViewAndAspect) {
    // With a field of view of 50 this is tan 25, about 0.466; times the aspect it gives about
    // 0.829 for the sideways lean.
    const float tanHalf = std::tan(cam->fieldOfView * engine::kDeg2Rad / 2);
    const float aspect = kScreen.x / kScreen.y;
    struct Corner {
        Vec2 point;
        float right, up;
    };
    // The signs say which way each corner leans: screen (0, 0) is left and up, so -1 and 1.
    for (const Corner c : {Corner{{0, 0}, -1, 1}, Corner{{kScreen.x, 0}, 1, 1},
                           Corner{{0, kScreen.y}, -1, -1}, Corner{kScreen, 1, -1}}) {
        const Vec3 d = Local(cam->ScreenPointToRay(c.point, kScreen).direction);
        EXPECT_NEAR(d.Length(), 1, 1e-5f);
        // Dividing by z undoes the normalising of the direction and leaves the sideways lean per
        // unit ahead.
        EXPECT_NEAR(d.x / d.z, c.right * tanHalf * aspect, 1e-4f);
        EXPECT_NEAR(d.y / d.z, c.up * tanHalf, 1e-4f);
    }
    // Top-centre to bottom-centre is exactly the vertical field of view.
    const Vec3 top = cam->ScreenPointToRay({kScreen.x / 2, 0}, kScreen).direction;
    const Vec3 bottom = cam->ScreenPointToRay({kScreen.x / 2, kScreen.y}, kScreen).direction;
    // Both directions have length 1, so their dot product is the cosine of the angle between them.
    EXPECT_NEAR(std::acos(Dot(top, bottom)) * engine::kRad2Deg, cam->fieldOfView, 1e-2f);
}

TEST_F(CameraView, WorldToScreenPointInvertsScreenPointToRay) {
    const std::vector<Vec2> points = {{0, 0}, {960, 540}, {1920, 1080}, {100, 900}, {1700, 40}};
    for (const Vec2 p : points) {
        const engine::Ray ray = cam->ScreenPointToRay(p, kScreen);
        // Distances count from the ray's origin on the near plane, so even 0.1 lies in front of
        // it.
        for (const float distance : {0.1f, 7.0f, 400.0f}) {
            const Vec3 world = ray.GetPoint(distance);
            const Vec3 screen = cam->WorldToScreenPoint(world, kScreen);
            EXPECT_NEAR(screen.x, p.x, 0.05f) << distance;
            EXPECT_NEAR(screen.y, p.y, 0.05f) << distance;
            // Screen z is the depth along the camera's forward, not the length along the ray;
            // toward the corners the two differ.
            const float ahead =
                Dot(world - cam->transform().position(), cam->transform().forward());
            // The tolerance grows with the depth, because float error does too: 0.01 at 10 ahead,
            // 0.1 at 100.
            EXPECT_NEAR(screen.z, ahead, 1e-3f * ahead);
        }
    }
}

TEST_F(CameraView, PointsBehindTheCameraHaveNegativeDepth) {
    const Vec3 behind = cam->transform().position() - cam->transform().forward() * 4;
    EXPECT_NEAR(cam->WorldToScreenPoint(behind, kScreen).z, -4, 1e-4f);
    // In the camera's own plane the result stays finite.
    const Vec3 beside = cam->transform().position() + cam->transform().right();
    const Vec3 s = cam->WorldToScreenPoint(beside, kScreen);
    EXPECT_TRUE(s.IsFinite());
}

TEST_F(CameraView, ViewAndProjectionMatricesAgreeWithTheScreenMapping) {
    const Vec3 world{4, 3, 8};
    const Vec3 screen = cam->WorldToScreenPoint(world, kScreen);
    // Applied right to left: the view matrix brings the point into camera space, then the
    // projection takes it to clip space.
    const graphics::Mat4 viewProj =
        cam->ProjectionMatrix(kScreen.x / kScreen.y) * cam->ViewMatrix();
    const Vec3 ndc = viewProj.MultiplyPoint(world);
    // Maps -1..1 to 0..1920, so 0 lands on 960. The y line below is flipped, as 1 is the top edge
    // and screen y starts there.
    EXPECT_NEAR((ndc.x + 1) / 2 * kScreen.x, screen.x, 0.05f);
    EXPECT_NEAR((1 - ndc.y) / 2 * kScreen.y, screen.y, 0.05f);
    // The camera itself is the origin of its own view space.
    EXPECT_TRUE(VecNear(cam->ViewMatrix().MultiplyPoint3x4(cam->transform().position()), {}));
}

// A device that chose a shorter view draws no farther than it, whatever the camera asks.
TEST_F(CameraView, TheDevicesViewDistanceCutsTheFarPlane) {
    cam->farClipPlane = 1000;
    const graphics::Mat4 before = cam->ProjectionMatrix(kScreen.x / kScreen.y) * cam->ViewMatrix();
    const Vec3 at240 = cam->transform().position() + cam->transform().forward() * 240;
    const Vec3 at260 = cam->transform().position() + cam->transform().forward() * 260;
    EXPECT_LT(before.MultiplyPoint(at260).z, 1);
    e.AddSubsystem<graphics::RenderSettings>().SetDeviceQuality(
        {.fog = false, .viewDistance = 250});
    const graphics::Mat4 after = cam->ProjectionMatrix(kScreen.x / kScreen.y) * cam->ViewMatrix();
    EXPECT_LT(after.MultiplyPoint(at240).z, 1) << "inside the view";
    EXPECT_GT(after.MultiplyPoint(at260).z, 1) << "beyond it";
}

// Unusable lens and screen values are logged once and replaced; results stay finite.
TEST_F(CameraView, BadValuesFallBackAndAreLoggedOnce) {
    cam->fieldOfView = 0;
    cam->nearClipPlane = -1;
    // A screen without size has no point to aim through, so the ray falls back to the forward
    // direction.
    const engine::Ray ray = cam->ScreenPointToRay({10, 10}, {0, 0});
    EXPECT_TRUE(VecNear(ray.direction, cam->transform().forward()));
    EXPECT_TRUE(ray.origin.IsFinite());
    EXPECT_TRUE(cam->WorldToScreenPoint({1, 2, 3}, {-5, NAN}).IsFinite());
    // A point that is not a number gets a negative depth, so callers that skip points behind the
    // camera skip it too.
    EXPECT_LT(cam->WorldToScreenPoint({NAN, 0, 0}, kScreen).z, 0);
    const graphics::Mat4 proj = cam->ProjectionMatrix(0);
    for (const float v : proj.m)
        EXPECT_TRUE(std::isfinite(v));
    // Field of view, near plane, screen sizes and aspect were all bad, over several calls, yet one
    // error naming the camera is expected.
    int errors = 0;
    for (const auto& line : e.log().Lines()) {
        if (line.level == engine::LogLevel::Error && line.text.find("Cam") != std::string::npos) {
            ++errors;
        }
    }
    EXPECT_EQ(errors, 1);
}

// A camera drawing into a corner of the screen maps world points into that corner, and its
// rays come through it: the corner is its whole screen, with the corner's own aspect.
TEST_F(CameraView, AnInsetMapsPointsIntoItsRect) {
    cam->rect = {0.75f, 0.05f, 0.2f, 0.3f};
    const engine::Rect pixels = cam->PixelRect(kScreen);
    EXPECT_FLOAT_EQ(pixels.x, 1440);
    EXPECT_FLOAT_EQ(pixels.y, 54);
    EXPECT_FLOAT_EQ(pixels.width, 384);
    EXPECT_FLOAT_EQ(pixels.height, 324);
    EXPECT_FALSE(cam->fullScreen());

    const Vec3 ahead = cam->transform().position() + cam->transform().forward() * 10;
    const Vec3 centre = cam->WorldToScreenPoint(ahead, kScreen);
    EXPECT_NEAR(centre.x, 1440 + 192, 0.05f);
    EXPECT_NEAR(centre.y, 54 + 162, 0.05f);

    const float tanHalf = std::tan(cam->fieldOfView * engine::kDeg2Rad / 2);
    const Vec3 corner = Local(cam->ScreenPointToRay({1440, 54}, kScreen).direction);
    EXPECT_NEAR(corner.x / corner.z, -tanHalf * 384.0f / 324.0f, 1e-4f);
    EXPECT_NEAR(corner.y / corner.z, tanHalf, 1e-4f);
    for (const Vec2 p : {Vec2{1500, 100}, Vec2{1800, 370}}) {
        const Vec3 back =
            cam->WorldToScreenPoint(cam->ScreenPointToRay(p, kScreen).GetPoint(5), kScreen);
        EXPECT_NEAR(back.x, p.x, 0.05f);
        EXPECT_NEAR(back.y, p.y, 0.05f);
    }
}

TEST_F(CameraView, ARectIsCutToTheScreenAndAnEmptyOneIsTheWholeScreen) {
    struct RectCase {
        engine::Rect rect;
        engine::Rect pixels;
        bool warns;
    };
    for (const RectCase c : {RectCase{{0, 0, 1, 1}, {0, 0, 1920, 1080}, false},
                             RectCase{{0.5f, 0.5f, 1, 1}, {960, 540, 960, 540}, false},
                             RectCase{{-0.5f, 0, 1, 0.5f}, {0, 0, 960, 540}, false},
                             RectCase{{0.2f, 0.2f, 0, 0.5f}, {0, 0, 1920, 1080}, true},
                             RectCase{{NAN, 0, 1, 1}, {0, 0, 1920, 1080}, true}}) {
        Camera& c2 = e.CreateObject("Inset").AddComponent<Camera>();
        c2.rect = c.rect;
        const engine::Rect got = c2.PixelRect(kScreen);
        EXPECT_EQ(got, c.pixels) << c.rect.x << " " << c.rect.y << " " << c.rect.width << " "
                                 << c.rect.height;
        EXPECT_EQ(e.log().Count("its screen rect is empty") > 0, c.warns);
        e.log().Clear();
    }
}

class CurrentCamera : public testing::Test {
protected:
    // The depth is written after the camera was added, so the choice has to use the depth it has
    // when asked, not the one it was added with.
    Camera& Add(const char* name, float depth, engine::Transform* parent = nullptr) {
        Camera& c = e.CreateObject(name, parent).AddComponent<Camera>();
        c.depth = depth;
        return c;
    }
    engine::Engine e;
    // Must stay below the engine: members are initialised in order of declaration, and this one
    // calls into it.
    graphics::Cameras& cameras = e.AddSubsystem<graphics::Cameras>();
};

TEST_F(CurrentCamera, IsNullWithoutCameras) {
    EXPECT_EQ(Camera::Current(e), nullptr);
}

// Takes the leading camera away step by step, by its parent, its own switch and its object, and
// expects the next lower depth each time until none is left.
TEST_F(CurrentCamera, PicksTheGreatestDepthAmongEnabledActiveCameras) {
    auto& holder = e.CreateObject("Holder");
    Camera& low = Add("Low", -1);
    Camera& mid = Add("Mid", 2);
    Camera& high = Add("High", 5);
    Camera& nested = Add("Nested", 9, &holder.transform());
    EXPECT_EQ(Camera::Current(e), &nested);

    holder.SetActive(false);  // inactive through its parent
    EXPECT_EQ(Camera::Current(e), &high);
    high.SetEnabled(false);
    EXPECT_EQ(Camera::Current(e), &mid);
    mid.gameObject().SetActive(false);
    EXPECT_EQ(Camera::Current(e), &low);
    low.SetEnabled(false);
    EXPECT_EQ(Camera::Current(e), nullptr);
    // Switching a camera back on is enough for it to count again; it need not be added anew.
    high.SetEnabled(true);
    EXPECT_EQ(Camera::Current(e), &high);
}

// Switching a camera on shows it over another of the same depth (a success camera over the
// main one), and switching it off gives the view back.
TEST_F(CurrentCamera, AmongEqualDepthsTheLatestEnabledWins) {
    Camera& main = Add("Main", 0);
    Camera& success = Add("Success", 0);
    success.gameObject().SetActive(false);
    EXPECT_EQ(Camera::Current(e), &main);
    success.gameObject().SetActive(true);
    EXPECT_EQ(Camera::Current(e), &success);
    // Off and on again makes this the latest one enabled, so it wins although it was added first.
    main.SetEnabled(false);
    main.SetEnabled(true);
    EXPECT_EQ(Camera::Current(e), &main);
    main.gameObject().SetActive(false);
    EXPECT_EQ(Camera::Current(e), &success);
}

// A minimap drawn over a corner is never the view, however deep; the insets are drawn over
// the view by depth.
TEST_F(CurrentCamera, InsetsAreNeverTheViewAndAreDrawnByDepth) {
    Camera& main = Add("Main", 0);
    Camera& minimap = Add("Minimap", 10);
    minimap.rect = {0.75f, 0, 0.25f, 0.25f};
    Camera& mirror = Add("Mirror", 4);
    mirror.rect = {0, 0, 0.3f, 0.2f};
    EXPECT_EQ(Camera::Current(e), &main);
    EXPECT_EQ(cameras.Insets(), (std::vector<Camera*>{&mirror, &minimap}));
    main.SetEnabled(false);
    EXPECT_EQ(Camera::Current(e), nullptr) << "an inset does not fill in for the view";
    minimap.rect = {0, 0, 1, 1};
    EXPECT_EQ(Camera::Current(e), &minimap);
    EXPECT_EQ(cameras.Insets(), (std::vector<Camera*>{&mirror}));
}

TEST_F(CurrentCamera, ADestroyedCameraIsGoneAfterTheFrame) {
    Camera& keep = Add("Keep", 0);
    Camera& gone = Add("Gone", 3);
    // The reference is not to be used once the frame has run; the handle can still be asked and
    // then reads as empty.
    const engine::Handle<Camera> handle(gone);
    e.Destroy(&gone.gameObject());
    e.Frame(1.0f / 60);
    EXPECT_FALSE(handle);
    EXPECT_EQ(Camera::Current(e), &keep);
}

// Each engine keeps its own list: a second engine in the same process (a test beside the
// game, a restart) neither sees nor hides the first one's cameras.
TEST(CamerasPerEngine, TwoEnginesSeeOnlyTheirOwnCameras) {
    engine::Engine first;
    engine::Engine second;
    const auto& firstList = first.AddSubsystem<graphics::Cameras>();
    const auto& secondList = second.AddSubsystem<graphics::Cameras>();
    Camera& deep = first.CreateObject("Deep").AddComponent<Camera>();
    deep.depth = 5;
    Camera& flat = second.CreateObject("Flat").AddComponent<Camera>();
    // Each list holds just the one camera made in its own engine.
    EXPECT_EQ(firstList.size(), 1u);
    EXPECT_EQ(secondList.size(), 1u);
    EXPECT_EQ(Camera::Current(first), &deep);
    EXPECT_EQ(Camera::Current(second), &flat);

    // The first engine now has no usable camera and must answer null, not fall back to the second
    // one's.
    deep.SetEnabled(false);
    EXPECT_EQ(Camera::Current(first), nullptr) << "the other engine's camera is not the view";
    EXPECT_EQ(Camera::Current(second), &flat);
    flat.gameObject().SetActive(false);
    deep.SetEnabled(true);
    EXPECT_EQ(Camera::Current(first), &deep);
    EXPECT_EQ(Camera::Current(second), nullptr);
}

TEST(CamerasPerEngine, WithoutTheSubsystemThereIsNoViewAndALogLine) {
    engine::Engine e;
    e.CreateObject("Lonely").AddComponent<Camera>();
    EXPECT_EQ(Camera::Current(e), nullptr);
    // An assertion, because back() on an empty list below would be undefined.
    ASSERT_FALSE(e.log().Lines().empty());
    EXPECT_EQ(e.log().Lines().back().level, engine::LogLevel::Error);
    EXPECT_NE(e.log().Lines().back().text.find("Lonely"), std::string::npos);
}

}  // namespace
