/*
 * Builds the screen that shows how far the player has come towards each achievement.
 * computeEntries reads the saved records and turns a table of figures and goals into one entry per
 * goal, plus one that counts the reached ones. init passes these entries to addList, which stacks
 * a row for each in a scroll view; createRow puts a row together with addProgress and addMedal.
 * Records are only read here, and one that fails to load counts as zero. A panel, screen title or
 * back button that cannot be created makes init fail, while a label missing inside a row is just
 * left out.
 */
#include "screens/AchievementScene.h"

#include <algorithm>
#include <string>
#include <vector>

#include "condition/GameMode.h"
#include "platform/draw/DrawNode.h"
#include "platform/draw/Label.h"
#include "platform/draw/NineSliceSprite.h"
#include "platform/input/ScrollView.h"
#include "platform/draw/Sprite.h"
#include "records/CumulativeData.h"
#include "records/PlayData.h"
#include "records/ScoreData.h"
#include "records/UserData.h"
#include "rules/Global.h"
#include "screens/HomeReturn.h"
#include "ui/DialogButton.h"
#include "ui/ScreenBackground.h"
#include "ui/TextResource.h"
#include "ui/Utils.h"
#include "ui/VisibleArea.h"

namespace {

constexpr engine::Rgb BackgroundTint{204, 204, 204};
constexpr const char* PanelSheet = "dialog.webp";
// 72 + 96 + 72 = 240, the side of both regions cut from the sheet, so the list frame and the rows
// can share these insets. Only the middle 96 stretches.
constexpr engine::Rect CapInsets{72.0f, 72.0f, 96.0f, 96.0f};
constexpr float ListMargin = 48.0f;
constexpr float BarWidth = 688.0f;
constexpr float BarHeight = 48.0f;
// 12 less than the bar in width and in height, so the centred inset leaves a border of 6 on every
// side.
constexpr float InsetWidth = 676.0f;
constexpr float InsetHeight = 36.0f;
constexpr float MedalRadius = 64.0f;
// With the radius of 64 the medal spans x 64 to 192, which keeps it left of the title and the bar,
// both starting at 224.
constexpr float MedalX = 128.0f;

// One goal per tier of a figure.
struct Tiers {
    // The id of the first goal; the following goals take the next ids, so a row's ids must not run
    // into those of another row.
    int firstId;
    const char* text;
    std::int32_t value;
    std::vector<std::int32_t> goals;
};

// The records count unsigned, the entries signed. Up to 2,147,483,647 the value is unchanged; a
// larger one turns negative and counts as 0 percent in addProgress.
std::int32_t asSigned(const std::uint32_t value)
{
    return static_cast<std::int32_t>(value);
}

PlayData loadTotals()
{
    PlayData totals;
    if (!CumulativeData::Load(totals)) {
        // Makes the result independent of whatever the failed load left in totals.
        totals.Clear();
    }
    return totals;
}

// The profile's level; level 1 is where everyone starts, so it counts as none.
std::int32_t levelFigure()
{
    std::uint32_t level = 1;
    std::uint32_t experience = 0;
    if (!UserData::Load(level, experience)) {
        // A failed load is treated as level 1, so the figure returned is 0.
        level = 1;
    }
    return level == 1 ? 0 : asSigned(level);
}

std::uint32_t bestScore(const GameMode mode)
{
    PlayData best;
    if (!ScoreData::getRankingData(mode, 0, best)) {
        best.Clear();
    }
    return best.totalScore;
}

std::string withGoal(const char* text, const std::int32_t goal)
{
    std::string title = text;
    // Only the first slot is filled; a text without one is returned unchanged.
    const std::size_t slot = title.find("%s");
    if (slot != std::string::npos) {
        title.replace(slot, 2, Utils::formatNumber(goal));
    }
    return title;
}

}  // namespace

AchievementScene* AchievementScene::create()
{
    return engine::create<AchievementScene>();
}

