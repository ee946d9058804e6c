/*
 * Keeps a picture's stretched surfaces and its renderer texture within one byte budget shared by
 * all caches. get() returns a stretch already made for the same source and size; otherwise
 * changingSize() and keeps() decide whether one is made. Both get() and uploaded() stamp what they
 * return with a use number, by which trim() evicts, and a frame number, by which dropUnusedSince()
 * does. Bytes are added where an entry is stored and subtracted in drop() and dropUpload(), so
 * entries must leave through those two. drawingWhole() has to follow nextFrame(), which clears its
 * flag.
 */
#include "platform/sdl/StretchCache.h"

#include <algorithm>
#include <atomic>
#include <cstddef>

#include "platform/sdl/BandWorkers.h"
#include "platform/sdl/LinearStretch.h"
#include "platform/sdl/RendererGeneration.h"
#include "platform/sdl/SoftwareTriangles.h"

namespace engine::sdl {

namespace {

std::size_t bytesOf(const SDL_Surface* pixels)
{
    return static_cast<std::size_t>(pixels->pitch) * static_cast<std::size_t>(pixels->h);
}

// SDL's smooth stretch, made in bands of rows on the band threads where LinearStretch
// can make it (the same pixels): a help page stretched to a 2160-line screen is
// two and a half million pixels, made in the frame that first shows it.
SDL_Surface* stretch(SDL_Surface* picture, const SDL_Rect& source, int width, int height)
{
    const bool inPicture = source.x >= 0 && source.y >= 0 && source.w > 0 && source.h > 0 &&
                           source.x + source.w <= picture->w && source.y + source.h <= picture->h;
    // Only an ARGB8888 picture with the source wholly inside it goes to the bands; SDL's own
    // stretch takes the rest on this thread.
    if (!inPicture || picture->format->format != SDL_PIXELFORMAT_ARGB8888) {
        SDL_Surface* pixels = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
        if (pixels == nullptr || SDL_SoftStretchLinear(picture, &source, pixels, nullptr) != 0) {
            SDL_FreeSurface(pixels);
            return nullptr;
        }
        return pixels;
    }
    // Pixels not cleared first, as SDL clears a new surface's: the bands write every
    // one of them. Clearing a 4K screen's page was ten megabytes written, and its
    // fresh pages faulted in, on the main thread before the bands began; now each
    // band touches its own rows first. The surface owns them as if SDL had made them.
    const std::size_t pitch = static_cast<std::size_t>(width) * 4u;
    void* memory = SDL_malloc(pitch * static_cast<std::size_t>(height));
    SDL_Surface* pixels = memory == nullptr ? nullptr
                                            : SDL_CreateRGBSurfaceWithFormatFrom(memory, width, height, 32,
                                                                                 static_cast<int>(pitch),
                                                                                 SDL_PIXELFORMAT_ARGB8888);
    if (pixels == nullptr) {
        SDL_free(memory);
        return nullptr;
    }
    // With this flag set SDL_FreeSurface would leave the pixels allocated; cleared, it frees them
    // with SDL_free, which is why they came from SDL_malloc.
    pixels->flags &= ~static_cast<Uint32>(SDL_PREALLOC);
    std::atomic<bool> made{true};
    BandWorkers::shared().run({0, 0, width, height}, [&](const SDL_Rect& band) {
        // The band's rows of the stretch, as a surface of their own over the same pixels.
        SDL_Surface* rows = SDL_CreateRGBSurfaceWithFormatFrom(
            static_cast<Uint8*>(pixels->pixels) + static_cast<std::ptrdiff_t>(band.y) * pixels->pitch, width, band.h,
            32, pixels->pitch, SDL_PIXELFORMAT_ARGB8888);
        if (rows == nullptr) {
            made = false;
            return;
        }
        LinearStretch::draw(picture, source, width, height, band, rows);
        SDL_FreeSurface(rows);
    });
    // A band that failed left its rows unwritten in memory that was not cleared, so the whole
    // surface is given up.
    if (!made) {
        SDL_FreeSurface(pixels);
        return nullptr;
    }
    return pixels;
}

bool matches(const SDL_Surface* pixels, const SDL_Rect& stretched, const SDL_Rect& source, int width, int height)
{
    return pixels->w == width && pixels->h == height && SDL_RectEquals(&stretched, &source);
}

SDL_Texture* uploadWithMargin(SDL_Renderer* renderer, SDL_Surface* pixels)
{
    SDL_Surface* padded = SDL_CreateRGBSurfaceWithFormat(0, pixels->w + SoftwareTriangles::Margin,
                                                         pixels->h + SoftwareTriangles::Margin, 32,
                                                         SDL_PIXELFORMAT_ARGB8888);
    if (padded == nullptr) {
        return nullptr;
    }
    // Copies colour and alpha unchanged. Blended over the clear surface instead, white at alpha
    // 128 would be stored as a grey of about 128 and drawn too dark.
    SDL_SetSurfaceBlendMode(pixels, SDL_BLENDMODE_NONE);
    SDL_BlitSurface(pixels, nullptr, padded, nullptr);
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, padded);
    SDL_FreeSurface(padded);
    if (texture != nullptr) {
        SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    }
    return texture;
}

// The one budget of every cache.
struct Budget {
    std::vector<StretchCache*> caches;
    std::size_t bytes = 0;
    std::uint64_t uses = 0;
    std::uint64_t frames = 0;
    bool wholeFrame = false;  // the frame numbered `frames` is drawn whole
    std::size_t limit = StretchCache::BudgetBytes;
    std::size_t largest = StretchCache::OversizedBytes;
};

Budget& budget()
{
    // Made during the first cache's constructor at the latest, so it outlives caches that are
    // themselves static, whose destructors still use it.
    static Budget shared;
    return shared;
}

}  // namespace

