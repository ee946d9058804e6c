/*
 * Draws the power gauge as stacked cells of one sheet with a percentage on top, and offers a
 * button once the gauge is full. setNumber stores the clamped value and makeSprite derives
 * everything visible from it, so the two cannot disagree. A press is passed on to the callback.
 * flash is independent of the gauge value: it adds a highlight and, unless motion is reduced, a
 * burst of chips, all of which remove themselves.
 */
#include "visuals/Power.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>
#include <string>
#include <vector>

#include "platform/actions/Delay.h"
#include "platform/actions/FadeOut.h"
#include "platform/actions/FadeTo.h"
#include "platform/draw/Label.h"
#include "platform/input/Menu.h"
#include "platform/input/MenuItem.h"
#include "platform/actions/MoveTo.h"
#include "platform/actions/RemoveSelf.h"
#include "platform/actions/RotateBy.h"
#include "platform/actions/ScaleTo.h"
#include "platform/actions/Sequence.h"
#include "platform/actions/Spawn.h"
#include "platform/draw/Sprite.h"
#include "records/AccessSetting.h"
#include "rules/Global.h"
#include "rules/SeedSource.h"

namespace {

constexpr const char* SheetFile = "power.webp";
constexpr const char* ChipFile = "chip.webp";
constexpr float CellSize = 240.0f;
// The gauge area of the fill picture: texture rows 36 to 204.
constexpr float GaugeBottom = 204.0f;
constexpr float GaugeHeight = 168.0f;
constexpr float BurstSeconds = 1.5f;

engine::Sprite* cell(const int column)
{
    return engine::Sprite::create(SheetFile, {static_cast<float>(column) * CellSize, 0.0f, CellSize, CellSize});
}

}  // namespace

Power* Power::create()
{
    return engine::create<Power>();
}

engine::Vec2 Power::centre() const
{
    return {CellSize / 2.0f, CellSize / 2.0f};
}

bool Power::init()
{
    if (!Node::init()) {
        return false;
    }
    setContentSize({CellSize, CellSize});
    setPosition(960.0f, 120.0f);
    base = cell(0);
    fill = cell(1);
    full = cell(2);
    label = engine::Label::create("100%", Global::enFont, 64);
    // addButton comes last in the test, so it runs only when the other parts exist. Past this
    // point makeSprite can use every part unchecked.
    if (base == nullptr || fill == nullptr || full == nullptr || label == nullptr || !addButton()) {
        return false;
    }
    for (engine::Sprite* const part : {base, fill, full}) {
        part->setPosition(centre());
        addChild(part);
    }
    // Order 2 keeps the percentage above the highlight that flash adds at order 1.
    label->setOutline({153, 102, 51, 128}, 8);
    label->setPosition(centre());
    addChild(label, 2);
    // A fresh button shows its own number (an empty gauge) rather than looking full
    // until the first change of the gauge arrives.
    makeSprite();
    return true;
}

bool Power::addButton()
{
    engine::Sprite* const normal = cell(3);
    engine::Sprite* const pressed = cell(3);
    if (normal == nullptr || pressed == nullptr) {
        return false;
    }
    // Invisible until pressed: the item only lends its area to the button, and the gauge pictures
    // beneath provide the look. A press shows the same cell as a half-strength glow.
    normal->setOpacity(0);
    pressed->setOpacity(128);
    pressed->setBlend(engine::BlendFunc::Additive);
    engine::MenuItem* const item = engine::MenuItem::create(normal, pressed, [this](engine::MenuItem* sender) {
        // Tested at each press, so the callback may be set or replaced after creation, and a press
        // without one does nothing.
        if (callback_) {
            callback_(sender);
        }
    });
    button = engine::Menu::create(item);
    button->setPosition(centre());
    addChild(button);
    return true;
}

void Power::setCallback(Callback newCallback)
{
    callback_ = std::move(newCallback);
}

void Power::setNumber(const int n)
{
    // Values outside the range are cut to its ends, which keeps the height of the fill within the
    // gauge area.
    number = std::clamp(n, 0, FullGauge);
    makeSprite();
}

