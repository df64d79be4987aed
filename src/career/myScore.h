// The coins of a finished level: shown on the success popup, it counts up for a second and then
// adds 100 coins to the saved balance, each time its object is shown. Hidden before the second
// is up, it pays nothing (the sequence stops with its object).
#pragma once

#include "audio/AudioClip.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "ui/Text.h"

namespace career {

class myScore final : public engine::Component {
public:
    static constexpr int kCoins = 100;
    static constexpr int kStep = 10;  // added to the count-up every frame

    engine::Handle<ui::Text> myScoreText;
    audio::ClipRef coinSound;  // played on this object's own audio source
    int counter = 0;
    bool flag = true;  // counting up; only until the first award

protected:
    void OnEnable() override;
    void Update() override;

private:
    engine::Routine Award();
    void Show(int value);
};

}  // namespace career
