// Free mode's story state, shared by the whole game: the current player character, the story
// variables, and the flags that hold the world, the player or the camera still during events,
// menus and riding. The flags and the variables are the kit's (kit::StoryFlags, the event
// settings' `globalInt`): the kit's event, shop and mount parts write them, and these names
// are the same flags and the same variables, so a story variable set by an event step is the
// one a reacting object reads. Enemies, checks and triggers only read the flags.
//
// A GlobalConditionC placed in a scene is an object that reacts to a story variable: once
// entry `eventId` of `eventVar` reaches `conditionValue`, it acts on `targetObject` by
// `eventAction` and, with `destroyWhenPass`, removes itself. It tests once when first
// activated (`checkFromStart`) and every frame (`keepUpdate`).
#pragma once

#include <array>
#include <string>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Statics.h"
#include "kit/EventSetting.h"
#include "kit/StoryFlags.h"

namespace freemode {

class GlobalConditionC final : public engine::Component {
public:
    static constexpr int kEventVars = kit::EventSetting::kGlobalInts;

    static inline engine::Static<engine::Handle<engine::GameObject>> mainPlayer;
    static inline engine::Static<std::array<int, kEventVars>>& eventVar =
        kit::EventSetting::globalInt;
    static inline engine::Static<bool>& freezeAll = kit::StoryFlags::freezeAll;
    static inline engine::Static<bool>& freezePlayer = kit::StoryFlags::freezePlayer;
    static inline engine::Static<bool>& interacting = kit::StoryFlags::interacting;
    static inline engine::Static<bool>& freezeCam = kit::StoryFlags::freezeCam;
    static inline engine::Static<int> playerId{0};

    enum class EvAction { Spawn = 0, Enable = 1, Delete = 2, None = 3 };

    int eventId = 1;
    int conditionValue = 1;
    engine::Handle<engine::GameObject> targetObject;
    EvAction eventAction = EvAction::Spawn;
    std::string sendMsgTo;
    bool keepUpdate = false;
    bool checkFromStart = true;
    bool destroyWhenPass = true;

    // Tests the story variable and, when it is reached, acts; returns whether it acted.
    bool CheckCondition();

protected:
    void Awake() override;
    void Update() override;

private:
    void Act();

    bool gone_ = false;  // passed and removing itself: it acts no more
};

}  // namespace freemode
