/*
 * Builds a table of three columns once, from the bindings at that moment. init first gathers all
 * rows as texts, because their number gives the height of the node, and then addLine places them
 * from the top down. Texts are copied in the current language, so a later change of binding or
 * language needs a new sheet.
 */
#include "ui/KeysSheet.h"

#include <string>
#include <vector>

#include "platform/draw/Label.h"
#include "platform/draw/Sprite.h"
#include "rules/Global.h"
#include "ui/KeyBindings.h"
#include "ui/SettingsText.h"
#include "ui/Utils.h"

namespace {

const engine::Rgba brown{102, 51, 0, 255};
const engine::Rgba orange{204, 102, 0, 255};
// The columns' shares of the width: what, keys, pad.
constexpr float whatShare = 0.34f;
// The pad column takes what is left, 0.36 of the width.
constexpr float keysShare = 0.30f;

const Text screenKeysTitle{"どの画面でも", "On every screen"};
const Text muteKey{"消音 / 解除", "Mute / unmute"};
const Text fullscreenKey{"全画面 / ウィンドウ", "Full screen / window"};
const Text escapeKey{"一時停止・戻る", "Pause, back"};
const Text menusName{"メニュー", "Menus"};
const Text menusKeys{"矢印 / Enter", "Arrows / Enter"};
const Text menusPad{"十字キーと A / B", "D-pad, A and B"};
const Text mouseName{"マウス", "Mouse"};
const Text mouseUse{"指と同じ: クリックはタップ、ドラッグはスワイプ", "As a finger: click to tap, drag to swipe"};
const Text touchName{"タッチ画面", "Touch screen"};
const Text touchUse{"スワイプかタッチ (ホームの「操作設定」で選ぶ)", "Swipe or touch, as chosen in Controls"};

}  // namespace

// One row of the table. An empty text draws nothing, and an empty pad lets the keys text use that
// column as well.
struct KeysSheet::Line {
    std::string what;
    std::string keys;
    std::string pad;
    bool heading = false;
};

KeysSheet* KeysSheet::create(const float width, const float lineHeight, const bool withScreenKeys)
{
    return engine::create<KeysSheet>(width, lineHeight, withScreenKeys);
}

bool KeysSheet::init(const float width, const float lineHeight, const bool withScreenKeys)
{
    if (!Node::init()) {
        return false;
    }
    std::vector<Line> lines;
    // The column titles; the first column has none.
    lines.push_back({"", SettingsText::keys.get(), SettingsText::pad.get(), true});
    for (int action = 0; action < KeyBindings::ActionCount; ++action) {
        const auto a = static_cast<KeyBindings::Action>(action);
        lines.push_back({KeyBindings::nameOf(a).get(), KeyBindings::keysText(a), KeyBindings::buttonsText(a)});
    }
    if (withScreenKeys) {
        lines.push_back({screenKeysTitle.get(), "", "", true});
        lines.push_back({"M", muteKey.get(), ""});
        lines.push_back({"F11 / Alt+Enter", fullscreenKey.get(), ""});
        lines.push_back({"Esc", escapeKey.get(), "Start / B"});
        lines.push_back({menusName.get(), menusKeys.get(), menusPad.get()});
    }
    // The pad text stays empty on purpose, as this sentence needs the room of both columns.
    lines.push_back({mouseName.get(), mouseUse.get(), ""});
    if (withScreenKeys) {
        lines.push_back({touchName.get(), touchUse.get(), ""});
    }

    // The full sheet has 15 rows, the one without screen keys 9. With a line height of 40 that is
    // 600 or 360.
    const float height = lineHeight * static_cast<float>(lines.size());
    setAnchor({0.5f, 0.5f});
    setContentSize({width, height});
    // At a line height of 40 the text is 24 high, and the band behind a heading, 1.5 times that,
    // is 36, so it stays within its row.
    const float size = lineHeight * 0.6f;
    // Rows are placed by their centres, half a line in from the top edge: 580 for a height of 600,
    // and 20 for the last row.
    float y = height - lineHeight / 2.0f;
    for (const Line& line : lines) {
        if (!addLine(line, y, width, size)) {
            return false;
        }
        y -= lineHeight;
    }
    return true;
}

// Left-aligned columns; a text with no pad column runs on over it.
bool KeysSheet::addLine(const Line& line, const float y, const float width, const float size)
{
    // Added before the labels, so that the texts come over the band.
    if (line.heading) {
        engine::Sprite* band = Utils::createRectangle(width, size * 1.5f, {255, 204, 153}, 96);
        if (!band) {
            return false;
        }
        band->setPosition(width / 2.0f, y);
        addChild(band);
    }
    // The left edges of the columns. A width of 1000 gives 0, 340 and 640.
    const float columns[3] = {0.0f, width * whatShare, width * (whatShare + keysShare)};
    const std::string* texts[3] = {&line.what, &line.keys, &line.pad};
    for (int column = 0; column < 3; ++column) {
        if (texts[column]->empty()) {
            continue;
        }
        // The text that may reach to the right edge: the pad, or the keys when there is no pad. At
        // a width of 1000 the keys have 288 beside a pad text and 648 without one.
        const bool last = column == 2 || (column == 1 && line.pad.empty());
        const float room = (last ? width : columns[column + 1]) - columns[column] - 12.0f;
        engine::Label* label =
            engine::Label::create(*texts[column], Global::jpFont, size, 0.0f, engine::TextAlign::Left);
        if (!label) {
            return false;
        }
        label->setTextColor(line.heading || column == 0 ? orange : brown);
        // A text longer than its column is set smaller rather than cut or wrapped.
        const float wide = label->contentSize().width;
        if (wide > room) {
            // Scaled by the ratio of room to width: a text 400 wide at size 24 with room for 300
            // is set at 18.
            label->setFontSize(size * room / wide);
        }
        // The label is placed by its centre, so its width is asked for again after the possible
        // change of size; the old value would shift a shrunken text to the right.
        label->setPosition(columns[column] + 8.0f + label->contentSize().width / 2.0f, y);
        addChild(label);
    }
    return true;
}
