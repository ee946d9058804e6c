#include "rules/Pavune2nd.h"

#include <algorithm>

#include "rules/SeedSource.h"

namespace Zemlo {

void Pavune2nd::init()
{
    queueFront_ = 0;
    queueSize_ = 0;
    returnedSize_ = 0;
}

void Pavune2nd::srand()
{
    std::mt19937& engine = sharedEngine();
    if (queueSize_ > 0) {
        return;
    }
    queueFront_ = 0;
    std::copy_n(returned.begin(), returnedSize_, queue.begin());
    queueSize_ = returnedSize_;
    returnedSize_ = 0;

    std::array<std::int8_t, SetSize> set = {1, 2, 3, 4, 5, 6};
    std::shuffle(set.begin(), set.end(), engine);
    std::copy(set.begin(), set.end(), queue.begin() + queueSize_);
    queueSize_ += SetSize;
}

int Pavune2nd::get()
{
    if (queueSize_ == 0) {
        srand();
    }
    const int number = queue[queueFront_];
    ++queueFront_;
    --queueSize_;
    return number;
}

void Pavune2nd::unget(const int number)
{
    // Cannot fill up in play (see ReturnedCapacity); if it ever did, the number is
    // simply not dealt again rather than written past the end.
    if (returnedSize_ < ReturnedCapacity) {
        returned[returnedSize_] = static_cast<std::int8_t>(number);
        ++returnedSize_;
    }
}

std::mt19937& Pavune2nd::sharedEngine()
{
    static std::mt19937 engine(SeedSource::draw());
    return engine;
}

} // namespace Zemlo
