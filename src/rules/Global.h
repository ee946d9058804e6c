#pragma once

// Process-wide constants of the game: the frame rate every timing is counted in,
// and the font files the screens build their labels from.
struct Global {
    static constexpr int FPS = 60;
    // What the game's records are kept under: its folder in the data home and its file.
    static constexpr const char* dataName = "quillamo";

    static constexpr const char* jpFont = "fonts/rounded-mplus-1c-medium.ttf";
    static constexpr const char* enFont = "fonts/rounded-mplus-1c-medium.ttf";
    static constexpr const char* lgFont = "fonts/mplus-1c-medium.ttf";
    static constexpr const char* ttFont = "fonts/rounded-mplus-1m-medium.ttf";
};