StretchCache::StretchCache()
{
    // A plain pointer to this object: the destructor has to take it out again, or trim() would
    // follow it.
    budget().caches.push_back(this);
}

StretchCache::~StretchCache()
{
    while (!stretches_.empty()) {
        drop(stretches_.size() - 1);
    }
    dropUpload();
    Budget& shared = budget();
    shared.caches.erase(std::find(shared.caches.begin(), shared.caches.end(), this));
}

SDL_Surface* StretchCache::get(SDL_Surface* picture, const SDL_Rect& source, int width, int height)
{
    const std::uint64_t use = ++budget().uses;
    const auto found = std::find_if(stretches_.begin(), stretches_.end(),
                                    [&](const Stretch& s) { return matches(s.pixels, s.source, source, width, height); });
    if (found != stretches_.end()) {
        found->lastUse = use;
        found->lastFrame = budget().frames;
        return found->pixels;
    }
    // Asked for sizes too large to keep as well, because the call also records the request for the
    // next frame.
    const bool changing = changingSize({source, width, height, 0});
    if (changing || !keeps(width, height)) {
        return nullptr;
    }
    SDL_Surface* pixels = stretch(picture, source, width, height);
    if (pixels == nullptr) {
        return nullptr;
    }
    stretches_.push_back({source, pixels, use, budget().frames});
    budget().bytes += bytesOf(pixels);
    // Naming the new stretch keeps it from being evicted before it is returned. A later get() or
    // uploaded() of any picture may still free it.
    trim(pixels);
    return pixels;
}

// Reached only when get() finds no stretch, so a size drawn from the cache leaves no request. Say
// 100 × 50 is first asked for in frame 10: nothing was asked before, and it is kept. In frame 11,
// 110 × 55 finds only the other size and is refused. Asked for again in frame 12, it finds its own
// request of frame 11 and is made.
bool StretchCache::changingSize(Request request)
{
    const std::uint64_t now = budget().frames;
    // Written as a sum because now - 1 would wrap round in frame 0.
    std::erase_if(requests_, [now](const Request& r) { return r.frame + 1 < now; });
    bool askedBefore = false;
    bool askedForThis = false;
    for (const Request& r : requests_) {
        if (r.frame + 1 == now) {
            askedBefore = true;
            askedForThis = askedForThis || (r.width == request.width && r.height == request.height &&
                                            SDL_RectEquals(&r.source, &request.source));
        }
    }
    request.frame = now;
    requests_.push_back(request);
    return askedBefore && !askedForThis;
}

void StretchCache::nextFrame()
{
    Budget& shared = budget();
    // The flag still speaks of the frame now ending, so this comes before the count goes up. The
    // comparison also keeps the unsigned subtraction from wrapping. Ending frame 500 gives a limit
    // of 380: an entry last used in frame 379 goes, one used in 380 stays.
    if (shared.wholeFrame && shared.frames > OffScreenFrames) {
        for (StretchCache* cache : shared.caches) {
            cache->dropUnusedSince(shared.frames - OffScreenFrames);
        }
    }
    shared.wholeFrame = false;
    ++shared.frames;
}

