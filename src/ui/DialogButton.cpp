/*
 * Builds a button from three pictures of the same look: normal, selected and disabled. Both init
 * overloads make the pictures, pass them to initImages, which wires the first two into a menu item
 * and places the third beside the menu, and then give each picture its own caption. Later changes
 * of text, size or colour therefore go through all three pictures, finding the captions by name. A
 * tap runs from the menu item to callback_, and the status given at creation decides whether the
 * menu or the disabled picture shows.
 */
#include "ui/DialogButton.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/host/Audio.h"
#include "platform/draw/Label.h"
#include "platform/input/Menu.h"
#include "platform/input/MenuItem.h"
#include "platform/draw/NineSliceSprite.h"
#include "platform/draw/Sprite.h"
#include "rules/Global.h"
#include "ui/SoundResource.h"

namespace {

// Where each kind's panel sits in "dialog.webp" and how large it is drawn.
struct KindLook {
    float cellX;
    float cellY;
    float width;
    float height;
};

// Indexed by KIND value, so the order must follow the enum. KIND starts at 1, and the first row
// only fills index 0, which init refuses.
constexpr std::array<KindLook, 12> kindLooks = {{
    {0, 0, 0, 0},
    {240, 0, 720, 240},
    {0, 240, 420, 240},
    {240, 240, 420, 240},
    {240, 0, 660, 420},
    {240, 0, 420, 420},
    {240, 0, 420, 240},
    {240, 0, 240, 240},
    {240, 0, 288, 288},
    {240, 480, 720, 240},
    {240, 480, 960, 360},
    {240, 480, 960, 360},
}};

// Icons in "icon.webp", by ICON value.
constexpr std::array<engine::Vec2, 16> iconCells = {{
    {0, 0}, {192, 0}, {384, 0}, {576, 0}, {768, 0},
    {192, 192}, {0, 192}, {768, 192}, {0, 384}, {192, 384}, {384, 192},
    {384, 384}, {576, 384}, {768, 384}, {0, 576}, {192, 576},
}};

constexpr const char* sheet = "dialog.webp";
constexpr const char* iconSheet = "icon.webp";
constexpr float cellSize = 240.0f;
// The middle 96 × 96 of the 240 cell stretches, leaving borders of 72 on every side (72 + 96 + 72
// = 240), so the corners keep their shape at any panel size.
constexpr engine::Rect capInsets{72.0f, 72.0f, 96.0f, 96.0f};
constexpr float iconSize = 192.0f;
// Mode buttons keep their texts this far from the panel's left edge.
constexpr float modeMargin = 72.0f;
constexpr engine::Rgb selectedTint{204, 204, 204};
constexpr engine::Rgb disabledTint{128, 128, 128};
constexpr const char* titleName = "title_text";
constexpr const char* descriptionName = "description_text";

engine::Rgba captionColor(const bool disabled)
{
    // A disabled caption keeps its colour and is drawn at about half opacity.
    return {255, 255, 240, static_cast<std::uint8_t>(disabled ? 127 : 255)};
}

engine::Label* createCaption(const std::string& name, const std::string& text, const float size,
                             const bool disabled)
{
    engine::Label* label = engine::Label::create(text, Global::jpFont, size);
    if (label) {
        label->setName(name);
        label->setTextColor(captionColor(disabled));
    }
    return label;
}

engine::NineSliceSprite* createPanel(const KindLook& look)
{
    engine::NineSliceSprite* panel =
        engine::NineSliceSprite::create(sheet, {look.cellX, look.cellY, cellSize, cellSize}, capInsets);
    if (panel) {
        panel->setContentSize({look.width, look.height});
    }
    return panel;
}

engine::Rgb scaled(const engine::Rgb& rgb, const double factor)
{
    // The cast drops the fraction: 255 × 0.5 = 127.5 becomes 127. Factors must stay within 0 to 1
    // for the result to fit a byte.
    return {static_cast<std::uint8_t>(rgb.r * factor), static_cast<std::uint8_t>(rgb.g * factor),
            static_cast<std::uint8_t>(rgb.b * factor)};
}

} // namespace

