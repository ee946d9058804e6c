/*
 * Builds the debug toolbar and the statistics panel once for a scene, then refreshes the panel and
 * the next-line preview when the update functions are called. The DebugSetting flags are the
 * shared state: the buttons flip them, and the updates read them before doing any work. Nodes are
 * found again by name in the scene rather than kept in pointers, so a name given at creation must
 * match the one searched for. The updates cope with a panel that was never built, and the preview
 * is created on demand.
 */
#include "play/DebugOverlay.h"

#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <string>

#include "condition/DebugSetting.h"
#include "platform/base/Device.h"
#include "platform/host/Director.h"
#include "platform/draw/GradientLayer.h"
#include "platform/draw/Label.h"
#include "platform/scene/Scene.h"
#include "platform/input/TextButton.h"
#include "play/GameSession.h"
#include "visuals/Block.h"

namespace {

constexpr int overlayZ = 999;
constexpr float buttonTitleSize = 64.0f;

// The visible area in scene coordinates, with its lower left corner at origin, and the toolbar's
// height, which both the bar and the panel below it are laid out from.
struct Screen {
    engine::Size size;
    engine::Vec2 origin;
    float barHeight;
};

Screen visibleScreen()
{
    const engine::Director& director = engine::Director::getInstance();
    const engine::Size size = director.visibleSize();
    // The bar keeps a fixed share of the width: a visible width of 1080 gives 1080 * 50 / 320 =
    // 168.75.
    return {size, director.visibleOrigin(), size.width * 50 / 320};
}

const char* onOff(bool on)
{
    return on ? "ON" : "OFF";
}

// The title carries the state, so this has to run after every flip of the flag. Red marks a switch
// that is on only where redWhenOn asks for it; otherwise the title is white.
void setSwitchTitle(engine::TextButton* button, const char* name, bool on, bool redWhenOn)
{
    button->setTitle(std::string("[") + name + ":" + onOff(on) + "]");
    button->setTitleColor(on && redWhenOn ? engine::Rgb::Red : engine::Rgb::White);
}

// Buttons hang from their top left corner, in rows below the bar's top edge.
void place(engine::TextButton* button, float left, float topBelowBar)
{
    // The position set is the button's centre, hence the half sizes. A button 200 by 80 placed at
    // 16, 16 has its centre 116 from the left edge and 56 below the top. The size is read here, so
    // the final title must be set first.
    const Screen screen = visibleScreen();
    const engine::Size size = button->contentSize();
    const float top = screen.origin.y + screen.size.height - topBelowBar;
    button->setPosition(screen.origin.x + left + size.width / 2, top - size.height / 2);
}

void appendLine(std::string& text, const char* format, ...)
{
    // Longer lines are cut to 159 characters and still end in a null, so a long name cannot
    // overrun the buffer. The arguments are not checked against the format here; each must match
    // its specifier.
    char line[160];
    va_list args;
    va_start(args, format);
    std::vsnprintf(line, sizeof line, format, args);
    va_end(args);
    text += line;
    text += "\r\n";
}

// Formats the whole text anew from the session on each call and keeps nothing between calls. The
// column widths in the formats line up only in a fixed-width font.
std::string debugText(const GameSession& session)
{
    const GameCondition& c = session.condition();
    const PlayData& p = session.playData;
    std::string text;
    appendLine(text, "GameMode = %s", gameModeName(c.gameMode));
    appendLine(text, "GameDifficulty = %s", gameDifficultyName(c.difficulty));
    appendLine(text, "SuccessCondition = %s, %d", conditionTypeName(c.successCondition), c.successValue);
    appendLine(text, "FailureCondition = %s, %d", conditionTypeName(c.failureCondition), c.failureValue);
    appendLine(text, "GoalLine = %d", session.goalLine);
    appendLine(text, "ClearJudgePoint = %d/%d", session.clearJudgePoint, session.clearJudgeTarget);
    appendLine(text, "Chain (MAX) = %d (%d)", session.chain.current, session.chain.best);
    appendLine(text, "--");
    appendLine(text, "Shave Blocks = 1[%5u] 2[%5u] 3[%5u] 4[%5u]", p.GetShaveBlock(1), p.GetShaveBlock(2),
               p.GetShaveBlock(3), p.GetShaveBlock(4));
    appendLine(text, "               5[%5u] 6[%5u] 7[%5u] x[%5u]", p.GetShaveBlock(5), p.GetShaveBlock(6),
               p.GetShaveBlock(7), p.GetShaveBlockAll());
    appendLine(text, "Fall  Blocks = 1[%5u] 2[%5u] 3[%5u] 4[%5u]", p.GetFallBlock(1), p.GetFallBlock(2),
               p.GetFallBlock(3), p.GetFallBlock(4));
    appendLine(text, "               5[%5u] 6[%5u] 7[%5u] x[%5u]", p.GetFallBlock(5), p.GetFallBlock(6),
               p.GetFallBlock(7), p.GetFallBlockAll());
    appendLine(text, "Total Score = %u", p.totalScore);
    // The three numbers in brackets come from separate sources, so the last is not computed from
    // the two before it: it is the line counter's target in hundredths, rounded up. A target of
    // 250 shows as 3.
    appendLine(text, "Total Line  = %u (+%d-%d=%d)", p.totalLine, session.linesPushed, session.field.bottomLine(),
               static_cast<int>(std::ceil(session.lineCounter.target / 100.0)));
    appendLine(text, "Multi Shaves = x3[%4u] x4[%4u] x5[%4u] x6[%4u]", p.GetMultiShave(3, false),
               p.GetMultiShave(4, false), p.GetMultiShave(5, false), p.GetMultiShave(6, false));
    appendLine(text, "               x7[%4u] x8[%4u] x9[%4u] xX[%4u]", p.GetMultiShave(7, false),
               p.GetMultiShave(8, false), p.GetMultiShave(9, false), p.GetMultiShave(10, true));
    appendLine(text, "Multi Falls  = x2[%4u] x3[%4u] x4[%4u] x5[%4u]", p.GetMultiFall(2, false),
               p.GetMultiFall(3, false), p.GetMultiFall(4, false), p.GetMultiFall(5, false));
    appendLine(text, "               x6[%4u] x7[%4u] x8[%4u] xX[%4u]", p.GetMultiFall(6, false),
               p.GetMultiFall(7, false), p.GetMultiFall(8, false), p.GetMultiFall(9, true));
    appendLine(text, "Multi Shaves Top 5 = [%3u] [%3u] [%3u] [%3u] [%3u]", p.GetMultiShaveTop(1),
               p.GetMultiShaveTop(2), p.GetMultiShaveTop(3), p.GetMultiShaveTop(4), p.GetMultiShaveTop(5));
    appendLine(text, "Multi Falls  Top 5 = [%3u] [%3u] [%3u] [%3u] [%3u]", p.GetMultiFallTop(1),
               p.GetMultiFallTop(2), p.GetMultiFallTop(3), p.GetMultiFallTop(4), p.GetMultiFallTop(5));
    appendLine(text, "Play Count = %u", p.playCount);
    appendLine(text, "Play Point = %u", p.playPoint);
    appendLine(text, "All Clear = %u", p.allClear);
    appendLine(text, "Exp = %u", p.exp);
    appendLine(text, "Eval = %1.2f", p.GetEvaluation());
    return text;
}

} // namespace

