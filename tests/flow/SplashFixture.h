// The main menu's first-visit screens on their own: the splash (with its loading overlay and
// bar) over the menu and exit canvases, and the hidden name panel with its input field.
#pragma once

#include "MenuFixture.h"
#include "flow/LogoPresetation.h"
#include "flow/PlayerInfo.h"
#include "ui/Image.h"
#include "ui/InputField.h"

namespace flow::testing {

// The scene is only registered here; a test starts "MainMenu" itself, after saving the prefs it
// needs, and then runs frames until the splash is over.
class SplashFixture : public MenuFixture {
protected:
    SplashFixture() {
        e.RegisterScene("MainMenu", [this](engine::Engine& engine) {
            mainCanvas = &engine.CreateObject("mainCanvas");
            exitCanvas = &engine.CreateObject("ExitCanvas");
            nameCanvas = &engine.CreateObject("NameCanvas");
            // The field is a child of the name panel, so it is hidden and shown together with it.
            engine::GameObject& field = engine.CreateObject("NameField", &nameCanvas->transform());
            input = &field.AddComponent<ui::InputField>();
            nameCanvas->AddComponentWith<PlayerInfo>([&](PlayerInfo& p) {
                p.NameObject = engine::Handle<engine::GameObject>(field);
                p.MainCanvas = engine::Handle<engine::GameObject>(*mainCanvas);
                p.ExitCanvas = engine::Handle<engine::GameObject>(*exitCanvas);
            });
            // Hidden only after PlayerInfo is added, so the component waits on an inactive object
            // until the splash switches the panel on. Left active, it would start with the scene
            // and write its first name too early.
            nameCanvas->SetActive(false);
            splash = &engine.CreateObject("splash");
            loadobj = &engine.CreateObject("loadobj", &splash->transform());
            ui::Image& bar = engine.CreateObject("loadingBarFiller", &loadobj->transform())
                                 .AddComponent<ui::Image>("bar");
            // Added after the canvases, the overlay and the bar, because its handles refer to all
            // of them.
            splash->AddComponentWith<LogoPresetation>([&](LogoPresetation& l) {
                l.mainCanvas = engine::Handle<engine::GameObject>(*mainCanvas);
                l.ExitCanvas = engine::Handle<engine::GameObject>(*exitCanvas);
                l.NameCanvas = engine::Handle<engine::GameObject>(*nameCanvas);
                l.loadobj = engine::Handle<engine::GameObject>(*loadobj);
                l.loadingBarFiller = engine::Handle<ui::Image>(bar);
            });
        });
    }

    // These are null until the scene is built and point at objects the scene holds, so use them
    // only after StartIn() and while "MainMenu" is the scene.
    engine::GameObject* mainCanvas = nullptr;
    engine::GameObject* exitCanvas = nullptr;
    engine::GameObject* nameCanvas = nullptr;
    engine::GameObject* splash = nullptr;
    engine::GameObject* loadobj = nullptr;
    ui::InputField* input = nullptr;
};

}  // namespace flow::testing
