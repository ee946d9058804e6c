#pragma once

#include <array>
#include <cstdint>
#include <random>

namespace Zemlo {

// Deals the numbers 1 to 6 for new lines in shuffled sets of six, and takes back the
// numbers the field rejected so that they are dealt first once the current set is
// used up. It never deals a 7. A value: copies carry the pending numbers, and every
// generator of the process shuffles with the one shared engine.
class Pavune2nd {
public:
    // Empties both queues.
    void init();

    // Refills the queue when it is empty: first the returned numbers, oldest first,
    // then a fresh shuffled set.
    void srand();

    // The next number, 1 to 6.
    int get();

    // Gives a number back; it is dealt again after the current set.
    void unget(int number);

    // The engine every generator shuffles with, seeded once per process from the
    // seed source. Tests may reseed it to replay a sequence.
    static std::mt19937& sharedEngine();

private:
    static constexpr int SetSize = 6;

    // Each column of a line gives back at most five of the six numbers it draws, so
    // the returned queue settles below 40 numbers; 64 leaves room to spare.
    static constexpr int ReturnedCapacity = 64;

    // Numbers are 1 to 6, kept as bytes so that a copy of the field stays small.
    std::array<std::int8_t, ReturnedCapacity + SetSize> queue{};
    int queueFront_ = 0;
    int queueSize_ = 0;
    std::array<std::int8_t, ReturnedCapacity> returned{};
    int returnedSize_ = 0;
};

} // namespace Zemlo
