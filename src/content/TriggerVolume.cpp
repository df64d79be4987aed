/*
 * Builds a child object with a box collider set as a trigger, which reports contact instead of
 * blocking movement.
 */
#include "TriggerVolume.h"

#include "SceneWidgets.h"
#include "physics/BoxCollider.h"

namespace content {

engine::GameObject& AddTriggerVolume(engine::GameObject& parent, std::string name,
                                     engine::Vec3 position, float across, bool active) {
    engine::GameObject& volume = AddChild(parent, std::move(name), active);
    volume.transform().SetPosition(position);
    auto& trigger = volume.AddComponent<physics::BoxCollider>();
    trigger.SetSize({across, 2, across});
    // Half the height of 2 lifts the box to span y 0 to 2 above the object, so `position` is a
    // point on the ground.
    trigger.SetCenter({0, 1, 0});
    trigger.SetIsTrigger(true);
    return volume;
}

}  // namespace content
