#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include <SDL.h>

namespace engine::sdl {

// What is made from a picture to draw it: its recent stretches, each made once to
// the pixels of SDL's own smooth scaling (a large one in bands on the band threads,
// BandWorkers), and its copy on the renderer for SDL's triangles. A
// picture drawn scaled mostly keeps its size from one frame to the next; one whose
// size changes every frame (a zoom) would make a stretch each frame that is never
// used again. So a picture asked for a size it was not asked for in the frame
// before, though it was asked for others then, is changing size: that size is not
// kept until it is asked for again the next frame. A picture new on the screen, or
// drawn still, has its stretches kept at once. A size not kept, or too large to
// keep, the canvas stretches just where it shows (LinearStretch), to the same pixels.
//
// The stretches and renderer copies of every picture share one memory budget: when
// a new one would pass it, the least recently used of any picture goes first, and
// is made again if drawn again. A picture on its own could otherwise keep a
// screenful of sizes alive long after it was drawn, and every picture ever drawn
// turned its copy on the renderer.
// A stretch of more than 6 MB (a picture zooming over the whole screen) is never
// made, it would push out the stretches of everything else; but for one up to a
// quarter larger than the frame, which a frame above 6 MB must keep: its screen-filling pictures
// (backgrounds, help pages) are stretched to it, and stretching them again for
// every frame drawn was most of a 3840 × 2160 screen's drawing. Such a frame's
// budget holds four frames.
// A frame drawn whole draws from every picture on the screen, so what it did not
// draw from is off the screen (a screen gone, a dialog closed, a size a banner
// passed through). What is off the screen and was not drawn from in the frames
// drawn for two seconds before either (a list scrolled back, a gauge filling up
// again) goes when the next frame begins, instead of holding its bytes until the
// budget runs out, and is made again if it comes back.
// Pictures are drawn on the main thread only, and so is every cache used: the band
// threads only write the rows of a stretch being made, and are done when get() returns.
class StretchCache {
public:
    // Every picture's stretches and renderer copies together.
    static constexpr std::size_t BudgetBytes = 32u << 20;
    static constexpr std::size_t OversizedBytes = 6u << 20;
    // Frames drawn (at 60 a second) before what is off the screen goes.
    static constexpr std::uint64_t OffScreenFrames = 120;
    static constexpr std::size_t FramesInBudget = 4;

    StretchCache();
    ~StretchCache();
    StretchCache(const StretchCache&) = delete;
    StretchCache& operator=(const StretchCache&) = delete;

    // Whether a stretch to `width` × `height` is small enough to be made and kept.
    static bool keeps(int width, int height);

    // The size of the frame drawn from now on, by which the budget and the largest
    // stretch kept grow above their own (see above).
    static void fitFrame(int width, int height);

    // Called as every frame begins: what was asked for two frames ago is forgotten,
    // and after a frame drawn whole, what is off the screen is dropped.
    static void nextFrame();
    // The frame just begun is drawn whole.
    static void drawingWhole();

    // `source` of `picture` stretched to `width` × `height`; null when it is not
    // kept (too large, or the picture is changing size) or cannot be made.
    SDL_Surface* get(SDL_Surface* picture, const SDL_Rect& source, int width, int height);

    // The renderer's copy of `picture` with a blank margin right and below, which the
    // triangles SoftwareTriangles prepares may address but never sample; made for
    // `renderer` of target `generation` when first asked, null when it cannot be.
    SDL_Texture* uploaded(SDL_Surface* picture, SDL_Renderer* renderer, unsigned generation);

    // What the stretches and renderer copies of every picture hold now.
    static std::size_t bytesHeld();

private:
    struct Stretch {
        SDL_Rect source;
        SDL_Surface* pixels;
        std::uint64_t lastUse;
        std::uint64_t lastFrame;
    };

    // A size asked for that was not there, and the frame it was asked for in.
    struct Request {
        SDL_Rect source;
        int width;
        int height;
        std::uint64_t frame;
    };

    // A copy on a renderer; one belonging to an earlier target is gone with that
    // target's renderer, never touched again here.
    struct Upload {
        SDL_Texture* texture = nullptr;
        SDL_Renderer* on = nullptr;
        unsigned generation = 0;
        std::size_t bytes = 0;
        std::uint64_t lastUse = 0;
        std::uint64_t lastFrame = 0;
    };

    // Drops least recently used stretches and copies of any cache until the budget
    // holds, never `newest`.
    static void trim(const void* newest);
    void drop(std::size_t index);
    void dropUpload();
    // Drops what was not drawn from since `frame`.
    void dropUnusedSince(std::uint64_t frame);
    // Whether sizes were asked for in the frame before but not `request`'s;
    // remembers it for the next frame.
    bool changingSize(Request request);

    std::vector<Stretch> stretches_;
    std::vector<Request> requests_;
    Upload upload_;
};

}  // namespace engine::sdl
