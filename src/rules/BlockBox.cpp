/*
 * Shifts blocks through a small array: add moves the rest back to free slot 0, del closes the gap.
 */
#include "rules/BlockBox.h"

#include <algorithm>

void BlockBox::initProc(const int newCapacity)
{
    capacity = std::clamp(newCapacity, 0, MaxCapacity);
    slots = {};
}

bool BlockBox::add(const int number, const BlockHandle handle)
{
    // Slots fill from the front, so an occupied last slot means full; testing capacity 0 first
    // avoids index -1.
    if (capacity == 0 || slots[capacity - 1].number != 0) {
        return false;
    }
    // Runs from the back, so each block is copied before its slot is overwritten.
    for (int k = capacity - 1; k >= 1; --k) {
        slots[k] = slots[k - 1];
    }
    slots[0] = {number, handle};
    return true;
}

bool BlockBox::del()
{
    if (capacity == 0 || slots[0].number == 0) {
        return false;
    }
    for (int k = 0; k + 1 < capacity; ++k) {
        slots[k] = slots[k + 1];
    }
    slots[capacity - 1] = {};
    return true;
}

BlockBox::BlockData BlockBox::get(const unsigned index) const
{
    return index < static_cast<unsigned>(capacity) ? slots[index] : BlockData{};
}

bool BlockBox::set(const unsigned index, const int number, const BlockHandle handle)
{
    if (index >= static_cast<unsigned>(capacity)) {
        return false;
    }
    slots[index] = {number, handle};
    return true;
}

bool BlockBox::isEmpty(const unsigned k) const
{
    if (k == 0 || k > static_cast<unsigned>(capacity)) {
        return false;
    }
    // With capacity 3 and k = 2, an empty slot 1 means slot 2 is empty too.
    return slots[capacity - k].number == 0;
}
