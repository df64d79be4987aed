// A small world for the quest givers: physics, the player's character (with its attack
// trigger for the activation slot) standing away from everything, and events of the kit that
// each run for a second of game time, so a test can tell which one played and for whom.
#pragma once

#include <string>

#include "FreeModeCharacter.h"
#include "freemode/QuestClientEV.h"
#include "kit/AttackTrigger.h"
#include "kit/EventActivator.h"
#include "kit/EventSetting.h"
#include "physics/BoxCollider.h"
#include "physics/Rigidbody.h"
#include "physics/SphereCollider.h"
#include "support/PlatformEngine.h"
#include "support/SceneRunner.h"

namespace freemode::testing {

class QuestScene : public SceneTest {
protected:
    static constexpr engine::Vec3 kAway{50, 0.5f, 50};

    QuestScene() {
        AddTestPlatform(e);
        database = &AddDatabase(e);
        player = &e.Instantiate(CharacterTemplate(*database), kAway, {});
        player->AddComponent<physics::SphereCollider>().SetRadius(0.5f);
        player->AddComponent<physics::Rigidbody>().SetIsKinematic(true);
        player->AddComponent<kit::AttackTrigger>();
        RunFrames(1);
    }

    kit::QuestProgress& Progress() { return *player->GetComponent<kit::QuestProgress>(); }
    kit::Status& Stats() { return *player->GetComponent<kit::Status>(); }

    // An event that is called (not key-started) and runs for one second.
    engine::Handle<kit::EventActivator> Event(const std::string& name) {
        engine::GameObject& object = e.CreateObject(name);
        object.AddComponentWith<kit::EventSetting>([](kit::EventSetting& s) {
            s.eventType = kit::EventSetting::EventType::Wait;
            s.seconds = 1;
        });
        return object.AddComponentWith<kit::EventActivator>(
            [](kit::EventActivator& a) { a.activation = kit::EventActivator::Activation::Call; });
    }

    static bool Playing(const engine::Handle<kit::EventActivator>& event) {
        return event && event->eventRunning;
    }

    // A giver of `quest` whose four events are named after it: "<name> talk", "<name> ongoing",
    // "<name> finish", "<name> done". A stand-alone giver stands in a volume at `at`.
    QuestClientEV& Giver(const std::string& name, int quest, engine::Vec3 at = {0, 0, 0},
                         bool standAlone = true) {
        engine::GameObject& object = e.CreateObject(name);
        object.transform().SetPosition(at);
        if (standAlone) {
            auto& box = object.AddComponent<physics::BoxCollider>();
            box.SetSize({3, 3, 3});
            box.SetIsTrigger(true);
        }
        const auto talk = Event(name + " talk");
        const auto ongoing = Event(name + " ongoing");
        const auto finish = Event(name + " finish");
        const auto done = Event(name + " done");
        return object.AddComponentWith<QuestClientEV>([&](QuestClientEV& g) {
            g.questId = quest;
            g.questData = database;
            g.trigger = standAlone;
            g.talkingEvent = talk;
            g.ongoingQuestEvent = ongoing;
            g.finishQuestEvent = finish;
            g.alreadyFinishQuestEvent = done;
        });
    }

    // A volume at `at` for the chain and conditional givers.
    engine::GameObject& Volume(const std::string& name, engine::Vec3 at) {
        engine::GameObject& object = e.CreateObject(name);
        object.transform().SetPosition(at);
        auto& box = object.AddComponent<physics::BoxCollider>();
        box.SetSize({3, 3, 3});
        box.SetIsTrigger(true);
        return object;
    }

    void WalkTo(engine::Vec3 at) {
        player->transform().SetPosition(at);
        RunFrames(2);
    }
    // The player presses the action button: the activation slot's holder hears its message.
    void Act() {
        player->GetComponent<kit::AttackTrigger>()->Activate();
        RunFrames(1);
    }
    void PressE() {
        e.Get<input::Input>().QueueKeyPress("e");
        RunFrames(1);
    }
    // Lets every running event end.
    void LetEventsEnd() { RunFor(1.2f); }
    void Finish(int quest, int progress) {
        Progress().questProgress[static_cast<std::size_t>(quest)] = progress;
    }

    engine::GameObject* database = nullptr;
    engine::GameObject* player = nullptr;
};

}  // namespace freemode::testing
