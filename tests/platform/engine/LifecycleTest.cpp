#include <gtest/gtest.h>

#include "Recorder.h"
#include "engine/Engine.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

std::vector<std::string> Only(const Journal& j, const std::string& who) {
    std::vector<std::string> out;
    for (const auto& c : j.calls) {
        if (c.rfind(who + ".", 0) == 0)
            out.push_back(c.substr(who.size() + 1));
    }
    return out;
}

TEST(Lifecycle, OneComponentGetsTheCallsInOrder) {
    Journal j;
    engine::Engine e;
    auto& go = e.CreateObject("A");
    go.AddComponent<Recorder>(j, "a");
    e.Frame(kFrame);  // 1/60 s is below one fixed step: no FixedUpdate yet
    e.Frame(0.02f);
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
    auto& child = e.CreateObject("Child", &parent.transform());
    parent.AddComponent<Recorder>(j, "p1");
    parent.AddComponent<Recorder>(j, "p2");
    child.AddComponent<Recorder>(j, "c");
    EXPECT_TRUE(j.calls.empty()) << "inactive objects get no calls";

    parent.SetActive(true);
    e.Frame(kFrame);
    const int lastAwake =
        std::max({j.IndexOf("p1.Awake"), j.IndexOf("p2.Awake"), j.IndexOf("c.Awake")});
    for (const char* entry :
         {"p1.OnEnable", "p2.OnEnable", "c.OnEnable", "p1.Start", "p2.Start", "c.Start"}) {
        ASSERT_GE(j.IndexOf(entry), 0) << entry;
        EXPECT_GT(j.IndexOf(entry), lastAwake) << entry;
    }
}

TEST(Lifecycle, SceneBuildRunsAwakeAfterTheBuilderSetsFields) {
    struct Configured : engine::Component {
        int speed = 1;
        int seenInAwake = -1;
        void Awake() override { seenInAwake = speed; }
    };
    engine::Engine e;
    engine::Handle<Configured> made;
    e.RegisterScene("S", [&](engine::Engine& en) {
        auto& c = en.CreateObject("X").AddComponent<Configured>();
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
            engine().Destroy(destroy.get());
        }
    };
    Journal j;
    engine::Engine e;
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
            Answer("Flinch", [this](const std::any& a) {
                ++hits;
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

    go.SendMessage("Nobody", {}, /*requireReceiver=*/false);
    EXPECT_FALSE(e.log().Contains("Nobody"));
    go.SendMessage("Nobody");
    EXPECT_TRUE(e.log().Contains("SendMessage Nobody has no receiver!"));

    go.SetActive(false);
    go.SendMessage("Flinch", engine::Vec3{}, false);
    EXPECT_EQ(a.hits, 1) << "inactive objects receive nothing";
}

}  // namespace
