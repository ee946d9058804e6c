#pragma once

#include <cstdint>
#include <vector>

// A stored record's bytes: a body, a container, a play record payload.
using Bytes = std::vector<std::uint8_t>;