void Power::makeSprite()
{
    const bool charging = number > 0;
    const bool charged = number >= FullGauge;
    base->setVisible(true);
    fill->setVisible(charging);
    full->setVisible(charged);
    button->setVisible(charged);
    // The whole cell has to be restored here, because an earlier partial charge left the fill
    // cropped and shifted down.
    if (charged) {
        fill->setTextureRect({CellSize, 0.0f, CellSize, CellSize});
        fill->setPosition(centre());
    } else if (charging) {
        // The gauge rises from a fixed bottom edge.
        const float h = static_cast<float>(number) * GaugeHeight / FullGauge;
        // At half of FullGauge, h is 84: the slice covers rows 120 to 204 and is centred 42 below
        // the middle. Its bottom edge thus stays 84 below the middle, where it is at any charge.
        fill->setTextureRect({CellSize, GaugeBottom - h, CellSize, h});
        fill->setPosition(centre() + engine::Vec2{0.0f, -(GaugeHeight - h) / 2.0f});
    }
    // The division drops the remainder, so 199 still reads "1%" and a percent appears only once it
    // is complete.
    label->setText(std::to_string(number / 100) + "%");
}

void Power::flash()
{
    engine::Sprite* const highlight = cell(3);
    if (highlight != nullptr) {
        highlight->setPosition(centre());
        highlight->setBlend(engine::BlendFunc::Additive);
        highlight->run(engine::Sequence::create(engine::FadeOut::create(1.0f), engine::RemoveSelf::create()));
        addChild(highlight, 1, "Flash");
    }
    // The burst of chips is motion only: reduced motion leaves it out.
    for (int d = 0; d < ChipCount && !AccessSetting::reducedMotion; ++d) {
        addChip(d);
    }
}

// The chips draw from the button's own engine, so that the burst never shifts the
// random sequence of anything else in the game; it takes its seed at the first
// burst, so a game that never bursts draws no seed for it.
std::mt19937& Power::chipEngine()
{
    // Seeding happens once; later bursts continue the same sequence instead of repeating the
    // first.
    if (!chipsSeeded_) {
        chips_.seed(SeedSource::draw());
        chipsSeeded_ = true;
    }
    return chips_;
}

void Power::addChip(const int d)
{
    engine::Sprite* const chip = engine::Sprite::create(ChipFile, {0.0f, 0.0f, 120.0f, 120.0f});
    if (chip == nullptr) {
        return;
    }
    // Has to be a reference: drawing from a copy would leave the shared engine where it was, and
    // every chip would get the same numbers.
    std::mt19937& engine = chipEngine();
    const auto uniform = [&engine] { return std::uniform_real_distribution<float>(0.0f, 1.0f)(engine); };
    const int g = std::uniform_int_distribution<int>(0, 60)(engine);
    const int r = std::uniform_int_distribution<int>(256, 512)(engine);
    // Each chip has its own direction, 45 degrees on from the last, plus up to 60 degrees of
    // scatter, so neighbouring sectors overlap by 15. For d = 1 and g = 30 the angle is 345
    // degrees.
    const float theta = static_cast<float>(270 + 45 * d + g) * std::numbers::pi_v<float> / 180.0f;
    const engine::Vec2 target = centre() + engine::Vec2{r * std::cos(theta), r * std::sin(theta)};
    chip->setColor({255, 255, 224});
    chip->setOpacity(224);
    chip->setScale(0.1f);
    chip->setRotation(360.0f * uniform());
    chip->setPosition(centre());
    const float wait = 0.03f * uniform();
    // The turn lies between -120 and 120 degrees, and the swell below between 0.75 and 1.25 times
    // full size.
    const float turn = 120.0f - 240.0f * uniform();
    const float swell = 0.75f + 0.5f * uniform();
    // The two scalings take half of BurstSeconds each, so a chip has grown and shrunk back just as
    // it arrives and has faded out; only then is it removed.
    chip->run(engine::Sequence::create(
        engine::Delay::create(wait),
        engine::Spawn::create(engine::MoveTo::create(BurstSeconds, target), engine::FadeTo::create(BurstSeconds, 0),
                              engine::RotateBy::create(BurstSeconds, turn),
                              engine::Sequence::create(engine::ScaleTo::create(BurstSeconds / 2.0f, swell),
                                                       engine::ScaleTo::create(BurstSeconds / 2.0f, 0.1f))),
        engine::RemoveSelf::create()));
    addChild(chip, 0, ChipName);
}

std::vector<std::string> Power::pictures()
{
    return {SheetFile, ChipFile};
}
