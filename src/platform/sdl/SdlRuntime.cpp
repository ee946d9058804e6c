/*
 * Starts the text, image and video libraries on demand, each behind a file-wide flag set only on
 * success. A repeated start returns at once, while a failed one is tried again on the next call.
 * The shutdown reads the same flags to undo just what succeeded.
 */
#include "platform/sdl/SdlRuntime.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include "platform/base/Device.h"

namespace engine::sdl {

namespace {

bool textStarted = false;
bool imagesStarted = false;
bool videoRunning = false;

}  // namespace

bool SdlRuntime::startText()
{
    if (!textStarted) {
        textStarted = TTF_Init() == 0;
        if (!textStarted) {
            Device::log("SDL_ttf: %s", TTF_GetError());
        }
    }
    return textStarted;
}

bool SdlRuntime::startImages()
{
    if (!imagesStarted) {
        const int wanted = IMG_INIT_PNG | IMG_INIT_WEBP;
        // Both decoders are required: with PNG alone the masked result differs from `wanted`, so
        // this counts as failure.
        imagesStarted = (IMG_Init(wanted) & wanted) == wanted;
        if (!imagesStarted) {
            Device::log("SDL_image: %s", IMG_GetError());
        }
    }
    return imagesStarted;
}

bool SdlRuntime::startVideo(std::string* why)
{
    if (!videoRunning) {
        videoRunning = SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0;
        if (!videoRunning && why != nullptr) {
            *why = SDL_GetError();
        } else if (!videoRunning) {
            Device::log("SDL: %s", SDL_GetError());
        }
    }
    return videoRunning;
}

bool SdlRuntime::videoStarted()
{
    return videoRunning;
}

void SdlRuntime::stop()
{
    if (textStarted) {
        TTF_Quit();
        textStarted = false;
    }
    if (imagesStarted) {
        IMG_Quit();
        imagesStarted = false;
    }
    if (videoRunning) {
        // SDL counts subsystem starts, so this one quit matches the single successful start the
        // flag let through.
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        videoRunning = false;
    }
    SDL_Quit();
}

}  // namespace engine::sdl
