// Life-cycle rules under re-entry: behaviours switched off and on, destroyed or shown again
// from inside the very callbacks the engine is running.
#include <gtest/gtest.h>

#include <array>
#include <functional>

#include "Recorder.h"
#include "engine/Engine.h"

namespace {

constexpr float kStep = 0.02f;  // exactly one fixed step per frame

// ---------------------------------------------------------------------------------------------
// Every per-frame call runs at most once per behaviour per pass.

enum class Pass { FixedUpdate, Update, LateUpdate, OnGUI };
enum class Switch { SetEnabled, SetActive };

// Counts its per-frame calls, one counter per pass.
struct PassCounter : engine::Component {
    std::array<int, 4> calls{};
    void FixedUpdate() override { ++calls[static_cast<int>(Pass::FixedUpdate)]; }
    void Update() override { ++calls[static_cast<int>(Pass::Update)]; }
    void LateUpdate() override { ++calls[static_cast<int>(Pass::LateUpdate)]; }
    void OnGUI() override { ++calls[static_cast<int>(Pass::OnGUI)]; }
};

// In one pass, switches the target (which ran earlier in that pass) off and on again.
struct Toggler : engine::Component {
    Pass pass = Pass::Update;
    Switch how = Switch::SetEnabled;
    engine::Handle<PassCounter> target;
    bool armed = false;

