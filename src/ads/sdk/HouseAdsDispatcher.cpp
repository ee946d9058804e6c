/*
 * Runs posted tasks one at a time on a single thread, ordered by due time and then by posting
 * number. mutex_ guards the queue, the flags and the frame time; wake_ tells the thread that
 * something changed, idle_ lets waitIdle() and advanceTo() check whether their work is done. Due
 * times come from the steady clock or, after useFrameClock(), from the time that advanceTo() sets.
 */
#include "ads/sdk/HouseAdsDispatcher.h"

// thread_ is the last member declared, so the others exist before run() uses them.
HouseAdsDispatcher::HouseAdsDispatcher()
    : thread_([this] { run(); })
{
}

HouseAdsDispatcher::~HouseAdsDispatcher()
{
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
        queue_.clear();
    }
    wake_.notify_all();
    thread_.join();
}

void HouseAdsDispatcher::post(const Clock::duration delay, Task task)
{
    {
        const std::lock_guard lock(mutex_);
        if (stopping_) {
            return;
        }
        queue_.emplace(Key{now() + delay, posted_++}, std::move(task));
    }
    wake_.notify_all();
}

void HouseAdsDispatcher::waitIdle()
{
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return stopping_ || (queue_.empty() && !running_); });
}

void HouseAdsDispatcher::useFrameClock()
{
    const std::lock_guard lock(mutex_);
    frameClock_ = true;
}

void HouseAdsDispatcher::advanceTo(const Clock::duration elapsed)
{
    std::unique_lock lock(mutex_);
    frameNow_ = Clock::time_point{} + elapsed;
    wake_.notify_all();
    idle_.wait(lock, [this] { return stopping_ || (!running_ && nothingDue()); });
}

HouseAdsDispatcher::Clock::time_point HouseAdsDispatcher::now() const
{
    return frameClock_ ? frameNow_ : Clock::now();
}

bool HouseAdsDispatcher::nothingDue() const
{
    return queue_.empty() || queue_.begin()->first.first > now();
}

void HouseAdsDispatcher::run()
{
    std::unique_lock lock(mutex_);
    while (!stopping_) {
        if (queue_.empty()) {
            idle_.notify_all();
            wake_.wait(lock);
            continue;
        }
        const auto first = queue_.begin();
        // A copy: the queue may be emptied while the thread waits.
        const Clock::time_point due = first->first.first;
        if (due > now() && frameClock_) {
            // Whoever moves the frame clock waits for this moment.
            idle_.notify_all();
            wake_.wait(lock);
            continue;
        }
        if (due > now()) {
            // post() wakes this early, so a new task that is due sooner gets its turn.
            wake_.wait_until(lock, due);
            continue;
        }
        Task task = std::move(first->second);
        queue_.erase(first);
        // The task has left the queue but still counts as work for the waiters. It runs unlocked
        // so that it can call post() itself.
        running_ = true;
        lock.unlock();
        task();
        lock.lock();
        running_ = false;
    }
    idle_.notify_all();
}