DialogButton* DialogButton::createButton(const KIND kind, const STATUS status)
{
    return engine::create<DialogButton>(kind, status);
}

DialogButton* DialogButton::createButton(const ICON icon, const STATUS status)
{
    return engine::create<DialogButton>(icon, status);
}

bool DialogButton::init(const KIND kind, const STATUS status)
{
    // The range test comes before kindLooks is indexed, because an enum can hold a value outside
    // its names.
    if (!Node::init() || kind < KIND_WIDE || kind > KIND_DIFFICULTY) {
        return false;
    }
    kind_ = kind;
    const KindLook& look = kindLooks[kind];
    if (!initImages(createPanel(look), createPanel(look), createPanel(look), status)) {
        return false;
    }
    for (engine::Node* image : {normal_, selected_, disabled_}) {
        // Captions come after initImages, which sets the three members this loop reads, and after
        // kind_, which chooses their layout.
        addCaptions(image, image == disabled_);
    }
    setContentSize({look.width, look.height});
    return true;
}

engine::Sprite* DialogButton::createIcon(const ICON icon)
{
    if (icon < ICON_BLANK || icon > ICON_SETTINGS) {
        // An icon out of range gives null here, which initImages turns into a failed init.
        return nullptr;
    }
    return engine::Sprite::create(iconSheet, {iconCells[icon].x, iconCells[icon].y, iconSize, iconSize});
}

bool DialogButton::init(const ICON icon, const STATUS status)
{
    if (!Node::init()) {
        return false;
    }
    if (!initImages(createIcon(icon), createIcon(icon), createIcon(icon), status)) {
        return false;
    }
    for (engine::Node* image : {normal_, selected_, disabled_}) {
        addIconCaption(image, image == disabled_);
    }
    setContentSize({iconSize, iconSize});
    return true;
}

bool DialogButton::initImages(engine::Node* normal, engine::Node* selected, engine::Node* disabled,
                              const STATUS status)
{
    // The pictures may come straight from a create call that failed, so all three are tested
    // before any is touched.
    if (!normal || !selected || !disabled) {
        return false;
    }
    normal_ = normal;
    selected_ = selected;
    disabled_ = disabled;
    status_ = status;

    // The selected picture shrinks a little and shifts so that it stays centred.
    const engine::Size size = selected->contentSize();
    selected->setScale(0.95f);
    // A picture 720 wide is drawn 684 wide, and the shift of 18 leaves 18 free on either side.
    selected->setPosition(size.width * 0.025f, size.height * 0.025f);
    selected->setColor(selectedTint);

    disabled->setColor(disabledTint);
    disabled->setVisible(status == DISABLED);
    addChild(disabled);

    // callback_ is read at the moment of the tap, so it can be set or replaced after the button is
    // built. Without one the tap does nothing and makes no sound.
    engine::MenuItem* item = engine::MenuItem::create(normal, selected, [this](engine::MenuItem*) {
        if (callback_) {
            engine::Audio::getInstance().playEffect(SoundResource::button);
            callback_(this);
        }
    });
    item_ = item;
    menu_ = engine::Menu::create(item);
    if (!item || !menu_) {
        return false;
    }
    menu_->setPosition(0.0f, 0.0f);
    // The menu holds the normal and selected pictures, so hiding it leaves just the disabled one
    // in view, and disabling it stops the taps.
    menu_->setVisible(status == ENABLED);
    menu_->setEnabled(status == ENABLED);
    addChild(menu_);

    // Children are placed around the button's origin, the centre of its picture.
    setAnchor({0.0f, 0.0f});
    return true;
}

