// What the chain and the conditional quest givers share: a volume the player walks into to
// talk. While the player stands in it, one of the giver's quest givers is current and the
// player's action button ("[E] Talk") sends the giver its message ("Talking", "Checking").
#pragma once

#include <string>

#include "QuestClientEV.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "kit/EventActivator.h"
#include "physics/TriggerReceiver.h"

namespace freemode {

class QuestGiverVolume : public engine::Component, public physics::TriggerReceiver {
public:
    void OnTriggerEnter(physics::Collider& other) override;
    void OnTriggerExit(physics::Collider& other) override;

protected:
    // `message` is what the action button sends; it calls Talk().
    explicit QuestGiverVolume(std::string message);

    // The giver that talks now, or nullptr.
    virtual QuestClientEV* CurrentGiver() = 0;
    // The player arrives: the current giver becomes current (a chain first skips the quests
    // the player has finished).
    virtual void Arrive(const engine::GameObject& who);
    virtual void Talk() = 0;

    // Whether a talk may go on: no other interaction runs and a player stands here.
    bool MayTalk() const;
    // The prerequisite quest carries the finished mark; otherwise the current giver is no
    // longer current and `refusal` plays for the player. `questData` takes the player's
    // quest table.
    bool PrerequisiteMet(int quest, const engine::Handle<kit::EventActivator>& refusal,
                         engine::Handle<engine::GameObject>& questData);

    engine::Handle<engine::GameObject> player;

private:
    std::string message_;
};

}  // namespace freemode
