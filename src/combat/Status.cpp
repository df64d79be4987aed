#include "Status.h"

#include <fmt/format.h>

#include "engine/Engine.h"
#include "flow/LevelOutcome.h"
#include "flow/QuestManager.h"
#include "flow/Timer.h"
#include "flow/levels.h"
#include "ui/Image.h"
#include "ui/Text.h"

namespace combat {

namespace {

struct HuntRule {
    int level;
    int kills;
};
constexpr HuntRule kHunts[] = {{9, 2}, {10, 3}, {3, 4}};

flow::QuestManager* Outcome() {
    return flow::QuestManager::instance->get();
}

}  // namespace

int Status::KillsToWin(int careerLevel) {
    for (const HuntRule& rule : kHunts) {
        if (rule.level == careerLevel)
            return rule.kills;
    }
    return 0;
}

void Status::ShowHealthBar(float fill) const {
    flow::QuestManager* outcome = Outcome();
    if (ui::Image* bar = outcome ? outcome->healthImage.get() : nullptr)
        bar->SetFillAmount(fill);
}

void Status::Start() {
    if (!characterName.empty())
        gameObject().SetName(characterName);
    CalculateStatus();
    // The starting health is kept as the divisor for the horse's bar: from 200, a drop to 150
    // shows 0.75.
    Tempvalue = static_cast<float>(health);
    if (gameObject().CompareTag("Player") && health != 0)
        ShowHealthBar(Tempvalue / static_cast<float>(health));
}

std::optional<std::string> Status::Guard(int amount) {
    if (dead)
        return std::to_string(amount);
    if (dodge)
        return "Evaded";
    if (immortal)
        return "Invulnerable";
    if (block)
        return "Guard";
    if (hiddenStatus.autoGuard >= 1 && random().Range(0, 100) <= hiddenStatus.autoGuard)
        return "Guard";
    if (gameObject().CompareTag("Animal") && !flow::OutcomeOpen())
        return "Invulnerable";
    return std::nullopt;
}

void Status::Die() {
    // An overkill leaves health below 0; this brings it back to exactly 0.
    health = 0;
    SetEnabled(false);
    dead = true;
    Death();
}

std::string Status::OnDamage(int amount, int /*element*/) {
    if (std::optional<std::string> turned = Guard(amount))
        return *turned;
    // An amount of 30 against defences of 10, 5 and 0 takes 15; defences of 30 or more in total
    // still let 1 through.
    const int damage = std::max(amount - def - addDef - buffDef, 1);
    health -= damage;
    // The bar may read below empty for a moment; the image shows that as empty.
    if (gameObject().CompareTag("Animal") && Tempvalue > 0)
        ShowHealthBar(static_cast<float>(health) / Tempvalue);
    if (health <= 0)
        Die();
    return std::to_string(damage);
}

std::string Status::OnMagicDamage(int amount, int element) {
    if (std::optional<std::string> turned = Guard(amount))
        return *turned;
    const int base = amount - mdef - addMdef - buffMdef;
    const int product = base * Effective(element);
    // The effectiveness counts as a percentage: a base of 40 at 150 gives 6000, so 60 is taken.
    // Fractions are cut off, and a product below 100, even a negative one, takes 1.
    const int damage = product >= 100 ? product / 100 : 1;
    health -= damage;
    if (health > 0)
        return std::to_string(damage);
    // Only the horse and enemies die of magic; anyone else is left at 0 or below.
    if (gameObject().CompareTag("Animal") || gameObject().CompareTag("Enemy"))
        Die();
    return std::to_string(damage);
}

void Status::CountKill() {
    flow::QuestManager* outcome = Outcome();
    if (!outcome)
        return;
    outcome->deathcounts += 1;
    const flow::levels* selector = flow::levels::instance->get();
    const int kills = selector ? KillsToWin(selector->levelno) : 0;
    if (kills == 0)
        return;
    if (ui::Text* counter = outcome->destroyobjcount.get())
        counter->text = fmt::format("{} = {}", kills, outcome->deathcounts);
    if (outcome->deathcounts == kills && flow::OutcomeOpen()) {
        flow::Timer::StopLevelClock();
        outcome->ondestoycomplete();
    }
}

void Status::Death() {
    if (ended_)
        return;
    ended_ = true;
    dead = true;
    if (!sendMsgWhenDead.empty())
        gameObject().SendMessage(sendMsgWhenDead, {}, false);
    if (gameObject().CompareTag("Animal")) {
        if (flow::OutcomeOpen()) {
            flow::Timer::StopLevelClock();
            if (flow::QuestManager* outcome = Outcome())
                outcome->fail();
        }
    } else {
        CountKill();
    }
    const engine::Vec3 position = transform().position();
    const engine::Quat rotation = transform().rotation();
    engine().Destroy(&gameObject());
    if (deathBody)
        engine().Instantiate(deathBody, position, rotation);
    else
        log().Info(std::string(kNoDeathBodyLine));
}

}  // namespace combat