void DialogButton::addCaptions(engine::Node* image, const bool disabled)
{
    const engine::Size size = image->contentSize();
    if (kind_ == KIND_MODE) {
        engine::Label* title = createCaption(titleName, " ", 80.0f, disabled);
        engine::Label* description = createCaption(descriptionName, " ", 48.0f, disabled);
        title->setOutline({0, 0, 0, 96}, 8.0f);
        description->setOutline({0, 0, 0, 96}, 4.0f);
        // On a panel 960 wide the description wraps at 816, which leaves the margin free on both
        // sides.
        description->setLineWidth(size.width - 2.0f * modeMargin);
        title->setPosition(0.0f, size.height - 64.0f - title->contentSize().height / 2.0f);
        description->setPosition(0.0f, size.height / 3.0f);
        image->addChild(title);
        image->addChild(description);
        // Alignment finds labels by name among the picture's children, so it must follow addChild.
        // It also replaces the x of 0 set above. While the first picture is being filled, the
        // others have no labels yet and are passed over.
        alignModeLabels(titleName);
        alignModeLabels(descriptionName);
        return;
    }
    const bool small = kind_ == KIND_CAPTION_BELOW;
    engine::Label* title = createCaption(titleName, "", small ? 32.0f : 80.0f, disabled);
    title->setOutline({0, 0, 0, 96}, small ? 4.0f : 8.0f);
    // The small caption hangs below the panel: half its height under the lower edge puts its top
    // right on that edge. Other kinds centre it on the panel.
    title->setPosition(size.width / 2.0f, small ? -title->contentSize().height / 2.0f : size.height / 2.0f);
    image->addChild(title);
}

void DialogButton::addIconCaption(engine::Node* image, const bool disabled)
{
    engine::Label* title = createCaption(titleName, "", 48.0f, disabled);
    title->setOutline({255, 255, 240, 96}, 3.0f);
    // As for the small panel caption, but 16 units further down, clear of the picture.
    title->setPosition(iconSize / 2.0f, -title->contentSize().height / 2.0f - 16.0f);
    image->addChild(title);
}

void DialogButton::setTitleText(const std::string& text)
{
    setLabelText(titleName, text);
}

void DialogButton::setTitleSize(const float size)
{
    for (engine::Node* image : {normal_, selected_, disabled_}) {
        if (engine::Label* label = image->findChild<engine::Label>(titleName)) {
            label->setFontSize(size);
        }
    }
}

void DialogButton::setDescriptionText(const std::string& text)
{
    // Other kinds have no label of this name, so for them the text is dropped without effect.
    setLabelText(descriptionName, text);
}

void DialogButton::setLabelText(const std::string& name, const std::string& text)
{
    for (engine::Node* image : {normal_, selected_, disabled_}) {
        if (engine::Label* label = image->findChild<engine::Label>(name)) {
            label->setText(text);
        }
    }
    // A new text changes the label's width, so its centre has to be worked out again. Icon buttons
    // keep kind_ at 0 and skip this.
    if (kind_ == KIND_MODE) {
        alignModeLabels(name);
    }
}

// Mode buttons keep the left edge of their texts fixed whatever their length.
void DialogButton::alignModeLabels(const std::string& name)
{
    for (engine::Node* image : {normal_, selected_, disabled_}) {
        if (engine::Label* label = image->findChild<engine::Label>(name)) {
            // The position is the label's centre: a text 300 wide goes to 72 + 150 = 222, and its
            // left edge stays at 72.
            label->setPosition(modeMargin + label->contentSize().width / 2.0f, label->position().y);
        }
    }
}

void DialogButton::setButtonColor(const engine::Rgb& rgb)
{
    // Replaces the tints that initImages set. For example, (200, 100, 50) gives (160, 80, 40) when
    // selected and (100, 50, 25) when disabled.
    normal_->setColor(rgb);
    selected_->setColor(scaled(rgb, 0.8));
    disabled_->setColor(scaled(rgb, 0.5));
}

void DialogButton::setCallback(Callback callback)
{
    callback_ = std::move(callback);
}

void DialogButton::addShortcut(const engine::Key key)
{
    // item_ is set during init, so shortcuts can be added only to a button that was created
    // successfully.
    item_->addShortcut(key);
}

std::vector<std::string> DialogButton::pictures()
{
    return {sheet, iconSheet};
}
