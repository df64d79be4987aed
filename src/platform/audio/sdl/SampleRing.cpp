/*
 * A lock-free queue of samples between one pushing and one popping thread. Each side stores only
 * its own running counter, and the power-of-two size lets a mask turn counters into indexes.
 */
#include "SampleRing.h"

#include <algorithm>
#include <bit>

namespace audio::sdl {

SampleRing::SampleRing(std::size_t capacity)
    : buffer_(std::bit_ceil(std::max<std::size_t>(capacity, 2))), mask_(buffer_.size() - 1) {}

std::size_t SampleRing::Push(std::span<const float> samples) {
    const std::size_t w = written_.load(std::memory_order_relaxed);
    const std::size_t r = read_.load(std::memory_order_acquire);
    // The counters' difference is the fill level; samples beyond the free room are not taken, and
    // the returned count says so.
    const std::size_t n = std::min(samples.size(), buffer_.size() - (w - r));
    for (std::size_t i = 0; i < n; ++i)
        buffer_[(w + i) & mask_] = samples[i];
    // Releasing after the copy ensures that a reader who sees the new count also sees the samples.
    written_.store(w + n, std::memory_order_release);
    return n;
}

std::size_t SampleRing::Pop(std::span<float> out) {
    const std::size_t r = read_.load(std::memory_order_relaxed);
    const std::size_t w = written_.load(std::memory_order_acquire);
    const std::size_t n = std::min(out.size(), w - r);
    for (std::size_t i = 0; i < n; ++i)
        out[i] = buffer_[(r + i) & mask_];
    read_.store(r + n, std::memory_order_release);
    return n;
}

std::size_t SampleRing::size() const {
    return written_.load(std::memory_order_acquire) - read_.load(std::memory_order_acquire);
}

}  // namespace audio::sdl
