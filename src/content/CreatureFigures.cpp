#include "CreatureFigures.h"

#include "CountryMeshes.h"
#include "graphics/Primitives.h"

namespace content {

using engine::Vec3;
using graphics::Primitives;

namespace {

constexpr int kBody = 0;
constexpr int kDetail = 1;

void AddLegs(MeshBatch& figure, const graphics::Mesh& leg, float height, float halfWidth,
             float halfLength) {
    for (const float x : {-halfWidth, halfWidth}) {
        for (const float z : {-halfLength, halfLength})
            figure.Add(leg, {x, height / 2, z}, 0, {1, height, 1}, kBody);
    }
}

}  // namespace

graphics::MeshRef WolfFigure() {
    const graphics::MeshRef cube = Primitives::Box(Vec3::One());
    const graphics::MeshRef leg = Primitives::Cylinder(0.07f, 1, 5);
    const graphics::MeshRef ear = Primitives::Cone(0.08f, 0.22f, 4);
    MeshBatch figure;
    AddLegs(figure, *leg, 0.55f, 0.16f, 0.42f);
    figure.Add(*cube, {0, 0.8f, 0}, 0, {0.46f, 0.46f, 1.1f}, kBody);
    figure.Add(*cube, {0, 0.86f, 0.35f}, 0, {0.52f, 0.56f, 0.4f}, kBody);  // the ruff
    figure.Add(*cube, {0, 1.05f, 0.72f}, 0, {0.34f, 0.34f, 0.4f}, kBody);
    figure.Add(*cube, {0, 0.97f, 1.04f}, 0, {0.17f, 0.15f, 0.3f}, kBody);    // the snout
    figure.Add(*cube, {0, 0.97f, 1.2f}, 0, {0.08f, 0.07f, 0.04f}, kDetail);  // the nose
    for (const float x : {-0.1f, 0.1f}) {
        figure.Add(*ear, {x, 1.32f, 0.66f}, 0, Vec3::One(), kBody);
        figure.Add(*cube, {x, 1.12f, 0.93f}, 0, {0.06f, 0.05f, 0.02f}, kDetail);  // an eye
    }
    // The tail, a slope of three blocks from the rump down.
    for (int i = 0; i < 3; ++i) {
        const float t = static_cast<float>(i);
        figure.Add(*cube, {0, 0.86f - 0.12f * t, -0.62f - 0.18f * t}, 0,
                   {0.14f + 0.02f * t, 0.14f + 0.02f * t, 0.22f}, kBody);
    }
    return figure.Build("Wolf");
}

graphics::MeshRef BoarFigure() {
    const graphics::MeshRef cube = Primitives::Box(Vec3::One());
    const graphics::MeshRef leg = Primitives::Cylinder(0.09f, 1, 5);
    const graphics::MeshRef tusk = Primitives::Cone(0.04f, 0.2f, 4);
    const graphics::MeshRef ear = Primitives::Cone(0.07f, 0.16f, 4);
    MeshBatch figure;
    AddLegs(figure, *leg, 0.32f, 0.22f, 0.4f);
    figure.Add(*cube, {0, 0.62f, -0.05f}, 0, {0.66f, 0.6f, 1.15f}, kBody);
    figure.Add(*cube, {0, 0.95f, 0}, 0, {0.14f, 0.12f, 1.0f}, kBody);  // the bristles
    figure.Add(*cube, {0, 0.6f, 0.7f}, 0, {0.48f, 0.46f, 0.42f}, kBody);
    figure.Add(*cube, {0, 0.53f, 0.98f}, 0, {0.3f, 0.24f, 0.2f}, kBody);
    for (const float x : {-0.14f, 0.14f}) {
        figure.Add(*tusk, {x, 0.5f, 1.05f}, 0, Vec3::One(), kDetail);
        figure.Add(*cube, {x, 0.72f, 0.92f}, 0, {0.06f, 0.06f, 0.02f}, kDetail);  // an eye
        figure.Add(*ear, {x * 1.3f, 0.88f, 0.6f}, 0, Vec3::One(), kBody);
    }
    figure.Add(*cube, {0, 0.53f, 1.09f}, 0, {0.26f, 0.2f, 0.04f}, kDetail);  // the snout's end
    figure.Add(*cube, {0, 0.7f, -0.66f}, 0, {0.05f, 0.2f, 0.05f}, kBody);    // the tail
    return figure.Build("Boar");
}

graphics::MeshRef FoxFigure() {
    const graphics::MeshRef cube = Primitives::Box(Vec3::One());
    const graphics::MeshRef leg = Primitives::Cylinder(0.05f, 1, 5);
    const graphics::MeshRef ear = Primitives::Cone(0.07f, 0.2f, 4);
    MeshBatch figure;
    AddLegs(figure, *leg, 0.38f, 0.12f, 0.32f);
    figure.Add(*cube, {0, 0.55f, 0}, 0, {0.32f, 0.3f, 0.85f}, kBody);
    figure.Add(*cube, {0, 0.52f, 0.28f}, 0, {0.26f, 0.2f, 0.3f}, kDetail);  // the white chest
    figure.Add(*cube, {0, 0.76f, 0.52f}, 0, {0.28f, 0.26f, 0.28f}, kBody);
    figure.Add(*cube, {0, 0.72f, 0.76f}, 0, {0.14f, 0.12f, 0.28f}, kBody);    // the snout
    figure.Add(*cube, {0, 0.73f, 0.91f}, 0, {0.05f, 0.05f, 0.03f}, kDetail);  // the nose
    for (const float x : {-0.09f, 0.09f}) {
        figure.Add(*ear, {x, 0.98f, 0.5f}, 0, Vec3::One(), kBody);
        figure.Add(*cube, {x, 0.82f, 0.67f}, 0, {0.05f, 0.04f, 0.02f}, kDetail);  // an eye
    }
    // The brush: thick, sloping down from the rump, its tip white.
    for (int i = 0; i < 3; ++i) {
        const float t = static_cast<float>(i);
        figure.Add(*cube, {0, 0.55f - 0.08f * t, -0.5f - 0.2f * t}, 0,
                   {0.16f + 0.03f * t, 0.16f + 0.03f * t, 0.24f}, kBody);
    }
    figure.Add(*cube, {0, 0.33f, -1.02f}, 0, {0.2f, 0.2f, 0.14f}, kDetail);
    return figure.Build("Fox");
}

graphics::MeshRef SheepFigure() {
    const graphics::MeshRef wool = Primitives::Sphere(0.5f);
    const graphics::MeshRef cube = Primitives::Box(Vec3::One());
    const graphics::MeshRef leg = Primitives::Cylinder(0.05f, 1, 5);
    MeshBatch figure;
    figure.Add(*leg, {-0.18f, 0.22f, -0.3f}, 0, {1, 0.44f, 1}, kDetail);
    figure.Add(*leg, {0.18f, 0.22f, -0.3f}, 0, {1, 0.44f, 1}, kDetail);
    figure.Add(*leg, {-0.18f, 0.22f, 0.3f}, 0, {1, 0.44f, 1}, kDetail);
    figure.Add(*leg, {0.18f, 0.22f, 0.3f}, 0, {1, 0.44f, 1}, kDetail);
    figure.Add(*wool, {0, 0.7f, 0}, 0, {1.0f, 0.8f, 1.4f}, kBody);
    figure.Add(*cube, {0, 0.82f, 0.72f}, 0, {0.24f, 0.26f, 0.32f}, kDetail);  // the face
    figure.Add(*wool, {0, 0.98f, 0.64f}, 0, {0.34f, 0.2f, 0.3f}, kBody);      // the topknot
    for (const float x : {-0.16f, 0.16f})
        figure.Add(*cube, {x, 0.9f, 0.68f}, 0, {0.14f, 0.05f, 0.08f}, kDetail);  // an ear
    return figure.Build("Sheep");
}

graphics::MeshRef FenceSection(Vec3 size) {
    const graphics::MeshRef cube = Primitives::Box(Vec3::One());
    MeshBatch fence;
    const float post = 0.16f;
    for (const float x : {-(size.x - post) / 2, (size.x - post) / 2})
        fence.Add(*cube, {x, 0, 0}, 0, {post, size.y, size.z}, kBody);
    for (const float y : {-0.3f, 0.05f, 0.38f})
        fence.Add(*cube, {0, y * size.y, 0}, 0, {size.x - post, 0.14f * size.y, size.z * 0.5f},
                  kBody);
    return fence.Build("FenceSection");
}

}  // namespace content
