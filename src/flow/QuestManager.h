// The level outcome controller of the world scene: the level's tasks report their end to it,
// it plays the completion or failure sequence and opens the outcome popup, and the popups'
// buttons come back to it to record progress and leave the level. Its two shared flags outlive
// the scene: when one is set, the customisation scene opens directly on that mode's level grid.
#pragma once

#include "animation/Animator.h"
#include "audio/AudioClip.h"
#include "audio/AudioSource.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Statics.h"
#include "game/Mode.h"
#include "ui/Event.h"
#include "ui/Image.h"
#include "ui/Text.h"

namespace flow {

class QuestManager : public engine::Component {
public:
    static inline engine::Static<engine::Handle<QuestManager>> instance;
    static inline engine::Static<bool> carreerlevelselction{false};
    static inline engine::Static<bool> racelevelselection{false};
    // Clears both grid flags: entering a mode forgets the grid a won level asked for.
    static void ForgetGrids();

    using Object = engine::Handle<engine::GameObject>;
    game::Mode mode = game::Mode::Free;
    int inaptutorial = 0;
    Object carermode, racemode;
    Object successcam, successcam2;
    Object maincas;
    Object mashroom, particle;
    engine::Handle<ui::Text> destroyobjcount;
    int destroycount = 0;
    int deathcounts = 0;
    engine::Handle<ui::Image> healthImage;
    audio::ClipRef destroysound;
    engine::Handle<audio::AudioSource> audisourse;
    Object loadingScreen;
    bool coinGive = false;
    bool skipLevel = false;
    // Raised in the sequences of a won level, when the player's horse is to rear; the scene
    // wires the horse to it.
    ui::Event<> celebrate;

    // Completion reports of the level's tasks. The meal's report stops the clock itself and is
    // ignored once the level is decided; the others come from tasks that have asked.
    void oneatcomplete();
    void ondestoycomplete();
    void onsleepcomplete();
    void fail();

    // The popups' buttons.
    void next();
    void onhomeSuccess();
    void Skip();
    void TwoXReward();
    void onhome();
    void onRestart();

protected:
    void Awake() override;
    void Start() override;

private:
    engine::Routine EatSequence();
    engine::Routine DestroySequence();
    engine::Routine SleepSequence();
    engine::Routine FailSequence();
    void ShowSuccessCamera();
    // Records a won level: the grid flag, the shop tutorial after career level 0 and one more
    // unlocked level. `replayCounts`: a level below the highest unlocked one also unlocks one
    // more (next does so, home and skip do not).
    void RecordSuccess(bool replayCounts);
    // Every way out of the level hides the native banner and shows an interstitial.
    void LeavingAds();
};

}  // namespace flow
