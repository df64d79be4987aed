#include "TriangleExplosion.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "audio/AudioSource.h"
#include "engine/Engine.h"
#include "flow/LevelOutcome.h"
#include "flow/QuestManager.h"
#include "flow/Timer.h"
#include "graphics/MeshFilter.h"
#include "graphics/MeshRenderer.h"
#include "graphics/SkinnedMeshRenderer.h"
#include "physics/Collider.h"
#include "physics/Rigidbody.h"

namespace career {

namespace {

using engine::Vec3;

// What `Split` cuts up: `materials[s]` belongs to submesh s, and the list may be shorter than the
// submesh count.
struct Source {
    graphics::MeshRef mesh;
    std::vector<graphics::MaterialRef> materials;
};

// The mesh filter's mesh before the skinned rest pose; the mesh renderer's materials before
// the skinned renderer's.
Source SourceOf(const engine::GameObject& object) {
    // `mesh` is never null on return: an object with no mesh gets an empty one, so `Split` can
    // dereference it unchecked and simply makes no pieces.
    Source source;
    const auto* filter = object.GetComponent<graphics::MeshFilter>();
    const auto* skinned = object.GetComponent<graphics::SkinnedMeshRenderer>();
    if (filter && filter->mesh)
        source.mesh = filter->mesh;
    else if (skinned && skinned->sharedMesh)
        source.mesh = skinned->sharedMesh;
    else
        source.mesh = std::make_shared<graphics::Mesh>();
    if (const auto* renderer = object.GetComponent<graphics::MeshRenderer>())
        source.materials = renderer->materials;
    else if (skinned)
        source.materials = skinned->materials;
    return source;
}

// The first corner of a triangle that names no vertex of `vertexCount`, if any.
std::optional<std::uint32_t> MissingCorner(const std::uint32_t* corners, std::size_t vertexCount) {
    for (int i = 0; i < 3; ++i) {
        if (corners[i] >= vertexCount)
            return corners[i];
    }
    return std::nullopt;
}

// One triangle's mesh, facing both ways; normals and texture coordinates where the source has
// them.
graphics::MeshRef PieceMesh(const graphics::Mesh& source, const std::uint32_t* corners) {
    // `corners` must point to three valid indices into these vertices.
    const auto& positions = source.vertices();
    const auto& normals = source.normals();
    const auto& uv = source.uv();
    auto piece = std::make_shared<graphics::Mesh>();
    std::vector<Vec3> p(3), n;
    std::vector<engine::Vec2> t;
    for (int i = 0; i < 3; ++i)
        p[i] = positions[corners[i]];
    // Used only when there is one normal per vertex; otherwise the list stays empty, as indexing
    // it by corner could run past its end.
    if (normals.size() == positions.size())
        n = {normals[corners[0]], normals[corners[1]], normals[corners[2]]};
    if (uv.size() == positions.size())
        t = {uv[corners[0]], uv[corners[1]], uv[corners[2]]};
    piece->SetVertices(std::move(p));
    piece->SetNormals(std::move(n));
    piece->SetUV(std::move(t));
    // The second triple is the first in reverse winding, which gives the back face.
    piece->SetTriangles({0, 1, 2, 2, 1, 0});
    return piece;
}

}  // namespace

void TriangleExplosion::OnTriggerEnter(physics::Collider& other) {
    if (!other.gameObject().CompareTag("Animal"))
        return;
    Count();
    StartCoroutine(SplitMesh(true));
}

void TriangleExplosion::Count() {
    flow::QuestManager* outcome = flow::QuestManager::instance->get();
    if (!outcome)
        return;
    ++outcome->destroycount;
    if (ui::Text* counter = outcome->destroyobjcount.get())
        counter->text = "10 =" + std::to_string(outcome->destroycount);
    // Props broken after the level was decided still count, but complete nothing.
    if (outcome->destroycount == kGoal && flow::OutcomeOpen()) {
        flow::Timer::StopLevelClock();
        outcome->ondestoycomplete();
    }
    if (audio::AudioSource* source = outcome->audisourse.get(); source && outcome->destroysound)
        source->PlayOneShot(outcome->destroysound);
}

engine::Routine TriangleExplosion::SplitMesh(bool destroy) {
    co_await engine::WaitForSeconds{kSplitDelay};
    const engine::GameObject& self = gameObject();
    if (!(self.GetComponent<graphics::MeshFilter>() &&
          self.GetComponent<graphics::SkinnedMeshRenderer>()))
        co_await engine::NextFrame{};
    Split();
    // The prop outlives its split by this wait, already hidden and without its collider; it goes
    // about 1.11 s after the touch.
    co_await engine::WaitForSeconds{kRemoveDelay};
    if (destroy)
        engine().Destroy(&gameObject());
}

void TriangleExplosion::Split() {
    engine::GameObject& self = gameObject();
    if (auto* collider = self.GetComponent<physics::Collider>())
        collider->SetEnabled(false);
    const Source source = SourceOf(self);
    const graphics::Mesh& mesh = *source.mesh;
    const Vec3 origin = self.transform().position();
    const engine::Quat rotation = self.transform().rotation();
    engine::Random& dice = random();
    for (int s = 0; s < mesh.subMeshCount(); ++s) {
        const graphics::MaterialRef material =
            s < static_cast<int>(source.materials.size()) ? source.materials[s] : nullptr;
        const std::vector<std::uint32_t>& triangles = mesh.GetTriangles(s);
        for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
            // A bad mesh (an index past its vertices) loses that triangle, not the game.
            if (const auto missing = MissingCorner(&triangles[i], mesh.vertices().size())) {
                log().Error(fmt::format(
                    "TriangleExplosion: {}: sub-mesh {} triangle {} names vertex {} of {}; "
                    "it makes no piece",
                    self.name(), s, i / 3, *missing, mesh.vertices().size()));
                continue;
            }
            engine::GameObject& piece =
                engine().CreateObject(std::string(kPieceName) + std::to_string(i / 3));
            piece.transform().SetPositionAndRotation(origin, rotation);
            piece.AddComponent<graphics::MeshFilter>().mesh = PieceMesh(mesh, &triangles[i]);
            if (material)
                piece.AddComponent<graphics::MeshRenderer>().materials = {material};
            else
                piece.AddComponent<graphics::MeshRenderer>();
            auto& body = piece.AddComponent<physics::Rigidbody>();
            const float x = dice.Range(-0.1f, 0.1f);
            const float y = dice.Range(0.0f, 0.1f);
            const float z = dice.Range(-0.1f, 0.1f);
            const int strength = dice.Range(30, 1000);
            body.AddExplosionForce(static_cast<float>(strength), origin + Vec3{x, y, z}, kRadius);
            engine().Destroy(&piece, 0.2f + dice.Range(0.0f, 0.5f));
        }
    }
    if (auto* renderer = self.GetComponent<graphics::Renderer>())
        renderer->SetEnabled(false);
}

}  // namespace career
