#include <gtest/gtest.h>

#include "Recorder.h"
#include "engine/Engine.h"
#include "engine/Statics.h"
#include "engine/Subsystem.h"
#include "support/SceneRunner.h"

#include <memory>
#include <string>
#include <vector>

namespace {

// The game's frame length, as every test runs it.
constexpr float kFrame = SceneRunner::kFrame;

TEST(Destroy, IsDeferredToTheEndOfTheFrameAndHandlesThenReadAbsent) {
    engine::Engine e;
    auto& parent = e.CreateObject("Parent");
    auto& child = e.CreateObject("Child", &parent.transform());
    auto& comp = child.AddComponent<engine::Component>();
    // Handles do not keep their targets alive. They are taken before the Destroy so that they can
    // be asked afterwards, when the references parent, child and comp dangle.
    const engine::Handle<engine::GameObject> hp(parent), hc(child);
    const engine::Handle<engine::Component> hcomp(comp);

    // Only the parent is queued. Its child and the child's component must go through it, and
    // lookups still see them until the frame ends.
    e.Destroy(&parent);
    EXPECT_TRUE(hp) << "still there until the frame ends";
    EXPECT_EQ(e.Find("Child"), &child);
    e.Frame(kFrame);
    EXPECT_FALSE(hp);
    EXPECT_FALSE(hc) << "children go with their parent";
    EXPECT_FALSE(hcomp);
    EXPECT_EQ(hp.get(), nullptr);
    EXPECT_EQ(e.Find("Child"), nullptr);
    EXPECT_EQ(e.ObjectCount(), 0u);

    // A new object may reuse the slot; the old handle must not see it.
    auto& fresh = e.CreateObject("Fresh");
    EXPECT_FALSE(hp);
    EXPECT_NE(hp.get(), &fresh);
}

TEST(Destroy, AfterADelayOfScaledTime) {
    engine::Engine e;
    auto& go = e.CreateObject("Temp");
    const engine::Handle<engine::GameObject> h(go);
    e.Destroy(&go, 0.5f);
    // 29 frames come to about 0.483 s, one frame short of the half second.
    for (int i = 0; i < 29; ++i)
        e.Frame(kFrame);
    EXPECT_TRUE(h);
    // Scaled time stands still from here, so the next 60 frames, a full second unscaled, add
    // nothing to the delay.
    e.time().SetTimeScale(0);
    for (int i = 0; i < 60; ++i)
        e.Frame(kFrame);
    EXPECT_TRUE(h) << "time scale 0 holds the delay";
    e.time().SetTimeScale(1);
    // The thirtieth counted frame brings the total to 0.5 s.
    e.Frame(kFrame);
    EXPECT_FALSE(h);
}

TEST(Destroy, AComponentAloneLeavesItsObject) {
    // Declared before the engine so that it is destroyed after it: recorders still alive when the
    // engine goes must have a valid journal.
    Journal j;
    engine::Engine e;
    auto& go = e.CreateObject("A");
    auto& r = go.AddComponent<Recorder>(j, "r");
    e.Frame(kFrame);
    // Queued between frames, so the component still gets the coming frame's Update: one from the
    // first frame and one from this make 2.
    e.Destroy(&r);
    e.Frame(kFrame);
    EXPECT_EQ(go.GetComponent<Recorder>(), nullptr);
    EXPECT_EQ(j.Count("r.OnDisable"), 1);
    EXPECT_EQ(j.Count("r.OnDestroy"), 1);
    EXPECT_EQ(j.Count("r.Update"), 2) << "it ran in the frame it was destroyed";
}

TEST(Lookup, ByNameTagAndTypeSeeActiveObjectsOnly) {
    engine::Engine e;
    auto& a = e.CreateObject("Horse");
    a.SetTag("Animal");
    auto& b = e.CreateObject("Food1");
    b.SetTag("Food");
    auto& c = e.CreateObject("Food2");
    c.SetTag("Food");
    auto& hud = e.CreateObject("HUD");
    auto& panel = e.CreateObject("Panel", &hud.transform());
    EXPECT_EQ(e.FindWithTag("Animal"), &a);
    EXPECT_EQ(e.FindGameObjectsWithTag("Food").size(), 2u);
    EXPECT_EQ(e.Find("HUD/Panel"), &panel);
    c.SetActive(false);
    EXPECT_EQ(e.FindGameObjectsWithTag("Food"), std::vector<engine::GameObject*>{&b});
    // Panel's own flag is untouched; it drops out of the lookup because its parent is inactive.
    hud.SetActive(false);
    EXPECT_EQ(e.Find("Panel"), nullptr);
    EXPECT_EQ(e.FindWithTag("food"), nullptr) << "tags are case-sensitive";
}

TEST(Scenes, LoadReplacesTheSceneAtTheEndOfTheFrameAndKeepsSurvivors) {
    Journal j;
    engine::Engine e;
    e.RegisterScene("One", [&](engine::Engine& en) {
        en.CreateObject("InOne").AddComponent<Recorder>(j, "one");
        auto& keep = en.CreateObject("Ads");
        keep.AddComponent<Recorder>(j, "ads");
        // Marked as a survivor inside the builder, so it crosses the load with no OnDestroy and no
        // second Awake.
        en.DontDestroyOnLoad(keep);
    });
    e.RegisterScene("Two", [&](engine::Engine& en) {
        en.CreateObject("InTwo").AddComponent<Recorder>(j, "two");
    });
    e.StartIn("One");
    EXPECT_EQ(e.activeScene(), "One");
    e.Frame(kFrame);
    e.LoadScene("Two");
    EXPECT_NE(e.Find("InOne"), nullptr) << "not before the frame ends";
    e.Frame(kFrame);
    EXPECT_EQ(e.activeScene(), "Two");
    EXPECT_EQ(e.Find("InOne"), nullptr);
    EXPECT_NE(e.Find("Ads"), nullptr);
    EXPECT_NE(e.Find("InTwo"), nullptr);
    EXPECT_EQ(j.Count("one.OnDestroy"), 1);
    EXPECT_EQ(j.Count("ads.OnDestroy"), 0);
    EXPECT_EQ(j.Count("ads.Awake"), 1);

    // An unregistered name is reported in the log and leaves the running scene in place.
    e.LoadScene("Nowhere");
    e.Frame(kFrame);
    EXPECT_EQ(e.activeScene(), "Two");
    EXPECT_TRUE(e.log().Contains("Scene 'Nowhere' couldn't be loaded"));
}

// A subsystem told of each load before the old scene goes: it lets the survivors of the "Map"
// scenes go with any other load.
class MapsKeepTheirSurvivors final : public engine::Subsystem {
public:
    explicit MapsKeepTheirSurvivors(engine::Engine& engine) : engine_(engine) {}
    void SceneUnloading(std::string_view next) override {
        seen.push_back(engine_.activeScene() + ">" + std::string(next));
        if (next.starts_with("Map"))
            return;
        if (engine::GameObject* keep = engine_.Find("Character"))
            engine_.MoveToActiveScene(*keep);
    }
    std::vector<std::string> seen;

private:
    engine::Engine& engine_;
};

TEST(Scenes, SurvivorsLetGoBeforeALoadGoWithIt) {
    engine::Engine e;
    auto& hook = e.AddSubsystem<MapsKeepTheirSurvivors>(e);
    e.RegisterScene("MapA", [](engine::Engine& en) {
        if (!en.Find("Character"))
            en.DontDestroyOnLoad(en.CreateObject("Character"));
    });
    e.RegisterScene("MapB", [](engine::Engine&) {});
    e.RegisterScene("Menu", [](engine::Engine&) {});
    e.StartIn("MapA");
    engine::GameObject* character = e.Find("Character");
    ASSERT_NE(character, nullptr);
    e.LoadScene("MapB");
    e.Frame(kFrame);
    EXPECT_EQ(e.Find("Character"), character) << "carried from map to map";
    e.LoadScene("Menu");
    e.Frame(kFrame);
    EXPECT_EQ(e.Find("Character"), nullptr) << "let go on the way out, so it went with MapB";
    EXPECT_EQ(hook.seen, (std::vector<std::string>{">MapA", "MapA>MapB", "MapB>Menu"}));
}

TEST(Scenes, AsyncLoadReportsProgressOverSeveralFrames) {
    engine::Engine e;
    e.RegisterScene("A", [](engine::Engine& en) { en.CreateObject("a"); });
    e.RegisterScene("B", [](engine::Engine& en) { en.CreateObject("b"); });
    // Spreads the load over four frames, which is why at least four progress samples are expected
    // below.
    e.SetAsyncLoadFrames(4);
    e.StartIn("A");
    auto op = e.LoadSceneAsync("B");
    std::vector<float> progress;
    // The limit of 10 keeps a load that never finishes from hanging the test.
    for (int i = 0; i < 10 && !op->isDone(); ++i) {
        e.Frame(kFrame);
        progress.push_back(op->progress());
    }
    ASSERT_TRUE(op->isDone());
    EXPECT_EQ(e.activeScene(), "B");
    ASSERT_GE(progress.size(), 4u);
    // Progress may stand still between frames but must not go back.
    for (size_t i = 1; i < progress.size(); ++i)
        EXPECT_GE(progress[i], progress[i - 1]);
    EXPECT_LT(progress.front(), 0.9f);
    EXPECT_FLOAT_EQ(progress.back(), 1.0f);

    auto held = e.LoadSceneAsync("A");
    // With activation withheld, 10 frames are more than the 4 the load takes, so it waits at 0.9
    // with B still active. Once allowed, it needs just one more Frame to switch.
    held->allowSceneActivation = false;
    for (int i = 0; i < 10; ++i)
        e.Frame(kFrame);
    EXPECT_FLOAT_EQ(held->progress(), 0.9f);
    EXPECT_EQ(e.activeScene(), "B");
    held->allowSceneActivation = true;
    e.Frame(kFrame);
    EXPECT_EQ(e.activeScene(), "A");
}

// Plain statics belong to the process and would outlast a restart. An engine::Static goes back to
// the value in its braces when the statics are reset.
struct Counters {
    static inline engine::Static<int> launches{0};
    static inline engine::Static<bool> firstRun{true};
};

TEST(Statics, RestartResetsStaticsAndEveryObjectButKeepsTheSave) {
    engine::Engine e;
    e.RegisterScene("Menu", [](engine::Engine& en) {
        Counters::launches = Counters::launches + 1;
        auto& keep = en.CreateObject("Persistent");
        en.DontDestroyOnLoad(keep);
    });
    e.StartIn("Menu");
    Counters::firstRun = false;
    e.prefs().SetInt("TotalScore", 250);
    // A stopped clock must not carry over: the restart puts the scale back to 1.
    e.time().SetTimeScale(0);
    e.RestartApplication("Menu");
    EXPECT_EQ(Counters::launches.get(), 1) << "reset to 0, then the menu counted one launch";
    EXPECT_TRUE(Counters::firstRun.get());
    // Persistent was given no tag and is found as Untagged. The 1 is the object the rebuilt menu
    // made; had the old survivor stayed, there would be 2.
    EXPECT_EQ(e.FindGameObjectsWithTag("Untagged").size(), 1u) << "survivors go too";
    EXPECT_EQ(e.prefs().GetInt("TotalScore"), 250);
    EXPECT_FLOAT_EQ(e.time().timeScale(), 1.0f);
}

TEST(Statics, OneThatEndsEarlyLeavesTheResetList) {
    // The reset goes back to the initial 1, not to the last value written. Being a function
    // static, it is still alive when the list is walked.
    static engine::Static<int> lasting{1};
    lasting = 2;
    {
        // Its destructor has to take it off the list at the closing brace, before ResetAllStatics
        // runs.
        engine::Static<int> shortLived{3};
        shortLived = 4;
    }
    // Writing to the ended one would be a use after scope (the sanitizer build reports it).
    engine::ResetAllStatics();
    EXPECT_EQ(lasting.get(), 1);
}

TEST(Templates, CopiesAreBuiltFreshAtThePositionAndKeepInnerReferences) {
    struct Link : engine::Component {
        engine::Handle<engine::GameObject> marker;
        bool awakeSawMarker = false;
        // Records whether the marker was already set. The build function sets it only after
        // AddComponent has returned, so Awake has to wait until the build is done.
        void Awake() override { awakeSawMarker = static_cast<bool>(marker); }
    };
    engine::Engine e;
    auto tmpl = engine::MakeTemplate("Enemy", [](engine::GameObject& root) {
        auto& marker = root.engine().CreateObject("target", &root.transform());
        root.AddComponent<Link>().marker = &marker;
        root.SetTag("Enemy");
    });
    // The build function runs anew for a and for b, so the two get their own child and their own
    // Link.
    auto& a = e.Instantiate(tmpl, {1, 2, 3}, engine::Quat::Euler(0, 90, 0));
    auto& b = e.Instantiate(tmpl, {5, 0, 0}, engine::Quat{});
    EXPECT_EQ(a.transform().position(), (engine::Vec3{1, 2, 3}));
    EXPECT_NEAR(a.transform().eulerAngles().y, 90, 1e-3);
    // The reference must lead to the copy's own child, not to one belonging to the prototype or to
    // another copy.
    EXPECT_EQ(a.GetComponent<Link>()->marker.get(), &a.transform().GetChild(0)->gameObject());
    EXPECT_NE(a.GetComponent<Link>()->marker, b.GetComponent<Link>()->marker);
    EXPECT_TRUE(a.GetComponent<Link>()->awakeSawMarker);
    EXPECT_EQ(e.FindGameObjectsWithTag("Enemy").size(), 2u);

    // The prototype is a built object held apart from the scene: its Link exists, but Awake has
    // not run and the tag search still counts 2.
    engine::GameObject& proto = e.Prototype(tmpl);
    EXPECT_NE(proto.GetComponent<Link>(), nullptr);
    EXPECT_FALSE(proto.GetComponent<Link>()->awakeSawMarker) << "a prototype never wakes";
    EXPECT_EQ(e.FindGameObjectsWithTag("Enemy").size(), 2u);

    // Passing an object works only when it came from a template, as a did. Plain did not, so the
    // result is null and a caller must check for it.
    engine::GameObject* c = e.Instantiate(a, {0, 0, 9}, engine::Quat{});
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->name(), "Enemy");
    auto& plain = e.CreateObject("Plain");
    EXPECT_EQ(e.Instantiate(plain, {}, {}), nullptr);
}

