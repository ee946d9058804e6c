/*
 * Shows the input of one replay frame as six key caps. init creates a back and a label for each
 * cap and stores them under the cap's enum value; show then reads the frame's command and relights
 * all six, so nothing carries over from the frame before.
 */
#include "screens/ReplayInputDisplay.h"

#include <cstdlib>
#include <string>

#include "platform/draw/ColorLayer.h"
#include "platform/draw/Label.h"
#include "rules/Global.h"

namespace {

constexpr float capSize = 64.0f;
constexpr float gap = 8.0f;
constexpr engine::Rgba unlit{30, 34, 52, 170};
constexpr engine::Rgba lit{255, 196, 64, 255};
constexpr engine::Rgba unlitText{160, 166, 190, 255};
constexpr engine::Rgba litText{40, 30, 10, 255};
// The keyboard's keys for each cap: the same letters the game takes.
const char* const captions[] = {"◀", "▶", "Z", "X", "▼", "C"};

} // namespace

ReplayInputDisplay* ReplayInputDisplay::create()
{
    return engine::create<ReplayInputDisplay>();
}

// Two rows of three: the moves and the slide above, catch, shoot and power below.
bool ReplayInputDisplay::init()
{
    if (!Node::init()) {
        return false;
    }
    setName("replay_input");
    // Column and row for each cap in the order of the enum, with row 1 on top. captions follows
    // the same order, so a new cap needs an entry in both.
    const int places[Caps][2] = {{0, 1}, {2, 1}, {0, 0}, {1, 0}, {1, 1}, {2, 0}};
    for (int cap = 0; cap < Caps; ++cap) {
        engine::ColorLayer* const back = engine::ColorLayer::create(unlit, {capSize, capSize});
        engine::Label* const label = engine::Label::create(captions[cap], Global::ttFont, 40);
        if (back == nullptr || label == nullptr) {
            return false;
        }
        back->setPosition(static_cast<float>(places[cap][0]) * (capSize + gap),
                          static_cast<float>(places[cap][1]) * (capSize + gap));
        label->setPosition(capSize / 2.0f, capSize / 2.0f);
        back->addChild(label);
        addChild(back);
        caps_[cap] = back;
        labels_[cap] = label;
        // Sets the unlit text colour too, which the label does not have yet.
        light(static_cast<Cap>(cap), false);
    }
    setContentSize({3.0f * capSize + 2.0f * gap, 2.0f * capSize + gap});
    return true;
}

// Colour and opacity are set apart, because the colour call takes no alpha.
void ReplayInputDisplay::light(const Cap cap, const bool on)
{
    caps_[cap]->setColor(on ? engine::Rgb{lit.r, lit.g, lit.b} : engine::Rgb{unlit.r, unlit.g, unlit.b});
    caps_[cap]->setOpacity(on ? lit.a : unlit.a);
    labels_[cap]->setTextColor(on ? litText : unlitText);
}

void ReplayInputDisplay::show(const FrameCommand& frame)
{
    const PlayCommand command = frame.command();
    light(Left, command.move < 0);
    light(Right, command.move > 0);
    // A move of -3 shows "3" on the left arrow; -1, 0 and moves to the right put the arrow sign
    // back.
    labels_[Left]->setText(command.move < -1 ? std::to_string(-command.move) : captions[Left]);
    labels_[Right]->setText(command.move > 1 ? std::to_string(command.move) : captions[Right]);
    light(Catch, command.catchBlock);
    light(Shoot, command.shoot);
    light(Slide, command.slide);
    light(Power, command.power);
}
