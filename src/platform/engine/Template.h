// An object template: a named recipe that builds an object (and its children and components)
// so that copies can be made at a position and rotation. Building a fresh copy from the recipe
// keeps references inside the copy pointing at the copy's own parts.
#pragma once

#include <functional>
#include <memory>
#include <string>

namespace engine {

class GameObject;

struct Template {
    std::string name;
    std::function<void(GameObject& root)> build;
};

using TemplateRef = std::shared_ptr<const Template>;

inline TemplateRef MakeTemplate(std::string name, std::function<void(GameObject&)> build) {
    return std::make_shared<const Template>(Template{std::move(name), std::move(build)});
}

}  // namespace engine
