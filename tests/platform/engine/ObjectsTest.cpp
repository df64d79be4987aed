#include <gtest/gtest.h>

#include "Recorder.h"
#include "engine/Engine.h"
#include "engine/Statics.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

TEST(Destroy, IsDeferredToTheEndOfTheFrameAndHandlesThenReadAbsent) {
    engine::Engine e;
    auto& parent = e.CreateObject("Parent");
    auto& child = e.CreateObject("Child", &parent.transform());
    auto& comp = child.AddComponent<engine::Component>();
    const engine::Handle<engine::GameObject> hp(parent), hc(child);
    const engine::Handle<engine::Component> hcomp(comp);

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
    for (int i = 0; i < 29; ++i)
        e.Frame(kFrame);
    EXPECT_TRUE(h);
    e.time().SetTimeScale(0);
    for (int i = 0; i < 60; ++i)
        e.Frame(kFrame);
    EXPECT_TRUE(h) << "time scale 0 holds the delay";
    e.time().SetTimeScale(1);
    e.Frame(kFrame);
    EXPECT_FALSE(h);
}

TEST(Destroy, AComponentAloneLeavesItsObject) {
    Journal j;
    engine::Engine e;
    auto& go = e.CreateObject("A");
    auto& r = go.AddComponent<Recorder>(j, "r");
    e.Frame(kFrame);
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

    e.LoadScene("Nowhere");
    e.Frame(kFrame);
    EXPECT_EQ(e.activeScene(), "Two");
    EXPECT_TRUE(e.log().Contains("Scene 'Nowhere' couldn't be loaded"));
}

TEST(Scenes, AsyncLoadReportsProgressOverSeveralFrames) {
    engine::Engine e;
    e.RegisterScene("A", [](engine::Engine& en) { en.CreateObject("a"); });
    e.RegisterScene("B", [](engine::Engine& en) { en.CreateObject("b"); });
    e.SetAsyncLoadFrames(4);
    e.StartIn("A");
    auto op = e.LoadSceneAsync("B");
    std::vector<float> progress;
    for (int i = 0; i < 10 && !op->isDone(); ++i) {
        e.Frame(kFrame);
        progress.push_back(op->progress());
    }
    ASSERT_TRUE(op->isDone());
    EXPECT_EQ(e.activeScene(), "B");
    ASSERT_GE(progress.size(), 4u);
    for (size_t i = 1; i < progress.size(); ++i)
        EXPECT_GE(progress[i], progress[i - 1]);
    EXPECT_LT(progress.front(), 0.9f);
    EXPECT_FLOAT_EQ(progress.back(), 1.0f);

    auto held = e.LoadSceneAsync("A");
    held->allowSceneActivation = false;
    for (int i = 0; i < 10; ++i)
        e.Frame(kFrame);
    EXPECT_FLOAT_EQ(held->progress(), 0.9f);
    EXPECT_EQ(e.activeScene(), "B");
    held->allowSceneActivation = true;
    e.Frame(kFrame);
    EXPECT_EQ(e.activeScene(), "A");
}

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
    e.time().SetTimeScale(0);
    e.RestartApplication("Menu");
    EXPECT_EQ(Counters::launches.get(), 1) << "reset to 0, then the menu counted one launch";
    EXPECT_TRUE(Counters::firstRun.get());
    EXPECT_EQ(e.FindGameObjectsWithTag("Untagged").size(), 1u) << "survivors go too";
    EXPECT_EQ(e.prefs().GetInt("TotalScore"), 250);
    EXPECT_FLOAT_EQ(e.time().timeScale(), 1.0f);
}

TEST(Statics, OneThatEndsEarlyLeavesTheResetList) {
    static engine::Static<int> lasting{1};
    lasting = 2;
    {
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
        void Awake() override { awakeSawMarker = static_cast<bool>(marker); }
    };
    engine::Engine e;
    auto tmpl = engine::MakeTemplate("Enemy", [](engine::GameObject& root) {
        auto& marker = root.engine().CreateObject("target", &root.transform());
        root.AddComponent<Link>().marker = &marker;
        root.SetTag("Enemy");
    });
    auto& a = e.Instantiate(tmpl, {1, 2, 3}, engine::Quat::Euler(0, 90, 0));
    auto& b = e.Instantiate(tmpl, {5, 0, 0}, engine::Quat{});
    EXPECT_EQ(a.transform().position(), (engine::Vec3{1, 2, 3}));
    EXPECT_NEAR(a.transform().eulerAngles().y, 90, 1e-3);
    EXPECT_EQ(a.GetComponent<Link>()->marker.get(), &a.transform().GetChild(0)->gameObject());
    EXPECT_NE(a.GetComponent<Link>()->marker, b.GetComponent<Link>()->marker);
    EXPECT_TRUE(a.GetComponent<Link>()->awakeSawMarker);
    EXPECT_EQ(e.FindGameObjectsWithTag("Enemy").size(), 2u);

    engine::GameObject& proto = e.Prototype(tmpl);
    EXPECT_NE(proto.GetComponent<Link>(), nullptr);
    EXPECT_FALSE(proto.GetComponent<Link>()->awakeSawMarker) << "a prototype never wakes";
    EXPECT_EQ(e.FindGameObjectsWithTag("Enemy").size(), 2u);

    engine::GameObject* c = e.Instantiate(a, {0, 0, 9}, engine::Quat{});
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->name(), "Enemy");
    auto& plain = e.CreateObject("Plain");
    EXPECT_EQ(e.Instantiate(plain, {}, {}), nullptr);
}

TEST(Random, RangesFollowTheDocumentedBoundsAndSeedsRepeat) {
    engine::Random r(42);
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
    EXPECT_EQ(r.Range(5, 5), 5);
    EXPECT_EQ(r.Range(5, 2), 5);
    engine::Random a(7), b(7);
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(a.Range(0, 1000), b.Range(0, 1000));
}

}  // namespace
