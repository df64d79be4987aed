#include "Cameras.h"

#include <algorithm>

#include "Camera.h"

namespace graphics {

void Cameras::Register(Camera& camera) {
    on_.emplace_back(camera);
}

void Cameras::Unregister(const Camera& camera) {
    std::erase_if(on_, [&](const auto& h) { return !h || h.get() == &camera; });
}

Camera* Cameras::Current() const {
    Camera* best = nullptr;
    for (const auto& h : on_) {
        Camera* c = h.get();
        if (c && c->fullScreen() && (!best || c->depth >= best->depth))
            best = c;
    }
    return best;
}

std::vector<Camera*> Cameras::Insets() const {
    std::vector<Camera*> insets;
    for (const auto& h : on_) {
        if (Camera* c = h.get(); c && !c->fullScreen())
            insets.push_back(c);
    }
    std::ranges::stable_sort(insets, {}, [](const Camera* c) { return c->depth; });
    return insets;
}

}  // namespace graphics
