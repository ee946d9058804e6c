#pragma once

#include <cstdint>

union SDL_Event;

// The X server's timestamp (ms) of a key press that SDL hands on as a window-system
// event; false for any other event. Apart from the game's headers, which X's
// macros (None, Cursor) would break.
bool xKeyPressTime(const SDL_Event& event, std::uint32_t& time);
