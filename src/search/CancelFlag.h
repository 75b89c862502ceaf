#pragma once

#include <atomic>

namespace rostrix {

// A request to stop a search, set from another thread (the window's Cancel) and polled by
// the engines between steps of their work; the other way, how far the count has come, for the
// window's estimate of the time left.
class CancelFlag {
public:
    void request() { requested.store(true, std::memory_order_relaxed); }
    [[nodiscard]] bool isRequested() const { return requested.load(std::memory_order_relaxed); }

    // The share of the teams accounted for, 0 to 1; reported by the searching thread.
    void reportDone(double fraction) const { done.store(fraction, std::memory_order_relaxed); }
    [[nodiscard]] double doneFraction() const { return done.load(std::memory_order_relaxed); }

private:
    std::atomic<bool> requested{false};
    mutable std::atomic<double> done{0};
};

// Whether a search given this flag, or none, was asked to stop.
[[nodiscard]] inline bool isRequested(const CancelFlag* cancel) {
    return cancel != nullptr && cancel->isRequested();
}

}  // namespace rostrix
