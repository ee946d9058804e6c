/*
 * Builds one screen of engine nodes in init() and then changes it from two sides. Each frame
 * update() moves the radial progress on, and each tap on the button goes through the menu callback
 * to onTapped(), which raises the counter and flashes the screen. The helpers give up quietly when
 * an image they check for cannot be loaded, so the screen can come up with parts missing and
 * init() still succeeds.
 */
#include "DemoScene.h"

#include <cstdio>
#include <string>

#include "platform/Engine.h"

using namespace engine;

namespace {

constexpr const char* jpFont = "fonts/rounded-mplus-1c-medium.ttf";
constexpr const char* enFont = "fonts/mplus-1c-medium.ttf";

}  // namespace

DemoScene* DemoScene::create()
{
    return engine::create<DemoScene>();
}

bool DemoScene::init()
{
    if (!Scene::init()) {
        return false;
    }
    addBackground();
    addBlocks();
    addPanel();
    addProgress();
    addButton();
    addBackKey();
    startUpdates();
    return true;
}

void DemoScene::addBackground()
{
    const Size visible = Director::instance().visibleSize();
    if (Sprite* background = Sprite::create("background.webp")) {
        // Only enlarges, and only by height: an image 1600 high on a visible height of 1920 is
        // scaled by 1.2, while a taller one keeps its size and is just centred.
        if (background->contentSize().height < visible.height) {
            background->setScale(visible.height / background->contentSize().height);
        }
        background->setPosition(visible.width / 2, visible.height / 2);
        addChild(background);
    }
    GradientLayer* bar = GradientLayer::create({119, 136, 153, 255}, {166, 166, 166, 255}, {visible.width, 168});
    bar->setPosition(0, visible.height - 168);
    addChild(bar);
    Label* version = Label::createWithSystemFont("Ver." + Device::appVersion(), "", 48);
    // Half the label's width plus 32 keeps the gap to the right edge the same however long the
    // version text is; 84 is half the bar's height of 168.
    version->setPosition(visible.width - version->contentSize().width / 2 - 32, visible.height - 84);
    addChild(version);
    Label* title = Label::create("Quillamo", enFont, 120);
    title->setOutline({0, 0, 0, 96}, 8);
    title->setPosition(visible.width / 2, visible.height * 0.8f);
    addChild(title);
}

void DemoScene::addBlocks()
{
    Texture* blocks = TextureCache::instance().get("block.webp");
    for (int number = 1; number <= 7; ++number) {
        char name[32];
        std::snprintf(name, sizeof name, "block.webp/%03d", number);
        // Each frame is a 120-wide cell of the one strip, so number 3 becomes "block.webp/003" and
        // starts at x = 240.
        SpriteFrameCache::instance().add(name, blocks, {120.0f * (number - 1), 0, 120, 120});
        Sprite* block = Sprite::createFromFrame(name);
        if (block == nullptr) {
            continue;
        }
        block->setPosition(180.0f + 120.0f * (number - 1), 1320.0f);
        // The two delays add up to 0.7 s for each block, so each round lasts 1.7 s and the blocks
        // keep their 0.1 s stagger. Block 2 waits 0.2 s, moves for 1 s and waits 0.5 s. Changing
        // one delay alone would let the blocks drift apart.
        block->run(RepeatForever::create(Sequence::create(Delay::create(0.1f * number), RotateBy::create(0.5f, 90.0f),
                                                          ScaleTo::create(0.25f, 1.1f), ScaleTo::create(0.25f, 1.0f),
                                                          Delay::create(0.7f - 0.1f * number))));
        addChild(block);
    }
}

