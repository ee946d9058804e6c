/*
 * Runs several actions on one node at the same time, giving each unfinished part the full frame
 * time.
 */
#include "platform/actions/Spawn.h"

#include <algorithm>

namespace engine {

Spawn* Spawn::create(const std::vector<Action*>& parts)
{
    return engine::create<Spawn>(parts);
}

bool Spawn::init(const std::vector<Action*>& parts)
{
    // Nulls are refused before anything is retained, so the destructor releases only what init
    // retained.
    if (std::find(parts.begin(), parts.end(), nullptr) != parts.end()) {
        return false;
    }
    parts_ = parts;
    for (Action* part : parts_) {
        part->retain();
    }
    return true;
}

Spawn::~Spawn()
{
    for (Action* part : parts_) {
        part->release();
    }
}

void Spawn::start(Node* target)
{
    Action::start(target);
    for (Action* part : parts_) {
        part->start(target);
    }
}

float Spawn::step(float seconds)
{
    float left = seconds;
    for (Action* part : parts_) {
        if (!part->isDone()) {
            // The part that ends last leaves the least time: parts of 0.2 s and 0.5 s stepped by
            // 0.6 s leave 0.4 and 0.1, so 0.1 is passed on.
            left = std::min(left, part->step(seconds));
        }
    }
    return isDone() ? left : 0.0f;
}

bool Spawn::isDone() const
{
    return std::all_of(parts_.begin(), parts_.end(), [](const Action* part) { return part->isDone(); });
}

float Spawn::duration() const
{
    float longest = 0.0f;
    for (const Action* part : parts_) {
        longest = std::max(longest, part->duration());
    }
    return longest;
}

}  // namespace engine
