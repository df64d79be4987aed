// The free-mode character as the kit sees it: the horse tagged "Player" with a status component
// and an attack trigger of its own (no trigger collider: it attacks with shots), the input and
// widget subsystems, and a shot template whose copies the test can look at.
#pragma once

#include <any>
#include <string>
#include <vector>

#include "KitScene.h"
#include "input/Input.h"
#include "kit/AttackTrigger.h"
#include "kit/BulletStatus.h"
#include "ui/Ui.h"

namespace kit::testing {

// Notes each copy of a shot template as it is made, with the time it was made at.
class ShotProbe final : public engine::Component {
public:
    struct Shot {
        double at;
        engine::Handle<BulletStatus> bullet;
        engine::Handle<engine::GameObject> object;
    };
    explicit ShotProbe(std::vector<Shot>& shots) : shots_(shots) {}

protected:
    void Awake() override {
        shots_.push_back({time().time(), gameObject().GetComponent<BulletStatus>(),
                          engine::Handle<engine::GameObject>(gameObject())});
    }

private:
    std::vector<Shot>& shots_;
};

// Hears the clips the attack trigger hands the animator bridge.
class BridgeRecorder final : public engine::Component {
public:
    BridgeRecorder() {
        for (const char* message : {"AttackAnimation", "PlayAnim"}) {
            Answer(message, [this, message](const std::any& arg) {
                played.push_back(std::string(message) + " " + std::any_cast<std::string>(arg));
            });
        }
    }
    std::vector<std::string> played;
};

struct CharacterScene : KitScene {
    input::Input& in = e.AddSubsystem<input::Input>(e);
    ui::Ui& ui = e.AddSubsystem<ui::Ui>(e);
    std::vector<ShotProbe::Shot> shots;
    engine::GameObject& horse = e.CreateObject("Horse");
    RecordingStatus* status = nullptr;
    AttackTrigger* trigger = nullptr;
    BridgeRecorder* bridge = nullptr;

    explicit CharacterScene(bool withBullet = true) {
        horse.SetTag("Player");
        status = &horse.AddComponentWith<RecordingStatus>([](RecordingStatus& s) {
            s.atk = 7;
            s.matk = 11;
            s.maxMana = s.mana = 50;
        });
        status->CalculateStatus();
        bridge = &horse.AddComponent<BridgeRecorder>();
        engine::GameObject& mouth = e.CreateObject("mouth", &horse.transform());
        mouth.transform().SetLocalPosition({0, 1.5f, 1});
        trigger = &horse.AddComponentWith<AttackTrigger>([&](AttackTrigger& t) {
            t.attackPoint = engine::Handle<engine::GameObject>(mouth);
            t.attackPrefab = Shot("HoofShot", withBullet);
            t.attackCombo = {"kick1", "kick2", "bite"};
            t.useMecanim = true;
        });
    }

    engine::TemplateRef Shot(const std::string& name, bool withBullet = true) {
        return engine::MakeTemplate(name, [this, withBullet](engine::GameObject& root) {
            if (withBullet)
                root.AddComponent<BulletStatus>();
            root.AddComponent<ShotProbe>(shots);
        });
    }
};

}  // namespace kit::testing
