#include "screens/TitleScene.h"

#include <string>
#include <vector>

#include "ads/AdScene.h"
#include "platform/host/Audio.h"
#include "platform/base/Device.h"
#include "platform/host/Director.h"
#include "platform/input/KeyListener.h"
#include "platform/draw/Label.h"
#include "platform/input/Menu.h"
#include "platform/input/MenuItem.h"
#include "platform/draw/Sprite.h"
#include "platform/draw/TextureCache.h"
#include "records/Language.h"
#include "rules/Global.h"
#include "ui/MessageDialog.h"
#include "ui/ScreenBackground.h"
#include "ui/SoundResource.h"
#include "ui/TextResource.h"
#include "ui/VisibleArea.h"

namespace {

// The logo's tagline is lettered in the picture, so each language has its own.
const Text logoImage{"title.webp", "en/title.webp"};

engine::Label* createStartLabel()
{
    // Called once for each state of the button, since the menu item needs two separate labels that
    // can be styled apart.
    engine::Label* label = engine::Label::create("S T A R T", Global::lgFont, 72.0f);
    if (label) {
        label->setTextColor({255, 255, 240, 255});
        label->setOutline({255, 255, 255, 96}, 8.0f);
        // The light caption needs a dark edge to stand out on the pale background.
        label->setShadow({0, 0, 0, 128}, {3.0f, -3.0f});
    }
    return label;
}

} // namespace

TitleScene* TitleScene::create()
{
    return engine::create<TitleScene>();
}

bool TitleScene::init()
{
    if (!Scene::init()) {
        return false;
    }
    if (engine::Node* background = ScreenBackground::create()) {
        addChild(background);
    }
    addLogo();
    addStartButton();
    addFooter();
    // Starts the menu music with a fade, using the same call whether the game has just started or
    // returned here.
    engine::Audio::getInstance().playMusic(SoundResource::menuMusic, SoundResource::musicFade);

    engine::KeyListener* keys = engine::KeyListener::create();
    keys->onReleased = [this](const engine::Key key) { onKeyReleased(key); };
    addListener(keys);
    return true;
}

// The ad-loading screen comes next, after a touch.
void TitleScene::onEntryTransitionDone()
{
    Scene::onEntryTransitionDone();
    engine::TextureCache::getInstance().preload(AdScene::pictures());
}

// The logo spans the visible width, whatever the screen's shape.
void TitleScene::addLogo()
{
    engine::Sprite* logo = engine::Sprite::create(logoImage);
    if (!logo) {
        return;
    }
    const VisibleArea area = VisibleArea::get();
    const float width = logo->contentSize().width;
    if (width != area.size.width) {
        // One factor for both directions keeps the logo's proportions: a picture 1440 wide on a
        // visible width of 1080 is drawn at 0.75, so its height shrinks by a quarter too.
        logo->setScale(area.size.width / width);
    }
    logo->setPosition(area.at(0.5f, 0.75f));
    addChild(logo);
}

void TitleScene::addStartButton()
{
    engine::Label* normal = createStartLabel();
    engine::Label* selected = createStartLabel();
    // The item needs both labels; lacking either, the screen goes without a start button.
    if (!normal || !selected) {
        return;
    }
    // Pressed, the caption shrinks a little about its centre and dims.
    const engine::Size size = selected->contentSize();
    // At 0.95 the caption loses 5% of its size, so moving it by 2.5% puts half the loss on each
    // side: 400 units wide becomes 380, shifted by 10.
    selected->setScale(0.95f);
    selected->setPosition(size.width * 0.025f, size.height * 0.025f);
    selected->setColor({224, 224, 224});
    engine::MenuItem* start = engine::MenuItem::create(normal, selected, [](engine::MenuItem*) {
        // The ad scene is created on the press, not while the title is being built.
        engine::Director::getInstance().replaceSceneWithFade(AdScene::create(), 0.5f);
    });
    // The one thing to do here: the first Enter starts.
    start->setDefaultButton(true);
    engine::Menu* menu = engine::Menu::create(start);
    menu->setPosition(VisibleArea::get().at(0.5f, 0.35f));
    addChild(menu);
}

void TitleScene::addFooter()
{
    const VisibleArea area = VisibleArea::get();
    if (engine::Label* copyright = engine::Label::create(TextResource::copyright, Global::enFont, 48.0f)) {
        copyright->setShadow({0, 0, 0, 255}, {2.0f, -2.0f});
        // The centre lies one and a half text heights above the lower edge, which leaves one full
        // height free below: for a height of 60, the centre is at 90 and the text begins at 60.
        copyright->setPosition(area.origin.x + area.size.width / 2.0f,
                               area.origin.y + 1.5f * copyright->contentSize().height);
        addChild(copyright);
    }
    // The version sits 32 units inside the upper right corner.
    engine::Label* version = engine::Label::createWithSystemFont("Ver." + engine::Device::appVersion(), "", 48.0f);
    if (version) {
        version->setShadow({0, 0, 0, 255}, {2.0f, -2.0f});
        const engine::Size size = version->contentSize();
        // The position is the label's centre, so half its size is taken off as well as the margin.
        // A version text 200 wide is centred 132 units from the right edge, and its own edge ends
        // 32 from it.
        version->setPosition(area.origin.x + area.size.width - size.width / 2.0f - 32.0f,
                             area.origin.y + area.size.height - size.height / 2.0f - 32.0f);
        addChild(version);
    }
}

void TitleScene::onKeyReleased(const engine::Key key)
{
    if (!engine::isBackKey(key)) {
        return;
    }
    // A second press of the back key takes the question away instead of stacking another on top;
    // the game ends only through the dialog's own callback.
    if (MessageDialog* dialog = MessageDialog::getDialog(this)) {
        dialog->closeDialog();
        return;
    }
    MessageDialog::createDialog([](engine::Node*) { engine::Director::getInstance().end(); },
                                TextResource::shutdownQuestion, nullptr, true, this, MessageDialog::TYPE_YES_NO);
}

std::vector<std::string> TitleScene::pictures()
{
    // Lists the logo in both languages, so the one needed is included whichever language is set.
    return {logoImage.in(Language::JA), logoImage.in(Language::EN)};
}
