// The foal's walk: takes the foal's navigation agent back and forth between two points, logging
// each arrival ("Foal: arrived at FoalPointA").
#pragma once

#include <array>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "nav/NavMeshAgent.h"

namespace freemode {

class FoalPatrol final : public engine::Component {
public:
    // Walked to in turn, the first one first.
    std::array<engine::Handle<engine::GameObject>, 2> points;
    // Closer than this along the path counts as there.
    float arrivalDistance = 0.5f;

    // The point being walked to: 0 or 1.
    int heading() const { return heading_; }

    void Awake() override;
    void Start() override;
    void Update() override;

private:
    bool Arrived() const;
    void HeadFor(int point);

    engine::Handle<nav::NavMeshAgent> agent_;
    int heading_ = 0;
};

}  // namespace freemode
