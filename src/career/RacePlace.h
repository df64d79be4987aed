// The player's place in a race, as the race screen shows it ("2nd / 4"): each runner's progress
// is its distance along the course from the start line towards the finish, and the player's
// place is one more than the opponents ahead of it. The badge shows once the start volume has
// fired (at once when there is none); after the first crossing it shows the place the race
// ended in, beside the outcome popup.
#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Math.h"
#include "ui/Text.h"

namespace career {

class RacePlace final : public engine::Component {
public:
    engine::Handle<engine::GameObject> horse;                 // the player's
    std::vector<engine::Handle<engine::GameObject>> runners;  // the opponents
    engine::Vec3 start;                                       // the course's start line
    engine::Vec3 finish;                                      // and its finish line
    engine::Handle<engine::GameObject> startVolume;           // optional
    engine::Handle<engine::GameObject> badge;                 // shown while the race is on
    engine::Handle<ui::Text> placeText;

    // "1st / 4", "2nd / 4", ...: place `place` of `field` runners.
    static std::string PlaceLine(int place, int field);
    // Metres from the start line towards the finish, measured along the course.
    float Progress(engine::Vec3 position) const;
    // 1 for the leader; 0 without the player's horse.
    int Place() const;

protected:
    void Start() override;
    void LateUpdate() override;
};

}  // namespace career
