/*
 * Maps the player's palette setting to a tile sheet and to the matching trail tints. The setting
 * is read afresh at each call and nothing is cached, so a change takes effect with the next
 * lookup.
 */
#include "visuals/BlockPalette.h"

#include <algorithm>
#include <array>

#include "records/AccessSetting.h"

namespace {

constexpr std::array<const char*, AccessSetting::paletteCount> sheetFiles = {
    "block.webp",
    "block_cb.webp",
    "block_hc.webp",
};

// Per palette, numbers 1 to 6: the tile's hue lightened; the 7's trail is white.
using Tints = std::array<engine::Rgb, 6>;
constexpr std::array<Tints, AccessSetting::paletteCount> trailTints = {{
    {{{128, 128, 224}, {224, 128, 128}, {224, 128, 224}, {128, 224, 128}, {128, 224, 224}, {224, 224, 128}}},
    {{{197, 106, 255}, {230, 149, 112}, {255, 173, 244}, {102, 176, 161}, {143, 250, 218}, {255, 244, 118}}},
    {{{212, 152, 247}, {157, 104, 102}, {233, 160, 178}, {152, 196, 102}, {109, 250, 255}, {255, 255, 148}}},
}};

std::size_t chosen()
{
    // Both tables are indexed through this one function, so sheet and tint agree, and a setting
    // out of range falls to the nearest palette: 5 becomes 2.
    return static_cast<std::size_t>(std::clamp(AccessSetting::palette, 0, AccessSetting::paletteCount - 1));
}

}  // namespace

const char* BlockPalette::sheet()
{
    return sheetFiles[chosen()];
}

engine::Rgb BlockPalette::trailTint(const int number)
{
    if (number < 1 || number > 6) {
        return engine::Rgb::White;
    }
    return trailTints[chosen()][static_cast<std::size_t>(number - 1)];
}
