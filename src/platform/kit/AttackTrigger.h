// The action-RPG kit's attack trigger, in two roles.
//
// As an attack volume (its object carries a trigger collider, a child of the attacker): it opens
// for a moment on Attack() and deals physical damage to the characters tagged `targetTag` it
// touches, once each per opening, and makes each of them flinch away from the attacker. The
// strength is the total attack of the attacker's status component (`damage` without one). The
// career horse's kick is this.
//
// On a character (no trigger collider of its own): the character's attacks and skills.
//   - The attack combo: the attack input ("Fire1") or Attack() plays the next clip of
//     `attackCombo`, waits `attackSpeed`, fires `attackPrefab` from `attackPoint` armed with the
//     character's total attack, total magic attack and tag, then rests `attackDelay`. A pause of
//     more than `comboPause` after a hit starts the combo again from its first clip.
//   - Skills: the keys of `skillKeys` or UseSkill(slot) cast the shortcut skills in `skill`,
//     paying mana, waiting the cast time, firing the skill's projectile and its extra hits, then
//     resting the skill delay; a skill cools down for its `coolDown` seconds from the cast.
//     A frozen or silenced character, one short of mana, one without the weapon a skill
//     requires, or a cooling skill casts nothing.
//   - The activation slot: GetActivator / RemoveActivator; the action key ("e") or the hooked
//     activator button sends the slot's message to its object.
//   - The clips play on `mainModel` (the character's own object when unset): through the
//     animator bridge's "AttackAnimation" message and animator triggers when `useMecanim`,
//     through its legacy Animation otherwise.
//
// [SECTION] volume       the career kick
// [SECTION] combo        attacks
// [SECTION] skills       shortcuts, cool-downs
// [SECTION] activator    the activation slot and its canvas
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ActivatorSlot.h"
#include "AttackCanvasHook.h"
#include "SkillSetting.h"
#include "SkillShortCutUI.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Math.h"
#include "engine/Statics.h"
#include "engine/Template.h"
#include "physics/TriggerReceiver.h"
#include "whileAtk.h"

namespace physics {
class Collider;
}  // namespace physics

namespace ui {
class Button;
}  // namespace ui

namespace kit {

class Status;

class AttackTrigger final : public engine::Component, public physics::TriggerReceiver {
public:
    AttackTrigger();

    // The main camera, found by its tag "MainCamera" when a character's trigger starts.
    static inline engine::Static<engine::Handle<engine::GameObject>> mainCam;

    // [SECTION] volume -------------------------------------------------------------------------
    std::string targetTag = "Enemy";
    float openTime = 0.25f;  // seconds of game time the volume stays open
    int damage = 1;          // without a status component on the attacker

    // [SECTION] combo --------------------------------------------------------------------------
    engine::Handle<engine::GameObject> mainModel;
    bool useMecanim = false;
    engine::Handle<engine::GameObject> attackPoint;  // where shots start; the character when unset
    engine::TemplateRef attackPrefab;                // the equipped attack's projectile
    std::vector<std::string> attackCombo{"", "", ""};  // one clip per hit
    float attackSpeed = 0.18f;                         // seconds from a hit's start to its shot
    float attackDelay = 0.12f;                         // seconds after the shot before the next hit
    float comboPause = 0.5f;  // a longer pause after a hit starts the combo again
    whileAtk whileAttack = whileAtk::MeleeFwd;
    engine::Handle<engine::GameObject> pet;  // the current pet
    // The equipped weapon's type; the "SetWeaponType" message of a weapon change sets it.
    int weaponType = 0;

    // [SECTION] skills -------------------------------------------------------------------------
    std::vector<SkillSetting> skill = std::vector<SkillSetting>(3);  // the shortcuts
    std::vector<std::string> skillKeys{"1", "2", "3"};               // one key per shortcut
    std::vector<SkillShortCutUI> skillShortCut;                      // optional, per shortcut

    // [SECTION] activator ----------------------------------------------------------------------
    AttackCanvasHook canvas;

    // The volume opens; on a character, the next hit of the combo starts unless one is playing.
    void Attack();
    bool open() const { return open_; }
    // The damage popup texts of the hits of the last opening, in the order they landed.
    const std::vector<std::string>& lastHits() const { return hits_; }

    // Casts the shortcut skill `slot`; returns whether the cast began.
    bool UseSkill(int slot);
    // Seconds until shortcut `slot` can be cast again (0 when ready or out of range).
    float coolDownLeft(int slot) const;
    // Whether a hit or a cast is playing, and what the character may do meanwhile.
    bool attacking() const { return attacking_; }
    whileAtk currentWhileAttack() const { return currentWhile_; }
    // Which clip of the combo the next hit plays.
    int comboStep() const { return comboStep_; }

    void GetActivator(engine::GameObject& object, std::string message,
                      const std::string& buttonText);
    void RemoveActivator(const engine::GameObject& object);
    // What the action input does: sends the slot's message to its object.
    void Activate();
    const ActivatorSlot& activator() const { return slot_; }

    void OnTriggerEnter(physics::Collider& other) override;

protected:
    void Awake() override;
    void Start() override;
    void OnDisable() override;
    void Update() override;
    void OnGUI() override;

private:
    engine::Routine CloseAfterOpening();
    void SetVolume(bool on);
    int Strength() const;

    engine::Routine ComboHit();
    engine::Routine CastSkill(SkillSetting cast);
    bool CanAct() const;
    void PlayClip(const std::string& clip, const std::string& mecanimTrigger,
                  std::string_view bridgeMessage);
    // A copy of `shot` from the attack point, armed with the character's totals.
    void Fire(const engine::TemplateRef& shot, std::string_view what);
    // A skill's shot: aimed at the pointer's point in the world for AtMouse (from the attack
    // point, with a log line, when the pointer meets nothing), else as Fire.
    void FireSkill(const engine::TemplateRef& shot, BSpawnType spawn, std::string_view what);
    void PlaySound(const audio::ClipRef& clip);
    void Arm(engine::GameObject& copy);
    // Where the main camera's ray through the pointer meets the world.
    std::optional<engine::Vec3> PointerTarget() const;
    void TickCoolDowns(float dt);
    void ShowShortCuts();
    void ReadInput();

    void RefreshCanvas();

    engine::Handle<physics::Collider> volume_;
    engine::Handle<Status> attacker_;
    std::vector<engine::Handle<Status>> struck_;
    std::vector<std::string> hits_;
    bool open_ = false;

    bool attacking_ = false;
    whileAtk currentWhile_ = whileAtk::WalkFree;
    int comboStep_ = 0;
    float sinceHit_ = 0;  // seconds since the last hit ended
    std::vector<float> coolDowns_;

    ActivatorSlot slot_;
    engine::Handle<ui::Button> listened_;
};

}  // namespace kit
