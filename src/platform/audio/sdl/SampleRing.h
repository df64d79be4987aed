// A single-producer, single-consumer ring of samples without locks: the main thread pushes
// each frame's mix, the device's audio thread pops what it needs. Neither side ever waits.
#pragma once

#include <atomic>
#include <cstddef>
#include <span>
#include <vector>

namespace audio::sdl {

class SampleRing {
public:
    // Room for at least `capacity` samples (rounded up to a power of two).
    explicit SampleRing(std::size_t capacity);

    // Producer side. Returns how many samples fitted; the rest are dropped.
    std::size_t Push(std::span<const float> samples);
    // Consumer side. Returns how many samples were read.
    std::size_t Pop(std::span<float> out);

    // Either side; exact only when the other side is idle.
    std::size_t size() const;
    std::size_t capacity() const { return buffer_.size(); }

private:
    std::vector<float> buffer_;
    std::size_t mask_;
    // Free-running counters; their difference is the fill. Kept apart against false sharing.
    alignas(64) std::atomic<std::size_t> written_{0};
    alignas(64) std::atomic<std::size_t> read_{0};
};

}  // namespace audio::sdl
