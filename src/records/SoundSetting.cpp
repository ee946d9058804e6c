/*
 * Moves three static sound values between memory and the key-value store, under the same three
 * keys in both directions. Load overwrites the static values and Save writes them as they stand,
 * so volumes are clamped only on the way in.
 */
#include "records/SoundSetting.h"

#include <algorithm>

#include "platform/store/KeyValueStore.h"

namespace {

const char* const effectsKey = "SoundEffectsVolume";
const char* const musicKey = "SoundMusicVolume";
const char* const mutedKey = "SoundMuted";

int percent(engine::KeyValueStore& store, const char* key, int defaultValue)
{
    return std::clamp(store.getInteger(key, defaultValue), 0, 100);
}

}  // namespace

int SoundSetting::effectsVolume = SoundSetting::defaultEffectsVolume;
int SoundSetting::musicVolume = SoundSetting::defaultMusicVolume;
bool SoundSetting::muted = false;

bool SoundSetting::Load()
{
    engine::KeyValueStore& store = engine::KeyValueStore::getInstance();
    effectsVolume = percent(store, effectsKey, defaultEffectsVolume);
    musicVolume = percent(store, musicKey, defaultMusicVolume);
    muted = store.getInteger(mutedKey, 0) != 0;
    return true;
}

bool SoundSetting::Save()
{
    engine::KeyValueStore& store = engine::KeyValueStore::getInstance();
    engine::KeyValueStore::Batch batch;
    // The && chain stops at the first failed write. Its outcome goes to the batch's end, and the
    // flush is tried only if that returns true.
    const bool written = store.setInteger(effectsKey, effectsVolume) && store.setInteger(musicKey, musicVolume) &&
                         store.setInteger(mutedKey, muted ? 1 : 0);
    return batch.end(written) && store.flush();
}
