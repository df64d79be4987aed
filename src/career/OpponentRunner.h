// A wild horse's racing: while its animator's "run" is true the opponent gallops along its own path
// of ground points, facing its way, and it stands once it is through the last one. The start
// countdown and the finish volume set "run".
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "animation/Animator.h"
#include "animation/AnimatorController.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Math.h"

namespace career {

class OpponentRunner final : public engine::Component {
public:
    static constexpr std::string_view kRun = "run";  // bool: Idle <-> Gallop
    static constexpr std::string_view kIdle = "Idle";
    static constexpr std::string_view kGallop = "Gallop";

    std::vector<engine::Vec3> path;  // ground points, run in order
    float speed = 4.5f;              // metres per second

    // The point it runs to next; path.size() once it is through.
    std::size_t nextPoint() const { return next_; }

    static std::shared_ptr<const animation::AnimatorController> MakeController();

protected:
    void Start() override;
    void Update() override;

private:
    engine::Handle<animation::Animator> animator_;
    std::size_t next_ = 0;
};

}  // namespace career
