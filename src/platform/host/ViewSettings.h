#pragma once

#include <string>

namespace engine {

// What the application asks of its view before it exists: the buffer sizes in bits
// and the multisampling. The SDL backend draws with its 8-bit RGBA software
// renderer whatever is asked (it has no depth or stencil use); the values are kept
// so the start-up code states what it needs.
struct ViewSettings {
    int redBits = 8;
    int greenBits = 8;
    int blueBits = 8;
    int alphaBits = 8;
    int depthBits = 24;
    int stencilBits = 8;
    int samples = 0;
};

}  // namespace engine
