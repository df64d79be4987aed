#include "LevelCoins.h"

#include "SceneWidgets.h"
#include "audio/AudioSource.h"
#include "audio/Synth.h"
#include "career/myScore.h"
#include "ui/Text.h"

namespace content {

void AddLevelCoins(engine::Engine& engine, engine::GameObject& successPopup) {
    // The count-up reads as coins: a label and a coin beside it.
    AddText(successPopup, "coinsLabel", "Coins", {.x = 470, .y = 250, .width = 100, .height = 40});
    AddImage(successPopup, "coinIcon", "coin", {.x = 575, .y = 250, .width = 40, .height = 40});
    ui::Text& text =
        AddText(successPopup, "myScoreText", "0", {.x = 620, .y = 250, .width = 110, .height = 40});
    engine::GameObject& counter = text.gameObject();
    counter.AddComponent<audio::AudioSource>(audio::ClipRef{}, false);
    counter.AddComponentWith<career::myScore>([&](career::myScore& s) {
        s.myScoreText = engine::Handle<ui::Text>(text);
        s.coinSound = audio::Synth(engine.log()).Tone("Coins", 1320, 0.25f, 0.3f);
    });
}

}  // namespace content
