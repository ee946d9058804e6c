/*
 * Checks at compile time that the condition carries no padding: 24 bytes.
 */
#include "condition/GameCondition.h"

static_assert(sizeof(GameCondition) == 6 * sizeof(std::int32_t), "six 32-bit fields, stored in this order");
