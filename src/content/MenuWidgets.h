// What the menu scenes add to the scenes' widget builders (SceneWidgets.h): their colours,
// coloured panels and pictures, and button actions on a behaviour looked up at the press.
#pragma once

#include <functional>
#include <string>

#include "SceneWidgets.h"
#include "engine/Engine.h"
#include "engine/Handle.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/Text.h"

namespace content {

// An object with an Image (the panel's backdrop, in `color`) under `parent`, or a root when
// `parent` is null; hidden when `active` is false.
engine::GameObject& AddPanel(engine::Engine& engine, engine::GameObject* parent, std::string name,
                             std::string sprite, engine::Rect rect, bool active = true,
                             engine::Color color = MenuColors::kPanel);

// A button's action on the behaviour T of `holder`, looked up at the press, so the wiring can
// be made before the behaviour is added and does nothing once it is gone.
template <typename T>
std::function<void()> CallOn(engine::GameObject& holder, std::function<void(T&)> act) {
    return [object = engine::Handle<engine::GameObject>(holder), act = std::move(act)] {
        if (engine::GameObject* o = object.get()) {
            if (T* behaviour = o->GetComponent<T>())
                act(*behaviour);
        }
    };
}

}  // namespace content
