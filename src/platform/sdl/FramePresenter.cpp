#include "platform/sdl/FramePresenter.h"

#include <cmath>

#include "platform/Director.h"

namespace engine::sdl {

namespace {

bool sameLayout(const SDL_PixelFormat* a, const SDL_PixelFormat* b)
{
    return a->BytesPerPixel == 4 && b->BytesPerPixel == 4 && a->Rmask == b->Rmask && a->Gmask == b->Gmask &&
           a->Bmask == b->Bmask;
}

}  // namespace

SdlCanvas& FramePresenter::begin()
{
    const Size design = Director::getInstance().designSize();
    const Rect area = Director::getInstance().viewport();
    // A window smaller than the design gets its frame drawn at its own size: a third
    // of the pixels at a 1080-line screen's fit, and no second pass to shrink it.
    // A larger one gets the design-size frame, stretched.
    const bool smaller = area.width < design.width && area.width >= 1.0f && area.height >= 1.0f;
    const int width = static_cast<int>(std::lround(smaller ? area.width : design.width));
    const int height = static_cast<int>(std::lround(smaller ? area.height : design.height));
    if (!frame_ || frame_->width() != width || frame_->height() != height) {
        // The old frame goes first: a texture copy must never outlive its renderer.
        frame_.reset();
        frame_ = std::make_unique<SurfaceTarget>(width, height);
    }
    SdlCanvas& canvas = frame_->canvas();
    canvas.begin({0, 0, width, height}, design);
    return canvas;
}

void FramePresenter::finish()
{
    frame_->canvas().finish();
}

void FramePresenter::presentTo(SDL_Surface* output) const
{
    const Rect area = Director::getInstance().viewport();
    SDL_Rect viewport{static_cast<int>(std::lround(area.x)), static_cast<int>(std::lround(area.y)),
                      static_cast<int>(std::lround(area.width)), static_cast<int>(std::lround(area.height))};
    SDL_FillRect(output, nullptr, SDL_MapRGB(output->format, 0, 0, 0));
    SDL_Surface* frame = frame_->surface();
    SDL_SetSurfaceBlendMode(frame, SDL_BLENDMODE_NONE);
    if (viewport.w == frame->w && viewport.h == frame->h) {
        SDL_BlitSurface(frame, nullptr, output, &viewport);
    } else if (output->format->format == frame->format->format) {
        SDL_SoftStretchLinear(frame, nullptr, output, &viewport);
    } else if (sameLayout(output->format, frame->format)) {
        // A window of 32-bit pixels with the colours where the frame has them (the
        // usual X11 one, whose top byte is unused) takes the stretch as it is: seen
        // as the frame's format, there is no second pass to change the format.
        SDL_Surface* view = SDL_CreateRGBSurfaceWithFormatFrom(output->pixels, output->w, output->h, 32, output->pitch,
                                                               frame->format->format);
        if (view != nullptr) {
            SDL_SoftStretchLinear(frame, nullptr, view, &viewport);
            SDL_FreeSurface(view);
        }
    } else {
        // A window in another pixel format gets the same smooth scaling, then the
        // format change: never a different picture from the headless one.
        SDL_Surface* scaled = scaledFrame(viewport.w, viewport.h);
        SDL_SoftStretchLinear(frame, nullptr, scaled, nullptr);
        SDL_BlitSurface(scaled, nullptr, output, &viewport);
    }
}

SDL_Surface* FramePresenter::scaledFrame(int width, int height) const
{
    if (scaled_ == nullptr || scaled_->w != width || scaled_->h != height) {
        SDL_FreeSurface(scaled_);
        scaled_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
        SDL_SetSurfaceBlendMode(scaled_, SDL_BLENDMODE_NONE);
    }
    return scaled_;
}

FramePresenter::~FramePresenter()
{
    SDL_FreeSurface(scaled_);
}

}  // namespace engine::sdl