void DemoScene::addPanel()
{
    // The 96 x 96 middle leaves a border of 72 on each side (72 + 96 + 72 = 240), which keeps its
    // shape when the panel is stretched to 960 x 480.
    NineSliceSprite* panel = NineSliceSprite::create("dialog.webp", {0, 0, 240, 240}, {72, 72, 96, 96});
    if (panel == nullptr) {
        return;
    }
    panel->setContentSize({960, 480});
    panel->setPosition(540, 960);
    addChild(panel);
    Label* message = Label::create("エンジンの動作確認\nタップしてください", jpFont, 64, 0, TextAlign::Center);
    message->setTextColor({102, 51, 0, 255});
    message->setGlow({204, 102, 0, 255});
    message->setPosition(480, 320);
    panel->addChild(message);
    DrawNode* dots = DrawNode::create();
    for (int i = 0; i < 5; ++i) {
        dots->addDot({360.0f + 60.0f * i, 120.0f}, 12, Rgba::fromFractions(0.9f, 0.8f, 0.7f, 0.5f));
    }
    // Lies exactly on the first dot of the row, so an opaque dot marks that place among the
    // half-transparent ones.
    dots->addDot({360.0f, 120.0f}, 12, {255, 127, 0, 255});
    panel->addChild(dots);
}

void DemoScene::addProgress()
{
    Sprite* disc = Sprite::create("touch.webp", {0, 0, 360, 360});
    if (disc == nullptr) {
        return;
    }
    // The same picture at the same place and scale, tinted black, shows through wherever the
    // radial progress added after it is not yet filled.
    disc->setColor(Rgb::Black);
    disc->setScale(0.5f);
    disc->setPosition(540, 560);
    addChild(disc);
    Sprite* picture = Sprite::create("touch.webp", {0, 0, 360, 360});
    progress_ = RadialProgress::create(picture);
    progress_->setScale(0.5f);
    progress_->setPosition(540, 560);
    addChild(progress_);
}

void DemoScene::addButton()
{
    const auto image = [] {
        NineSliceSprite* face = NineSliceSprite::create("dialog.webp", {0, 480, 240, 240}, {72, 72, 96, 96});
        if (face != nullptr) {
            face->setContentSize({480, 160});
        }
        return face;
    };
    Node* normal = image();
    Node* selected = image();
    // Without both faces there is no button, and so no way into onTapped(), which uses counter_
    // without a null check.
    if (normal == nullptr || selected == nullptr) {
        return;
    }
    selected->setColor({204, 204, 204});
    counter_ = Label::create("TAP: 0", enFont, 64);
    counter_->setOutline({0, 0, 0, 96}, 8);
    counter_->setPosition(240, 80);
    normal->addChild(counter_);
    MenuItem* item = MenuItem::create(normal, selected, [this](MenuItem*) { onTapped(); });
    addChild(Menu::create(item));
    item->parent()->setPosition(540, 260);
}

void DemoScene::addBackKey()
{
    KeyListener* keys = KeyListener::create();
    keys->onReleased = [](Key key) {
        if (key == Key::Escape) {
            Director::instance().end();
        }
    };
    addListener(keys);
}

void DemoScene::onTapped()
{
    counter_->setText("TAP: " + std::to_string(++taps_));
    Sprite* flash = Sprite::create();
    flash->setTextureRect({0, 0, 1080, 1920});
    flash->setAnchor({0, 0});
    flash->setColor(Rgb::Black);
    flash->setBlend(BlendFunc::Invert);
    // Each tap adds its own sprite, which removes itself after half a second, so repeated taps do
    // not pile up nodes.
    flash->run(Sequence::create(TintTo::create(0.25f, Rgb::White), TintTo::create(0.25f, Rgb::Black),
                                RemoveSelf::create()));
    addChild(flash, 9);
}

void DemoScene::update(float)
{
    // Steps by update, not by elapsed time: a full turn takes about 90 updates, or 1.5 s at 60 a
    // second. The value can pass a little above 100 before it drops back to 0.
    percent_ = percent_ >= 100.0f ? 0.0f : percent_ + 100.0f / 90.0f;
    if (progress_ != nullptr) {
        progress_->setPercentage(percent_);
    }
}
