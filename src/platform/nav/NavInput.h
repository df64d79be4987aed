// What a navigation mesh is built from: the triangles of the scene's boxes and the solid
// volumes inside them, gathered from every active NavSurface and NavObstacle.
#pragma once

#include <array>
#include <vector>

#include "engine/Math.h"

namespace engine {
class Engine;
}

namespace nav {

// The inside of a box, which nothing stands in: spans whose floor lies between `bottom` and
// `top` within the `footprint` (a convex outline in the x-z plane) are not walkable.
struct SolidVolume {
    enum class Kind { Obstacle, SurfaceInterior };
    Kind kind;
    std::vector<engine::Vec3> footprint;  // convex, y unused
    float bottom;
    float top;

    bool operator==(const SolidVolume&) const = default;
};

class NavInput {
public:
    using Corners = std::array<engine::Vec3, 8>;  // as NavBox::WorldCorners gives them

    // Every active, enabled NavSurface and NavObstacle; boxes that are not finite are left out
    // with a log line.
    static NavInput FromScene(engine::Engine& engine);

    // A box whose upward faces can be walked on.
    void AddSurface(const Corners& corners);
    // A box nothing walks through or on.
    void AddObstacle(const Corners& corners);

    bool hasSurface() const { return surfaces_ > 0; }
    int triangleCount() const { return static_cast<int>(triangles_.size() / 3); }
    // x, y, z per vertex; three vertex indices per triangle.
    const std::vector<float>& vertices() const { return vertices_; }
    const std::vector<int>& triangles() const { return triangles_; }
    // Per triangle: 1 when it belongs to a surface (walkable if its slope allows).
    const std::vector<unsigned char>& surfaceTriangles() const { return surfaceTriangles_; }
    const std::vector<SolidVolume>& solids() const { return solids_; }

    // The same boxes gathered in the same order.
    bool operator==(const NavInput&) const = default;

private:
    void AddFaces(const Corners& corners, bool surface);

    std::vector<float> vertices_;
    std::vector<int> triangles_;
    std::vector<unsigned char> surfaceTriangles_;
    std::vector<SolidVolume> solids_;
    int surfaces_ = 0;
};

}  // namespace nav
