/*
 * Plays actions one after another on one node. Only the first begins in start; each later one
 * begins inside step once its predecessor is done, so it starts from the node as that one left it.
 */
#include "platform/actions/Sequence.h"

#include <algorithm>

namespace engine {

Sequence* Sequence::create(const std::vector<Action*>& steps)
{
    return engine::create<Sequence>(steps);
}

bool Sequence::init(const std::vector<Action*>& steps)
{
    // Checked before steps_ is filled, so a refused list leaves the destructor nothing to release.
    if (std::find(steps.begin(), steps.end(), nullptr) != steps.end()) {
        return false;
    }
    steps_ = steps;
    for (Action* step : steps_) {
        step->retain();
    }
    return true;
}

Sequence::~Sequence()
{
    for (Action* step : steps_) {
        step->release();
    }
}

void Sequence::start(Node* target)
{
    Action::start(target);
    current_ = 0;
    if (!steps_.empty()) {
        steps_.front()->start(target);
    }
}

float Sequence::step(float seconds)
{
    float left = seconds;
    while (current_ < steps_.size()) {
        Action* running = steps_[current_];
        left = running->step(left);
        if (!running->isDone()) {
            return 0.0f;
        }
        if (++current_ < steps_.size()) {
            steps_[current_]->start(target());
        }
    }
    return left;
}

bool Sequence::isDone() const
{
    return current_ >= steps_.size();
}

float Sequence::duration() const
{
    float total = 0.0f;
    for (const Action* step : steps_) {
        // An endless step reports -1 (RepeatForever) and counts as 0 here instead of shortening
        // the total.
        total += std::max(step->duration(), 0.0f);
    }
    return total;
}

}  // namespace engine
