#pragma once

#include "platform/base/Rgb.h"
#include "ui/Text.h"

// The house ads themselves: our own game's features, advertised to its players.
// Loads hand out rolling creative numbers; any number picks an entry here.
class HouseAdsCatalog {
public:
    struct Creative {
        Text headline;
        Text text;
        engine::Rgb top;    // background gradient, upper edge
        engine::Rgb bottom; // and lower edge
    };

    static const Creative& banner(int creative);
    static const Creative& card(int creative);

    // The captions every ad carries: its mark, the banner's button, the card's close button.
    static const Text mark;
    static const Text play;
    static const Text close;
};
