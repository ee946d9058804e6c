#include "records/GameSetting.h"

#include "platform/store/KeyValueStore.h"

namespace {

const char* const key = "OperationMode";

} // namespace

int GameSetting::operationMode = GameSetting::SWIPE;

bool GameSetting::Load()
{
    // The whole stored integer: 2^32, cut to 32 bits, would be 0 and read as swipe.
    operationMode = engine::KeyValueStore::getInstance().getWideInteger(key, 0) != 0 ? TOUCH : SWIPE;
    return true;
}

bool GameSetting::Save()
{
    engine::KeyValueStore& store = engine::KeyValueStore::getInstance();
    return store.setInteger(key, operationMode) && store.flush();
}
