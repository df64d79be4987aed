// The log's read-back: a text is found inside lines of either level, and counted once a line.
#include "engine/Log.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(LogReadBack, FindsAndCountsLinesThatContainTheText) {
    Log log;
    EXPECT_FALSE(log.Contains("ad"));
    EXPECT_EQ(log.Count("ad"), 0);
    log.Info("Interstitial ad is not ready yet.");
    log.Error("Rewarded ad failed: no fill");
    log.Info("ad ad ad");  // one line, counted once
    log.Info("Time has run out!");
    EXPECT_TRUE(log.Contains("ad is not"));
    EXPECT_EQ(log.Count("ad"), 3);
    EXPECT_EQ(log.Count("Rewarded"), 1) << "error lines count too";
    EXPECT_EQ(log.Count("run out!"), 1);
    EXPECT_EQ(log.Count("banner"), 0);
    log.Clear();
    EXPECT_EQ(log.Count("ad"), 0);
}

}  // namespace
}  // namespace engine