    void Toggle(Pass now) {
        if (!armed || now != pass)
            return;
        armed = false;
        if (how == Switch::SetEnabled) {
            target->SetEnabled(false);
            target->SetEnabled(true);
        } else {
            target->gameObject().SetActive(false);
            target->gameObject().SetActive(true);
        }
    }
    void FixedUpdate() override { Toggle(Pass::FixedUpdate); }
    void Update() override { Toggle(Pass::Update); }
    void LateUpdate() override { Toggle(Pass::LateUpdate); }
    void OnGUI() override { Toggle(Pass::OnGUI); }
};

struct PassCase {
    const char* name;
    Pass pass;
    Switch how;
};

class OncePerPass : public ::testing::TestWithParam<PassCase> {};

TEST_P(OncePerPass, ASwitchedOffAndOnBehaviourIsNotCalledAgainInThatPass) {
    engine::Engine e;
    auto& target = e.CreateObject("Target").AddComponent<PassCounter>();
    auto& toggler = e.CreateObject("Toggler").AddComponent<Toggler>();
    toggler.pass = GetParam().pass;
    toggler.how = GetParam().how;
    toggler.target = &target;
    e.Frame(kStep);  // both started and on their lists
    target.calls = {};
    toggler.armed = true;
    e.Frame(kStep);
    EXPECT_EQ(target.calls, (std::array<int, 4>{1, 1, 1, 1}))
        << "FixedUpdate, Update, LateUpdate, OnGUI";
    target.calls = {};
    e.Frame(kStep);
    EXPECT_EQ(target.calls, (std::array<int, 4>{1, 1, 1, 1})) << "and once again the next frame";
}

INSTANTIATE_TEST_SUITE_P(
    Lifecycle, OncePerPass,
    ::testing::Values(PassCase{"FixedUpdateEnabled", Pass::FixedUpdate, Switch::SetEnabled},
                      PassCase{"FixedUpdateActive", Pass::FixedUpdate, Switch::SetActive},
                      PassCase{"UpdateEnabled", Pass::Update, Switch::SetEnabled},
                      PassCase{"UpdateActive", Pass::Update, Switch::SetActive},
                      PassCase{"LateUpdateEnabled", Pass::LateUpdate, Switch::SetEnabled},
                      PassCase{"LateUpdateActive", Pass::LateUpdate, Switch::SetActive},
                      PassCase{"OnGUIEnabled", Pass::OnGUI, Switch::SetEnabled},
                      PassCase{"OnGUIActive", Pass::OnGUI, Switch::SetActive}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(Lifecycle, ABehaviourSwitchedOnLaterInThePassStillRunsInIt) {
    // Off when the pass begins, switched on by an earlier behaviour: it has not run yet.
    struct Enabler : engine::Component {
        engine::Handle<PassCounter> target;
        void Update() override {
            if (target && !target->enabled())
                target->SetEnabled(true);
        }
    };
    engine::Engine e;
    auto& enabler = e.CreateObject("Enabler").AddComponent<Enabler>();
    auto& target = e.CreateObject("Target").AddComponent<PassCounter>();
    e.Frame(kStep);
    target.SetEnabled(false);
    target.calls = {};
    enabler.target = &target;
    e.Frame(kStep);
    EXPECT_EQ(target.calls[static_cast<int>(Pass::Update)], 1);
}

// ---------------------------------------------------------------------------------------------
// A behaviour destroyed on its own: OnDisable then OnDestroy are its last calls.

// What the behaviour does while it is being destroyed, trying to be switched on again.
enum class Revive {
    EnableInOnDestroy,
    ShowObjectInOnDestroy,
    ReparentInOnDisable,
    PanelInOnDisable
};

// Told when a behaviour goes off; refreshes it by switching it off and on.
struct Panel : engine::Component {
    void Notify(engine::Component& c) {
        c.SetEnabled(false);
        c.SetEnabled(true);
    }
};

struct Reviver : Recorder {
    Reviver(Journal& j, Revive r) : Recorder(j, "r"), revive(r) {}
    Revive revive;
    bool dying = false;
    engine::Handle<engine::GameObject> shelter;
    engine::Handle<Panel> panel;

    void OnDisable() override {
        Recorder::OnDisable();
        if (!dying)
            return;
        if (revive == Revive::ReparentInOnDisable)
            transform().SetParent(&shelter->transform());
        if (revive == Revive::PanelInOnDisable)
            panel->Notify(*this);
    }
    void OnDestroy() override {
        Recorder::OnDestroy();
        if (revive == Revive::EnableInOnDestroy)
            SetEnabled(true);
        if (revive == Revive::ShowObjectInOnDestroy)
            gameObject().SetActive(true);
    }
};

struct ReviveCase {
    const char* name;
    Revive revive;
    std::vector<std::string> expected;
};

class DestroyedBehaviour : public ::testing::TestWithParam<ReviveCase> {};

TEST_P(DestroyedBehaviour, EndsWithOnDisableThenOnDestroyWhateverItsCallbacksDo) {
    Journal j;
    engine::Engine e;
    e.time().SetTimeScale(0);  // no fixed steps in the journal
    auto& go = e.CreateObject("Host");
    auto& r = go.AddComponent<Reviver>(j, GetParam().revive);
    r.shelter = &e.CreateObject("Shelter");
    r.panel = &e.CreateObject("Panel").AddComponent<Panel>();
    e.Frame(kStep);
    // Off before its destroy in the cases where only its OnDestroy can switch it on again.
    if (GetParam().revive == Revive::EnableInOnDestroy)
        r.SetEnabled(false);
    if (GetParam().revive == Revive::ShowObjectInOnDestroy)
        go.SetActive(false);
    r.dying = true;
    e.Destroy(&r);
    e.Frame(kStep);
    e.Frame(kStep);
    std::erase_if(j.calls, [](const std::string& s) {
        return s.ends_with(".Update") || s.ends_with(".LateUpdate");
    });
    EXPECT_EQ(Only(j, "r"), GetParam().expected);
    EXPECT_EQ(LifeCycleError(Only(j, "r"), true), "");
}

INSTANTIATE_TEST_SUITE_P(
    Lifecycle, DestroyedBehaviour,
    ::testing::Values(ReviveCase{"EnablesItselfInOnDestroy",
                                 Revive::EnableInOnDestroy,
                                 {"Awake", "OnEnable", "Start", "OnDisable", "OnDestroy"}},
                      ReviveCase{"ShowsItsObjectInOnDestroy",
                                 Revive::ShowObjectInOnDestroy,
                                 {"Awake", "OnEnable", "Start", "OnDisable", "OnDestroy"}},
                      ReviveCase{"MovesItsObjectUnderAnActiveParentInOnDisable",
                                 Revive::ReparentInOnDisable,
                                 {"Awake", "OnEnable", "Start", "OnDisable", "OnDestroy"}},
                      ReviveCase{"APanelItNotifiesSwitchesItOnAgain",
                                 Revive::PanelInOnDisable,
                                 {"Awake", "OnEnable", "Start", "OnDisable", "OnDestroy"}}),
    [](const auto& p) { return std::string(p.param.name); });

// ---------------------------------------------------------------------------------------------
// A switch of an object asked for while that object is still switching.

// Asks once, from its OnEnable or OnDisable, for its own object to switch back.
struct SwitchesBack : Recorder {
    SwitchesBack(Journal& j, std::string who) : Recorder(j, std::move(who)) {}
    bool armed = false;
    void OnEnable() override {
        Recorder::OnEnable();
        if (std::exchange(armed, false))
            gameObject().SetActive(false);
    }
    void OnDisable() override {
        Recorder::OnDisable();
        if (std::exchange(armed, false))
            gameObject().SetActive(true);
    }
};

TEST(Lifecycle, ASwitchAskedForDuringTheObjectsOwnSwitchFollowsItForEveryBehaviour) {
    struct Case {
        const char* name;
        bool startActive;  // then the test switches it to the other state
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"shown again from an OnDisable of its hiding",
         true,
         {"a.OnDisable", "b.OnDisable", "c.OnDisable", "a.OnEnable", "b.OnEnable", "c.OnEnable"}},
        {"hidden again from an OnEnable of its showing",
         false,
         {"a.OnEnable", "b.OnEnable", "c.OnEnable", "a.OnDisable", "b.OnDisable", "c.OnDisable"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Journal j;
        engine::Engine e;
        e.time().SetTimeScale(0);
        auto& go = e.CreateObject("Gate");
        auto& a = go.AddComponent<SwitchesBack>(j, "a");
        go.AddComponent<Recorder>(j, "b");
        go.AddComponent<Recorder>(j, "c");
        e.Frame(kStep);  // awake and started
        go.SetActive(c.startActive);
        j.calls.clear();
        a.armed = true;
        go.SetActive(!c.startActive);
        EXPECT_EQ(j.calls, c.expected);
        EXPECT_EQ(go.activeSelf(), c.startActive) << "the later switch won";
    }
}

TEST(Lifecycle, AnObjectThatKeepsSwitchingItselfBackStopsWithAnErrorNamingIt) {
    struct Flipper : engine::Component {
        int flips = 0;
        void OnEnable() override {
            ++flips;
            gameObject().SetActive(false);
        }
        void OnDisable() override {
            ++flips;
            gameObject().SetActive(true);
        }
    };
    engine::Engine e;
    auto& go = e.CreateObject("Blinker");
    go.SetActive(false);
    auto& f = go.AddComponent<Flipper>();
    go.SetActive(true);
    EXPECT_LT(f.flips, 100) << "bounded";
    EXPECT_TRUE(e.log().Contains("Blinker"));
    EXPECT_EQ(go.activeSelf(), f.isActiveAndEnabled()) << "its calls match where it stopped";
}

}  // namespace