TEST(Random, RangesFollowTheDocumentedBoundsAndSeedsRepeat) {
    engine::Random r(42);
    // With 2000 draws it is practically certain that 0 turns up, so this tests that the lower
    // bound is inclusive.
    bool sawLow = false;
    for (int i = 0; i < 2000; ++i) {
        const int v = r.Range(0, 3);
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 3) << "the top of an integer range is exclusive";
        sawLow |= v == 0;
        const float f = r.Range(-1.0f, 1.0f);
        ASSERT_GE(f, -1.0f);
        ASSERT_LE(f, 1.0f);
    }
    EXPECT_TRUE(sawLow);
    // An empty or reversed integer range yields its first argument instead of failing.
    EXPECT_EQ(r.Range(5, 5), 5);
    EXPECT_EQ(r.Range(5, 2), 5);
    engine::Random a(7), b(7);
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(a.Range(0, 1000), b.Range(0, 1000));
}

// Counts live instances, so that tests can see what was never freed.
struct Counted : engine::Component {
    // Static, so the tally spans engines and tests; a leak in one case would upset the next.
    static inline int live = 0;
    Counted() { ++live; }
    ~Counted() override { --live; }
};

// Leaves a short-lived object behind when it goes, as a death sound or effect does.
struct LeavesEffect : engine::Component {
    // This creates an object while the engine is removing others, so a tear-down that went through
    // its objects just once would miss it.
    void OnDestroy() override { engine().CreateObject("Effect").AddComponent<Counted>(); }
};

