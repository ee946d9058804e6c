#pragma once

#include "platform/Rgb.h"

// The house ads themselves: our own game's features, advertised to its players.
// Loads hand out rolling creative numbers; any number picks an entry here.
class HouseAdsCatalog {
public:
    struct Creative {
        const char* headline;
        const char* text;
        engine::Rgb top;    // background gradient, upper edge
        engine::Rgb bottom; // and lower edge
    };

    static const Creative& banner(int creative);
    static const Creative& card(int creative);
};
