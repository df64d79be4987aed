#include "GameOverC.h"

#include "TempCharacterSave.h"
#include "app/Application.h"
#include "engine/Engine.h"
#include "extras/MinimapOnOffC.h"
#include "game/CursorLock.h"
#include "game/Scenes.h"
#include "kit/FollowCamera.h"
#include "kit/Inventory.h"
#include "kit/MinimapCamera.h"
#include "kit/QuestProgress.h"
#include "kit/SkillWindow.h"
#include "kit/Status.h"
#include "ui/Ui.h"

namespace freemode {

void GameOverC::Awake() {
    // The dying character is removed at the end of this frame: its values are saved now.
    if (engine::GameObject* dying = engine().FindWithTag("Player"))
        SaveTempCharacter(*dying, prefs(), log());
    StartCoroutine(ShowAfterDelay());
}

engine::Routine GameOverC::ShowAfterDelay() {
    co_await engine::WaitForSeconds{delay};
    if (useLegacyUi || !canVasUI)
        menu = true;
    else
        canVasUI->SetActive(true);
    game::SetCursorLocked(engine(), false);
}

void GameOverC::OnGUI() {
    if (!menu)
        return;
    auto* ui = engine().TryGet<ui::Ui>();
    if (!ui)
        return;
    const auto* application = engine().TryGet<app::Application>();
    const app::Resolution screen =
        application ? application->screen() : app::Application::kDefaultScreen;
    const float w = static_cast<float>(screen.width / 2);
    const float h = static_cast<float>(screen.height / 2);
    ui::Gui& gui = ui->gui();
    gui.Box({w - 100, h - 120, 200, 160}, "Game Over");
    if (gui.Button({w - 80, h - 80, 160, 40}, "Retry"))
        LoadData();
    if (gui.Button({w - 80, h - 20, 160, 40}, "Quit Game"))
        LeaveForTitle();
}

void GameOverC::QuitGame() {
    if (canVasUI)
        engine().Destroy(canVasUI.get());
    LeaveForTitle();
}

void GameOverC::LeaveForTitle() {
    if (engine::GameObject* camera = engine().FindWithTag("MainCamera"))
        engine().Destroy(camera);
    engine().LoadScene(game::Scenes::kTitle);
}

void GameOverC::LoadData() {
    oldPlayer = engine::Handle<engine::GameObject>(engine().FindWithTag("Player"));
    if (!oldPlayer && !player) {
        // Nothing to rebuild from: the screen stays, so the way out to the title stays too.
        log().Error(gameObject().name() + ": GameOverC has no player template; nothing to retry");
        return;
    }
    if (canVasUI)
        engine().Destroy(canVasUI.get());
    if (!oldPlayer)
        Rebuild();
    engine().Destroy(&gameObject());
}

void GameOverC::Rebuild() {
    const TempCharacterLoad saved(prefs(), log());
    lastPosition = saved.Position(transform().position());
    engine::GameObject& copy = engine().Instantiate(player, lastPosition, transform().rotation());

    if (auto* status = copy.GetComponent<kit::Status>())
        saved.Status(*status);
    else
        log().Error(copy.name() + ": the rebuilt character has no status component");

    mainCam = engine::Handle<engine::GameObject>(engine().FindWithTag("MainCamera"));
    if (mainCam) {
        if (auto* follow = mainCam->GetComponent<kit::FollowCamera>())
            follow->target = engine::Handle<engine::GameObject>(&copy);
    }

    if (auto* inventory = copy.GetComponent<kit::Inventory>())
        saved.Inventory(*inventory);
    else
        log().Error(copy.name() + ": the rebuilt character has no inventory");

    game::SetCursorLocked(engine(), true);

    if (engine::GameObject* minimap = engine().FindWithTag("Minimap")) {
        auto* onOff = minimap->GetComponent<extras::MinimapOnOffC>();
        auto* camera = onOff && onOff->minimapCam
                           ? onOff->minimapCam->GetComponent<kit::MinimapCamera>()
                           : nullptr;
        if (camera)
            camera->target = engine::Handle<engine::GameObject>(&copy);
        else
            log().Error(minimap->name() +
                        ": the minimap has no minimap camera to follow the "
                        "rebuilt character");
    }

    if (auto* quests = copy.GetComponent<kit::QuestProgress>())
        saved.QuestProgress(*quests);
    else
        log().Error(copy.name() + ": the rebuilt character has no quest progress");

    if (auto* skills = copy.GetComponent<kit::SkillWindow>())
        saved.SkillWindow(*skills);
    else
        log().Error(copy.name() + ": the rebuilt character has no skill window");
}

}  // namespace freemode