AchievementScene::Entries AchievementScene::computeEntries()
{
    const PlayData totals = loadTotals();
    const std::uint32_t bestGame = std::max(bestScore(GameMode::STANDARD), bestScore(GameMode::ENDLESS));
    // Eleven rows with three goals and three with a single goal make 36 entries. The last three
    // rows have adjacent ids, 2201 to 2203, so a second goal for 2201 would land on 2202 and be
    // overwritten.
    const std::vector<Tiers> table = {
        {1101, TextResource::achievement_PlayerLevel, levelFigure(), {10, 50, 100}},
        {1201, TextResource::achievement_PlayCount, asSigned(totals.playCount), {10, 50, 100}},
        {1301, TextResource::achievement_LinesGo, asSigned(totals.totalLine), {1000, 5000, 10000}},
        {1401, TextResource::achievement_TotalScore, asSigned(totals.totalScore), {1000000, 5000000, 10000000}},
        {1501, TextResource::achievement_ErasedBlocks, asSigned(totals.GetShaveBlockAll()), {5000, 25000, 50000}},
        {1601, TextResource::achievement_DroppedBlocks, asSigned(totals.GetFallBlockAll()), {2000, 10000, 20000}},
        {1701, TextResource::achievement_ErasedBlocksOf7, asSigned(totals.GetShaveBlock(7)), {50, 250, 500}},
        {1801, TextResource::achievement_DroppedBlocksOf7, asSigned(totals.GetFallBlock(7)), {500, 2500, 5000}},
        {1901, TextResource::achievement_AllClear, asSigned(totals.allClear), {3, 15, 30}},
        {2001, TextResource::achievement_ErasedXBlocksAtOnce, asSigned(totals.GetMultiShave(5, true)), {30, 150, 300}},
        {2101, TextResource::achievement_DroppedXBlocksAtOnce, asSigned(totals.GetMultiFall(5, true)), {50, 250, 500}},
        {2201, TextResource::achievement_ErasedManyBlocks, asSigned(totals.GetMultiShaveTop(1)), {7}},
        {2202, TextResource::achievement_DroppedManyBlocks, asSigned(totals.GetMultiFallTop(1)), {24}},
        {2203, TextResource::achievement_HightScore, asSigned(bestGame), {999999}},
    };
    Entries entries;
    for (const Tiers& tiers : table) {
        for (std::size_t tier = 0; tier < tiers.goals.size(); ++tier) {
            // All goals of a row share its text and figure. With a play count of 60, ids 1201 and
            // 1202 show 60 against 10 and 50, and id 1203 shows 60 against 100.
            entries[tiers.firstId + static_cast<int>(tier)] = {tiers.text, tiers.value, tiers.goals[tier]};
        }
    }
    // The goal is taken before this entry joins the others, so it is the number of table goals,
    // and the loop below does not count the entry itself.
    Entry complete{TextResource::achievement_Complete, 0, static_cast<std::int32_t>(entries.size())};
    for (const auto& [id, entry] : entries) {
        complete.value += entry.reached() ? 1 : 0;
    }
    entries[CompleteId] = complete;
    return entries;
}

bool AchievementScene::init()
{
    if (!Scene::init()) {
        return false;
    }
    // The background is optional: the screen still opens without it.
    if (engine::Sprite* const background = ScreenBackground::create(BackgroundTint)) {
        addChild(background);
    }
    engine::Label* const title = engine::Label::create(TextResource::achievementData, Global::lgFont, 72);
    if (title == nullptr) {
        return false;
    }
    title->setOutline({0, 0, 0, 96}, 8);
    title->setPosition(VisibleArea::get().at(0.5f, 14.0f / 16.0f));
    addChild(title);
    if (!addList(computeEntries())) {
        return false;
    }
    DialogButton* const back = HomeReturn::createBackButton();
    if (back == nullptr) {
        return false;
    }
    addChild(back);
    HomeReturn::listenForBackKey(this);
    return true;
}

bool AchievementScene::addList(const Entries& entries)
{
    const VisibleArea area = VisibleArea::get();
    engine::NineSliceSprite* const frame = engine::NineSliceSprite::create(PanelSheet, {0.0f, 0.0f, 240.0f, 240.0f}, CapInsets);
    if (frame == nullptr) {
        return false;
    }
    const engine::Size frameSize{area.size.width, 0.675f * area.size.height};
    frame->setContentSize(frameSize);
    frame->setPosition(area.at(0.5f, 0.475f));
    addChild(frame);

    // The frame is placed by its centre but the list by its lower left corner, so half the frame
    // size is taken off first. The margin then leaves the same gap on all four sides.
    const engine::Vec2 frameCorner = frame->position() - engine::Vec2{frameSize.width / 2.0f, frameSize.height / 2.0f};
    engine::ScrollView* const list = engine::ScrollView::create(
        {frameSize.width - 2.0f * ListMargin, frameSize.height - 2.0f * ListMargin});
    list->setPosition(frameCorner + engine::Vec2{ListMargin, ListMargin});
    const float innerHeight = PanelHeight * static_cast<float>(entries.size());
    list->setInnerSize({list->contentSize().width, innerHeight});
    list->setKeyStep(PanelHeight);
    // y grows upwards, so rows are laid from the top of the inner area down, each placed by its
    // centre. With three entries the centres lie at 2.5, 1.5 and 0.5 panel heights.
    float top = innerHeight;
    for (const auto& [id, entry] : entries) {
        engine::Node* const row = createRow(entry);
        if (row == nullptr) {
            return false;
        }
        row->setPosition(list->contentSize().width / 2.0f, top - PanelHeight / 2.0f);
        list->container()->addChild(row);
        top -= PanelHeight;
    }
    addChild(list);
    return true;
}

