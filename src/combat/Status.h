// The status component every character that can be hurt carries: the kit's stats with the
// game's own rules for its start, physical and magic damage and death. They tie combat to the
// level: the horse's health bar on the HUD, the failed level when the horse dies, and the kill
// counter that completes the hunting levels (career level 9: two kills, 10: three, 3: four).
//
// Once the level is decided (its clock stopped) the horse takes no more damage, so it cannot
// die during a success sequence, and a kill no longer completes a hunt, so a dead horse's level
// cannot be won after all. The horse's death stops the clock, so the level cannot also time out.
#pragma once

#include <optional>
#include <string>

#include "kit/Status.h"

namespace combat {

class Status final : public kit::Status {
public:
    static constexpr std::string_view kNoDeathBodyLine = "This Object didn't assign the Death Body";

    std::string OnDamage(int amount, int element) override;
    std::string OnMagicDamage(int amount, int element) override;
    // Runs once: a character that died is not counted or ended again.
    void Death() override;

    // Kills a career hunting level asks for; 0 on every other level.
    static int KillsToWin(int careerLevel);

protected:
    void Start() override;

private:
    // The hit is turned away before it lands: the popup text, nothing changed.
    std::optional<std::string> Guard(int amount);
    void Die();
    void CountKill();
    void ShowHealthBar(float fill) const;

    bool ended_ = false;
};

}  // namespace combat
