#pragma once

#include <atomic>

namespace rostrix {

// A request to stop a search, set from another thread (the window's Cancel) and polled by
// the engines between steps of their work.
class CancelFlag {
public:
    void request() { requested.store(true, std::memory_order_relaxed); }
    [[nodiscard]] bool isRequested() const { return requested.load(std::memory_order_relaxed); }

private:
    std::atomic<bool> requested{false};
};

// Whether a search given this flag, or none, was asked to stop.
[[nodiscard]] inline bool isRequested(const CancelFlag* cancel) {
    return cancel != nullptr && cancel->isRequested();
}

}  // namespace rostrix
