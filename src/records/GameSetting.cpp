#include "records/GameSetting.h"

#include "platform/KeyValueStore.h"

namespace {

const char* const key = "OperationMode";

} // namespace

int GameSetting::operationMode = GameSetting::SWIPE;

bool GameSetting::Load()
{
    operationMode = KeyValueStore::getInstance().getInteger(key, 0) != 0 ? TOUCH : SWIPE;
    return true;
}

bool GameSetting::Save()
{
    KeyValueStore& store = KeyValueStore::getInstance();
    return store.setInteger(key, operationMode) && store.flush();
}
