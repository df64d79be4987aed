#include <gtest/gtest.h>

#include <functional>

#include "Recorder.h"
#include "engine/Engine.h"
#include "support/SceneRunner.h"

namespace {

// The game's frame length, as every test runs it.
constexpr float kFrame = SceneRunner::kFrame;

// Each frame lasts one fixed step, so FixedUpdate gets its turn as well as Update.
void RunFor(engine::Engine& e, int frames) {
    for (int i = 0; i < frames; ++i)
        e.Frame(0.02f);
}

TEST(Lifecycle, OneComponentGetsTheCallsInOrder) {
    Journal j;
    engine::Engine e;
    auto& go = e.CreateObject("A");
    go.AddComponent<Recorder>(j, "a");
    e.Frame(kFrame);  // 1/60 s is below one fixed step: no FixedUpdate yet
    // The time left from the first frame counts too: 0.0167 + 0.02 = 0.0367 s holds one fixed
    // step, not two, so the journal gains a single FixedUpdate, ahead of this frame's Update.
    e.Frame(0.02f);
    // Hiding brings OnDisable, so the destroy that follows has only OnDestroy left to add. A
    // second OnDisable would fail the comparison.
    go.SetActive(false);
    e.Destroy(&go);
    e.Frame(kFrame);
    const std::vector<std::string> expected = {"Awake",      "OnEnable",    "Start",  "Update",
                                               "LateUpdate", "FixedUpdate", "Update", "LateUpdate",
                                               "OnDisable",  "OnDestroy"};
    EXPECT_EQ(Only(j, "a"), expected);
}

TEST(Lifecycle, EveryAwakeOfOneActivationComesBeforeAnyStartAndOnEnable) {
    Journal j;
    engine::Engine e;
    auto& parent = e.CreateObject("Parent");
    parent.SetActive(false);
    // The child's own switch stays on; it is inactive only through its parent. Its Awake therefore
    // has to wait for the parent's activation and belongs to the same pass as p1 and p2.
    auto& child = e.CreateObject("Child", &parent.transform());
    parent.AddComponent<Recorder>(j, "p1");
    parent.AddComponent<Recorder>(j, "p2");
    child.AddComponent<Recorder>(j, "c");
    EXPECT_TRUE(j.calls.empty()) << "inactive objects get no calls";

    parent.SetActive(true);
    e.Frame(kFrame);
    const int lastAwake =
        std::max({j.IndexOf("p1.Awake"), j.IndexOf("p2.Awake"), j.IndexOf("c.Awake")});
    // The order among these six is left open. Each one has only to come after the last of the
    // three Awakes.
    for (const char* entry :
         {"p1.OnEnable", "p2.OnEnable", "c.OnEnable", "p1.Start", "p2.Start", "c.Start"}) {
        // An entry that was never written has no index from 0 up, so this check reports a missing
        // call before the order is looked at.
        ASSERT_GE(j.IndexOf(entry), 0) << entry;
        EXPECT_GT(j.IndexOf(entry), lastAwake) << entry;
    }
}

TEST(Lifecycle, SceneBuildRunsAwakeAfterTheBuilderSetsFields) {
    struct Configured : engine::Component {
        int speed = 1;
        // Starts at a value that speed never has, so an Awake that did not run (-1) can be told
        // from one that ran too early (1).
        int seenInAwake = -1;
        void Awake() override { seenInAwake = speed; }
    };
    engine::Engine e;
    engine::Handle<Configured> made;
    e.RegisterScene("S", [&](engine::Engine& en) {
        auto& c = en.CreateObject("X").AddComponent<Configured>();
        // Setting the field after AddComponent has returned is early enough only because a scene
        // build holds Awake back until the builder ends. On an active object outside a build,
        // Awake runs as part of the adding and would see 1.
        c.speed = 7;
        made = &c;
    });
    e.StartIn("S");
    ASSERT_TRUE(made);
    EXPECT_EQ(made->seenInAwake, 7);
}

TEST(Lifecycle, ReactivationCallsOnEnableAgainButNotAwakeOrStart) {
    Journal j;
    engine::Engine e;
    auto& go = e.CreateObject("A");
    go.AddComponent<Recorder>(j, "a");
    e.Frame(kFrame);
    go.SetActive(false);
    // Both switches happen between frames, so they cost the behaviour no Update: two frames still
    // give two.
    go.SetActive(true);
    e.Frame(kFrame);
    EXPECT_EQ(j.Count("a.Awake"), 1);
    EXPECT_EQ(j.Count("a.Start"), 1);
    EXPECT_EQ(j.Count("a.OnEnable"), 2);
    EXPECT_EQ(j.Count("a.OnDisable"), 1);
    EXPECT_EQ(j.Count("a.Update"), 2);
}

TEST(Lifecycle, DisabledComponentIsAwakeButNotEnabledOrUpdated) {
    Journal j;
    engine::Engine e;
    auto& go = e.CreateObject("A");
    // Hidden first, so that the behaviour can be disabled before its Awake is due. Added to an
    // active object, it would have had its OnEnable before SetEnabled(false) was reached.
    go.SetActive(false);
    auto& r = go.AddComponent<Recorder>(j, "a");
    r.SetEnabled(false);
    go.SetActive(true);
    e.Frame(kFrame);
    EXPECT_EQ(Only(j, "a"), std::vector<std::string>{"Awake"});
    r.SetEnabled(true);
    e.Frame(kFrame);
    // Two frames of 1/60 s add up to one fixed step, which comes first and starts it.
    EXPECT_EQ(Only(j, "a"), (std::vector<std::string>{"Awake", "OnEnable", "Start", "FixedUpdate",
                                                      "Update", "LateUpdate"}));
}

TEST(Lifecycle, ActiveInHierarchyFollowsEveryAncestor) {
    engine::Engine e;
    auto& a = e.CreateObject("A");
    auto& b = e.CreateObject("B", &a.transform());
    auto& c = e.CreateObject("C", &b.transform());
    // Switches off the top of a chain of three. C keeps its own switch on, yet is inactive two
    // levels down; hiding B afterwards affects C below it but not A above it.
    a.SetActive(false);
    EXPECT_TRUE(c.activeSelf());
    EXPECT_FALSE(c.activeInHierarchy());
    a.SetActive(true);
    b.SetActive(false);
    EXPECT_FALSE(c.activeInHierarchy());
    EXPECT_TRUE(a.activeInHierarchy());
}

TEST(Lifecycle, UpdateLoopSurvivesDestroyAndDisableDuringThePass) {
    // The first behaviour disables the second and destroys the third while Update runs.
    struct Meddler : engine::Component {
        engine::Handle<engine::Component> disable;
        engine::Handle<engine::GameObject> destroy;
        void Update() override {
            if (disable)
                disable->SetEnabled(false);
            // In the second frame the object is already gone, so get() gives null and Destroy has
            // to accept that without harm.
            engine().Destroy(destroy.get());
        }
    };
    Journal j;
    engine::Engine e;
    // Made first, so that its Update comes before those of B and C. B is then switched off before
    // its first turn and never updates, while C, already marked for destruction, still gets its
    // turn in that frame.
    auto& m = e.CreateObject("M").AddComponent<Meddler>();
    auto& second = e.CreateObject("B").AddComponent<Recorder>(j, "b");
    auto& third = e.CreateObject("C");
    third.AddComponent<Recorder>(j, "c");
    m.disable = &second;
    m.destroy = &third;
    e.Frame(kFrame);
    e.Frame(kFrame);
    EXPECT_EQ(j.Count("b.Update"), 0);
    EXPECT_EQ(j.Count("c.Update"), 1) << "destroy waits for the end of the frame";
    EXPECT_EQ(j.Count("c.OnDestroy"), 1);
    EXPECT_EQ(e.Find("C"), nullptr);
}

TEST(Lifecycle, MessagesReachEveryAnsweringComponentOfAnActiveObject) {
    struct Flinches : engine::Component {
        int hits = 0;
        engine::Vec3 last;
        Flinches() {
            // The answer captures this, so it is bound to this one component. Two Flinches on one
            // object each register their own answer to the same name, and one message must reach
            // both.
            Answer("Flinch", [this](const std::any& a) {
                ++hits;
                // any_cast throws if the message carries any type other than Vec3, so the sender
                // must pass exactly that type.
                last = std::any_cast<engine::Vec3>(a);
            });
        }
    };
    engine::Engine e;
    auto& go = e.CreateObject("Enemy");
    auto& a = go.AddComponent<Flinches>();
    auto& b = go.AddComponent<Flinches>();
    go.SendMessage("Flinch", engine::Vec3{1, 0, 0});
    EXPECT_EQ(a.hits, 1);
    EXPECT_EQ(b.hits, 1);
    EXPECT_EQ(a.last, (engine::Vec3{1, 0, 0}));

    // With requireReceiver false an unanswered message leaves no trace in the log; the default,
    // used just below, logs an error. The quiet send must come first, because the log would hold
    // the name afterwards.
    go.SendMessage("Nobody", {}, /*requireReceiver=*/false);
    EXPECT_FALSE(e.log().Contains("Nobody"));
    go.SendMessage("Nobody");
    EXPECT_TRUE(e.log().Contains("SendMessage Nobody has no receiver!"));

    go.SetActive(false);
    go.SendMessage("Flinch", engine::Vec3{}, false);
    EXPECT_EQ(a.hits, 1) << "inactive objects receive nothing";
}

// How an object with two behaviours gets activated: each path runs the Awake pass differently.
struct Activation {
    const char* name;
    // Makes an object "A", fills it with behaviours, and activates it.
    void (*activate)(engine::Engine&, const std::function<void(engine::GameObject&)>& fill);
};

const Activation kActivations[] = {
    {"SetActive on a filled object",
     [](engine::Engine& e, const std::function<void(engine::GameObject&)>& fill) {
         auto& go = e.CreateObject("A");
         go.SetActive(false);
         fill(go);
         go.SetActive(true);
     }},
    {"scene build",
     [](engine::Engine& e, const std::function<void(engine::GameObject&)>& fill) {
         // Captures fill by value, because the builder is handed to the engine while the parameter
         // is only a reference to the caller's function.
         e.RegisterScene("S", [fill](engine::Engine& en) { fill(en.CreateObject("A")); });
         e.StartIn("S");
     }},
    {"template copy",
     [](engine::Engine& e, const std::function<void(engine::GameObject&)>& fill) {
         // No SetActive here: instantiating the template is itself what brings the filled object
         // to life.
         e.Instantiate(engine::MakeTemplate("A", [fill](engine::GameObject& root) { fill(root); }));
     }},
    {"re-parented under an active parent",
     [](engine::Engine& e, const std::function<void(engine::GameObject&)>& fill) {
         auto& hidden = e.CreateObject("Hidden");
         hidden.SetActive(false);
         // A's own switch is on and only its parent hides it, so moving it under Shown activates
         // it without a SetActive call.
         auto& go = e.CreateObject("A", &hidden.transform());
         fill(go);
         go.transform().SetParent(&e.CreateObject("Shown").transform());
     }},
};

TEST(Lifecycle, SettingsGivenWhenAddedAreSeenByAwakeAndOnEnableWhereverItIsAdded) {
    struct Configured : engine::Component {
        explicit Configured(int base) : speed(base) {}
        int speed;
        std::string owner;
        int seenInAwake = -1, seenInOnEnable = -1;
        void Awake() override { seenInAwake = speed; }
        void OnEnable() override { seenInOnEnable = speed; }
    };
    std::vector<Activation> activations(std::begin(kActivations), std::end(kActivations));
    // Added here and not to the shared table, since this path wakes each behaviour as it is added.
    // With HidesSelf in the next test, the object would be hidden before the second behaviour even
    // arrived, and no pass over both would be tried.
    activations.push_back(
        {"added at run time to an active object",
         [](engine::Engine& e, const std::function<void(engine::GameObject&)>& fill) {
             fill(e.CreateObject("A"));
         }});
    for (const Activation& a : activations) {
        SCOPED_TRACE(a.name);
        engine::Engine e;
        engine::Handle<Configured> made;
        a.activate(e, [&made](engine::GameObject& go) {
            // The settings run after the constructor and before Awake, with the object already
            // attached. The constructor gets 1 and the settings add 6, so Awake must see 7; a 1
            // there would mean that the settings came too late.
            made = &go.AddComponentWith<Configured>(
                [](Configured& t) {
                    t.speed += 6;
                    t.owner = t.gameObject().name();
                },
                1);
        });
        ASSERT_TRUE(made);
        EXPECT_EQ(made->seenInAwake, 7) << "constructor argument, then the settings";
        EXPECT_EQ(made->seenInOnEnable, 7);
        EXPECT_EQ(made->owner, "A") << "the settings see the object it was added to";
    }
}

TEST(Lifecycle, AnAwakeThatDeactivatesItsObjectLeavesTheOtherBehavioursAsleep) {
    // A behaviour that disarms itself by hiding its own object when first activated.
    struct HidesSelf : engine::Component {
        void Awake() override { gameObject().SetActive(false); }
    };
    for (const Activation& a : kActivations) {
        SCOPED_TRACE(a.name);
        Journal j;
        engine::Engine e;
        e.time().SetTimeScale(0);  // no fixed steps in the journal
        a.activate(e, [&j](engine::GameObject& go) {
            // Added before the recorder, so its Awake comes first and hides the object while the
            // recorder's own Awake is still due in the same activation.
            go.AddComponent<HidesSelf>();
            go.AddComponent<Recorder>(j, "r");
        });
        e.Frame(kFrame);
        EXPECT_TRUE(j.calls.empty()) << "its object was inactive before its Awake was due";

        engine::GameObject* go = nullptr;
        // Compares bare names, because the paths leave A in different places: at the root in some,
        // under Shown in the re-parented one.
        e.ForEachObject([&](engine::GameObject& o) {
            if (o.name() == "A")
                go = &o;
        });
        ASSERT_NE(go, nullptr);
        // HidesSelf has had its one Awake, so this time the object stays shown and the recorder
        // gets its first calls, starting with Awake.
        go->SetActive(true);
        e.Frame(kFrame);
        EXPECT_EQ(Only(j, "r"),
                  (std::vector<std::string>{"Awake", "OnEnable", "Start", "Update", "LateUpdate"}));
    }
}

TEST(Lifecycle, AnObjectDestroyedBeforeItStartsNeverStartsOrUpdates) {
    // A duplicate singleton: it destroys itself when first activated.
    struct Duplicate : Recorder {
        using Recorder::Recorder;
        // Picks what is destroyed: the whole object, or with false this behaviour alone. A value
        // set after AddComponent returns counts only in a scene build, where Awake is still to
        // come; the Spawner's copies wake at once and use the default.
        bool self = true;
        void Awake() override {
            Recorder::Awake();
            if (self) {
                engine().Destroy(&gameObject());
            } else {
                engine().Destroy(this);
            }
        }
    };
    struct Spawner : engine::Component {
        Journal* journal = nullptr;
        bool inFixed = false;
        bool done = false;
        void Spawn() {
            if (done)
                return;
            // One copy is enough: a second one would write under the same name "d" and mix two
            // lives in the journal.
            done = true;
            engine().CreateObject("Copy").AddComponent<Duplicate>(*journal, "d");
        }
        void Update() override {
            if (!inFixed)
                Spawn();
        }
        void FixedUpdate() override {
            if (inFixed)
                Spawn();
        }
    };
    struct Case {
        const char* name;
        void (*run)(engine::Engine&, Journal&);
    };
    const Case cases[] = {
        {"in a scene build",
         [](engine::Engine& e, Journal& j) {
             e.RegisterScene("Menu", [&j](engine::Engine& en) {
                 en.CreateObject("Ads").AddComponent<Duplicate>(j, "d");
             });
             e.StartIn("Menu");
             EXPECT_EQ(e.Find("Ads"), nullptr) << "gone before the scene's first frame";
         }},
        {"made during Update",
         [](engine::Engine& e, Journal& j) {
             // The journal is set after the Spawner has been added, which is early enough because
             // it is first read in a frame.
             e.CreateObject("S").AddComponent<Spawner>().journal = &j;
         }},
        {"made during FixedUpdate",
         [](engine::Engine& e, Journal& j) {
             auto& s = e.CreateObject("S").AddComponent<Spawner>();
             s.journal = &j;
             s.inFixed = true;
         }},
        {"only the behaviour, in a scene build",
         [](engine::Engine& e, Journal& j) {
             e.RegisterScene("Menu", [&j](engine::Engine& en) {
                 en.CreateObject("Ads").AddComponent<Duplicate>(j, "d").self = false;
             });
             e.StartIn("Menu");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Journal j;
        engine::Engine e;
        c.run(e, j);
        // Several frames of one fixed step each, so both spawners get to act and a wrong Start,
        // FixedUpdate or Update would have time to show up.
        for (int i = 0; i < 5; ++i)
            e.Frame(0.02f);
        // The destroy asked for in Awake does not cut the activation short: OnEnable still comes,
        // and so OnDisable must pair with it before OnDestroy. Start is missing, and with it every
        // per-frame call.
        EXPECT_EQ(Only(j, "d"),
                  (std::vector<std::string>{"Awake", "OnEnable", "OnDisable", "OnDestroy"}));
    }
}

TEST(Lifecycle, ReparentingUnderAnInactiveParentDisablesAndBackEnablesAgain) {
    struct Counter : Recorder {
        using Recorder::Recorder;
        int steps = 0;
        engine::Routine Count() {
            // Never ends by itself, so a count of zero running coroutines can only come from the
            // engine stopping it.
            for (;;) {
                co_await engine::NextFrame{};
                ++steps;
            }
        }
    };
    Journal j;
    engine::Engine e;
    auto& hidden = e.CreateObject("Hidden");
    hidden.SetActive(false);
    auto& go = e.CreateObject("Coin");
    auto& c = go.AddComponent<Counter>(j, "c");
    c.StartCoroutine(c.Count());
    e.Frame(kFrame);
    // Moving under a hidden parent works like hiding: OnDisable has come and the coroutine is gone
    // when SetParent returns, with no frame in between.
    go.transform().SetParent(&hidden.transform());
    EXPECT_EQ(j.Count("c.OnDisable"), 1);
    EXPECT_EQ(c.RunningCoroutines(), 0u) << "a hidden counter runs no sequence";
    const int steps = c.steps;
    e.Frame(kFrame);
    EXPECT_EQ(c.steps, steps);
    // Back at the root, the object is active again through its own switch. That gives the second
    // OnEnable, the first being from when it was added, but no second Awake or Start.
    go.transform().SetParent(nullptr);
    e.Frame(kFrame);
    EXPECT_EQ(j.Count("c.OnEnable"), 2);
    EXPECT_EQ(j.Count("c.Awake"), 1);
    EXPECT_EQ(j.Count("c.Start"), 1);
}

TEST(Lifecycle, SetActiveDuringASceneBuildTakesEffectWhenTheBuildEnds) {
    struct Case {
        const char* name;
        // Builds the scene; "x" records the new object, "ads" the survivor of the last scene.
        void (*build)(engine::Engine&, Journal&, engine::GameObject& survivor);
        std::vector<std::string> expected;  // calls once the load has ended
    };
    const Case cases[] = {
        {"made and hidden",
         [](engine::Engine& en, Journal& j, engine::GameObject&) {
             auto& go = en.CreateObject("X");
             go.AddComponent<Recorder>(j, "x");
             // What counts is the state when the build ends. X is hidden by then, so its recorder
             // gets no call at all, not even Awake.
             go.SetActive(false);
         },
         {"ads.Awake", "ads.OnEnable", "ads.Start"}},
        {"made hidden, then shown",
         [](engine::Engine& en, Journal& j, engine::GameObject&) {
             auto& go = en.CreateObject("X");
             go.SetActive(false);
             go.AddComponent<Recorder>(j, "x");
             go.SetActive(true);
         },
         {"ads.Awake", "ads.OnEnable", "ads.Start", "x.Awake", "x.OnEnable"}},
        {"a survivor hidden by the new scene",
         [](engine::Engine&, Journal&, engine::GameObject& survivor) { survivor.SetActive(false); },
         {"ads.Awake", "ads.OnEnable", "ads.Start", "ads.OnDisable"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Journal j;
        engine::Engine e;
        auto& survivor = e.CreateObject("Ads");
        e.DontDestroyOnLoad(survivor);
        survivor.AddComponent<Recorder>(j, "ads");
        e.time().SetTimeScale(0);
        e.Frame(kFrame);
        const engine::Handle<engine::GameObject> ads(survivor);
        e.RegisterScene("S", [&](engine::Engine& en) {
            // Taken around the builder to show that even a survivor, awake and started long
            // before, gets its OnDisable only after the build and not inside SetActive.
            const std::size_t before = j.calls.size();
            c.build(en, j, *ads);
            EXPECT_EQ(j.calls.size(), before) << "nothing runs while the scene is built";
        });
        // Only asks for the load; the frame that follows carries it out.
        e.LoadScene("S");
        e.Frame(kFrame);
        // The calls of the frames themselves are not the point here.
        std::erase_if(j.calls, [](const std::string& s) {
            return s.ends_with(".Update") || s.ends_with(".LateUpdate");
        });
        EXPECT_EQ(j.calls, c.expected);
    }
}

TEST(Lifecycle, ActionsFromInsideEveryCallbackKeepEveryBehavioursCallsInOrder) {
    // The loops below cast numbers to these two enums and use OnDestroy and DestroyParent as their
    // upper bounds, so a new value must go before the last one to be tried. Eleven moments times
    // eight actions make 88 runs.
    enum class When {
        Awake,
        OnEnable,
        Start,
        FixedUpdate,
        Update,
        LateUpdate,
        Routine,
        DelayedCall,
        Message,
        OnDisable,
        OnDestroy
    };
    enum class Do {
        AddComponent,
        HideSelf,
        DestroySelf,
        DestroyBehaviour,
        ShowHidden,
        MoveUnderHidden,
        MakeChild,
        DestroyParent
    };
    struct Actor : Recorder {
        Actor(Journal& j, When at, Do action)
            : Recorder(j, "host"), journal(j), when(at), what(action) {
            Answer("Act", [this] { Act(When::Message); });
            // Invoke finds its target by name, so this answer is what the delayed call set up in
            // Start reaches.
            Answer("Later", [this] { Act(When::DelayedCall); });
        }
        Journal& journal;
        When when;
        Do what;
        bool acted = false;
        engine::Handle<engine::GameObject> hidden;

        void Act(When now) {
            if (now != when || acted)
                return;
            // Set before the action, because an action can call back into this actor before it
            // returns: hiding its object from Update runs OnDisable, which calls Act again.
            acted = true;
            engine::Engine& e = engine();
            switch (what) {
                case Do::AddComponent:
                    gameObject().AddComponent<Recorder>(journal, "added");
                    break;
                case Do::HideSelf:
                    gameObject().SetActive(false);
                    break;
                case Do::DestroySelf:
                    e.Destroy(&gameObject());
                    break;
                case Do::DestroyBehaviour:
                    e.Destroy(this);
                    break;
                case Do::ShowHidden:
                    hidden->SetActive(true);
                    break;
                case Do::MoveUnderHidden:
                    transform().SetParent(&hidden->transform());
                    break;
                case Do::MakeChild:
                    e.CreateObject("Made", &transform()).AddComponent<Recorder>(journal, "made");
                    break;
                case Do::DestroyParent:
                    // The host sits under World and an actor acts only once, so it has not been
                    // moved and the parent is there. Destroying World takes the host, its mate,
                    // the child and the hidden object along.
                    e.Destroy(&transform().parent()->gameObject());
                    break;
            }
        }
        engine::Routine Step() {
            co_await engine::NextFrame{};
            Act(When::Routine);
        }
        void Awake() override {
            // Each override records its call first, so the journal shows the callback ahead of
            // whatever the action sets off.
            Recorder::Awake();
            Act(When::Awake);
        }
        void OnEnable() override {
            Recorder::OnEnable();
            Act(When::OnEnable);
        }
        void Start() override {
            Recorder::Start();
            StartCoroutine(Step());
            // Due after 0.05 s, well within the five frames of 0.02 s that the scene first runs.
            Invoke("Later", 0.05f);
            Act(When::Start);
        }
        void FixedUpdate() override {
            Recorder::FixedUpdate();
            Act(When::FixedUpdate);
        }
        void Update() override {
            Recorder::Update();
            Act(When::Update);
        }
        void LateUpdate() override {
            Recorder::LateUpdate();
            Act(When::LateUpdate);
        }
        void OnDisable() override {
            Recorder::OnDisable();
            Act(When::OnDisable);
        }
        void OnDestroy() override {
            Recorder::OnDestroy();
            Act(When::OnDestroy);
        }
    };

    for (int w = 0; w <= static_cast<int>(When::OnDestroy); ++w) {
        for (int d = 0; d <= static_cast<int>(Do::DestroyParent); ++d) {
            SCOPED_TRACE("when " + std::to_string(w) + ", action " + std::to_string(d));
            Journal j;
            {
                // The inner scope ends the engine before the journal is judged, so calls made
                // while it shuts down are checked as well.
                engine::Engine e;
                e.RegisterScene("Level", [&](engine::Engine& en) {
                    auto& world = en.CreateObject("World");
                    auto& hidden = en.CreateObject("Hidden", &world.transform());
                    hidden.AddComponent<Recorder>(j, "hidden");
                    hidden.SetActive(false);
                    auto& host = en.CreateObject("Host", &world.transform());
                    // The handle is filled in after the actor is added; the scene build holds
                    // Awake back, so even an action from Awake finds it set.
                    host.AddComponent<Actor>(j, static_cast<When>(w), static_cast<Do>(d)).hidden =
                        &hidden;
                    host.AddComponent<Recorder>(j, "mate");
                    en.CreateObject("Child", &host.transform()).AddComponent<Recorder>(j, "child");
                });
                e.RegisterScene("Next", [](engine::Engine&) {});
                e.StartIn("Level");
                RunFor(e, 5);
                // The action may already have destroyed the host or moved it away from this path.
                // The message needs no receiver, as the behaviour alone may be gone too.
                if (engine::GameObject* host = e.Find("World/Host"))
                    host->SendMessage("Act", {}, false);
                RunFor(e, 2);
                if (engine::GameObject* world = e.Find("World")) {
                    // Off and on again gives OnDisable and OnEnable their turn on a scene that has
                    // started, for whatever is still alive under World.
                    world->SetActive(false);
                    world->SetActive(true);
                }
                RunFor(e, 2);
                e.Destroy(e.Find("World"));
                RunFor(e, 2);
                // Leaves the level, so objects an action made or kept outside World's destruction
                // meet a scene change too.
                e.LoadScene("Next");
                RunFor(e, 2);
            }
            for (const char* who : {"host", "mate", "child", "hidden", "added", "made"}) {
                // "added" and "made" appear only with the actions that create them, so an empty
                // list of calls has to pass as correct.
                EXPECT_EQ(LifeCycleError(Only(j, who), true), "") << who;
            }
        }
    }
}

}  // namespace
