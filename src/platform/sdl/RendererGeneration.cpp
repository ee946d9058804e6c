/*
 * Numbers renderers from a growing counter, kept apart from the live number so that ending one
 * does not free its number for reuse.
 */
#include "platform/sdl/RendererGeneration.h"

namespace engine::sdl {

namespace {

unsigned lastGeneration = 0;
unsigned liveGeneration = 0;

}  // namespace

unsigned RendererGeneration::start()
{
    liveGeneration = ++lastGeneration;
    return liveGeneration;
}

void RendererGeneration::end(unsigned generation)
{
    // After two starts, a late end(1) leaves generation 2 live.
    if (liveGeneration == generation) {
        liveGeneration = 0;
    }
}

unsigned RendererGeneration::live()
{
    return liveGeneration;
}

}  // namespace engine::sdl
