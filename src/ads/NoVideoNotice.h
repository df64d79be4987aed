// The line that a screen asking for rewarded videos shows when no video can come: "No video
// available right now", for 2 seconds of real time (the asking screen may hold the game's
// time). Every such screen holds one; the ad layer tells the newest one awake, so a screen
// left behind by a scene change is never told.
#pragma once

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Statics.h"

namespace ads {

class NoVideoNotice final : public engine::Component {
public:
    static inline engine::Static<engine::Handle<NoVideoNotice>> current;
    static constexpr const char* kText = "No video available right now";
    static constexpr double kSeconds = 2;

    // The text object, hidden until shown.
    engine::Handle<engine::GameObject> line;

    // Shows the line for the next 2 seconds (from now, if it was showing already).
    void Show();

protected:
    void Awake() override;
    void Update() override;

private:
    double hideAt_ = -1;  // unscaled time; below 0 while hidden
};

}  // namespace ads
