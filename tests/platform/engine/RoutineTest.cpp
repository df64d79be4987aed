#include <gtest/gtest.h>

#include "engine/Engine.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// Counts steps of a sequence; `alive` tracks whether its frame (and locals) still exist.
struct Stepper : engine::Component {
    int steps = 0;
    int* aliveLocals = nullptr;

    struct Guard {
        int* alive;
        explicit Guard(int* a) : alive(a) { ++*alive; }
        ~Guard() { --*alive; }
    };

    engine::Routine Scaled(float seconds) {
        Guard g(aliveLocals);
        for (;;) {
            co_await engine::WaitForSeconds{seconds};
            ++steps;
        }
    }
    engine::Routine Unscaled(float seconds) {
        co_await engine::WaitForSecondsRealtime{seconds};
        ++steps;
    }
    engine::Routine Child() {
        co_await engine::NextFrame{};
        ++steps;
    }
    engine::Routine Parent() {
        co_await Child();
        steps += 10;
    }
    engine::Routine DeactivateSelf() {
        co_await engine::NextFrame{};
        gameObject().SetActive(false);  // stops this very routine
        ++steps;                        // still runs: the routine ends at its next wait
        co_await engine::NextFrame{};
        steps += 100;
    }
};

void RunFrames(engine::Engine& e, int n, float dt = kFrame) {
    for (int i = 0; i < n; ++i)
        e.Frame(dt);
}

TEST(Routine, RunsToItsFirstWaitAtOnceAndResumesWhenTheWaitEnds) {
    int alive = 0;
    engine::Engine e;
    auto& s = e.CreateObject("S").AddComponent<Stepper>();
    s.aliveLocals = &alive;
    s.StartCoroutine(s.Scaled(0.5f));
    EXPECT_EQ(alive, 1);
    RunFrames(e, 29);  // 0.483 s
    EXPECT_EQ(s.steps, 0);
    RunFrames(e, 1);  // 0.5 s
    EXPECT_EQ(s.steps, 1);
}

