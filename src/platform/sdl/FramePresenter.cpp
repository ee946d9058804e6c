#include "platform/sdl/FramePresenter.h"

#include <algorithm>
#include <cmath>

#include "platform/Director.h"
#include "platform/sdl/LinearStretch.h"

namespace engine::sdl {

namespace {

bool sameLayout(const SDL_PixelFormat* a, const SDL_PixelFormat* b)
{
    return a->BytesPerPixel == 4 && b->BytesPerPixel == 4 && a->Rmask == b->Rmask && a->Gmask == b->Gmask &&
           a->Bmask == b->Bmask;
}

// A window smaller than the design gets its frame drawn at its own size: a third
// of the pixels at a 1080-line screen's fit, and no second pass to shrink it.
// A larger one gets the design-size frame, stretched.
SDL_Rect frameArea()
{
    const Size design = Director::getInstance().designSize();
    const Rect area = Director::getInstance().viewport();
    const bool smaller = area.width < design.width && area.width >= 1.0f && area.height >= 1.0f;
    return {0, 0, static_cast<int>(std::lround(smaller ? area.width : design.width)),
            static_cast<int>(std::lround(smaller ? area.height : design.height))};
}

SDL_Rect viewportPixels()
{
    const Rect area = Director::getInstance().viewport();
    return {static_cast<int>(std::lround(area.x)), static_cast<int>(std::lround(area.y)),
            static_cast<int>(std::lround(area.width)), static_cast<int>(std::lround(area.height))};
}

}  // namespace

SdlCanvas* FramePresenter::beginOnLast()
{
    const SDL_Rect area = frameArea();
    if (!frame_ || frame_->width() != area.w || frame_->height() != area.h) {
        return nullptr;
    }
    SdlCanvas& canvas = frame_->canvas();
    canvas.beginOnLast(area, Director::getInstance().designSize());
    return &canvas;
}

SdlCanvas& FramePresenter::begin()
{
    const SDL_Rect area = frameArea();
    const int width = area.w;
    const int height = area.h;
    const Size design = Director::getInstance().designSize();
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

const std::vector<SDL_Rect>& FramePresenter::presentTo(SDL_Surface* output, bool onlyChanged)
{
    const SDL_Rect viewport = viewportPixels();
    const bool sameOutput = output == lastOutput_ && output->w == lastOutputWidth_ && output->h == lastOutputHeight_ &&
                            SDL_RectEquals(&viewport, &lastViewport_) == SDL_TRUE;
    lastOutput_ = output;
    lastOutputWidth_ = output->w;
    lastOutputHeight_ = output->h;
    lastViewport_ = viewport;
    written_.clear();
    SDL_Surface* frame = frame_->surface();
    const std::vector<SDL_Rect>* redrawn = frame_->canvas().redrawn();
    const bool oneToOne = viewport.w == frame->w && viewport.h == frame->h;
    SDL_Surface* view = windowAsFrame(output, frame);
    // A stretched frame's parts are stretched where they show, the pixels of the
    // whole stretch (LinearStretch), straight into a window in the frame's format.
    const bool stretchesParts = !oneToOne && (view != nullptr || output->format->format == frame->format->format);
    SDL_FreeSurface(view);
    if (!onlyChanged || !sameOutput || redrawn == nullptr || (!oneToOne && !stretchesParts)) {
        if (!sameOutput) {
            paintBars(output, viewport);
            written_.push_back({0, 0, output->w, output->h});
        } else {
            written_.push_back(viewport);
        }
        presentWhole(output, viewport);
        return written_;
    }
    SDL_SetSurfaceBlendMode(frame, SDL_BLENDMODE_NONE);
    for (const SDL_Rect& area : *redrawn) {
        if (oneToOne) {
            SDL_Rect place{viewport.x + area.x, viewport.y + area.y, area.w, area.h};
            SDL_BlitSurface(frame, &area, output, &place);
            written_.push_back({viewport.x + area.x, viewport.y + area.y, area.w, area.h});
        } else {
            presentStretched(output, viewport, area);
        }
    }
    return written_;
}

// A window pixel mixes the two frame pixels either side of where it falls, so a
// changed part of the frame reaches a pixel or two past its stretched edges.
void FramePresenter::presentStretched(SDL_Surface* output, const SDL_Rect& viewport, const SDL_Rect& area)
{
    SDL_Surface* frame = frame_->surface();
    const double sx = static_cast<double>(viewport.w) / frame->w;
    const double sy = static_cast<double>(viewport.h) / frame->h;
    const int left = std::max(0, static_cast<int>(std::floor((area.x - 1) * sx)) - 2);
    const int top = std::max(0, static_cast<int>(std::floor((area.y - 1) * sy)) - 2);
    const int right = std::min(viewport.w, static_cast<int>(std::ceil((area.x + area.w + 1) * sx)) + 2);
    const int bottom = std::min(viewport.h, static_cast<int>(std::ceil((area.y + area.h + 1) * sy)) + 2);
    if (right <= left || bottom <= top) {
        return;
    }
    const SDL_Rect part{left, top, right - left, bottom - top};
    SDL_Surface* piece = scaledFrame(viewport.w, viewport.h);
    LinearStretch::draw(frame, {0, 0, frame->w, frame->h}, viewport.w, viewport.h, part, piece);
    SDL_Surface* view = windowAsFrame(output, frame);
    const SDL_Rect from{0, 0, part.w, part.h};
    SDL_Rect place{viewport.x + part.x, viewport.y + part.y, part.w, part.h};
    SDL_BlitSurface(piece, &from, view != nullptr ? view : output, &place);
    SDL_FreeSurface(view);
    written_.push_back({viewport.x + part.x, viewport.y + part.y, part.w, part.h});
}

// A window of 32-bit pixels with the colours where the frame has them (the usual
// X11 one, whose top byte is unused) seen as the frame's format, or null.
SDL_Surface* FramePresenter::windowAsFrame(SDL_Surface* output, const SDL_Surface* frame)
{
    return output->format->format != frame->format->format && sameLayout(output->format, frame->format)
               ? SDL_CreateRGBSurfaceWithFormatFrom(output->pixels, output->w, output->h, 32, output->pitch,
                                                    frame->format->format)
               : nullptr;
}

void FramePresenter::presentWhole(SDL_Surface* output, const SDL_Rect& viewport)
{
    SDL_Surface* frame = frame_->surface();
    SDL_SetSurfaceBlendMode(frame, SDL_BLENDMODE_NONE);
    // Seen as the frame's format, the window takes the copy row by row as it is and
    // the stretch straight into it, with no pass to change the format.
    SDL_Surface* view = windowAsFrame(output, frame);
    SDL_Surface* target = view != nullptr ? view : output;
    const bool sameSize = viewport.w == frame->w && viewport.h == frame->h;
    if (sameSize) {
        SDL_Rect place = viewport;
        SDL_BlitSurface(frame, nullptr, target, &place);
    } else if (target->format->format == frame->format->format) {
        SDL_SoftStretchLinear(frame, nullptr, target, &viewport);
    } else {
        // A window in another pixel format gets the same smooth scaling, then the
        // format change: never a different picture from the headless one.
        SDL_Surface* scaled = scaledFrame(viewport.w, viewport.h);
        SDL_SoftStretchLinear(frame, nullptr, scaled, nullptr);
        SDL_Rect place = viewport;
        SDL_BlitSurface(scaled, nullptr, output, &place);
    }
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

SDL_Surface* FramePresenter::scaledFrame(int width, int height)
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