namespace DebugOverlay {

// Does nothing outside debug mode. The button callbacks hold the session and the scene by
// reference, so both must live as long as the buttons can be pressed.
void buildToolbar(engine::Scene& scene, GameSession& session)
{
    if (!DebugSetting::isDebugMode) {
        return;
    }
    const Screen screen = visibleScreen();
    engine::GradientLayer* bar = engine::GradientLayer::create(
        engine::Rgba{119, 136, 153, 255}, engine::Rgba{166, 166, 166, 255}, {screen.size.width, screen.barHeight});
    bar->setName("debug_toolbar");
    bar->setPosition(screen.origin.x, screen.origin.y + screen.size.height - screen.barHeight);
    scene.addChild(bar, 0);

    // The blank title is a placeholder; setSwitchTitle below writes the real one, and the callback
    // writes it again through sender. initAutoPlayer runs after the flip so that the session works
    // from the new value, and the screen is kept on for as long as auto play is.
    auto* autoPlay = engine::TextButton::create(" ", buttonTitleSize, [&session](engine::TextButton* sender) {
        DebugSetting::isAutoPlay = !DebugSetting::isAutoPlay;
        session.initAutoPlayer();
        engine::Device::keepScreenOn(DebugSetting::isAutoPlay);
        setSwitchTitle(sender, "Auto", DebugSetting::isAutoPlay, true);
    });
    setSwitchTitle(autoPlay, "Auto", DebugSetting::isAutoPlay, true);
    auto* mode = engine::TextButton::create(" ", buttonTitleSize, [&session](engine::TextButton* sender) {
        // Steps through 0, 1, 2 and back to 0, while the title counts from one: from mode 2, (2 +
        // 1) % 3 gives 0, shown as MODE:1.
        DebugSetting::autoPlayMode = (DebugSetting::autoPlayMode + 1) % 3;
        session.initAutoPlayer();
        sender->setTitle("[MODE:" + std::to_string(DebugSetting::autoPlayMode + 1) + "]");
    });
    mode->setTitle("[MODE:" + std::to_string(DebugSetting::autoPlayMode + 1) + "]");
    auto* next = engine::TextButton::create(" ", buttonTitleSize, [&scene](engine::TextButton* sender) {
        DebugSetting::isNextBlockVisible = !DebugSetting::isNextBlockVisible;
        // Switching off removes the preview node with its blocks. Switching on builds nothing
        // here; the next updateNextBlocks call creates it again.
        if (!DebugSetting::isNextBlockVisible) {
            if (engine::Node* preview = scene.findChild(nextBlockLayerName)) {
                preview->removeFromParent();
            }
        }
        setSwitchTitle(sender, "Next", DebugSetting::isNextBlockVisible, false);
    });
    setSwitchTitle(next, "Next", DebugSetting::isNextBlockVisible, false);
    auto* info = engine::TextButton::create(" ", buttonTitleSize, [&scene](engine::TextButton* sender) {
        DebugSetting::isDebugInformationVisible = !DebugSetting::isDebugInformationVisible;
        // Unlike the preview, the panel is only hidden and stays in the scene, so switching it on
        // again needs no rebuilding. The search finds nothing if buildOverlay has not run.
        if (engine::Node* overlay = scene.findChild(layerName)) {
            overlay->setVisible(DebugSetting::isDebugInformationVisible);
        }
        setSwitchTitle(sender, "Info", DebugSetting::isDebugInformationVisible, false);
    });
    setSwitchTitle(info, "Info", DebugSetting::isDebugInformationVisible, false);

    float left = 16;
    // Each button starts 48 past the end of the one before: after a first button 200 wide, the
    // second starts at 16 + 200 + 48 = 264. The places are worked out once, so a title that
    // changes length later does not move its neighbours.
    for (engine::TextButton* button : {autoPlay, mode, next}) {
        place(button, left, 16);
        left += button->contentSize().width + 48;
        scene.addChild(button, 0);
    }
    // The fourth button begins a second row, 80 below the bar's top edge.
    place(info, 16, 80);
    scene.addChild(info, 0);
}

// Adds the panel even when the Info switch is off, only hidden, so that the button has something
// to show later. It covers half the visible height, directly under the toolbar: at 1080 by 1920
// from origin 0 its lower edge is at 1920 - 960 - 168.75 = 791.25.
void buildOverlay(engine::Scene& scene)
{
    if (!DebugSetting::isDebugMode) {
        return;
    }
    const Screen screen = visibleScreen();
    const float height = screen.size.height / 2;
    engine::GradientLayer* layer = engine::GradientLayer::create(engine::Rgba{64, 0, 0, 255}, engine::Rgba{0, 0, 64, 255},
                                                                 {screen.size.width, height});
    layer->setName(layerName);
    layer->setOpacity(160);
    layer->setPosition(screen.origin.x, screen.origin.y + screen.size.height - height - screen.barHeight);
    layer->setVisible(DebugSetting::isDebugInformationVisible);
    // Without a label the panel is still added, and updateDebugInfo then finds nothing to write to
    // and returns.
    if (engine::Label* label = engine::Label::createWithSystemFont(" ", "Consolas", 32)) {
        label->setName(labelName);
        // Anchored by its top left corner at the layer's top edge, the text grows downwards as
        // lines are added.
        label->setAnchor({0.0f, 1.0f});
        label->setPosition(0, height);
        layer->addChild(label);
    }
    scene.addChild(layer, overlayZ);
}

// Depends on the Next switch alone. The first call after switching on creates the preview node and
// its blocks, and later calls find them by name and only change numbers.
void updateNextBlocks(engine::Node& scene, const Field& field)
{
    if (!DebugSetting::isNextBlockVisible) {
        return;
    }
    engine::Node* preview = scene.findChild(nextBlockLayerName);
    if (preview == nullptr) {
        preview = engine::Node::create();
        preview->setName(nextBlockLayerName);
        scene.addChild(preview, 1);
    }
    for (int column = 0; column < GameSession::columns; ++column) {
        // The row read is the field's next line, one cell for each column.
        const int number = field.get(column, Field::NextLineRow).number;
        const std::string name = "debug_next_block_x" + std::to_string(column);
        auto* block = preview->findChild<Block>(name);
        if (block == nullptr) {
            block = Block::create();
            block->setName(name);
            block->setKind(Block::Normal);
            block->setScale(0.5f);
            // The blocks stand 120 apart from x = 180, so column 3 is at 180 + 360 = 540.
            block->setPosition(180.0f + 120.0f * column, 1680.0f);
            preview->addChild(block);
        }
        // A number below 1 leaves the block showing its previous number, and an unchanged number
        // is skipped so that the block is not set again on every call.
        if (number >= 1 && block->getNumber() != number) {
            block->setNumber(number);
            block->setSlide(-1);
        }
    }
}

// Checks the switch and the nodes before formatting, so a hidden panel costs no text building.
void updateDebugInfo(engine::Node& scene, const GameSession& session)
{
    if (!DebugSetting::isDebugInformationVisible) {
        return;
    }
    engine::Node* layer = scene.findChild(layerName);
    // The layer is tested first because the label is searched for inside it; if either is absent,
    // label is null and the next check returns before layer is used.
    auto* label = layer != nullptr ? layer->findChild<engine::Label>(labelName) : nullptr;
    if (label == nullptr || !layer->isVisible() || !label->isVisible()) {
        return;
    }
    label->setText(debugText(session));
    label->setPosition(0, layer->contentSize().height);
}

} // namespace DebugOverlay
