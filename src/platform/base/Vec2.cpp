/*
 * Measures a vector with std::hypot, which avoids overflow in the squares.
 */
#include "platform/base/Vec2.h"

#include <cmath>

namespace engine {

float Vec2::length() const
{
    return std::hypot(x, y);
}

}  // namespace engine