engine::Node* AchievementScene::createRow(const Entry& entry)
{
    engine::NineSliceSprite* const panel =
        engine::NineSliceSprite::create(PanelSheet, {0.0f, 480.0f, 240.0f, 240.0f}, CapInsets);
    if (panel == nullptr) {
        return nullptr;
    }
    panel->setContentSize({PanelWidth, PanelHeight});

    // The progress line fills the lower half of the panel, inside its border.
    engine::Sprite* const holder =
        Utils::createRectangle(PanelWidth - 48.0f, (PanelHeight - 48.0f) / 2.0f, {204, 153, 102});
    // Invisible itself, the holder serves as the frame of reference in which addProgress places
    // the bar and the count.
    holder->setOpacity(0);
    // The holder's lower edge lies at 24 and its upper edge at 24 + (PanelHeight - 48) / 2, which
    // is exactly half the panel height, where the title begins.
    holder->setPosition(PanelWidth / 2.0f, 24.0f + holder->contentSize().height / 2.0f);
    panel->addChild(holder);
    // A reached entry gets no bar; its medal tells the result instead.
    if (!entry.reached()) {
        addProgress(*holder, entry);
    }
    addMedal(*panel, entry);

    engine::Label* const title = engine::Label::create(withGoal(entry.text, entry.goal), Global::enFont, 48);
    if (title != nullptr) {
        title->setTextColor({102, 51, 0, 255});
        title->setGlow({204, 102, 0, 255});
        title->setAnchor({0.0f, 0.0f});
        // Lines up with the bar's left edge: the holder starts at 24 and the bar 200 further in.
        title->setPosition(224.0f, PanelHeight / 2.0f);
        panel->addChild(title);
    }
    return panel;
}

void AchievementScene::addProgress(engine::Node& holder, const Entry& entry)
{
    const engine::Size size = holder.contentSize();
    engine::Sprite* const bar = Utils::createRectangle(BarWidth, BarHeight, engine::Rgb::White);
    bar->setPosition(200.0f + BarWidth / 2.0f, size.height / 2.0f);
    holder.addChild(bar);
    engine::Sprite* const inset = Utils::createRectangle(InsetWidth, InsetHeight, engine::Rgb::Black);
    inset->setOpacity(64);
    inset->setPosition(BarWidth / 2.0f, BarHeight / 2.0f);
    bar->addChild(inset);
    // Multiplied in 64 bits, because value * 100 leaves the 32-bit range above 21,474,836. The
    // division drops fractions: 37 of 50 gives 74, 9 of 1000 gives 0. The goal test prevents a
    // division by zero, and the lower bound keeps a negative value from giving a negative width.
    const std::int64_t percent = entry.goal > 0 ? std::max<std::int64_t>(0, std::int64_t{entry.value} * 100 / entry.goal) : 0;
    const float fillWidth = InsetWidth * static_cast<float>(percent) / 100.0f;
    // Below one percent no fill is created. At 74 percent it is 676 * 0.74 = 500.24 wide. There is
    // no upper limit here, so a value above its goal would draw past the inset; createRow calls
    // this only for entries not yet reached.
    if (fillWidth > 0.0f) {
        engine::Sprite* const fill = Utils::createRectangle(fillWidth, InsetHeight, {255, 127, 0});
        fill->setAnchor({0.0f, 0.5f});
        fill->setPosition(0.0f, InsetHeight / 2.0f);
        inset->addChild(fill);
    }

    std::string count = std::to_string(entry.value);
    if (entry.goal > 0) {
        count += " / " + std::to_string(entry.goal);
    }
    engine::Label* const label = engine::Label::create(count, Global::ttFont, 36);
    if (label == nullptr) {
        return;
    }
    label->setTextColor({255, 255, 240, 255});
    label->setGlow({204, 102, 0, 255});
    label->setOutline({102, 51, 0, 192}, 4);
    // Anchored at its right edge, so longer counts grow to the left and the margin of 40 stays.
    label->setAnchor({1.0f, 0.5f});
    label->setPosition(size.width - 40.0f, size.height / 2.0f);
    holder.addChild(label);
}

void AchievementScene::addMedal(engine::Node& panel, const Entry& entry)
{
    // The discs and the word share this centre, so they must move together.
    const engine::Vec2 at{MedalX, PanelHeight / 2.0f};
    engine::DrawNode* const grey = engine::DrawNode::create();
    grey->addDot(at, MedalRadius, {engine::Rgb::Gray, 25});
    panel.addChild(grey);
    // An open goal keeps just the faint grey disc; a reached one gets the orange disc at the same
    // spot.
    if (!entry.reached()) {
        return;
    }
    engine::DrawNode* const orange = engine::DrawNode::create();
    orange->addDot(at, MedalRadius, {engine::Rgb::Orange, 204});
    panel.addChild(orange);
    engine::Label* const clear = engine::Label::create("CLEAR", Global::enFont, 36);
    if (clear == nullptr) {
        return;
    }
    clear->setOutline({255, 255, 240, 96}, 8);
    clear->setPosition(at);
    clear->setRotation(-12.0f);
    panel.addChild(clear);
}
