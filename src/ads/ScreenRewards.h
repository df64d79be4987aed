// What a completed rewarded video pays to the screens that asked for it, whichever network
// showed it: the shop's 100-coin offer (paid once, then cleared), the outcome controller's
// double reward (100 coins for every completed video while its mark is set) and its skip
// (home after success while its mark is set).
//
// Each mark lives with the screen that set it: a video that completes after that screen is
// gone (a scene change, a restart) finds no mark and pays nothing. The screens set their marks
// here, so the ad layer pays them without knowing any of them.
//
// The shop asks for its video so:
//
//     coin100 = true;
//     ads::ScreenRewards::AskCoin100(*this, coin100);
//     if (auto* ads = ads::MediationManager::Instance->get())
//         ads->ShowRewardedAd();
#pragma once

#include <functional>
#include <utility>

#include "engine/Component.h"
#include "engine/Engine.h"
#include "engine/Handle.h"
#include "engine/Statics.h"

namespace ads {

// A screen's bool that says a reward is pending, read only while its owner lives.
class RewardMark {
public:
    RewardMark() = default;
    RewardMark(engine::Component& owner, bool& flag) : owner_(owner), flag_(&flag) {}
    bool IsSet() const { return owner_.get() && *flag_; }
    void Clear() {
        if (owner_.get())
            *flag_ = false;
    }

private:
    engine::Handle<engine::Component> owner_;
    bool* flag_ = nullptr;
};

// The outcome controller's marks: its double reward pays 100 coins for every completed video
// while set, and its skip leaves the level through `leave` while set.
struct OutcomeMarks {
    RewardMark doubleReward;
    RewardMark skip;
    std::function<void()> leave;
};

class ScreenRewards {
public:
    static inline engine::Static<RewardMark> coin100;
    static inline engine::Static<OutcomeMarks> outcome;

    // The shop's 100-coin offer is pending while `flag` (a field of `owner`) is true.
    static void AskCoin100(engine::Component& owner, bool& flag) {
        coin100 = RewardMark(owner, flag);
    }
    // The outcome controller `owner` asks, for as long as it lives, for 100 coins per completed
    // video while `doubleReward` is true and for `leave` while `skip` is true.
    static void AskOutcome(engine::Component& owner, bool& doubleReward, bool& skip,
                           std::function<void()> leave) {
        outcome = OutcomeMarks{RewardMark(owner, doubleReward), RewardMark(owner, skip),
                               std::move(leave)};
    }

    // One completed rewarded video: pays what the screens' marks ask for.
    static void PayCompletedVideo(engine::Engine& engine);
};

}  // namespace ads
