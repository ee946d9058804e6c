/*
 * Turns integers into grouped text, registers the cells of a sprite sheet as named frames, builds
 * solid rectangles and concatenates string lists. The functions do not depend on each other. Only
 * the frame registration changes shared state: it fetches the sheet through the texture cache and
 * leaves the frames in the sprite frame cache, to be looked up by name.
 */
#include "ui/Utils.h"

#include <cstdio>
#include <initializer_list>
#include <string>
#include <vector>

#include "platform/base/Device.h"
#include "platform/base/Rgb.h"
#include "platform/draw/Sprite.h"
#include "platform/draw/SpriteFrameCache.h"
#include "platform/draw/TextureCache.h"

std::string Utils::formatNumber(const std::int32_t value)
{
    // Widened first, so that the most negative value has a magnitude too.
    std::int64_t magnitude = value < 0 ? -static_cast<std::int64_t>(value) : value;
    std::vector<int> groups;
    // Splits off the lowest three digits each time, so the groups come out last first: 1234567
    // gives 567, then 234, and leaves 1 as the leading part. The loop below walks them backwards
    // to build "1,234,567".
    while (magnitude >= 1000) {
        groups.push_back(static_cast<int>(magnitude % 1000));
        magnitude /= 1000;
    }
    std::string text = (value < 0 ? "-" : "") + std::to_string(magnitude);
    for (auto group = groups.rbegin(); group != groups.rend(); ++group) {
        char digits[8];
        // The zero padding matters inside a number: 1005 has the group 5, which must appear as
        // "005".
        std::snprintf(digits, sizeof digits, ",%03d", *group);
        text += digits;
    }
    return text;
}

void Utils::RegisterSpriteFrame2(const std::string& file, const std::int32_t count, const std::int32_t width,
                                 const std::int32_t height, const std::int32_t columns, const std::int32_t first,
                                 const std::int32_t originX, const std::int32_t originY)
{
    if (count <= 0 || columns <= 0) {
        return;
    }
    engine::Texture* sheet = engine::TextureCache::getInstance().get(file);
    if (!sheet) {
        engine::Device::log("Sprite sheet %s cannot be loaded", file.c_str());
        return;
    }
    engine::SpriteFrameCache& frames = engine::SpriteFrameCache::getInstance();
    for (std::int32_t i = 0; i < count; ++i) {
        char number[16];
        std::snprintf(number, sizeof number, "/%03d", first + i);
        const std::string name = file + number;
        if (frames.contains(name)) {
            continue;
        }
        // With 7 columns, cell 8 falls in column 1 of row 1, one width and one height from the
        // origin.
        const float x = static_cast<float>(originX + (i % columns) * width);
        const float y = static_cast<float>(originY + (i / columns) * height);
        frames.add(name, sheet, {x, y, static_cast<float>(width), static_cast<float>(height)});
    }
}

engine::Sprite* Utils::createRectangle(const float width, const float height, const engine::Rgb& color,
                                       const std::uint8_t opacity)
{
    engine::Sprite* const rectangle = engine::Sprite::create();
    rectangle->setTextureRect({0.0f, 0.0f, width, height});
    rectangle->setColor(color);
    rectangle->setOpacity(opacity);
    return rectangle;
}

std::vector<std::string> Utils::joined(const std::initializer_list<std::vector<std::string>> lists)
{
    std::vector<std::string> all;
    for (const std::vector<std::string>& list : lists) {
        all.insert(all.end(), list.begin(), list.end());
    }
    return all;
}
