#include "myScore.h"

#include <string>

#include "audio/AudioSource.h"
#include "engine/Engine.h"
#include "game/Counters.h"

namespace career {

void myScore::OnEnable() {
    counter = 0;
    Show(counter);
    if (auto* source = gameObject().GetComponent<audio::AudioSource>(); source && coinSound)
        source->PlayOneShot(coinSound, 1);
    StartCoroutine(Award());
}

void myScore::Update() {
    if (!flag)
        return;
    counter += kStep;
    Show(counter);
}

engine::Routine myScore::Award() {
    co_await engine::WaitForSeconds{1};
    flag = false;
    const int balance = game::GrantCoins(prefs(), log(), kCoins);
    Show(balance);
}

void myScore::Show(int value) {
    if (ui::Text* text = myScoreText.get())
        text->text = std::to_string(value);
}

}  // namespace career
