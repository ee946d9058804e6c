/*
 * Keeps one flag in the key-value store as 1 or 0; Load replaces the flag in memory, Save writes
 * it and flushes.
 */
#include "records/GamepadSetting.h"

#include "platform/store/KeyValueStore.h"

namespace {

const char* const key = "GamepadSwapAB";

} // namespace

bool GamepadSetting::swapped = false;

bool GamepadSetting::Load()
{
    swapped = engine::KeyValueStore::getInstance().getInteger(key, 0) == 1;
    return true;
}

bool GamepadSetting::Save()
{
    engine::KeyValueStore& store = engine::KeyValueStore::getInstance();
    return store.setInteger(key, swapped ? 1 : 0) && store.flush();
}
