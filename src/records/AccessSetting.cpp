/*
 * Holds the player's settings in static members and moves them to and from the key-value store.
 * Load() fills the members, bounding the numbers as it reads; Save() writes the members as they
 * stand. Until Load() runs they hold the defaults.
 */
#include "records/AccessSetting.h"

#include <algorithm>

#include "platform/store/KeyValueStore.h"

namespace {

const char* const repeatDelayKey = "KeyRepeatDelay";
const char* const repeatRateKey = "KeyRepeatRate";
const char* const reducedMotionKey = "ReducedMotion";
const char* const paletteKey = "BlockPalette";
const char* const pauseOnFocusLossKey = "PauseOnFocusLoss";

int bounded(engine::KeyValueStore& store, const char* key, int defaultValue, int highest)
{
    // With a highest of 2000, a stored 5000 reads as 2000 and a stored -3 as 0.
    return std::clamp(store.getInteger(key, defaultValue), 0, highest);
}

}  // namespace

int AccessSetting::repeatDelay = AccessSetting::defaultRepeatDelay;
int AccessSetting::repeatRate = AccessSetting::defaultRepeatRate;
bool AccessSetting::reducedMotion = false;
int AccessSetting::palette = AccessSetting::PALETTE_STANDARD;
bool AccessSetting::pauseOnFocusLoss = true;

void AccessSetting::reset()
{
    repeatDelay = defaultRepeatDelay;
    repeatRate = defaultRepeatRate;
    reducedMotion = false;
    palette = PALETTE_STANDARD;
    pauseOnFocusLoss = true;
}

bool AccessSetting::Load()
{
    engine::KeyValueStore& store = engine::KeyValueStore::getInstance();
    repeatDelay = bounded(store, repeatDelayKey, defaultRepeatDelay, maxRepeatDelay);
    repeatRate = bounded(store, repeatRateKey, defaultRepeatRate, maxRepeatRate);
    // Only a stored 1 turns this on; pauseOnFocusLoss below is the other way round, where only a
    // stored 0 turns it off.
    reducedMotion = store.getInteger(reducedMotionKey, 0) == 1;
    palette = bounded(store, paletteKey, PALETTE_STANDARD, paletteCount - 1);
    pauseOnFocusLoss = store.getInteger(pauseOnFocusLossKey, 1) != 0;
    return true;
}

bool AccessSetting::Save()
{
    engine::KeyValueStore& store = engine::KeyValueStore::getInstance();
    engine::KeyValueStore::Batch batch;
    // The chain stops at the first value that cannot be set, and end() is told of it; flush() runs
    // only when end() reports success.
    const bool written = store.setInteger(repeatDelayKey, repeatDelay) && store.setInteger(repeatRateKey, repeatRate) &&
                         store.setInteger(reducedMotionKey, reducedMotion ? 1 : 0) &&
                         store.setInteger(paletteKey, palette) &&
                         store.setInteger(pauseOnFocusLossKey, pauseOnFocusLoss ? 1 : 0);
    return batch.end(written) && store.flush();
}
