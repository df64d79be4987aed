// Free mode's enemy: finds the nearest character tagged "Player" or "Ally" around it, walks to
// it over the navigation mesh, and fights it with timed combos that fire projectiles from its
// attack point. A hit makes it flinch and slide back (unless it is stable) and cancels a hit or
// skill it is casting. With nothing to chase it wanders, when patrolling is on; a target that
// gets `lostSight` away is given up and the enemy heals fully.
//
// It sits beside the kit's status component (health, attack values, stun and silence), a
// navigation agent, a character controller (knock-back and wandering bypass the agent), an
// audio source (added when missing) and either an animator (`useMecanim`) or legacy clips on
// `mainModel`. The world-wide `freezeAll` story flag holds it idle.
//
// [SECTION] settings
// [SECTION] operations
// [SECTION] the frame and its steps
#pragma once

#include <string>
#include <vector>

#include "animation/Animation.h"
#include "animation/AnimationClip.h"
#include "animation/Animator.h"
#include "audio/AudioClip.h"
#include "audio/AudioSource.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Template.h"
#include "kit/Status.h"
#include "nav/NavMeshAgent.h"
#include "physics/CharacterController.h"

namespace combat {

class AiNavMesh final : public engine::Component {
public:
    enum class AIState { Moving = 0, Pausing = 1, Idle = 2, Patrol = 3 };

    // Wandering while there is nothing to chase: stand `idleDuration`, turn at random, walk
    // `moveDuration` at `patrolSpeed`, and again.
    struct PatrollingSetting {
        bool enable = false;
        float patrolSpeed = 4;  // units per second
        float idleDuration = 1.5f;
        float moveDuration = 1.5f;
    };

    // Distance (3D) past `approachDistance` at which the combo starts over with its first hit.
    static constexpr float kComboKeepMargin = 0.55f;
    // Height difference within which an unhurt enemy notices a character.
    static constexpr float kNoticeHeight = 4;
    // A knock-back's length and speed: about 1.2 units back.
    static constexpr float kKnockSeconds = 0.2f;
    static constexpr float kKnockSpeed = 6;
    static constexpr float kCrossFade = 0.2f;
    static constexpr int kHurtLayer = 10;  // over the walking and standing clips

    AiNavMesh();

    // [SECTION] settings -------------------------------------------------------------------

    engine::Handle<engine::GameObject> mainModel;  // carries the animator or clips; default self
    engine::Handle<engine::GameObject> followTarget;
    float approachDistance = 2;  // attack range; the agent's stopping distance
    float detectRange = 15;
    float lostSight = 100;
    float speed = 4;
    bool useMecanim = false;
    engine::Handle<animation::Animator> animator;  // default: the animator of `mainModel`
    // Legacy clips, named as the clip component on `mainModel` holds them; an empty name is
    // no clip.
    animation::AnimationClip movingAnimation, idleAnimation;
    std::vector<animation::AnimationClip> attackAnimation =
        std::vector<animation::AnimationClip>(1);
    animation::AnimationClip hurtAnimation;
    int c = 0;  // the next hit of the combo
    bool flinch = false;
    bool stability = false;
    bool freeze = false;  // an attack or skill is being performed
    engine::TemplateRef bulletPrefab;
    engine::Handle<engine::GameObject> attackPoint;  // default self
    float attackCast = 0.3f;
    float comboDelay = 0.3f;
    float attackDelay = 0.5f;
    AIState followState = AIState::Idle;
    bool cancelAttack = false;
    audio::ClipRef attackVoice, hurtVoice;
    bool aimAtTarget = true;
    float aimUpward = 0.8f;
    PatrollingSetting patrolSetting;

    // [SECTION] operations -----------------------------------------------------------------

    // The target's x and z at the enemy's own height.
    engine::Vec3 GetDestination() const;
    // The reaction to a hit (the "Flinch" message); the direction is not used.
    void Flinch(engine::Vec3 dir);
    // Casts `skill` at the target when it is nearer than `dist`: the animation `anim`, the
    // shot after `castTime`, then `delay` before the enemy acts again.
    void ActivateSkill(engine::TemplateRef skill, float castTime, float delay, std::string anim,
                       float dist);

    void Start() override;
    void Update() override;

private:
    // [SECTION] the frame and its steps ----------------------------------------------------

    void FindClosestEnemy();
    void ChaseStep(engine::GameObject& target);
    void PatrolStep();
    void RandomTurning();
    engine::Routine Attack();
    engine::Routine Skill(engine::TemplateRef skill, float castTime, float delay, std::string anim,
                          float dist);
    engine::Routine KnockBack();
    void CheckDistance();

    // A "Wall" hit first on the line to the target: walk toward it and wait.
    bool WallInTheWay(const engine::GameObject& target);
    void AimAt(const engine::GameObject& target);
    void Fire(const engine::TemplateRef& shot, std::string_view what);
    void PlayHit(int index);
    void FaceTarget();
    void SetDestination(engine::Vec3 point);
    void HoldAgent();

    void ToIdle();
    // The running animation, or the standing one.
    void Animate(bool running);
    void CrossFade(const animation::AnimationClip& clip);
    void PlayNow(std::string_view clip);

    bool Damaged() const;
    bool Stunned() const;

    float distance_ = 0;
    int atk_ = 0, matk_ = 0;
    engine::Vec3 knock_{};
    bool attacking_ = false;
    bool castSkill_ = false;
    int patrolState_ = 0;  // 0 standing, 1 walking
    float patrolWait_ = 0;
    engine::Handle<nav::NavMeshAgent> agent_;
    engine::Handle<physics::CharacterController> body_;
    engine::Handle<kit::Status> status_;
    engine::Handle<animation::Animation> clips_;
    engine::Handle<audio::AudioSource> voice_;
};

}  // namespace combat