TEST(Routine, StopsWithItsOwnerOnDeactivationAndDestroy) {
    struct Case {
        const char* name;
        void (*end)(engine::Engine&, engine::GameObject&);
    };
    const Case cases[] = {
        {"deactivate", [](engine::Engine&, engine::GameObject& o) { o.SetActive(false); }},
        {"destroy", [](engine::Engine& e, engine::GameObject& o) { e.Destroy(&o); }},
        {"parent deactivated",
         [](engine::Engine&, engine::GameObject& o) {
             o.transform().parent()->gameObject().SetActive(false);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int alive = 0;
        engine::Engine e;
        auto& parent = e.CreateObject("P");
        auto& go = e.CreateObject("S", &parent.transform());
        auto& s = go.AddComponent<Stepper>();
        s.aliveLocals = &alive;
        const engine::Handle<Stepper> handle(s);
        s.StartCoroutine(s.Scaled(0.1f));
        RunFrames(e, 7);
        const int before = s.steps;
        EXPECT_EQ(before, 1);
        c.end(e, go);
        RunFrames(e, 1);
        EXPECT_EQ(alive, 0) << "the routine's locals were destroyed";
        EXPECT_EQ(e.scheduler().RunningCount(), 0u);
        if (handle) {
            go.SetActive(true);
            parent.SetActive(true);
            RunFrames(e, 30);
            EXPECT_EQ(s.steps, before) << "a stopped sequence does not come back";
        }
    }
}

TEST(Routine, DisablingTheComponentKeepsItsSequenceRunning) {
    int alive = 0;
    engine::Engine e;
    auto& s = e.CreateObject("S").AddComponent<Stepper>();
    s.aliveLocals = &alive;
    s.StartCoroutine(s.Scaled(0.1f));
    s.SetEnabled(false);
    RunFrames(e, 13);
    EXPECT_EQ(s.steps, 2);
}

TEST(Routine, TimeScaleZeroHoldsScaledWaitsAndFixedStepsButNotRealtimeWaits) {
    struct FixedCounter : engine::Component {
        int fixed = 0;
        void FixedUpdate() override { ++fixed; }
    };
    int alive = 0;
    engine::Engine e;
    auto& go = e.CreateObject("S");
    auto& scaled = go.AddComponent<Stepper>();
    scaled.aliveLocals = &alive;
    auto& real = go.AddComponent<Stepper>();
    auto& fixed = go.AddComponent<FixedCounter>();
    scaled.StartCoroutine(scaled.Scaled(0.2f));
    real.StartCoroutine(real.Unscaled(0.2f));
    e.time().SetTimeScale(0);
    RunFrames(e, 60);
    EXPECT_EQ(scaled.steps, 0);
    EXPECT_EQ(fixed.fixed, 0);
    EXPECT_EQ(real.steps, 1);
    EXPECT_DOUBLE_EQ(e.time().time(), 0.0);

    e.time().SetTimeScale(1);
    RunFrames(e, 12);
    EXPECT_EQ(scaled.steps, 1);
    EXPECT_GT(fixed.fixed, 0);
}

TEST(Routine, NestedRoutineResumesItsCaller) {
    engine::Engine e;
    auto& s = e.CreateObject("S").AddComponent<Stepper>();
    s.StartCoroutine(s.Parent());
    EXPECT_EQ(s.steps, 0);
    RunFrames(e, 1);
    EXPECT_EQ(s.steps, 11);
    EXPECT_EQ(e.scheduler().RunningCount(), 0u);
}

TEST(Routine, NextFrameStartedDuringAFrameWaitsForTheNextOne) {
    engine::Engine e;
    auto& s = e.CreateObject("S").AddComponent<Stepper>();
    RunFrames(e, 1);
    s.StartCoroutine(s.Child());
    EXPECT_EQ(s.steps, 0);
    RunFrames(e, 1);
    EXPECT_EQ(s.steps, 1);
}

TEST(Routine, ARoutineThatDeactivatesItsOwnObjectEndsSafely) {
    engine::Engine e;
    auto& s = e.CreateObject("S").AddComponent<Stepper>();
    s.StartCoroutine(s.DeactivateSelf());
    RunFrames(e, 3);
    EXPECT_EQ(s.steps, 1);
    EXPECT_EQ(e.scheduler().RunningCount(), 0u);
}

TEST(Routine, FrameTimeIsCappedAndScaled) {
    engine::Engine e;
    e.time().SetTimeScale(0.5f);
    e.Frame(2.0f);  // a long stall
    EXPECT_FLOAT_EQ(e.time().deltaTime(), 0.5f / 3.0f);
    EXPECT_FLOAT_EQ(e.time().unscaledDeltaTime(), 2.0f);
}

TEST(DelayedCall, FiresAfterScaledDelayRepeatsAndDiesWithItsOwner) {
    struct Caller : engine::Component {
        int calls = 0;
        Caller() {
            Answer("Ping", [this] { ++calls; });
        }
    };
    engine::Engine e;
    auto& go = e.CreateObject("C");
    auto& c = go.AddComponent<Caller>();
    c.Invoke("Ping", 0.5f);
    EXPECT_TRUE(c.IsInvoking("Ping"));
    RunFrames(e, 29);
    EXPECT_EQ(c.calls, 0);
    RunFrames(e, 1);
    EXPECT_EQ(c.calls, 1);
    EXPECT_FALSE(c.IsInvoking("Ping"));

    c.InvokeRepeating("Ping", 0.1f, 0.1f);
    RunFrames(e, 31);  // 0.1, 0.2, ... 0.5
    EXPECT_EQ(c.calls, 6);
    c.CancelInvoke("Ping");
    RunFrames(e, 30);
    EXPECT_EQ(c.calls, 6);

    c.Invoke("Ping", 0.1f);
    e.Destroy(&go);
    RunFrames(e, 30);  // must not touch the destroyed component
    EXPECT_FALSE(e.log().Contains("couldn't be called"));

    auto& other = e.CreateObject("D").AddComponent<Caller>();
    other.Invoke("Missing", 0);
    RunFrames(e, 1);
    EXPECT_TRUE(e.log().Contains("Trying to Invoke method: Missing couldn't be called."));
}

}  // namespace
