/*
 * Owns the open SDL controller handles, keyed by instance id, from arrival to removal or
 * destruction. Handle has to see the added and removed events for the map to stay in step with the
 * devices.
 */
#include "ControllerPorts.h"

#include <fmt/format.h>

namespace frontend::desktop {

namespace {

std::string NameOf(SDL_GameController* controller) {
    const char* name = SDL_GameControllerName(controller);
    return name && *name ? name : "a game controller";
}

}  // namespace

ControllerPorts::ControllerPorts() : started_(SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0) {}

ControllerPorts::~ControllerPorts() {
    // Handles are closed while the subsystem is still running, and the quit is made only to match
    // an init that succeeded.
    for (auto& [id, controller] : open_)
        SDL_GameControllerClose(controller);
    if (started_)
        SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

std::string ControllerPorts::Handle(const SDL_Event& event) {
    if (event.type == SDL_CONTROLLERDEVICEADDED) {
        // Arrivals name the device's index; everything later names its instance.
        SDL_GameController* controller = SDL_GameControllerOpen(event.cdevice.which);
        if (!controller)
            return fmt::format("desktop: a game controller could not be opened: {}",
                               SDL_GetError());
        const SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
        // SDL counts opens of the same device, so closing here drops only the extra one and the
        // stored handle stays valid.
        if (open_.contains(id)) {
            // SDL announces the controllers already there once more when the layer starts.
            SDL_GameControllerClose(controller);
            return {};
        }
        open_.emplace(id, controller);
        return fmt::format("desktop: {} connected", NameOf(controller));
    }
    if (event.type == SDL_CONTROLLERDEVICEREMOVED) {
        const auto it = open_.find(event.cdevice.which);
        if (it == open_.end())
            return {};
        // The line is built before closing, because the name is read from the open controller.
        const std::string line = fmt::format("desktop: {} disconnected", NameOf(it->second));
        SDL_GameControllerClose(it->second);
        open_.erase(it);
        return line;
    }
    return {};
}

}  // namespace frontend::desktop
