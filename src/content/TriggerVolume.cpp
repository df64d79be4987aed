#include "TriggerVolume.h"

#include "SceneWidgets.h"

namespace content {

physics::BoxCollider& AddBox(engine::GameObject& object, const Box& box) {
    return object.AddComponentWith<physics::BoxCollider>([&](physics::BoxCollider& collider) {
        collider.SetSize(box.size);
        collider.SetCenter(box.center);
        collider.SetIsTrigger(box.trigger);
    });
}

engine::GameObject& AddTriggerVolume(engine::GameObject& parent, std::string name,
                                     engine::Vec3 position, float across, bool active) {
    engine::GameObject& volume = AddChild(parent, std::move(name), active);
    volume.transform().SetPosition(position);
    AddBox(volume, {.size = {across, 2, across}, .center = {0, 1, 0}, .trigger = true});
    return volume;
}

}  // namespace content
