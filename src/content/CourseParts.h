// The pieces the level builders stand on the ground of a level: trigger volumes, posts that
// mark a place, and the opponents of a race.
#pragma once

#include <string>
#include <vector>

#include "animation/Animator.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Template.h"
#include "graphics/Material.h"

namespace content {

// A trigger box standing on the ground at `position`, `size` across.
engine::GameObject& AddTriggerBox(engine::GameObject& parent, std::string name,
                                  engine::Vec3 position, engine::Vec3 size);

// A thin post standing on the ground at `position` (under `parent` at its own position).
engine::GameObject& AddPost(engine::GameObject& parent, std::string name, engine::Vec3 position,
                            float height, const graphics::MaterialRef& material);

struct OpponentSetup {
    std::string name;
    std::vector<engine::Vec3> path;  // the first point is where it stands at the start
    float speed;
    std::string title;  // the name shown over it in the race; empty: none
};

// A wild horse tagged "AI" with its animator (bool "run") and its runner; a kinematic body so
// that the finish volume hears it. Its title shows over its head (graphics::NameTag).
animation::Animator& AddOpponent(engine::GameObject& parent, const OpponentSetup& setup,
                                 const engine::TemplateRef& figure,
                                 const graphics::MaterialRef& coat);

}  // namespace content