void StretchCache::drawingWhole()
{
    budget().wholeFrame = true;
}

void StretchCache::dropUnusedSince(std::uint64_t frame)
{
    // Backwards, since drop() moves only the entries after the one erased, which have been checked
    // already.
    for (std::size_t i = stretches_.size(); i-- > 0;) {
        if (stretches_[i].lastFrame < frame) {
            drop(i);
        }
    }
    if (upload_.lastFrame < frame) {
        dropUpload();
    }
}

void StretchCache::fitFrame(int width, int height)
{
    const std::size_t frame = static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4u;
    // A picture filling the frame may reach past its edges: by a line where the
    // design's edge falls between two (2072.9 lines in a 2072-line frame), by a
    // margin where it is drawn larger than the screen.
    budget().largest = std::max(OversizedBytes, frame + frame / 4);
    // A 1920 × 1080 frame takes 8,294,400 bytes; four make 33,177,600, just under BudgetBytes
    // (33,554,432), which therefore stays. At 3840 × 2160 the limit becomes 132,710,400.
    budget().limit = std::max(BudgetBytes, FramesInBudget * frame);
    // A smaller frame can lower the limit, so there may be something to evict at once; null
    // protects no entry.
    trim(nullptr);
}

bool StretchCache::keeps(int width, int height)
{
    return static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4u <= budget().largest;
}

std::size_t StretchCache::bytesHeld()
{
    return budget().bytes;
}

SDL_Texture* StretchCache::uploaded(SDL_Surface* picture, SDL_Renderer* renderer, unsigned generation)
{
    const std::uint64_t use = ++budget().uses;
    if (upload_.texture == nullptr || upload_.on != renderer || upload_.generation != generation) {
        // Takes the old copy's bytes off the count before its fields are overwritten. If the new
        // one cannot be made, the record stays empty and the next call tries again.
        dropUpload();
        upload_.texture = uploadWithMargin(renderer, picture);
        if (upload_.texture == nullptr) {
            return nullptr;
        }
        upload_.on = renderer;
        upload_.generation = generation;
        upload_.bytes = static_cast<std::size_t>(picture->w + SoftwareTriangles::Margin) *
                        static_cast<std::size_t>(picture->h + SoftwareTriangles::Margin) * 4u;
        budget().bytes += upload_.bytes;
    }
    upload_.lastUse = use;
    upload_.lastFrame = budget().frames;
    trim(upload_.texture);
    return upload_.texture;
}

void StretchCache::trim(const void* newest)
{
    Budget& shared = budget();
    while (shared.bytes > shared.limit) {
        StretchCache* oldestCache = nullptr;
        std::size_t oldestIndex = 0;  // stretches_.size(): the upload
        std::uint64_t oldestUse = 0;
        const auto consider = [&](StretchCache* cache, std::size_t index, const void* made, std::uint64_t lastUse) {
            if (made != newest && (oldestCache == nullptr || lastUse < oldestUse)) {
                oldestCache = cache;
                oldestIndex = index;
                oldestUse = lastUse;
            }
        };
        for (StretchCache* cache : shared.caches) {
            for (std::size_t i = 0; i < cache->stretches_.size(); ++i) {
                consider(cache, i, cache->stretches_[i].pixels, cache->stretches_[i].lastUse);
            }
            if (cache->upload_.texture != nullptr) {
                consider(cache, cache->stretches_.size(), cache->upload_.texture, cache->upload_.lastUse);
            }
        }
        // Nothing but `newest` is left to drop: the budget stays exceeded, and without this return
        // the loop would never end.
        if (oldestCache == nullptr) {
            return;
        }
        if (oldestIndex == oldestCache->stretches_.size()) {
            oldestCache->dropUpload();
        } else {
            oldestCache->drop(oldestIndex);
        }
    }
}

void StretchCache::dropUpload()
{
    if (upload_.texture == nullptr) {
        return;
    }
    if (upload_.generation == RendererGeneration::live()) {
        SDL_DestroyTexture(upload_.texture);
    }
    budget().bytes -= upload_.bytes;
    upload_ = Upload{};
}

void StretchCache::drop(std::size_t index)
{
    // Comes first, as the size is read from the surface that the next line frees.
    budget().bytes -= bytesOf(stretches_[index].pixels);
    SDL_FreeSurface(stretches_[index].pixels);
    stretches_.erase(stretches_.begin() + static_cast<std::ptrdiff_t>(index));
}

}  // namespace engine::sdl
