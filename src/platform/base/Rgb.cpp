/*
 * Defines the named colours; the constexpr constructor makes them constant-initialised, so other
 * static objects can use them while starting up.
 */
#include "platform/base/Rgb.h"

namespace engine {

const Rgb Rgb::White{255, 255, 255};
const Rgb Rgb::Black{0, 0, 0};
const Rgb Rgb::Red{255, 0, 0};
const Rgb Rgb::Green{0, 255, 0};
const Rgb Rgb::Blue{0, 0, 255};
const Rgb Rgb::Yellow{255, 255, 0};
const Rgb Rgb::Orange{255, 127, 0};
const Rgb Rgb::Gray{166, 166, 166};

}  // namespace engine
