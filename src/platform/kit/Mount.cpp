#include "Mount.h"

#include "AttackTrigger.h"
#include "Status.h"
#include "StoryFlags.h"
#include "engine/Engine.h"
#include "physics/CharacterController.h"
#include "physics/PhysicsWorld.h"

namespace kit {

namespace {

// The character rides some mount: it sits under one.
const Mount* MountUnder(const engine::GameObject& character) {
    const engine::Transform* parent = character.transform().parent();
    return parent ? parent->gameObject().GetComponentInParent<Mount>() : nullptr;
}

float LengthOf(const animation::AnimationClip& clip) {
    return clip.name.empty() ? 0.0f : clip.length;
}

}  // namespace

Mount::Mount() {
    // A mount outruns the character on foot.
    walkSpeed = 8;
    runSpeed = 14;
    sprintSpeed = 18;
    Answer(std::string(kGetOnMessage), [this] { GetOn(); });
    Answer(std::string(kGetOffMessage), [this] { GetOff(); });
    Answer(std::string(kDestroySelfMessage), [this] {
        Dismount();
        // Going with its scene: nothing more is offered.
        Withdraw();
        near_ = nullptr;
        engine().Destroy(&gameObject());
    });
}

std::string Mount::Named() const {
    return "Mount '" + gameObject().name() + "'";
}

void Mount::Awake() {
    Walker::Awake();
    if (!characterController())
        log().Error(Named() + ": no character controller; it cannot move");
    if (!saddle)
        log().Error(Named() + ": no saddle point; it cannot be ridden");
    clips_ = gameObject().GetComponent<MountLegacyC>();
    animation_ = gameObject().GetComponent<animation::Animation>();
    if (!clips_) {
        log().Error(Named() + ": no MountLegacyC; it plays no clips");
        return;
    }
    if (animation::Animation* own = animation_.get()) {
        for (const animation::AnimationClip* clip :
             {&clips_->idleAnimation, &clips_->movingAnimation}) {
            if (!clip->name.empty())
                own->AddClip(*clip);
        }
    }
}

// [SECTION] the volume --------------------------------------------------------------------------

void Mount::OnTriggerEnter(physics::Collider& other) {
    engine::GameObject& character = other.gameObject();
    if (!character.CompareTag("Player") || near_)
        return;
    near_ = engine::Handle<engine::GameObject>(character);
    if (!TriggerOf(character))
        log().Error(Named() + ": '" + character.name() +
                    "' has no attack trigger to offer the ride through");
    Offer();
}

void Mount::OnTriggerExit(physics::Collider& other) {
    if (&other.gameObject() != near_.get())
        return;
    Withdraw();
    near_ = nullptr;
}

AttackTrigger* Mount::TriggerOf(engine::GameObject& character) const {
    return character.GetComponent<AttackTrigger>();
}

void Mount::Offer() {
    if (phase_ == Phase::Riding) {
        if (AttackTrigger* trigger = TriggerOf(*rider_.get()))
            trigger->GetActivator(gameObject(), std::string(kGetOffMessage), getOffText);
        return;
    }
    engine::GameObject* character = near_.get();
    if (phase_ != Phase::Free || !character || !saddle || MountUnder(*character))
        return;
    if (AttackTrigger* trigger = TriggerOf(*character))
        trigger->GetActivator(gameObject(), std::string(kGetOnMessage), rideText);
}

void Mount::Withdraw() {
    for (engine::GameObject* character : {near_.get(), rider_.get()}) {
        if (AttackTrigger* trigger = character ? TriggerOf(*character) : nullptr)
            trigger->RemoveActivator(gameObject());
    }
}

// [SECTION] getting on and off ------------------------------------------------------------------

void Mount::GetOn() {
    if (phase_ != Phase::Free) {
        const engine::GameObject* on = rider_.get();
        log().Info(Named() + ": already ridden by '" + (on ? on->name() : "") + "'");
        return;
    }
    engine::GameObject* character = near_.get();
    engine::GameObject* seat = saddle.get();
    if (!character || !seat) {
        log().Error(Named() +
                    (seat ? ": nobody near it to get on" : ": no saddle point to sit on"));
        return;
    }
    // Without an attack trigger there would be no getting off again (its error is logged as
    // the character comes near).
    if (!TriggerOf(*character))
        return;
    if (const Mount* other = MountUnder(*character)) {
        log().Info(Named() + ": '" + character->name() + "' already rides '" +
                   other->gameObject().name() + "'");
        return;
    }
    Withdraw();
    rider_ = engine::Handle<engine::GameObject>(*character);
    phase_ = Phase::GettingOn;
    HoldRider(*character, true);
    character->transform().SetParent(&seat->transform(), false);
    character->transform().SetLocalPosition({});
    character->transform().SetLocalRotation(engine::Quat::Identity());
    StoryFlags::freezePlayer = true;
    if (!followCamera)
        followCamera = engine().FindObjectOfType<FollowCamera>();
    if (FollowCamera* camera = followCamera.get()) {
        cameraWasOn_ = camera->target;
        camera->target = engine::Handle<engine::GameObject>(gameObject());
    }
    log().Info(Named() + ": '" + character->name() + "' gets on");
    PlayOnRider(clips_ ? clips_->getOnAnimation : animation::AnimationClip{});
    StartCoroutine(Mounting(clips_ ? LengthOf(clips_->getOnAnimation) : 0.0f));
}

engine::Routine Mount::Mounting(float seconds) {
    co_await engine::WaitForSeconds{seconds};
    if (phase_ != Phase::GettingOn || !rider_)
        co_return;
    phase_ = Phase::Riding;
    if (clips_)
        PlayOnRider(clips_->ridingAnimation);
    Offer();
}

void Mount::GetOff() {
    if (phase_ != Phase::Riding)
        return;
    phase_ = Phase::GettingOff;
    Withdraw();
    PlayOnRider(clips_ ? clips_->getOffAnimation : animation::AnimationClip{});
    StartCoroutine(Unmounting(clips_ ? LengthOf(clips_->getOffAnimation) : 0.0f));
}

engine::Routine Mount::Unmounting(float seconds) {
    co_await engine::WaitForSeconds{seconds};
    if (phase_ == Phase::GettingOff)
        Dismount();
}

void Mount::Dismount() {
    engine::GameObject* character = rider_.get();
    if (!character)
        return;
    Withdraw();
    Release(*character);
    log().Info(Named() + ": '" + character->name() + "' gets off");
    // Still in the volume: the ride is offered again.
    Offer();
}

void Mount::Release(engine::GameObject& character) {
    const engine::Quat heading =
        engine::Quat::LookRotation(engine::OnGround(transform().forward()).Normalized());
    character.transform().SetParent(nullptr);
    character.transform().SetPosition(transform().position() + heading * getOffOffset);
    character.transform().SetRotation(heading);
    HoldRider(character, false);
    rider_ = nullptr;
    phase_ = Phase::Free;
    StoryFlags::freezePlayer = false;
    if (FollowCamera* camera = followCamera.get())
        camera->target =
            cameraWasOn_ ? cameraWasOn_ : engine::Handle<engine::GameObject>(character);
    cameraWasOn_ = nullptr;
}

void Mount::HoldRider(engine::GameObject& character, bool riding) {
    // The rider's walker would pull it off the saddle with its gravity; the two capsules
    // would push each other apart.
    if (Walker* own = character.GetComponent<Walker>())
        own->SetEnabled(!riding);
    auto* world = engine().TryGet<physics::PhysicsWorld>();
    auto* body = character.GetComponent<physics::CharacterController>();
    if (world && body && characterController())
        world->IgnoreCollision(*body, *characterController(), riding);
}

void Mount::ForgetGoneRider() {
    phase_ = Phase::Free;
    StoryFlags::freezePlayer = false;
    if (FollowCamera* camera = followCamera.get())
        camera->target = cameraWasOn_;
    cameraWasOn_ = nullptr;
}

// [SECTION] clips and going ---------------------------------------------------------------------

void Mount::PlayOnRider(const animation::AnimationClip& clip) {
    engine::GameObject* character = rider_.get();
    if (!character || clip.name.empty())
        return;
    const Status* status = character->GetComponent<Status>();
    engine::GameObject& model = status && status->mainModel ? *status->mainModel.get() : *character;
    if (auto* anim = model.GetComponent<animation::Animation>()) {
        if (!anim->HasClip(clip.name))
            anim->AddClip(clip);
        anim->Play(clip.name);
        return;
    }
    // The animator bridge answers this, when the character has one.
    character->SendMessage("PlayAnim", clip.name, false);
}

void Mount::PlayOwn(const animation::AnimationClip& clip) {
    animation::Animation* own = animation_.get();
    if (own && !clip.name.empty() && !own->IsPlaying(clip.name))
        own->Play(clip.name);
}

void Mount::Update() {
    if (phase_ != Phase::Free && !rider_)
        ForgetGoneRider();
    const float dt = time().deltaTime();
    if (dt <= 0)
        return;
    MoveInput input;
    if (phase_ == Phase::Riding && !StoryFlags::freezeAll.get())
        input = ReadControls();
    // Again every frame: a slot held by another prompt may come free meanwhile.
    Offer();
    Stride(input, SpeedFor(sprintSwitchedOn(), input.run), dt);
    if (clips_)
        PlayOwn(speed() > movingSpeed ? clips_->movingAnimation : clips_->idleAnimation);
}

}  // namespace kit
