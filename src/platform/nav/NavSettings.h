// How the navigation mesh is built and how big the crowd starts. The defaults suit horse- and
// enemy-sized agents: half a metre wide, two metres tall, stepping over 40 cm.
#pragma once

namespace nav {

struct NavSettings {
    // Voxel size of the build. 0.3 m keeps a 100 x 100 m area at about 330 x 330 cells; the
    // mesh lies up to one cell height above the ground it was built from.
    float cellSize = 0.3f;
    float cellHeight = 0.1f;

    // The agent the mesh is made for: walls are kept `agentRadius` away from the mesh edge.
    float agentRadius = 0.5f;
    float agentHeight = 2.0f;
    float agentMaxClimb = 0.4f;
    float agentMaxSlope = 45.0f;  // degrees

    // Polygon shaping, in metres.
    float maxEdgeLength = 12.0f;
    float maxEdgeError = 1.3f;
    // Islands smaller than this many cells (side length) are dropped; smaller regions merge.
    int minRegionSide = 8;
    int mergeRegionSide = 20;
    int maxVertsPerPoly = 6;
    // Height detail: sample spacing in cells and the allowed error in cell heights.
    float detailSampleCells = 6.0f;
    float detailMaxErrorCells = 1.0f;

    // A side of the build grid larger than this raises the cell size (memory grows with the
    // square of it; 2048 cells cover 600 m at the default size).
    int maxGridSide = 2048;

    // Crowd slots reserved at first; the crowd doubles when it runs out.
    int initialCrowdCapacity = 256;
    // Agents wider than this are treated as this wide by the crowd.
    float maxAgentRadius = 2.0f;

    bool operator==(const NavSettings&) const = default;
};

}  // namespace nav
