// A platform subsystem (physics, input, widgets, audio, ...) plugged into the engine's frame.
// The engine calls the hooks at fixed points of the frame; see Engine::Frame. Part of the
// engine's internal face (EngineInternal.h): game code reaches a subsystem through
// Engine::Get<T>() and never calls the hooks.
#pragma once

#include <string_view>

namespace engine {

class Engine;

class Subsystem {
public:
    virtual ~Subsystem() = default;
    virtual void BeginFrame() {}  // input is latched here
    // Results that other threads (the SDKs) queued for the main loop are handed out here, after
    // input and before any game code of the frame, so no game handler ever runs off this thread.
    virtual void DeliverCallbacks() {}
    virtual void FixedStep() {}    // physics and trigger events, before FixedUpdate
    virtual void AfterUpdate() {}  // after Update and the sequences, before LateUpdate
    virtual void BeginDraw() {}    // before OnGUI
    virtual void EndDraw() {}      // after OnGUI
    virtual void EndFrame() {}     // after deferred destroys, before a scene load
    // A load of `next` is about to replace the active scene (still the active one): the last
    // moment to say which survivors of earlier loads stay.
    virtual void SceneUnloading(std::string_view /*next*/) {}
    virtual void SceneBuilding() {}  // the old scene is gone; the new one's builder runs next
    virtual void SceneLoaded() {}    // after a scene was built and activated
    virtual void Restart() {}        // the application restarts: drop run-time state
};

}  // namespace engine
