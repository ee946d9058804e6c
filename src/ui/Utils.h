#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

namespace engine {
class Sprite;
struct Rgb;
}

// Small helpers that several screens share.
class Utils {
public:
    // The value with a comma between groups of three digits: -1005 gives "-1,005".
    static std::string formatNumber(std::int32_t value);
    // The lists one after the other (of picture files, say).
    static std::vector<std::string> joined(std::initializer_list<std::vector<std::string>> lists);

    // Cuts `count` cells of width × height from a sheet, `columns` to a row from
    // (originX, originY) downwards, into frames named "<file>/NNN" numbered from
    // `first`. Frames already registered stay as they are.
    static void RegisterSpriteFrame2(const std::string& file, std::int32_t count, std::int32_t width,
                                     std::int32_t height, std::int32_t columns, std::int32_t first,
                                     std::int32_t originX, std::int32_t originY);

    // A flat, untextured rectangle of one colour: veils, bars, bands and frames.
    static engine::Sprite* createRectangle(float width, float height, const engine::Rgb& color,
                                           std::uint8_t opacity = 255);
};
