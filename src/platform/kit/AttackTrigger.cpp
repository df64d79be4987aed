#include "AttackTrigger.h"

#include <algorithm>
#include <any>
#include <cmath>

#include <fmt/format.h>

#include "BulletStatus.h"
#include "Status.h"
#include "animation/Animation.h"
#include "animation/Animator.h"
#include "app/Application.h"
#include "audio/AudioSource.h"
#include "engine/Engine.h"
#include "graphics/Camera.h"
#include "input/Input.h"
#include "physics/Collider.h"
#include "physics/PhysicsWorld.h"
#include "ui/Button.h"
#include "ui/Ui.h"

namespace kit {

namespace {

constexpr std::string_view kAttackButton = "Fire1";
constexpr std::string_view kActionKey = "e";

}  // namespace

AttackTrigger::AttackTrigger() {
    Answer("SetWeaponType", [this](const std::any& arg) {
        if (const auto* type = std::any_cast<int>(&arg))
            weaponType = *type;
    });
}

void AttackTrigger::Awake() {
    // A trigger collider on the trigger's own object makes it a volume; a character's body
    // (a solid controller) does not.
    physics::Collider* own = gameObject().GetComponent<physics::Collider>();
    if (own && own->isTrigger())
        volume_ = own;
    attacker_ = gameObject().GetComponentInParent<Status>();
    if (!volume_)
        return;
    // The attacker's own body is never struck by its own volume.
    physics::Collider* volume = volume_.get();
    auto* world = engine().TryGet<physics::PhysicsWorld>();
    if (engine::Transform* parent = transform().parent(); world && parent) {
        for (physics::Collider* body :
             parent->gameObject().GetComponentsInChildren<physics::Collider>(true)) {
            if (body != volume)
                world->IgnoreCollision(*volume, *body);
        }
    }
    SetVolume(false);
}

void AttackTrigger::Start() {
    // At the start every object of the scene exists, the camera included.
    if (!volume_ && !mainCam->get())
        mainCam = engine::Handle<engine::GameObject>(engine().FindWithTag("MainCamera"));
}

void AttackTrigger::OnDisable() {
    open_ = false;
    attacking_ = false;
    currentWhile_ = whileAtk::WalkFree;
    SetVolume(false);
}

void AttackTrigger::Update() {
    const float dt = time().deltaTime();
    TickCoolDowns(dt);
    if (!attacking_)
        sinceHit_ += dt;
    if (!volume_) {
        slot_.DropIfGone();
        ReadInput();
    }
    RefreshCanvas();
    ShowShortCuts();
}

void AttackTrigger::ReadInput() {
    const auto* input = engine().TryGet<input::Input>();
    if (!input)
        return;
    if (input->GetButton(kAttackButton))
        Attack();
    for (std::size_t i = 0; i < skillKeys.size(); ++i) {
        if (!skillKeys[i].empty() && input->GetKeyDown(skillKeys[i]))
            UseSkill(static_cast<int>(i));
    }
    if (input->GetKeyDown(kActionKey))
        Activate();
}

// [SECTION] volume ----------------------------------------------------------------------------

void AttackTrigger::SetVolume(bool on) {
    if (physics::Collider* volume = volume_.get())
        volume->SetEnabled(on);
}

int AttackTrigger::Strength() const {
    if (const Status* status = attacker_.get())
        return status->totalAtk();
    return damage;
}

void AttackTrigger::Attack() {
    if (!isActiveAndEnabled())
        return;
    if (!volume_) {
        if (!attacking_ && CanAct())
            StartCoroutine(ComboHit());
        return;
    }
    if (open_)
        return;
    open_ = true;
    struck_.clear();
    hits_.clear();
    SetVolume(true);
    StartCoroutine(CloseAfterOpening());
}

engine::Routine AttackTrigger::CloseAfterOpening() {
    co_await engine::WaitForSeconds{openTime};
    open_ = false;
    SetVolume(false);
}

void AttackTrigger::OnTriggerEnter(physics::Collider& other) {
    engine::GameObject& body = other.gameObject();
    if (!open_ || !body.CompareTag(targetTag))
        return;
    Status* target = body.GetComponentInParent<Status>();
    if (!target)
        return;
    // One character may own several colliders, so its status is the key, not the body touched. The
    // handle is also asked again after OnDamage, which may have ended the character.
    const engine::Handle<Status> handle(target);
    if (std::find(struck_.begin(), struck_.end(), handle) != struck_.end())
        return;
    struck_.push_back(handle);
    // Taken before the hit, while the body is sure to be there, and flattened so the flinch has no
    // upward or downward part.
    engine::Vec3 away = body.transform().position() - transform().position();
    away.y = 0;
    hits_.push_back(target->OnDamage(Strength(), 0));
    // A hit that ended the character leaves nothing to flinch.
    if (const Status* struck = handle.get(); struck && !struck->dead)
        struck->gameObject().SendMessage("Flinch", away, false);
}

// [SECTION] combo -----------------------------------------------------------------------------

bool AttackTrigger::CanAct() const {
    const Status* status = attacker_.get();
    return !status || (!status->freeze && !status->dead);
}

engine::Routine AttackTrigger::ComboHit() {
    attacking_ = true;
    currentWhile_ = whileAttack;
    const int hits = std::max(1, static_cast<int>(attackCombo.size()));
    if (sinceHit_ > comboPause || comboStep_ >= hits)
        comboStep_ = 0;
    if (!attackCombo.empty())
        PlayClip(attackCombo[comboStep_], {}, "AttackAnimation");
    co_await engine::WaitForSeconds{attackSpeed};
    Fire(attackPrefab, "attack");
    co_await engine::WaitForSeconds{attackDelay};
    comboStep_ = (comboStep_ + 1) % hits;
    sinceHit_ = 0;
    attacking_ = false;
    currentWhile_ = whileAtk::WalkFree;
}

void AttackTrigger::PlayClip(const std::string& clip, const std::string& mecanimTrigger,
                             std::string_view bridgeMessage) {
    engine::GameObject& model = mainModel ? *mainModel.get() : gameObject();
    if (useMecanim) {
        if (!mecanimTrigger.empty()) {
            if (auto* animator = model.GetComponent<animation::Animator>())
                animator->SetTrigger(mecanimTrigger);
        } else if (!clip.empty()) {
            // The animator bridge on the character answers this.
            gameObject().SendMessage(bridgeMessage, clip, false);
        }
        return;
    }
    if (clip.empty())
        return;
    auto* anim = model.GetComponent<animation::Animation>();
    if (!anim) {
        engine().log().Info("AttackTrigger: " + model.name() + " has no Animation for '" + clip +
                            "'");
        return;
    }
    // Each hit plays its clip from the start, also when the same clip was the last hit's.
    if (anim->IsPlaying(clip))
        anim->Stop(clip);
    anim->Play(clip);
}

void AttackTrigger::Fire(const engine::TemplateRef& shot, std::string_view what) {
    if (!shot) {
        engine().log().Info(
            fmt::format("AttackTrigger: {} has no {} projectile", gameObject().name(), what));
        return;
    }
    const engine::Transform& from = attackPoint ? attackPoint->transform() : transform();
    Arm(engine().Instantiate(shot, from.position(), from.rotation()));
}

void AttackTrigger::FireSkill(const engine::TemplateRef& shot, BSpawnType spawn,
                              std::string_view what) {
    if (spawn != BSpawnType::AtMouse || !shot) {
        Fire(shot, what);
        return;
    }
    const std::optional<engine::Vec3> point = PointerTarget();
    if (!point) {
        engine().log().Info("AttackTrigger: nothing under the pointer, the skill leaves from " +
                            gameObject().name());
        Fire(shot, what);
        return;
    }
    Arm(engine().Instantiate(shot, *point, transform().rotation()));
}

void AttackTrigger::PlaySound(const audio::ClipRef& clip) {
    auto* voice = gameObject().GetComponent<audio::AudioSource>();
    if (voice && clip)
        voice->PlayOneShot(clip);
}

std::optional<engine::Vec3> AttackTrigger::PointerTarget() const {
    const engine::GameObject* camera = mainCam->get();
    const auto* lens = camera ? camera->GetComponent<graphics::Camera>() : nullptr;
    const auto* input = engine().TryGet<input::Input>();
    const auto* world = engine().TryGet<physics::PhysicsWorld>();
    if (!lens || !input || !world)
        return std::nullopt;
    const auto* application = engine().TryGet<app::Application>();
    const app::Resolution screen =
        application ? application->screen() : app::Application::kDefaultScreen;
    const engine::Ray ray = lens->ScreenPointToRay(
        input->mousePosition(),
        {static_cast<float>(screen.width), static_cast<float>(screen.height)});
    const auto hit =
        world->Raycast(ray, physics::PhysicsWorld::kInfinity, physics::QueryTriggers::Ignore);
    if (!hit)
        return std::nullopt;
    return hit->point;
}

void AttackTrigger::Arm(engine::GameObject& copy) {
    auto* bullet = copy.GetComponent<BulletStatus>();
    if (!bullet) {
        engine().log().Info(
            fmt::format("AttackTrigger: projectile {} has no BulletStatus", copy.name()));
        return;
    }
    const Status* status = attacker_.get();
    bullet->Setting(status ? status->totalAtk() : damage, status ? status->totalMatk() : 0,
                    gameObject().tag(), engine::Handle<engine::GameObject>(gameObject()));
}

// [SECTION] skills ----------------------------------------------------------------------------

bool AttackTrigger::UseSkill(int slot) {
    if (slot < 0 || slot >= static_cast<int>(skill.size())) {
        engine().log().Info(
            fmt::format("AttackTrigger: no skill shortcut {} (of {})", slot, skill.size()));
        return false;
    }
    const SkillSetting& chosen = skill[slot];
    if (!isActiveAndEnabled() || volume_ || attacking_ || !CanAct())
        return false;
    Status* status = attacker_.get();
    if (status && status->silence)
        return false;
    if (!chosen.skillPrefab) {
        engine().log().Info(
            fmt::format("AttackTrigger: skill shortcut {} has no skill projectile", slot));
        return false;
    }
    if (coolDownLeft(slot) > 0)
        return false;
    if (chosen.requireWeapon && weaponType != chosen.requireWeaponType)
        return false;
    if (status && status->mana < chosen.manaCost)
        return false;
    if (status)
        status->mana -= chosen.manaCost;
    coolDowns_.resize(skill.size(), 0.0f);
    coolDowns_[slot] = static_cast<float>(chosen.coolDown);
    StartCoroutine(CastSkill(chosen));
    return true;
}

engine::Routine AttackTrigger::CastSkill(SkillSetting cast) {
    attacking_ = true;
    currentWhile_ = cast.whileAttack;
    if (cast.castEffect)
        engine().Instantiate(cast.castEffect, transform().position(), transform().rotation());
    if (!cast.sendMsg.empty())
        gameObject().SendMessage(cast.sendMsg, {}, false);
    PlayClip(cast.skillAnimation, cast.mecanimTriggerName, "PlayAnim");
    PlaySound(cast.soundEffect);
    co_await engine::WaitForSeconds{cast.castTime};
    FireSkill(cast.skillPrefab, cast.skillSpawn, "skill");
    for (const SkillAdditionHit& hit : cast.multipleHit) {
        co_await engine::WaitForSeconds{cast.skillDelay};
        PlayClip(hit.skillAnimation, hit.mecanimTriggerName, "PlayAnim");
        PlaySound(hit.soundEffect);
        co_await engine::WaitForSeconds{hit.castTime};
        FireSkill(hit.skillPrefab, cast.skillSpawn, "extra hit");
        cast.skillDelay = hit.skillDelay;
    }
    co_await engine::WaitForSeconds{cast.skillDelay};
    attacking_ = false;
    currentWhile_ = whileAtk::WalkFree;
}

float AttackTrigger::coolDownLeft(int slot) const {
    if (slot < 0 || slot >= static_cast<int>(coolDowns_.size()))
        return 0;
    return coolDowns_[slot];
}

void AttackTrigger::TickCoolDowns(float dt) {
    for (float& left : coolDowns_)
        left = std::max(0.0f, left - dt);
}

void AttackTrigger::ShowShortCuts() {
    for (std::size_t i = 0; i < skillShortCut.size(); ++i) {
        const float left = coolDownLeft(static_cast<int>(i));
        const SkillShortCutUI& shortcut = skillShortCut[i];
        if (engine::GameObject* cover = shortcut.coolDownBackground.get();
            cover && cover->activeSelf() != (left > 0))
            cover->SetActive(left > 0);
        if (ui::Text* text = shortcut.coolDownText.get())
            text->text = left > 0 ? std::to_string(static_cast<int>(std::ceil(left))) : "";
        if (ui::Image* icon = shortcut.skillIcon.get(); icon && i < skill.size())
            icon->sprite = skill[i].iconSprite;
    }
}

// [SECTION] activator -------------------------------------------------------------------------

void AttackTrigger::GetActivator(engine::GameObject& object, std::string message,
                                 const std::string& buttonText) {
    slot_.DropIfGone();
    if (slot_.Get(object, std::move(message), buttonText))
        RefreshCanvas();
}

void AttackTrigger::RemoveActivator(const engine::GameObject& object) {
    if (slot_.Remove(object))
        RefreshCanvas();
}

void AttackTrigger::Activate() {
    slot_.DropIfGone();
    if (engine::GameObject* target = slot_.object())
        target->SendMessage(slot_.message());
}

void AttackTrigger::RefreshCanvas() {
    if (!canvas.useCanvas)
        return;
    engine::GameObject* buttonObject = canvas.activatorButton.get();
    if (buttonObject) {
        if (buttonObject->activeSelf() != slot_.held())
            buttonObject->SetActive(slot_.held());
        auto* button = buttonObject->GetComponent<ui::Button>();
        if (button && listened_.get() != button) {
            if (ui::Button* old = listened_.get())
                old->onClick.RemoveListeners(*this);
            button->onClick.AddListener(*this, [this] { Activate(); });
            listened_ = button;
        }
    }
    if (ui::Text* text = canvas.activatorText.get())
        text->text = slot_.prompt();
    if (engine::GameObject* aim = canvas.aimIcon.get(); aim && !aim->activeSelf())
        aim->SetActive(true);
}

void AttackTrigger::OnGUI() {
    // Without a hooked canvas the prompt is drawn on the screen directly.
    if (canvas.useCanvas || !slot_.held())
        return;
    if (auto* widgets = engine().TryGet<ui::Ui>())
        widgets->gui().Label({20, 200, 320, 30}, slot_.prompt());
}

}  // namespace kit
