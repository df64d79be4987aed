#include "CourseParts.h"

#include "HorseFigure.h"
#include "MeshShape.h"
#include "SceneWidgets.h"
#include "TriggerVolume.h"
#include "career/OpponentRunner.h"
#include "graphics/NameTag.h"
#include "graphics/Primitives.h"
#include "physics/Rigidbody.h"

namespace content {

engine::GameObject& AddTriggerBox(engine::GameObject& parent, std::string name,
                                  engine::Vec3 position, engine::Vec3 size) {
    engine::GameObject& volume = AddChild(parent, std::move(name));
    volume.transform().SetPosition(position);
    AddBox(volume, {.size = size, .center = {0, size.y / 2, 0}, .trigger = true});
    return volume;
}

engine::GameObject& AddPost(engine::GameObject& parent, std::string name, engine::Vec3 position,
                            float height, const graphics::MaterialRef& material) {
    engine::GameObject& post = AddChild(parent, std::move(name));
    post.transform().SetPosition(position);
    AddShapeChild(post, "Post", {0, height / 2, 0}, graphics::Primitives::Cylinder(0.1f, height, 8),
                  material);
    return post;
}

animation::Animator& AddOpponent(engine::GameObject& parent, const OpponentSetup& setup,
                                 const engine::TemplateRef& figure,
                                 const graphics::MaterialRef& coat) {
    engine::GameObject& horse = AddChild(parent, setup.name);
    horse.SetTag("AI");
    horse.transform().SetPosition(setup.path.front());
    AddBox(horse, {.size = {0.9f, 1.6f, 2.0f}, .center = {0, 0.9f, 0}});
    horse.AddComponentWith<physics::Rigidbody>(
        [](physics::Rigidbody& r) { r.SetIsKinematic(true); });
    auto& animator =
        horse.AddComponent<animation::Animator>(career::OpponentRunner::MakeController());
    horse.AddComponentWith<career::OpponentRunner>([&](career::OpponentRunner& r) {
        r.path = setup.path;
        r.speed = setup.speed;
    });
    AttachHorseFigure(horse, figure, 1.0f, coat);
    if (!setup.title.empty()) {
        horse.AddComponentWith<graphics::NameTag>(
            [&](graphics::NameTag& tag) { tag.text = setup.title; });
    }
    return animator;
}

}  // namespace content
