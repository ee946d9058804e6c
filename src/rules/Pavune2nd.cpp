#include "rules/Pavune2nd.h"

#include <algorithm>

#include "rules/SeedSource.h"

namespace Zemlo {

void Pavune2nd::init()
{
    queueFront = 0;
    queueSize = 0;
    returnedSize = 0;
}

void Pavune2nd::srand()
{
    std::mt19937& engine = sharedEngine();
    if (queueSize > 0) {
        return;
    }
    queueFront = 0;
    std::copy_n(returned.begin(), returnedSize, queue.begin());
    queueSize = returnedSize;
    returnedSize = 0;

    std::array<std::int8_t, SetSize> set = {1, 2, 3, 4, 5, 6};
    std::shuffle(set.begin(), set.end(), engine);
    std::copy(set.begin(), set.end(), queue.begin() + queueSize);
    queueSize += SetSize;
}

int Pavune2nd::get()
{
    if (queueSize == 0) {
        srand();
    }
    const int number = queue[queueFront];
    ++queueFront;
    --queueSize;
    return number;
}

void Pavune2nd::unget(const int number)
{
    // Cannot fill up in play (see ReturnedCapacity); if it ever did, the number is
    // simply not dealt again rather than written past the end.
    if (returnedSize < ReturnedCapacity) {
        returned[returnedSize] = static_cast<std::int8_t>(number);
        ++returnedSize;
    }
}

std::mt19937& Pavune2nd::sharedEngine()
{
    static std::mt19937 engine(SeedSource::draw());
    return engine;
}

} // namespace Zemlo
