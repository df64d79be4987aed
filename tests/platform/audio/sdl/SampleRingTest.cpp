/*
 * Checks SampleRing, a queue of fixed capacity that one thread fills and another drains. Push and
 * Pop return how many samples they moved, which can be fewer than asked, so a caller must go by
 * that count and retry the rest. Counting fills the blocks with rising values, so a lost, repeated
 * or swapped sample shows up as a wrong number.
 */
#include "audio/sdl/SampleRing.h"

#include <gtest/gtest.h>

#include <numeric>
#include <thread>
#include <vector>

namespace audio::sdl {
namespace {

std::vector<float> Counting(std::size_t n, float from = 0) {
    std::vector<float> v(n);
    std::iota(v.begin(), v.end(), from);
    return v;
}

TEST(SampleRingTest, CapacityIsAPowerOfTwoAtLeastTheRequest) {
    EXPECT_EQ(SampleRing(1000).capacity(), 1024u);
    EXPECT_EQ(SampleRing(1024).capacity(), 1024u);
    EXPECT_GE(SampleRing(0).capacity(), 2u);
}

TEST(SampleRingTest, KeepsOrderAcrossTheWrap) {
    SampleRing ring(8);
    std::vector<float> out(8);
    ASSERT_EQ(ring.Push(Counting(6)), 6u);
    // Leaves one sample, the value 5, in the ring; with the six pushed next, the last Pop finds
    // seven, 5 to 11.
    ASSERT_EQ(ring.Pop({out.data(), 5}), 5u);
    ASSERT_EQ(ring.Push(Counting(6, 6)), 6u);  // wraps round the end
    ASSERT_EQ(ring.Pop(out), 7u);
    EXPECT_EQ(std::vector<float>(out.begin(), out.begin() + 7), Counting(7, 5));
    EXPECT_EQ(ring.size(), 0u);
}

TEST(SampleRingTest, FullRingTakesWhatFitsEmptyRingGivesWhatItHas) {
    SampleRing ring(4);
    EXPECT_EQ(ring.Push(Counting(6)), 4u);
    // A full ring refuses new samples and keeps the old ones.
    EXPECT_EQ(ring.Push(Counting(1)), 0u);
    std::vector<float> out(8, -1);
    EXPECT_EQ(ring.Pop(out), 4u);
    EXPECT_EQ(std::vector<float>(out.begin(), out.begin() + 4), Counting(4));
    EXPECT_EQ(out[4], -1) << "nothing written past what was there";
    EXPECT_EQ(ring.Pop(out), 0u);
}

TEST(SampleRingTest, ProducerAndConsumerThreadsSeeEverySampleInOrder) {
    SampleRing ring(64);
    constexpr std::size_t kTotal = 200000;
    std::vector<float> received;
    received.reserve(kTotal);
    std::thread consumer([&] {
        std::vector<float> chunk(48);
        while (received.size() < kTotal) {
            const std::size_t n = ring.Pop(chunk);
            received.insert(received.end(), chunk.begin(), chunk.begin() + n);
            if (n == 0)
                std::this_thread::yield();
        }
    });
    std::size_t sent = 0;
    while (sent < kTotal) {
        // The last block is shorter: 200000 is 5405 blocks of 37 and 15 over.
        const auto block =
            Counting(std::min<std::size_t>(37, kTotal - sent), static_cast<float>(sent % 4096));
        std::size_t done = 0;
        while (done < block.size()) {
            // Goes on after the part already taken, and yields while the ring is full.
            done += ring.Push({block.data() + done, block.size() - done});
            if (done < block.size())
                std::this_thread::yield();
        }
        sent += block.size();
    }
    // Only the consumer touches received until this join, which also makes its writes visible
    // here.
    consumer.join();
    ASSERT_EQ(received.size(), kTotal);
    // Blocks restart their count every 37 samples, offset by where they began.
    for (std::size_t i = 0; i < kTotal; i += 997) {
        // For i = 4985 the block starts at 4958, and 4958 % 4096 + 27 = 889.
        const std::size_t blockStart = i - i % 37;
        ASSERT_EQ(received[i], static_cast<float>(blockStart % 4096 + i % 37)) << i;
    }
}

}  // namespace
}  // namespace audio::sdl
