#pragma once

#include <functional>
#include <mutex>

// Ties the completions still on their way to the ad object that asked for them.
// Once the object is gone its lifeline is cut: what is running finishes first,
// nothing runs afterwards. A completion must not delete its own ad object.
class HouseAdsLifeline {
public:
    // Runs the work unless the line was cut.
    void run(const std::function<void()>& work);

    // Waits for a running work to finish; afterwards run() does nothing.
    void cut();

private:
    std::mutex mutex_;
    bool alive_ = true;
};
