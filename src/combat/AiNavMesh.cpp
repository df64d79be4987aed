#include "combat/AiNavMesh.h"

#include <fmt/format.h>

#include <cmath>
#include <limits>
#include <string_view>

#include "engine/Engine.h"
#include "freemode/GlobalConditionC.h"
#include "kit/BulletStatus.h"
#include "physics/PhysicsWorld.h"

namespace combat {

namespace {

constexpr std::string_view kShooterTag = "Enemy";

// What an enemy goes for, the first of equally near ones in the order the world gives.
constexpr std::string_view kCharacterTags[] = {"Player", "Ally"};

bool FreezeAll() {
    return freemode::GlobalConditionC::freezeAll;
}

}  // namespace

AiNavMesh::AiNavMesh() {
    Answer("Flinch", [this](const std::any& arg) {
        const auto* dir = std::any_cast<engine::Vec3>(&arg);
        Flinch(dir ? *dir : engine::Vec3{});
    });
}

// [SECTION] start ----------------------------------------------------------------------------

void AiNavMesh::Start() {
    engine::GameObject& self = gameObject();
    self.SetTag(std::string(kShooterTag));
    agent_ = self.GetComponent<nav::NavMeshAgent>();
    if (nav::NavMeshAgent* agent = agent_.get()) {
        agent->SetStoppingDistance(approachDistance);
        agent->SetSpeed(speed);
    } else {
        log().Error(
            fmt::format("AiNavMesh on {}: no NavMeshAgent; it will not chase", self.name()));
    }
    body_ = self.GetComponent<physics::CharacterController>();
    if (!body_)
        log().Error(fmt::format(
            "AiNavMesh on {}: no CharacterController; it will not wander or be knocked back",
            self.name()));
    if (!attackPoint)
        attackPoint = self;
    if (!mainModel)
        mainModel = self;
    status_ = self.GetComponent<kit::Status>();
    if (kit::Status* status = status_.get()) {
        status->useMecanim = useMecanim;
        status->mainModel = mainModel;
        // Taken once: buffs that come later do not reach the shots.
        atk_ = status->atk;
        matk_ = status->matk;
    } else {
        log().Error(fmt::format(
            "AiNavMesh on {}: no Status; it counts as unhurt and its shots carry no attack",
            self.name()));
    }
    if (!bulletPrefab)
        log().Error(
            fmt::format("AiNavMesh on {}: no bulletPrefab; its hits fire nothing", self.name()));
    followState = AIState::Idle;
    if (useMecanim) {
        if (!animator)
            animator = mainModel->GetComponent<animation::Animator>();
    } else {
        clips_ = mainModel->GetComponent<animation::Animation>();
        if (animation::Animation* clips = clips_.get()) {
            if (!idleAnimation.name.empty())
                clips->Play(idleAnimation.name);
            if (animation::AnimationState* hurt =
                    hurtAnimation.name.empty() ? nullptr : clips->State(hurtAnimation.name))
                hurt->layer = kHurtLayer;
        }
    }
    voice_ = self.GetComponent<audio::AudioSource>();
    if (!voice_)
        voice_ = self.AddComponent<audio::AudioSource>(nullptr, false);
}

// [SECTION] the frame ------------------------------------------------------------------------

void AiNavMesh::Update() {
    FindClosestEnemy();
    if (animation::Animator* anim = animator.get(); useMecanim && anim)
        anim->SetBool("hurt", flinch);
    if (flinch) {
        HoldAgent();
        if (physics::CharacterController* body = body_.get())
            body->Move(knock_ * (kKnockSpeed * time().deltaTime()));
        return;
    }
    if (freeze || Stunned()) {
        HoldAgent();
        return;
    }
    if (FreezeAll()) {
        ToIdle();
        return;
    }
    engine::GameObject* target = followTarget.get();
    if (!target) {
        if (followState == AIState::Moving || followState == AIState::Pausing)
            ToIdle();
        if (followState == AIState::Idle && patrolSetting.enable)
            PatrolStep();
        return;
    }
    distance_ = (transform().position() - GetDestination()).Length();
    ChaseStep(*target);
}

void AiNavMesh::FindClosestEnemy() {
    const physics::PhysicsWorld* world = engine().TryGet<physics::PhysicsWorld>();
    if (!world)
        return;
    // A hurt enemy looks much further, so it finds whoever is shooting at it.
    const float radius = Damaged() ? detectRange + lostSight + 3 : detectRange;
    const engine::Vec3 here = transform().position();
    engine::GameObject* nearest = nullptr;
    float nearestSq = std::numeric_limits<float>::infinity();
    // The characters' colliders only, from the world's index by tag: among a crowd of enemies
    // a search through everything near would test the whole crowd for every enemy.
    for (physics::Collider* collider : world->OverlapSphereWithTags(here, radius, kCharacterTags)) {
        engine::GameObject& go = collider->gameObject();
        const engine::Vec3 to = go.transform().position() - here;
        const float sq = to.x * to.x + to.y * to.y + to.z * to.z;
        if (sq < nearestSq) {
            nearestSq = sq;
            nearest = &go;
        }
    }
    if (nearest)
        followTarget = nearest;
}

void AiNavMesh::ChaseStep(engine::GameObject& target) {
    switch (followState) {
        case AIState::Idle: {
            if (patrolSetting.enable)
                PatrolStep();
            const float height =
                std::abs(transform().position().y - target.transform().position().y);
            if ((height <= kNoticeHeight && distance_ < detectRange) || Damaged())
                followState = AIState::Moving;
            break;
        }
        case AIState::Pausing:
            Animate(false);
            FaceTarget();
            if (distance_ > approachDistance)
                followState = AIState::Moving;
            break;
        case AIState::Moving:
            Animate(true);
            if (distance_ <= approachDistance) {
                followState = AIState::Pausing;
                StartCoroutine(Attack());
            } else if (distance_ < lostSight) {
                SetDestination(target.transform().position());
            } else {
                if (kit::Status* status = status_.get())
                    status->health = status->maxHealth;
                ToIdle();
            }
            break;
        case AIState::Patrol:
            break;
    }
}

engine::Vec3 AiNavMesh::GetDestination() const {
    const engine::GameObject* target = followTarget.get();
    const engine::Vec3 here = transform().position();
    if (!target)
        return here;
    const engine::Vec3 there = target->transform().position();
    return {there.x, here.y, there.z};
}

// [SECTION] wandering ------------------------------------------------------------------------

void AiNavMesh::PatrolStep() {
    physics::CharacterController* body = body_.get();
    const float dt = time().deltaTime();
    if (patrolState_ == 1 && body)
        body->Move(transform().forward() * (patrolSetting.patrolSpeed * dt));
    if (patrolState_ == 0 && patrolWait_ >= patrolSetting.idleDuration) {
        RandomTurning();
        Animate(true);
        patrolState_ = 1;
        patrolWait_ = 0;
    }
    if (patrolState_ == 1 && patrolWait_ >= patrolSetting.moveDuration) {
        Animate(false);
        patrolState_ = 0;
        patrolWait_ = 0;
    }
    patrolWait_ += dt;
}

void AiNavMesh::RandomTurning() {
    engine::Vec3 euler = transform().eulerAngles();
    euler.y = static_cast<float>(random().Range(0, 360));
    transform().SetEulerAngles(euler);
}

// [SECTION] attacks --------------------------------------------------------------------------

engine::Routine AiNavMesh::Attack() {
    if (engine::GameObject* target = followTarget.get(); target && WallInTheWay(*target))
        co_return;
    cancelAttack = false;
    if (flinch || Stunned() || freeze || attacking_)
        co_return;
    freeze = true;
    attacking_ = true;
    PlayHit(c);
    if (engine::GameObject* target = followTarget.get(); aimAtTarget && target)
        AimAt(*target);
    co_await engine::WaitForSeconds{attackCast};
    if (cancelAttack) {
        c = 0;
        freeze = false;
        attacking_ = false;
        co_return;
    }
    if (audio::AudioSource* voice = voice_.get(); attackVoice && voice && !flinch)
        voice->PlayOneShot(attackVoice);
    Fire(bulletPrefab, "bulletPrefab");
    c += 1;
    if (c < static_cast<int>(attackAnimation.size())) {
        co_await engine::WaitForSeconds{comboDelay};
    } else {
        co_await engine::WaitForSeconds{attackDelay};
        c = 0;
    }
    freeze = false;
    attacking_ = false;
    CheckDistance();
}

void AiNavMesh::CheckDistance() {
    const engine::GameObject* target = followTarget.get();
    if (!target || FreezeAll()) {
        ToIdle();
        return;
    }
    const float d = (target->transform().position() - transform().position()).Length();
    if (d <= approachDistance) {
        FaceTarget();
        StartCoroutine(Attack());
    } else {
        followState = AIState::Moving;
    }
    if (d > approachDistance + kComboKeepMargin)
        c = 0;
}

void AiNavMesh::ActivateSkill(engine::TemplateRef skill, float castTime, float delay,
                              std::string anim, float dist) {
    StartCoroutine(Skill(std::move(skill), castTime, delay, std::move(anim), dist));
}

engine::Routine AiNavMesh::Skill(engine::TemplateRef skill, float castTime, float delay,
                                 std::string anim, float dist) {
    engine::GameObject* target = followTarget.get();
    if (!target || WallInTheWay(*target))
        co_return;
    cancelAttack = false;
    if (flinch)
        co_return;
    const float d = (target->transform().position() - transform().position()).Length();
    const kit::Status* status = status_.get();
    if (!(d < dist) || (status && (status->silence || status->freeze)) || castSkill_)
        co_return;
    freeze = true;
    castSkill_ = true;
    if (useMecanim) {
        if (animation::Animator* a = animator.get())
            a->Play(anim);
    } else if (animation::Animation* clips = clips_.get()) {
        clips->Play(anim);
    }
    if (aimAtTarget)
        AimAt(*target);
    co_await engine::WaitForSeconds{castTime};
    if (cancelAttack) {
        freeze = false;
        castSkill_ = false;
        co_return;
    }
    Fire(skill, "skill");
    co_await engine::WaitForSeconds{delay};
    freeze = false;
    castSkill_ = false;
}

bool AiNavMesh::WallInTheWay(const engine::GameObject& target) {
    const physics::PhysicsWorld* world = engine().TryGet<physics::PhysicsWorld>();
    if (!world)
        return false;
    const engine::Vec3 there = target.transform().position();
    const auto hit = world->Linecast(transform().position(), there);
    const engine::GameObject* first = hit ? hit->gameObject.get() : nullptr;
    if (!first || !first->CompareTag("Wall"))
        return false;
    SetDestination(there);
    followState = AIState::Pausing;
    return true;
}

void AiNavMesh::AimAt(const engine::GameObject& target) {
    engine::GameObject* point = attackPoint.get();
    if (!point)
        return;
    const engine::Vec3 there = target.transform().position();
    float aimY = there.y;
    // Aim a little up at a target on another level, so the shot does not hit the slope.
    if (std::abs(point->transform().position().y - there.y) > 0.3f)
        aimY += aimUpward;
    point->transform().LookAt({there.x, aimY, there.z});
}

void AiNavMesh::Fire(const engine::TemplateRef& shot, std::string_view what) {
    if (!shot)
        return;  // told at start (bulletPrefab) or not worth a line per cast
    const engine::GameObject* point = attackPoint.get();
    const engine::Transform& from = point ? point->transform() : transform();
    engine::GameObject& copy = engine().Instantiate(shot, from.position(), from.rotation());
    copy.SetActive(true);
    if (kit::BulletStatus* bullet = copy.GetComponent<kit::BulletStatus>()) {
        bullet->Setting(atk_, matk_, std::string(kShooterTag), gameObject());
    } else {
        log().Error(
            fmt::format("AiNavMesh on {}: the {} {} has no BulletStatus; it deals no damage",
                        gameObject().name(), what, copy.name()));
    }
}

void AiNavMesh::PlayHit(int index) {
    if (index < 0 || index >= static_cast<int>(attackAnimation.size())) {
        log().Error(fmt::format("AiNavMesh on {}: no attack animation {} of {}",
                                gameObject().name(), index, attackAnimation.size()));
        return;
    }
    const std::string& name = attackAnimation[static_cast<std::size_t>(index)].name;
    if (name.empty())
        return;
    if (useMecanim) {
        if (animation::Animator* a = animator.get())
            a->Play(name);
    } else {
        PlayNow(name);
    }
}

// [SECTION] hits -----------------------------------------------------------------------------

void AiNavMesh::Flinch(engine::Vec3 /*dir*/) {
    if (stability)
        return;
    const kit::Status* status = status_.get();
    if (audio::AudioSource* voice = voice_.get();
        hurtVoice && voice && status && status->health > 0) {
        voice->SetClip(hurtVoice);
        voice->Play();
    }
    cancelAttack = true;
    FaceTarget();
    knock_ = -transform().forward();
    StartCoroutine(KnockBack());
    if (!useMecanim) {
        if (!hurtAnimation.name.empty())
            PlayNow(hurtAnimation.name);
        CrossFade(movingAnimation);
    }
    followState = AIState::Moving;
}

engine::Routine AiNavMesh::KnockBack() {
    flinch = true;
    co_await engine::WaitForSeconds{kKnockSeconds};
    flinch = false;
}

// [SECTION] helpers --------------------------------------------------------------------------

void AiNavMesh::FaceTarget() {
    if (!followTarget)
        return;
    const engine::Vec3 look = GetDestination();
    const engine::Vec3 here = transform().position();
    if (std::abs(look.x - here.x) + std::abs(look.z - here.z) > 1e-5f)
        transform().LookAt(look);
}

void AiNavMesh::SetDestination(engine::Vec3 point) {
    if (nav::NavMeshAgent* agent = agent_.get())
        agent->SetDestination(point);
}

void AiNavMesh::HoldAgent() {
    if (nav::NavMeshAgent* agent = agent_.get())
        agent->SetVelocity({});
}

bool AiNavMesh::Damaged() const {
    const kit::Status* status = status_.get();
    return status && status->health < status->maxHealth;
}

bool AiNavMesh::Stunned() const {
    const kit::Status* status = status_.get();
    return status && status->freeze;
}

void AiNavMesh::ToIdle() {
    followState = AIState::Idle;
    Animate(false);
}

void AiNavMesh::Animate(bool running) {
    if (useMecanim) {
        if (animation::Animator* a = animator.get())
            a->SetBool("run", running);
    } else {
        CrossFade(running ? movingAnimation : idleAnimation);
    }
}

void AiNavMesh::CrossFade(const animation::AnimationClip& clip) {
    if (animation::Animation* clips = clips_.get(); clips && !clip.name.empty())
        clips->CrossFade(clip.name, kCrossFade);
}

void AiNavMesh::PlayNow(std::string_view clip) {
    if (animation::Animation* clips = clips_.get())
        clips->PlayQueued(clip, animation::QueueMode::PlayNow);
}

}  // namespace combat
