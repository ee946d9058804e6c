#include "platform/sdl/FramePresenter.h"

#include <algorithm>
#include <cmath>

#include "platform/host/Director.h"
#include "platform/sdl/StretchCache.h"

namespace engine::sdl {

namespace {

// 32-bit pixels with the colours where the frame's ARGB8888 has them.
bool frameLayout(const SDL_PixelFormat* format)
{
    return format->BytesPerPixel == 4 && format->Rmask == 0x00FF0000u && format->Gmask == 0x0000FF00u &&
           format->Bmask == 0x000000FFu;
}

// The director's viewport in pixels, at least one each way: the frame's size and
// its place in the view.
SDL_Rect frameArea()
{
    const Rect area = Director::getInstance().viewport();
    return {static_cast<int>(std::lround(area.x)), static_cast<int>(std::lround(area.y)),
            std::max(1, static_cast<int>(std::lround(area.width))),
            std::max(1, static_cast<int>(std::lround(area.height)))};
}

}  // namespace

bool FramePresenter::drawsInto(const SDL_Surface* window, const SDL_Rect& area)
{
    return window->pixels != nullptr && frameLayout(window->format) && area.x >= 0 && area.y >= 0 && area.x + area.w <= window->w && area.y + area.h <= window->h;
}

bool FramePresenter::fits(const SDL_Surface* window, const SDL_Rect& area) const
{
    if (!frame_) {
        return false;
    }
    if (window != nullptr && drawsInto(window, area)) {
        return frame_->isOn(window, area);
    }
    return frame_->ownsPixels() && frame_->width() == area.w && frame_->height() == area.h;
}

SdlCanvas* FramePresenter::beginOnLast(SDL_Surface* window)
{
    const SDL_Rect area = frameArea();
    if (!fits(window, area)) {
        return nullptr;
    }
    SdlCanvas& canvas = frame_->canvas();
    canvas.beginOnLast({0, 0, area.w, area.h}, Director::getInstance().designSize());
    return &canvas;
}

SdlCanvas& FramePresenter::begin(SDL_Surface* window)
{
    const SDL_Rect area = frameArea();
    if (!fits(window, area)) {
        // The old frame goes first: a texture copy must never outlive its renderer.
        frame_.reset();
        frame_ = window != nullptr && drawsInto(window, area) ? std::make_unique<SurfaceTarget>(window, area)
                                                              : std::make_unique<SurfaceTarget>(area.w, area.h);
        StretchCache::fitFrame(area.w, area.h);
    }
    SdlCanvas& canvas = frame_->canvas();
    canvas.begin({0, 0, area.w, area.h}, Director::getInstance().designSize());
    return canvas;
}

void FramePresenter::finish()
{
    frame_->canvas().finish();
}

const std::vector<SDL_Rect>& FramePresenter::presentTo(SDL_Surface* output, bool onlyChanged)
{
    const SDL_Rect viewport = frameArea();
    const bool sameOutput = output == lastOutput_ && output->w == lastOutputWidth_ && output->h == lastOutputHeight_ &&
                            SDL_RectEquals(&viewport, &lastViewport_) == SDL_TRUE;
    lastOutput_ = output;
    lastOutputWidth_ = output->w;
    lastOutputHeight_ = output->h;
    lastViewport_ = viewport;
    written_.clear();
    // Drawn into the output, the frame is there already: only the X server is told.
    const bool drawnThere = frame_->isOn(output, viewport);
    const std::vector<SDL_Rect>* redrawn = frame_->canvas().redrawn();
    if (!onlyChanged || !sameOutput || redrawn == nullptr) {
        if (!sameOutput) {
            paintBars(output, viewport);
            written_.push_back({0, 0, output->w, output->h});
        } else {
            written_.push_back(viewport);
        }
        if (!drawnThere) {
            copyTo(output, {0, 0, frame_->width(), frame_->height()}, viewport);
        }
        return written_;
    }
    for (const SDL_Rect& area : *redrawn) {
        if (!drawnThere) {
            copyTo(output, area, viewport);
        }
        written_.push_back({viewport.x + area.x, viewport.y + area.y, area.w, area.h});
    }
    return written_;
}

// A window of 32-bit pixels with the colours where the frame has them (the usual
// X11 one) takes the copy seen as the frame's format, row by row as it is, with no
// pass to change the format; any other gets SDL's conversion.
void FramePresenter::copyTo(SDL_Surface* output, const SDL_Rect& from, const SDL_Rect& viewport) const
{
    SDL_Surface* frame = frame_->surface();
    SDL_SetSurfaceBlendMode(frame, SDL_BLENDMODE_NONE);
    SDL_Surface* view = output->format->format != frame->format->format && frameLayout(output->format)
                            ? SDL_CreateRGBSurfaceWithFormatFrom(output->pixels, output->w, output->h, 32,
                                                                 output->pitch, frame->format->format)
                            : nullptr;
    SDL_Rect source = from;
    SDL_Rect place{viewport.x + from.x, viewport.y + from.y, from.w, from.h};
    SDL_BlitSurface(frame, &source, view != nullptr ? view : output, &place);
    SDL_FreeSurface(view);
}

// Black only where the frame does not go: filling the whole window first would be
// one more pass over every pixel the frame then covers.
void FramePresenter::paintBars(SDL_Surface* output, const SDL_Rect& viewport)
{
    const int right = viewport.x + viewport.w;
    const int bottom = viewport.y + viewport.h;
    const SDL_Rect bars[] = {{0, 0, output->w, viewport.y},
                             {0, bottom, output->w, output->h - bottom},
                             {0, viewport.y, viewport.x, viewport.h},
                             {right, viewport.y, output->w - right, viewport.h}};
    const Uint32 black = SDL_MapRGB(output->format, 0, 0, 0);
    for (const SDL_Rect& bar : bars) {
        if (bar.w > 0 && bar.h > 0) {
            SDL_FillRect(output, &bar, black);
        }
    }
}

}  // namespace engine::sdl
