#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <thread>
#include <utility>

// The SDK's own thread: every call's work and its completion run here, after the
// delay a real ad network would take. Tasks due at the same time run in the order
// they were posted.
class HouseAdsDispatcher {
public:
    using Task = std::function<void()>;
    using Clock = std::chrono::steady_clock;

    HouseAdsDispatcher();
    // Drops whatever is still waiting and joins the thread; a task that is running
    // finishes first.
    ~HouseAdsDispatcher();

    HouseAdsDispatcher(const HouseAdsDispatcher&) = delete;
    HouseAdsDispatcher& operator=(const HouseAdsDispatcher&) = delete;

    void post(Clock::duration delay, Task task);

    // Returns once nothing is waiting or running, including what the tasks posted.
    void waitIdle();

    // From now on time stands still but for advanceTo: a task is due when the frame
    // clock has passed its delay. Called before anything is posted.
    void useFrameClock();
    // Moves the frame clock to `elapsed` from its start and returns once every task
    // due by then has run, including those they posted that are due too.
    void advanceTo(Clock::duration elapsed);

private:
    using Key = std::pair<Clock::time_point, std::uint64_t>;

    void run();
    // The wall clock, or the frame clock once it is used. Under the lock.
    Clock::time_point now() const;
    bool nothingDue() const;

    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::map<Key, Task> queue_;
    std::uint64_t posted_ = 0;
    bool running_ = false;
    bool stopping_ = false;
    bool frameClock_ = false;
    Clock::time_point frameNow_{};
    std::thread thread_;
};
