/*
 * Decides the size and mode the window opens with, and keeps them between runs as a short text in
 * the key-value store. starting merges the remembered placement with what this run asks for. save
 * writes what text builds and load hands the stored bytes to parse, so text and parse must agree
 * on the format. A stored text that fails a check counts as none stored.
 */
#include "platform/host/WindowPlacement.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "platform/store/KeyValueStore.h"

namespace engine {

namespace {

// A window from a thumbnail up to a wall of screens; anything else is not ours.
constexpr int smallest = 32;
constexpr int largest = 16384;

constexpr float firstScale = 0.5f;

constexpr const char* windowWord = "window";
constexpr const char* fullscreenWord = "fullscreen";

bool readSide(const char*& at, const char* end, int& side)
{
    // from_chars refuses leading spaces and reports a number too large for int as an error; at
    // ends up on the first character not read.
    const auto [next, error] = std::from_chars(at, end, side);
    at = next;
    return error == std::errc() && side >= smallest && side <= largest;
}

int scaled(float side, float scale)
{
    return std::clamp(static_cast<int>(std::lround(side * scale)), 1, largest);
}

}  // namespace

WindowPlacement WindowPlacement::starting(const std::optional<WindowPlacement>& remembered,
                                          const std::optional<float>& scale, const std::optional<bool>& fullscreen,
                                          const Size& design)
{
    WindowPlacement placement = remembered.value_or(
        WindowPlacement{scaled(design.width, firstScale), scaled(design.height, firstScale), false});
    // A given scale replaces only the size; the remembered fullscreen flag stays unless fullscreen
    // is set too.
    if (scale) {
        placement.width = scaled(design.width, *scale);
        placement.height = scaled(design.height, *scale);
    }
    placement.fullscreen = fullscreen.value_or(placement.fullscreen);
    return placement;
}

std::optional<WindowPlacement> WindowPlacement::load()
{
    KeyValueStore::Bytes bytes;
    if (!KeyValueStore::getInstance().getBytes(storeKey, bytes)) {
        return std::nullopt;
    }
    return parse(std::string(bytes.begin(), bytes.end()));
}

bool WindowPlacement::save() const
{
    const std::string stored = text();
    return KeyValueStore::getInstance().setBytes(storeKey, KeyValueStore::Bytes(stored.begin(), stored.end()));
}

std::string WindowPlacement::text() const
{
    return std::to_string(width) + "x" + std::to_string(height) + " " + (fullscreen ? fullscreenWord : windowWord);
}

std::optional<WindowPlacement> WindowPlacement::parse(const std::string& text)
{
    WindowPlacement placement;
    const char* at = text.data();
    const char* end = at + text.size();
    if (!readSide(at, end, placement.width) || at == end || *at++ != 'x' || !readSide(at, end, placement.height) ||
        at == end || *at++ != ' ') {
        return std::nullopt;
    }
    // For "540x960 window", at now stands on the w. The whole rest must equal one of the two
    // words, so trailing text is refused.
    const std::string mode(at, end);
    if (mode != windowWord && mode != fullscreenWord) {
        return std::nullopt;
    }
    placement.fullscreen = mode == fullscreenWord;
    return placement;
}

}  // namespace engine
