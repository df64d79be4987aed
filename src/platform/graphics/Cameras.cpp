/*
 * Picks the view by scanning handles that are appended on Register and dropped on Unregister.
 */
#include "Cameras.h"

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
        // The >= lets a later entry win a tie: depths 0, 1, 1 pick the third.
        if (c && (!best || c->depth >= best->depth))
            best = c;
    }
    return best;
}

}  // namespace graphics
