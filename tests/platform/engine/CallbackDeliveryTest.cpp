// The point of the frame where results queued off the main thread are handed out: after input,
// before any game code of the frame (fixed steps, Update, sequences, delayed calls), and in
// the new frame's time.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Recorder.h"
#include "engine/Engine.h"
#include "engine/Subsystem.h"

namespace engine {
namespace {

class Hooks final : public Subsystem {
public:
    Hooks(Journal& journal, Engine& engine) : journal_(journal), engine_(engine) {}
    void BeginFrame() override { journal_.Add("hooks", "BeginFrame"); }
    void DeliverCallbacks() override {
        journal_.Add("hooks", "DeliverCallbacks");
        deliveredAt.push_back(engine_.time().time());
    }
    void FixedStep() override { journal_.Add("hooks", "FixedStep"); }
    std::vector<double> deliveredAt;

private:
    Journal& journal_;
    Engine& engine_;
};

class Delayed final : public Component {
public:
    explicit Delayed(Journal& journal) : journal_(journal) {
        Answer("Later", [this] { journal_.Add("game", "Invoke"); });
    }
    void Start() override { Invoke("Later", 0.01f); }

private:
    Journal& journal_;
};

TEST(CallbackDelivery, ComesAfterInputAndBeforeEveryGameCallOfTheFrame) {
    Journal journal;
    Engine e;
    Hooks& hooks = e.AddSubsystem<Hooks>(journal, e);
    GameObject& o = e.CreateObject("o");
    o.AddComponent<Recorder>(journal, "game");
    o.AddComponent<Delayed>(journal);
    e.Frame(0.02f);  // Awake and Start are not frame calls; this frame starts the delayed call
    journal.calls.clear();

    e.Frame(0.02f);
    const int begin = journal.IndexOf("hooks.BeginFrame");
    const int deliver = journal.IndexOf("hooks.DeliverCallbacks");
    ASSERT_GE(begin, 0);
    ASSERT_GE(deliver, 0);
    EXPECT_LT(begin, deliver);
    for (const char* game :
         {"hooks.FixedStep", "game.FixedUpdate", "game.Update", "game.Invoke", "game.LateUpdate"}) {
        const int at = journal.IndexOf(game);
        ASSERT_GE(at, 0) << game;
        EXPECT_LT(deliver, at) << game;
    }
    EXPECT_EQ(journal.Count("hooks.DeliverCallbacks"), 1);
    // Handlers see the time of the frame they run in.
    ASSERT_EQ(hooks.deliveredAt.size(), 2u);
    EXPECT_DOUBLE_EQ(hooks.deliveredAt[1], e.time().time());
    EXPECT_GT(hooks.deliveredAt[1], hooks.deliveredAt[0]);
}

}  // namespace
}  // namespace engine
