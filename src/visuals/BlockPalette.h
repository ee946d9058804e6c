#pragma once

#include "platform/base/Rgb.h"

// The block tiles in the palette the player chose (AccessSetting::palette): the
// standard sheet, or the colour-blind or the high-contrast one that tools/ draws
// in the same style, and the trail tints that match each.
class BlockPalette {
public:
    // The sheet of the chosen palette ("block.webp", "block_cb.webp", "block_hc.webp").
    static const char* sheet();
    // A shot's or a catch's trail is tinted like its tile.
    static engine::Rgb trailTint(int number);
};
