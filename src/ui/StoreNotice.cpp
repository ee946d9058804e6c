#include "ui/StoreNotice.h"

#include "platform/actions/Delay.h"
#include "platform/base/Device.h"
#include "platform/store/KeyValueStore.h"
#include "platform/draw/Label.h"
#include "platform/scene/Node.h"
#include "platform/actions/RepeatForever.h"
#include "platform/actions/Sequence.h"
#include "platform/actions/TintTo.h"
#include "rules/Global.h"
#include "ui/TextResource.h"

namespace {

constexpr engine::Rgb warningRed{255, 96, 96};

// The set-aside file last reported. It lives in memory only, for this run of the program.
std::string told;

} // namespace

engine::Node* StoreNotice::createUnwritableNotice()
{
    engine::KeyValueStore& store = engine::KeyValueStore::getInstance();
    if (store.canWrite()) {
        return nullptr;
    }
    // Records this user may not read are not lost: saying only that nothing can be
    // saved, over a level 1 and empty rankings, would have the player think so.
    if (store.readRefused()) {
        engine::Device::log("Records cannot be read from %s: %s", store.getFilePath().c_str(), store.openError().c_str());
        return createLine(TextResource::store_unreadable);
    }
    engine::Device::log("Records cannot be saved in %s", store.getFilePath().c_str());
    return createLine(TextResource::store_unwritable);
}

engine::Node* StoreNotice::createUnkeptGameNotice()
{
    return createLine(TextResource::store_unkeptGame);
}

engine::Node* StoreNotice::createUnsavedGameNotice()
{
    return createLine(TextResource::store_unsavedGame);
}

bool StoreNotice::takeSetAsideMessage(std::string& message)
{
    const std::string& file = engine::KeyValueStore::getInstance().setAsideFile();
    // An empty name means nothing was set aside. A different file name is reported again, and on
    // false the caller's message stays untouched.
    if (file.empty() || file == told) {
        return false;
    }
    told = file;
    message = TextResource::store_setAside.get();
    return true;
}

// White on red outline, pulsing to red and back like the suspend notice's rose,
// so that it reads on every background and is seen.
engine::Node* StoreNotice::createLine(const char* text)
{
    engine::Label* label = engine::Label::create(text, Global::jpFont, 48.0f);
    if (label == nullptr) {
        return nullptr;
    }
    label->setName("store_notice");
    label->setOutline({160, 0, 0, 160}, 3.0f);
    // One round lasts 1 + 0.5 + 0.25 + 0.5 = 2.25 seconds and ends on white, so the repeat joins
    // without a jump.
    label->run(engine::RepeatForever::create(engine::Sequence::create(
        engine::Delay::create(1.0f), engine::TintTo::create(0.5f, warningRed), engine::Delay::create(0.25f),
        engine::TintTo::create(0.5f, engine::Rgb::White))));
    return label;
}
