#include "ads/sdk/HouseAdsDispatcher.h"

HouseAdsDispatcher::HouseAdsDispatcher()
    : thread([this] { run(); })
{
}

HouseAdsDispatcher::~HouseAdsDispatcher()
{
    {
        const std::lock_guard lock(mutex);
        stopping = true;
        queue.clear();
    }
    wake.notify_all();
    thread.join();
}

void HouseAdsDispatcher::post(const Clock::duration delay, Task task)
{
    {
        const std::lock_guard lock(mutex);
        if (stopping) {
            return;
        }
        queue.emplace(Key{now() + delay, posted++}, std::move(task));
    }
    wake.notify_all();
}

void HouseAdsDispatcher::waitIdle()
{
    std::unique_lock lock(mutex);
    idle.wait(lock, [this] { return stopping || (queue.empty() && !running); });
}

void HouseAdsDispatcher::useFrameClock()
{
    const std::lock_guard lock(mutex);
    frameClock = true;
}

void HouseAdsDispatcher::advanceTo(const Clock::duration elapsed)
{
    std::unique_lock lock(mutex);
    frameNow = Clock::time_point{} + elapsed;
    wake.notify_all();
    idle.wait(lock, [this] { return stopping || (!running && nothingDue()); });
}

HouseAdsDispatcher::Clock::time_point HouseAdsDispatcher::now() const
{
    return frameClock ? frameNow : Clock::now();
}

bool HouseAdsDispatcher::nothingDue() const
{
    return queue.empty() || queue.begin()->first.first > now();
}

void HouseAdsDispatcher::run()
{
    std::unique_lock lock(mutex);
    while (!stopping) {
        if (queue.empty()) {
            idle.notify_all();
            wake.wait(lock);
            continue;
        }
        const auto first = queue.begin();
        // A copy: the queue may be emptied while the thread waits.
        const Clock::time_point due = first->first.first;
        if (due > now() && frameClock) {
            // Whoever moves the frame clock waits for this moment.
            idle.notify_all();
            wake.wait(lock);
            continue;
        }
        if (due > now()) {
            wake.wait_until(lock, due);
            continue;
        }
        Task task = std::move(first->second);
        queue.erase(first);
        running = true;
        lock.unlock();
        task();
        lock.lock();
        running = false;
    }
    idle.notify_all();
}
