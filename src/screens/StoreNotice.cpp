#include "screens/StoreNotice.h"

#include "platform/KeyValueStore.h"
#include "platform/Label.h"
#include "platform/Delay.h"
#include "platform/Node.h"
#include "platform/RepeatForever.h"
#include "platform/Sequence.h"
#include "platform/TintTo.h"
#include "rules/Global.h"

namespace {

// Each text in both languages of the game; the Japanese one shows until the
// language setting chooses.
struct Text {
    const char* ja;
    const char* en;
    const char* shown() const { return ja; }
};

constexpr Text unwritable{"記録を保存できません", "Records cannot be saved"};
constexpr Text unsavedGame{"このゲームの記録は保存できませんでした", "This game's records could not be saved"};
// The file's new name is in the log; the box has room for three short lines.
constexpr Text setAside{"記録が読めなかったため\n元のファイルは別名で残し\n新しい記録を始めました",
                        "Records unreadable: the file\nis kept under another name\nand new records begin."};

constexpr engine::Rgb warningRed{255, 96, 96};

std::string told;

} // namespace

engine::Node* StoreNotice::createUnwritableNotice()
{
    return KeyValueStore::getInstance().canWrite() ? nullptr : createLine(unwritable.shown());
}

engine::Node* StoreNotice::createUnsavedGameNotice()
{
    return createLine(unsavedGame.shown());
}

bool StoreNotice::takeSetAsideMessage(std::string& message)
{
    const std::string& file = KeyValueStore::getInstance().setAsideFile();
    if (file.empty() || file == told) {
        return false;
    }
    told = file;
    message = setAside.shown();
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
    label->run(engine::RepeatForever::create(engine::Sequence::create(
        engine::Delay::create(1.0f), engine::TintTo::create(0.5f, warningRed), engine::Delay::create(0.25f),
        engine::TintTo::create(0.5f, engine::Rgb::White))));
    return label;
}