TEST(Destroy, WhatOnDestroyLeavesBehindDuringATearDownGoesToo) {
    struct Case {
        const char* name;
        void (*tearDown)(engine::Engine&);
    };
    const Case cases[] = {
        {"scene load",
         [](engine::Engine& e) {
             e.LoadScene("Empty");
             e.Frame(kFrame);
         }},
        {"application restart", [](engine::Engine& e) { e.RestartApplication("Empty"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Engine e;
        e.RegisterScene("Level", [](engine::Engine& en) {
            en.CreateObject("Enemy").AddComponent<LeavesEffect>();
        });
        // Builds nothing, so whatever remains after the tear-down can only have been left over
        // from Level.
        e.RegisterScene("Empty", [](engine::Engine&) {});
        e.StartIn("Level");
        e.Frame(kFrame);
        c.tearDown(e);
        EXPECT_EQ(e.Find("Effect"), nullptr);
        EXPECT_EQ(e.ObjectCount(), 0u);
        // Being absent from lookups is not enough; the component must have been freed too.
        EXPECT_EQ(Counted::live, 0);
    }
    {
        SCOPED_TRACE("engine destroyed");
        {
            // No frame runs here. The engine's destructor does the whole tear-down, and the count
            // is read after the inner scope has closed.
            engine::Engine e;
            e.CreateObject("Enemy").AddComponent<LeavesEffect>();
        }
        EXPECT_EQ(Counted::live, 0);
    }
}

TEST(Destroy, AParentAndItsChildInTheSameFrameInEitherOrder) {
    for (const bool childFirst : {false, true}) {
        SCOPED_TRACE(childFirst ? "child first" : "parent first");
        Journal j;
        engine::Engine e;
        auto& parent = e.CreateObject("P");
        parent.AddComponent<Recorder>(j, "p");
        auto& child = e.CreateObject("C", &parent.transform());
        child.AddComponent<Recorder>(j, "c");
        e.Frame(kFrame);
        // The child is queued twice over, by its own request and through its parent. Whichever
        // comes first, it must hear OnDisable and OnDestroy just once.
        if (childFirst) {
            e.Destroy(&child);
            e.Destroy(&parent);
        } else {
            e.Destroy(&parent);
            e.Destroy(&child);
        }
        e.Frame(kFrame);
        EXPECT_EQ(j.Count("p.OnDestroy"), 1);
        EXPECT_EQ(j.Count("c.OnDestroy"), 1);
        EXPECT_EQ(j.Count("c.OnDisable"), 1);
        EXPECT_EQ(e.ObjectCount(), 0u);
    }
}

TEST(Destroy, TheHierarchyOfAnObjectBeingTornDownCannotChange) {
    // What a dying object's behaviour does to the hierarchy from its OnDestroy.
    struct Meddles : engine::Component {
        engine::Handle<engine::GameObject> outsider;
        // Set per case, so one component type can try all the forbidden changes.
        void (*act)(Meddles&) = nullptr;
        void OnDestroy() override { act(*this); }
    };
    struct Case {
        const char* name;
        void (*act)(Meddles&);
        std::vector<std::string> survivors;  // roots, all of them
    };
    // In each case the change is refused and logged. Late is still created but ends up a root, so
    // it survives; Outsider stays a root; and the child cannot escape, so it dies with its parent.
    const Case cases[] = {
        {"a child is made under the dying object",
         [](Meddles& m) {
             m.engine().CreateObject("Late", &m.transform()).AddComponent<Counted>();
         },
         {"Outsider", "Late"}},
        {"an outside object is moved under the dying object",
         [](Meddles& m) { m.outsider->transform().SetParent(&m.transform()); },
         {"Outsider"}},
        {"a dying child is moved out",
         [](Meddles& m) { m.transform().GetChild(0)->SetParent(&m.outsider->transform()); },
         {"Outsider"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        {
            engine::Engine e;
            auto& dying = e.CreateObject("Dying");
            e.CreateObject("Child", &dying.transform()).AddComponent<Counted>();
            auto& outsider = e.CreateObject("Outsider");
            outsider.AddComponent<Counted>();
            auto& m = dying.AddComponent<Meddles>();
            m.outsider = &outsider;
            m.act = c.act;
            e.Frame(kFrame);
            e.Destroy(&dying);
            e.Frame(kFrame);
            std::vector<std::string> survivors;
            // Survivors must be whole: a parent link left pointing at the dead object would show
            // up in these checks.
            e.ForEachObject([&](engine::GameObject& o) {
                EXPECT_TRUE(o.activeInHierarchy()) << o.name();  // walks the parents
                EXPECT_EQ(o.transform().parent(), nullptr) << o.name();
                survivors.push_back(o.name());
            });
            EXPECT_EQ(survivors, c.survivors);
            EXPECT_TRUE(e.log().Contains("is being destroyed"));
            // Each survivor carries one Counted, so the tally equals the list: in the first case
            // Outsider and Late make 2, and Child's has been freed.
            EXPECT_EQ(Counted::live, static_cast<int>(c.survivors.size()));
        }
        EXPECT_EQ(Counted::live, 0);
    }
}

TEST(Statics, RestartReplaysTheRandomSequenceFromItsSeed) {
    engine::Engine e;
    e.RegisterScene("Menu", [](engine::Engine&) {});
    e.random().Seed(11);
    e.StartIn("Menu");
    std::vector<int> first, second;
    for (int i = 0; i < 5; ++i)
        first.push_back(e.random().Range(0, 1000));
    // The five draws above moved the generator on. The restart must take it back to the start of
    // seed 11, not carry on with the sixth number.
    e.RestartApplication("Menu");
    for (int i = 0; i < 5; ++i)
        second.push_back(e.random().Range(0, 1000));
    EXPECT_EQ(first, second) << "a new process with the same seed draws the same numbers";
}

// A Destroy made from OnDestroy arrives while the end-of-frame removal is already under way. It
// must still be completed before that Frame returns, even when it names the parent or the object
// itself.
TEST(Destroy, FromOnDestroyFinishesInTheSameFrame) {
    struct Chain : engine::Component {
        engine::Handle<engine::GameObject> next;
        void OnDestroy() override { engine().Destroy(next.get()); }
    };
    struct Case {
        const char* name;
        // Which object the first one's OnDestroy destroys: another root, its parent, itself.
        engine::GameObject& (*next)(engine::GameObject& first, engine::GameObject& other);
        // Expected OnDestroy counts for the Recorders on Parent and Other. First carries none, so
        // it is checked through its handle alone.
        int parentDestroyed, otherDestroyed;
    };
    const Case cases[] = {
        {"another object", [](engine::GameObject&, engine::GameObject & o) -> auto& {return o;
}
, 0, 1
}  // namespace
, {"its parent",
   [](engine::GameObject& f,
      engine::GameObject&) -> auto& {return f.transform().parent()->gameObject();
}
, 1, 0
}
, {"itself again", [](engine::GameObject& f, engine::GameObject&) -> auto& {return f;
}
, 0, 0
}
,
}
;
for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Journal j;
    engine::Engine e;
    auto& parent = e.CreateObject("Parent");
    parent.AddComponent<Recorder>(j, "parent");
    auto& first = e.CreateObject("First", &parent.transform());
    auto& other = e.CreateObject("Other");
    other.AddComponent<Recorder>(j, "other");
    first.AddComponent<Chain>().next = &c.next(first, other);
    e.Frame(kFrame);
    // Taken while the objects are all alive, since next may read First's parent, and First is gone
    // after the frame.
    const engine::Handle<engine::GameObject> target(c.next(first, other));
    e.Destroy(&first);
    e.Frame(kFrame);
    EXPECT_FALSE(target);
    EXPECT_EQ(j.Count("parent.OnDestroy"), c.parentDestroyed);
    EXPECT_EQ(j.Count("other.OnDestroy"), c.otherDestroyed);
}
}

TEST(Scenes, OnlyTheLastLoadOfAFrameIsBuiltAndALoadAskedForDuringABuildWaitsAFrame) {
    int builds = 0;
    engine::Engine e;
    e.RegisterScene("A", [&](engine::Engine& en) {
        ++builds;
        en.CreateObject("a");
    });
    e.RegisterScene("B", [&](engine::Engine& en) {
        ++builds;
        en.CreateObject("b");
    });
    // Its builder asks for "A" straight away, as a boot scene does.
    e.RegisterScene("Boot", [&](engine::Engine& en) {
        ++builds;
        en.LoadScene("A");
    });
    e.StartIn("Boot");
    // The builder's own request does not replace Boot during StartIn; it waits for the next Frame.
    EXPECT_EQ(e.activeScene(), "Boot");
    e.Frame(kFrame);
    EXPECT_EQ(e.activeScene(), "A");
    // Boot and A have been built once each.
    EXPECT_EQ(builds, 2);

    // Of two requests before one frame the later wins and B's builder does not run, so builds
    // rises by one. Asking for the scene that is already active still rebuilds it.
    e.LoadScene("B");
    e.LoadScene("A");
    e.Frame(kFrame);
    EXPECT_EQ(e.activeScene(), "A");
    EXPECT_EQ(builds, 3);
    // The request has been used up, so a further frame builds nothing.
    e.Frame(kFrame);
    EXPECT_EQ(builds, 3);
}

TEST(Scenes, AnAsyncLoadOutlivesTheSceneThatAskedForIt) {
    // The loading screen: asks for the world when it starts and shows the progress.
    struct Loader : engine::Component {
        // Shared ownership lets the test keep the operation after the component is gone.
        std::shared_ptr<engine::AsyncOperation> op;
        std::vector<float>* seen = nullptr;
        void Start() override { op = engine().LoadSceneAsync("World"); }
        // Relies on Start having run first, since op is null until then.
        void Update() override { seen->push_back(op->progress()); }
    };
    engine::Engine e;
    e.SetAsyncLoadFrames(3);
    std::vector<float> seen;
    std::shared_ptr<engine::AsyncOperation> op;
    e.RegisterScene("Loading", [&](engine::Engine& en) {
        en.CreateObject("Loader").AddComponent<Loader>().seen = &seen;
    });
    e.RegisterScene("World", [](engine::Engine& en) { en.CreateObject("Horse"); });
    e.StartIn("Loading");
    e.Frame(kFrame);
    // The first frame ran Start, which made the operation. It is copied out now because the Loader
    // goes with its scene.
    op = e.FindObjectOfType<Loader>()->op;
    ASSERT_NE(op, nullptr);
    for (int i = 0; i < 10 && !op->isDone(); ++i)
        e.Frame(kFrame);
    EXPECT_TRUE(op->isDone());
    EXPECT_FLOAT_EQ(op->progress(), 1.0f);
    EXPECT_EQ(e.activeScene(), "World");
    EXPECT_EQ(e.Find("Loader"), nullptr);
    EXPECT_NE(e.Find("Horse"), nullptr);
    ASSERT_FALSE(seen.empty());
    EXPECT_LT(seen.back(), 1.0f) << "the loader went with its scene before it could see 1";
    e.Frame(kFrame);
    EXPECT_EQ(e.activeScene(), "World") << "a finished load does not come again";
}

TEST(Templates, PrototypesSurviveSceneLoadsAndStayOutOfTheScene) {
    engine::Engine e;
    auto tmpl = engine::MakeTemplate("Coin", [](engine::GameObject& root) { root.SetTag("Coin"); });
    e.RegisterScene("A", [&](engine::Engine& en) { en.Prototype(tmpl); });
    e.RegisterScene("B", [](engine::Engine&) {});
    e.StartIn("A");
    // Scene A's builder already made the prototype, so this returns that one. Through a handle,
    // losing it in the load would read as absent instead of leaving a dangling reference.
    const engine::Handle<engine::GameObject> proto(e.Prototype(tmpl));
    e.LoadScene("B");
    e.Frame(kFrame);
    EXPECT_TRUE(proto) << "the prototype survived the load";
    EXPECT_EQ(&e.Prototype(tmpl), proto.get()) << "and is not built again";
    EXPECT_EQ(e.FindWithTag("Coin"), nullptr);
    std::size_t seen = 0;
    e.ForEachObject([&](engine::GameObject&) { ++seen; });
    EXPECT_EQ(seen, 0u) << "prototypes are not part of the scene";
    // The first real copy: the tag search finds 1, leaving out the prototype although it bears the
    // same tag.
    e.Instantiate(tmpl);
    EXPECT_EQ(e.FindGameObjectsWithTag("Coin").size(), 1u);
}

}  // namespace
