// The game controllers plugged into the machine: SDL's game-controller layer opened for the
// window's lifetime, each controller opened when it arrives (also while the game runs) and
// closed when it leaves. What the controllers do is ControllerInput's business.
#pragma once

#include <SDL.h>

#include <map>
#include <string>

namespace frontend::desktop {

class ControllerPorts {
public:
    // Starts SDL's controller layer; without it (no permission to read the devices) the game
    // plays on without controllers.
    ControllerPorts();
    ~ControllerPorts();
    ControllerPorts(const ControllerPorts&) = delete;
    ControllerPorts& operator=(const ControllerPorts&) = delete;

    bool started() const { return started_; }
    // Opens an arriving controller, closes a leaving one; returns the line to log about it, or
    // an empty string for any other event.
    std::string Handle(const SDL_Event& event);

private:
    bool started_ = false;
    std::map<SDL_JoystickID, SDL_GameController*> open_;
};

}  // namespace frontend::desktop
