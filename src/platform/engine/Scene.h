// Scenes are registered by name with a builder; loading one replaces the current scene at the
// end of the frame. An asynchronous load reports progress over several frames first.
#pragma once

#include <functional>
#include <memory>
#include <string>

namespace engine {

class Engine;

using SceneBuilder = std::function<void(Engine&)>;

class AsyncOperation {
public:
    float progress() const { return progress_; }
    bool isDone() const { return done_; }
    // While false the load stops at 0.9 and waits, so a loading screen can hold the new scene
    // back (until a tap, or an ad ends) with its bar all but full.
    bool allowSceneActivation = true;

private:
    friend class Engine;
    std::string scene_;
    float progress_ = 0;
    bool done_ = false;
    int framesLeft_ = 0;
};

}  // namespace engine
