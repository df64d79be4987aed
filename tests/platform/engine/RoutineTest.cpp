#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/EngineInternal.h"
#include "support/SceneRunner.h"

namespace {

// The game's frame length, as every test runs it.
constexpr float kFrame = SceneRunner::kFrame;

// Counts steps of a sequence; `alive` tracks whether its frame (and locals) still exist.
struct Stepper : engine::Component {
    int steps = 0;
    // Must point to a live counter before Scaled is started, because its Guard writes through this
    // pointer at once. Unscaled, Child, Parent and DeactivateSelf make no Guard and work with it
    // null.
    int* aliveLocals = nullptr;

    struct Guard {
        int* alive;
        explicit Guard(int* a) : alive(a) { ++*alive; }
        ~Guard() { --*alive; }
    };

    // The loop has no exit: the routine lasts until it is stopped or its owner goes, and
    // destroying its frame runs the Guard's destructor, which lowers the count.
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
    // Adds 10 against Child's 1, so the total shows which of the two has run: 1 is the child
    // alone, 11 is both.
    engine::Routine Parent() {
        co_await Child();
        steps += 10;
    }
    engine::Routine DeactivateSelf() {
        co_await engine::NextFrame{};
        gameObject().SetActive(false);  // stops this very routine
        ++steps;                        // still runs: the routine ends at its next wait
        // The routine is stopped by now, so this wait is where it ends; a total of 101 would mean
        // it had been resumed.
        co_await engine::NextFrame{};
        steps += 100;
    }
};

void RunFrames(engine::Engine& e, int n, float dt = kFrame) {
    for (int i = 0; i < n; ++i)
        e.Frame(dt);
}

TEST(Routine, RunsToItsFirstWaitAtOnceAndResumesWhenTheWaitEnds) {
    // Declared before the engine so that it is destroyed after it: Scaled is still waiting when
    // the test ends, and its Guard may yet write here during the engine's teardown.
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
        // Tells after the end whether the component still exists; the plain references s and go
        // cannot.
        const engine::Handle<Stepper> handle(s);
        s.StartCoroutine(s.Scaled(0.1f));
        // Seven frames are 0.117 s, past the first 0.1 s wait and well short of a second one.
        RunFrames(e, 7);
        // Read before the owner is ended, since in the destroy case s may not be touched
        // afterwards.
        const int before = s.steps;
        EXPECT_EQ(before, 1);
        c.end(e, go);
        RunFrames(e, 1);
        EXPECT_EQ(alive, 0) << "the routine's locals were destroyed";
        EXPECT_EQ(engine::Internals(e).scheduler().RunningCount(), 0u);
        if (handle) {
            // Skipped in the destroy case, where go and s are gone. Both objects are switched on
            // because the cases turn off either the child or its parent. The 30 frames that follow
            // make 0.5 s, time enough for several more 0.1 s steps if the routine had survived.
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
    // 13 frames are 0.217 s, which holds two waits of 0.1 s. Unlike deactivating the object,
    // disabling the component leaves the routine in the scheduler.
    RunFrames(e, 13);
    EXPECT_EQ(s.steps, 2);
}

TEST(Routine, TimeScaleZeroHoldsScaledWaitsAndFixedStepsButNotRealtimeWaits) {
    struct FixedCounter : engine::Component {
        int fixed = 0;
        int pings = 0;
        FixedCounter() {
            Answer("Ping", [this] { ++pings; });
        }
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
    fixed.Invoke("Ping", 0.1f);
    auto& temp = e.CreateObject("Temp");
    const engine::Handle<engine::GameObject> tempHandle(temp);
    e.Destroy(&temp, 0.1f);
    // Set after the waits, the delayed call and the delayed destroy were started, so the hold has
    // to reach those already pending.
    e.time().SetTimeScale(0);
    // One second of real time passes with no scaled time: the 0.2 s realtime wait ends, while the
    // scaled wait, the ping and the destruction of Temp stay pending.
    RunFrames(e, 60);
    EXPECT_EQ(scaled.steps, 0);
    EXPECT_EQ(fixed.fixed, 0);
    EXPECT_EQ(fixed.pings, 0);
    EXPECT_TRUE(tempHandle);
    EXPECT_EQ(real.steps, 1);
    EXPECT_DOUBLE_EQ(e.time().time(), 0.0);

    e.time().SetTimeScale(1);
    // 12 frames give 0.2 s of scaled time, just enough for the scaled wait and more than the 0.1 s
    // that the ping and Temp need. The frames spent at scale zero count for nothing.
    RunFrames(e, 12);
    EXPECT_EQ(scaled.steps, 1);
    EXPECT_GT(fixed.fixed, 0);
    EXPECT_EQ(fixed.pings, 1);
    EXPECT_FALSE(tempHandle);
}

TEST(Routine, NestedRoutineResumesItsCaller) {
    engine::Engine e;
    auto& s = e.CreateObject("S").AddComponent<Stepper>();
    s.StartCoroutine(s.Parent());
    EXPECT_EQ(s.steps, 0);
    RunFrames(e, 1);
    // The child's 1 and the parent's 10 arrive in the same frame: the caller goes on as soon as
    // the nested routine ends, without waiting for another frame.
    EXPECT_EQ(s.steps, 11);
    EXPECT_EQ(engine::Internals(e).scheduler().RunningCount(), 0u);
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
    EXPECT_EQ(engine::Internals(e).scheduler().RunningCount(), 0u);
}

TEST(Routine, FrameTimeIsCappedAndScaled) {
    engine::Engine e;
    e.time().SetTimeScale(0.5f);
    e.Frame(2.0f);  // a long stall
    // The 2 s stall is first capped to a third of a second and then scaled by 0.5, giving about
    // 0.167 s. The unscaled delta keeps the full 2 s.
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
    // 31 frames are 0.517 s, one frame beyond the fifth call, so five calls join the one already
    // counted and make 6.
    RunFrames(e, 31);  // 0.1, 0.2, ... 0.5
    EXPECT_EQ(c.calls, 6);
    c.CancelInvoke("Ping");
    RunFrames(e, 30);
    EXPECT_EQ(c.calls, 6);

    c.Invoke("Ping", 0.1f);
    e.Destroy(&go);
    RunFrames(e, 30);  // must not touch the destroyed component
    // Has to be checked before the Missing call below, whose message in this same log contains
    // these words.
    EXPECT_FALSE(e.log().Contains("couldn't be called"));

    auto& other = e.CreateObject("D").AddComponent<Caller>();
    other.Invoke("Missing", 0);
    RunFrames(e, 1);
    EXPECT_TRUE(e.log().Contains("Trying to Invoke method: Missing couldn't be called."));
}

// Routines that stop, start and outlive each other while they run.
struct Crew : engine::Component {
    // The Guards point into the component itself, so the frames of its routines must be destroyed
    // before it is.
    int alive = 0;  // frames (with their locals) that still exist
    int steps = 0;
    engine::RoutineId other;

    struct Guard {
        int* n;
        explicit Guard(int* a) : n(a) { ++*n; }
        ~Guard() { --*n; }
    };
    engine::Routine Waiter() {
        Guard g(&alive);
        for (;;) {
            co_await engine::NextFrame{};
            ++steps;
        }
    }
    engine::Routine StopsSelfThenWaits(engine::RoutineId* self) {
        Guard g(&alive);
        co_await engine::NextFrame{};
        // Reads the id only after the first wait. The routine runs to that wait inside
        // StartCoroutine, before the caller has stored the returned id in the slot.
        StopCoroutine(*self);
        co_await engine::NextFrame{};
        steps += 100;
    }
    engine::Routine StopsOther() {
        Guard g(&alive);
        co_await engine::NextFrame{};
        StopCoroutine(other);
        co_await engine::NextFrame{};
        ++steps;
    }
    engine::Routine StartsAnother() {
        Guard g(&alive);
        co_await engine::NextFrame{};
        other = StartCoroutine(Waiter());
        // Long enough to keep this routine waiting through the few frames of the test, so it is
        // still counted at the end beside the one it started.
        co_await engine::WaitForSeconds{10};
    }
    engine::Routine Inner(engine::RoutineId* outer) {
        Guard g(&alive);
        co_await engine::NextFrame{};
        StopCoroutine(*outer);  // stops the routine that awaits this one
        co_await engine::NextFrame{};
        steps += 100;
    }
    engine::Routine Outer(engine::RoutineId* self) {
        Guard g(&alive);
        co_await Inner(self);
        steps += 1000;
    }
    engine::Routine NestedWait() {
        Guard g(&alive);
        co_await Waiter();
    }
    engine::Routine StopsEverything() {
        Guard g(&alive);
        co_await engine::NextFrame{};
        engine::Internals(engine()).scheduler().StopAll();
        co_await engine::NextFrame{};
        steps += 100;
    }
};

TEST(Routine, StoppingAndStartingFromInsideRoutinesIsSafe) {
    struct Case {
        const char* name;
        // Starts routines on `c`; returns the steps expected after a few frames.
        int (*start)(Crew& c, engine::RoutineId& slot);
        // Compared with both the scheduler's count and the live Guards. One number serves for both
        // because the routines left at the end hold one Guard each.
        int runningAfter;
    };
    const Case cases[] = {
        {"stops itself, then waits",
         [](Crew& c, engine::RoutineId& slot) {
             slot = c.StartCoroutine(c.StopsSelfThenWaits(&slot));
             return 0;
         },
         0},
        {"stops a waiting one",
         [](Crew& c, engine::RoutineId&) {
             c.other = c.StartCoroutine(c.Waiter());
             c.StartCoroutine(c.StopsOther());
             // Frame 1: the waiter counts 1, then the other routine stops it. Frame 2: the other
             // routine counts 1 and ends.
             return 1 + 1;  // the waiter's first step runs before it is stopped
         },
         0},
        {"starts one from inside",
         [](Crew& c, engine::RoutineId&) {
             c.StartCoroutine(c.StartsAnother());
             // The new waiter starts during frame 1 and first resumes in frame 2, so frames 2, 3
             // and 4 count 3.
             return 3;
         },
         2},
        {"a nested routine stops its caller",
         [](Crew& c, engine::RoutineId& slot) {
             slot = c.StartCoroutine(c.Outer(&slot));
             // Neither the 100 of Inner nor the 1000 of Outer may be added: stopping the caller
             // also ends the nested routine at its next wait.
             return 0;
         },
         0},
        {"stops every routine, its own too",
         [](Crew& c, engine::RoutineId&) {
             c.StartCoroutine(c.Waiter());
             c.StartCoroutine(c.StopsEverything());
             return 1;  // the waiter's first step came first
         },
         0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        engine::Engine e;
        auto& c = e.CreateObject("C").AddComponent<Crew>();
        engine::RoutineId slot;
        const int expected = k.start(c, slot);
        RunFrames(e, 4);
        EXPECT_EQ(c.steps, expected);
        EXPECT_EQ(engine::Internals(e).scheduler().RunningCount(),
                  static_cast<std::size_t>(k.runningAfter));
        EXPECT_EQ(c.alive, k.runningAfter);
    }
}

TEST(Routine, AWaitingNestedRoutineGoesWithItsOwner) {
    for (const bool destroy : {false, true}) {
        SCOPED_TRACE(destroy ? "destroyed" : "stopped from outside");
        engine::Engine e;
        auto& go = e.CreateObject("C");
        auto& c = go.AddComponent<Crew>();
        const engine::RoutineId id = c.StartCoroutine(c.NestedWait());
        RunFrames(e, 2);
        // One started routine holds two frames here, that of NestedWait and that of the Waiter it
        // awaits.
        EXPECT_EQ(c.alive, 2);
        int left = 0;
        if (destroy) {
            // The locals must go before the object does: count them from the outside.
            struct Watch : engine::Component {
                Crew* crew = nullptr;
                int* left = nullptr;
                void OnDestroy() override { *left = crew->alive; }
            };
            auto& w = go.AddComponent<Watch>();
            w.crew = &c;
            w.left = &left;
            e.Destroy(&go);
        } else {
            c.StopCoroutine(id);
            // Read with no frame in between: stopping from outside a routine destroys both frames
            // before StopCoroutine returns.
            left = c.alive;
        }
        RunFrames(e, 2);
        EXPECT_EQ(left, 0);
        EXPECT_EQ(engine::Internals(e).scheduler().RunningCount(), 0u);
    }
}

TEST(DelayedCall, ReschedulingItselfWithNoDelayWaitsForTheNextFrame) {
    struct Ticker : engine::Component {
        int calls = 0;
        Ticker() {
            Answer("Tick", [this] {
                // The limit keeps a failure finite: if a call with no delay ran again within the
                // same frame, the count would reach 100 at once instead of looping forever.
                if (++calls < 100)
                    Invoke("Tick", 0);
            });
        }
    };
    engine::Engine e;
    auto& t = e.CreateObject("T").AddComponent<Ticker>();
    t.Invoke("Tick", 0);
    RunFrames(e, 1);
    EXPECT_EQ(t.calls, 1);
    RunFrames(e, 2);
    EXPECT_EQ(t.calls, 3);
}

TEST(Routine, WaitsMadeWhileTheApplicationRestartsCountFromTheNewStart) {
    // A splash screen that starts its sequences as soon as it is shown.
    struct Splash : engine::Component {
        int scaled = 0, unscaled = 0, until = 0;
        bool open = false;
        engine::Routine Scaled() {
            co_await engine::WaitForSeconds{0.5f};
            ++scaled;
        }
        engine::Routine Unscaled() {
            co_await engine::WaitForSecondsRealtime{0.5f};
            ++unscaled;
        }
        engine::Routine Until() {
            co_await engine::WaitUntil{[this] { return open; }};
            ++until;
        }
        void OnEnable() override {
            StartCoroutine(Scaled());
            StartCoroutine(Unscaled());
            StartCoroutine(Until());
        }
    };
    engine::Engine e;
    e.RegisterScene("Splash",
                    [](engine::Engine& en) { en.CreateObject("S").AddComponent<Splash>(); });
    e.StartIn("Splash");
    // Takes the clock to about 2 s, so a wait still measured from the first run would end far
    // later than the 31 frames checked after the restart.
    RunFrames(e, 120);  // two seconds of the first run
    e.RestartApplication("Splash");
    // Looked up after the restart, so the counters read below belong to the component of the new
    // run.
    auto* s = e.FindObjectOfType<Splash>();
    ASSERT_NE(s, nullptr);
    s->open = true;
    RunFrames(e, 1);
    EXPECT_EQ(s->until, 1);
    // With the frame before, 31 frames make 0.517 s since the restart, just past both 0.5 s waits.
    RunFrames(e, 30);
    EXPECT_EQ(s->scaled, 1);
    EXPECT_EQ(s->unscaled, 1);
}

TEST(Time, FixedStepsFollowScaledTimeAndTheFrameCap) {
    struct FixedCounter : engine::Component {
        int fixed = 0;
        void FixedUpdate() override { ++fixed; }
    };
    struct Case {
        const char* name;
        float frame;
        int frames;
        float scale;
        // The counts fit a fixed step of 0.02 s with the remainder left over: six frames of 1/60 s
        // are 0.1 s and give 5, a stall capped at 0.333 s gives 16, and 0.1 s at half speed is
        // 0.05 s and gives 2.
        int steps;
    };
    const Case cases[] = {
        {"one step", 0.02f, 1, 1, 1},
        {"sixty a second", kFrame, 6, 1, 5},
        {"a long stall is capped at a third of a second", 1.0f, 1, 1, 16},
        {"half speed", 0.1f, 1, 0.5f, 2},
        {"held", 0.1f, 10, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Engine e;
        auto& f = e.CreateObject("F").AddComponent<FixedCounter>();
        e.time().SetTimeScale(c.scale);
        RunFrames(e, c.frames, c.frame);
        EXPECT_EQ(f.fixed, c.steps);
    }
}

TEST(Routine, AConditionThatEndsItsOwnRoutineDoesNotResumeIt) {
    // The condition hides its own panel when the time is up, which stops the routine.
    struct Panel : engine::Component {
        int frames = 0;
        bool after = false;
        engine::Routine Countdown() {
            co_await engine::WaitUntil{[this] {
                // The third check deactivates the owner and still returns true, so the scheduler
                // has to notice that the routine was stopped during the check before it acts on
                // the answer.
                if (++frames < 3)
                    return false;
                gameObject().SetActive(false);
                return true;
            }};
            after = true;
        }
    };
    engine::Engine e;
    auto& p = e.CreateObject("Panel").AddComponent<Panel>();
    p.StartCoroutine(p.Countdown());
    RunFrames(e, 5);
    EXPECT_FALSE(p.after);
    EXPECT_EQ(engine::Internals(e).scheduler().RunningCount(), 0u);
}

}  // namespace
