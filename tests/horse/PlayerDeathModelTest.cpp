// The death-model picker shows the model the saved "playercount" names, and falls back to the
// first (with a log line) when the save names none.
#include "horse/PlayerDeathModel.h"

#include <gtest/gtest.h>

#include <optional>

#include "engine/Engine.h"
#include "support/SceneRunner.h"

namespace horse {
namespace {

// An empty `saved` means the pref is never written, which differs from a saved 0. `shown` is an
// index into Brown, White, Black.
struct IndexCase {
    const char* name;
    std::optional<int> saved;
    int shown;
    bool logged;
};

void PrintTo(const IndexCase& c, std::ostream* os) {
    *os << c.name;
}

class PlayerDeathModelIndex : public ::testing::TestWithParam<IndexCase> {};

TEST_P(PlayerDeathModelIndex, ShowsOneModel) {
    const IndexCase& c = GetParam();
    SceneRunner run(0.1f);
    engine::Engine& e = run.e;
    if (c.saved)
        e.prefs().SetInt("playercount", *c.saved);
    std::vector<engine::GameObject*> models;
    for (const char* name : {"Brown", "White", "Black"})
        models.push_back(&e.CreateObject(name));
    e.CreateObject("Picker").AddComponentWith<PlayerDeathModel>([&](PlayerDeathModel& p) {
        for (engine::GameObject* m : models)
            p.models.emplace_back(*m);
    });
    run.RunFrames(1);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(models[i]->activeSelf(), i == c.shown) << models[i]->name();
    EXPECT_EQ(e.log().Contains("PlayerDeathModel: no model at playercount "), c.logged);
}

// Valid indices are 0 to 2. Both 3 and -1 fall back to 0 with a log line; with nothing saved, 0 is
// chosen silently.
INSTANTIATE_TEST_SUITE_P(Saved, PlayerDeathModelIndex,
                         ::testing::Values(IndexCase{"nothing saved", std::nullopt, 0, false},
                                           IndexCase{"the last", 2, 2, false},
                                           IndexCase{"past the end", 3, 0, true},
                                           IndexCase{"negative", -1, 0, true}));

}  // namespace
}  // namespace horse
