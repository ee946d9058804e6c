/*
 * Hands pictures from a reading thread to the caller through entries_, queue_ and heldBytes_, all
 * guarded by mutex_. ask() adds an entry and its place in the queue, readAhead() moves it from
 * Queued through Reading to Read, and take() or drop() erases it. changed_ serves both directions:
 * it tells the thread that there is work or room, and the waiting callers that a read has ended.
 */
#include "platform/draw/PictureDecoder.h"

#include <algorithm>

namespace engine {

// The thread must be joined before thread_ is destroyed, since destroying a joinable std::thread
// ends the program.
PictureDecoder::~PictureDecoder()
{
    stop();
}

void PictureDecoder::ask(const std::vector<std::string>& files)
{
    DecodedImage::prepare();
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        for (const std::string& file : files) {
            // Insertion succeeds only for a new name, so a file already queued, being read or
            // waiting to be taken is not queued twice.
            if (entries_.try_emplace(file).second) {
                queue_.push_back(file);
            }
        }
        if (queue_.empty() || thread_.joinable()) {
            changed_.notify_all();
            return;
        }
    }
    thread_ = std::thread([this] { readAhead(); });
}

DecodedImage PictureDecoder::take(const std::string& file)
{
    std::unique_lock<std::mutex> lock(mutex_);
    const auto it = entries_.find(file);
    // A file still queued is read by the caller, not waited for behind those ahead of it. Its
    // entry goes before the lock is released, so the thread cannot read it too.
    if (it == entries_.end() || it->second.state == State::Queued) {
        if (it != entries_.end()) {
            queue_.erase(std::find(queue_.begin(), queue_.end(), file));
            entries_.erase(it);
        }
        lock.unlock();
        DecodedImage::prepare();
        return DecodedImage::read(file);
    }
    // Only this thread erases entries, so `it` stays valid while the read ends.
    changed_.wait(lock, [&it] { return it->second.state == State::Read; });
    DecodedImage image = std::move(it->second.image);
    heldBytes_ -= image.bytes();
    entries_.erase(it);
    // The bytes given up may bring the total under the limit, so the thread is woken to look
    // again.
    changed_.notify_all();
    return image;
}

void PictureDecoder::drop()
{
    // Declared before the lock, so it is destroyed after it and the pictures are freed with the
    // mutex released.
    std::map<std::string, Entry> dropped;
    const std::lock_guard<std::mutex> lock(mutex_);
    dropped.swap(entries_);
    queue_.clear();
    heldBytes_ = 0;
}

void PictureDecoder::drop(const std::vector<std::string>& files)
{
    std::vector<DecodedImage> dropped;  // freed once the lock is let go
    const std::lock_guard<std::mutex> lock(mutex_);
    for (const std::string& file : files) {
        const auto it = entries_.find(file);
        if (it == entries_.end()) {
            continue;
        }
        if (it->second.state == State::Queued) {
            queue_.erase(std::find(queue_.begin(), queue_.end(), file));
        }
        heldBytes_ -= it->second.image.bytes();
        dropped.push_back(std::move(it->second.image));
        entries_.erase(it);
    }
    changed_.notify_all();
}

void PictureDecoder::stop()
{
    drop();
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        // Set under the lock so that the thread cannot miss it between testing its condition and
        // going to sleep.
        stopping_ = true;
    }
    changed_.notify_all();
    if (thread_.joinable()) {
        thread_.join();
    }
    // The thread has ended by now, so no lock is needed; left true, the flag would end the next
    // thread at once.
    stopping_ = false;
}

std::size_t PictureDecoder::heldBytes() const
{
    const std::lock_guard<std::mutex> lock(mutex_);
    return heldBytes_;
}

void PictureDecoder::waitUntilResting() const
{
    std::unique_lock<std::mutex> lock(mutex_);
    changed_.wait(lock, [this] { return !thread_.joinable() || (!reading_ && !mayRead()); });
}

bool PictureDecoder::mayRead() const
{
    // The limit is tested before a read, not against its result, so the total can pass it by one
    // picture.
    return !queue_.empty() && heldBytes_ < HeldBytesLimit;
}

// The thread: one file at a time, the lock let go while it is read. A picture
// dropped while it was read is freed here.
void PictureDecoder::readAhead()
{
    std::unique_lock<std::mutex> lock(mutex_);
    while (true) {
        changed_.wait(lock, [this] { return stopping_ || mayRead(); });
        if (stopping_) {
            DecodedImage::endThread();
            return;
        }
        const std::string file = std::move(queue_.front());
        queue_.pop_front();
        entries_[file].state = State::Reading;
        reading_ = true;
        lock.unlock();
        DecodedImage image = DecodedImage::read(file);
        lock.lock();
        reading_ = false;
        const auto it = entries_.find(file);
        // A file dropped and asked for again during its read has a new entry in State::Queued;
        // this result is then discarded and the file keeps its new turn.
        if (it != entries_.end() && it->second.state == State::Reading) {
            heldBytes_ += image.bytes();
            it->second.image = std::move(image);
            it->second.state = State::Read;
        }
        changed_.notify_all();
    }
}

}  // namespace engine
