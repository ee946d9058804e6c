/*
 * Builds the records screen: a page of lifetime totals and four pages of ten games each, all made
 * up front and stacked as tagged children of the scene. Turning a page only changes which child is
 * visible, so nothing is loaded again until the scene is created anew. Records flow from the
 * stores through PlayData into labels, and a row whose replay loads and passes its check also gets
 * a button that opens the viewer. The page ids drive everything: title, game mode, ranking or
 * history, and the page the viewer comes back to.
 */
#include "screens/ScoreScene.h"

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "condition/GameMode.h"
#include "platform/draw/ColorLayer.h"
#include "platform/host/Director.h"
#include "platform/draw/Label.h"
#include "platform/input/Menu.h"
#include "platform/input/MenuItem.h"
#include "platform/base/Rgba.h"
#include "platform/draw/Sprite.h"
#include "platform/draw/TextureCache.h"
#include "records/CumulativeData.h"
#include "play/ReplaySession.h"
#include "records/PlayData.h"
#include "records/ReplayFile.h"
#include "records/ReplayShelf.h"
#include "records/ScoreData.h"
#include "records/UserData.h"
#include "rules/Global.h"
#include "screens/HomeReturn.h"
#include "screens/HomeScene.h"
#include "screens/ReplayScene.h"
#include "ui/DialogButton.h"
#include "ui/PageControls.h"
#include "ui/ScreenBackground.h"
#include "ui/TextResource.h"
#include "ui/Utils.h"
#include "ui/VisibleArea.h"

namespace {

constexpr engine::Rgb BackgroundTint{204, 204, 204};
constexpr engine::Rgba Shadow{0, 0, 0, 96};
constexpr int GameRows = 10;

// The centre of column c of the ranking and history tables.
float columnX(const VisibleArea& area, const int c)
{
    // Four columns, each two eighths of the visible width apart: c = 0 to 3 gives 1/16, 5/16, 9/16
    // and 13/16 of the width. Column 0 holds the row number; only x is used here.
    return area.at((2.0f * static_cast<float>(c) + 0.5f) / 8.0f, 0.0f).x;
}

// A label on the dark background: white with a soft dark outline.
engine::Label* addText(engine::Node& parent, const std::string& text, const char* font, const float size,
                       const engine::Vec2& at, const engine::Vec2& anchor = {0.5f, 0.5f})
{
    // The label is handed back so that a caller can restyle it, as the rank's colour is; null
    // means that nothing was added to the parent.
    engine::Label* const label = engine::Label::create(text, font, size);
    if (label == nullptr) {
        return nullptr;
    }
    label->setOutline(Shadow, 8);
    label->setAnchor(anchor);
    label->setPosition(at);
    parent.addChild(label);
    return label;
}

std::string pageTitle(const int id)
{
    const std::string gap = "  ";
    // The gap is a std::string so that the + joins text; two bare char pointers could not be
    // added.
    const auto join = [&gap](const char* mode, const char* page) { return mode + gap + page; };
    switch (id) {
    case ScoreScene::StandardHighscoreMenu: return join(TextResource::standard, TextResource::highscore);
    case ScoreScene::StandardHistoryMenu: return join(TextResource::standard, TextResource::history);
    case ScoreScene::EndlessHighscoreMenu: return join(TextResource::endless, TextResource::highscore);
    case ScoreScene::EndlessHistoryMenu: return join(TextResource::endless, TextResource::history);
    default: return TextResource::cumulativeData;
    }
}

GameMode modeOf(const int id)
{
    // Relies on the order of MENU_ID, where both standard pages come before the endless ones. The
    // totals page would come out as STANDARD too, but it is never asked about: its records are not
    // kept by mode.
    return id <= ScoreScene::StandardHistoryMenu ? GameMode::STANDARD : GameMode::ENDLESS;
}

// Game `row` of a ranking or history page; a place that is missing or damaged
// shows as an empty game.
PlayData loadGame(const int id, const int row)
{
    const GameMode mode = modeOf(id);
    const bool ranking = id == ScoreScene::StandardHighscoreMenu || id == ScoreScene::EndlessHighscoreMenu;
    const auto slot = static_cast<std::uint32_t>(row);
    PlayData game;
    const bool loaded = ranking ? ScoreData::getRankingData(mode, slot, game) : ScoreData::getHistoryData(mode, slot, game);
    if (!loaded) {
        // Clears whatever a failed load left behind, so that the row shows an empty game and not
        // half of one.
        game.Clear();
    }
    return game;
}

std::string formatCount(const std::uint32_t value)
{
    return Utils::formatNumber(static_cast<std::int32_t>(value));
}

}  // namespace

ScoreScene* ScoreScene::create()
{
    return engine::create<ScoreScene>();
}

bool ScoreScene::init()
{
    if (!Scene::init()) {
        return false;
    }
    if (engine::Sprite* const background = ScreenBackground::create(BackgroundTint)) {
        addChild(background);
    }
    // Index 0 to 4 becomes page id 101 to 105. A page that cannot be built fails the whole scene,
    // while a missing background above is tolerated.
    for (int index = 0; index < PageCount; ++index) {
        if (!addPage(index)) {
            return false;
        }
    }
    DialogButton* const back = HomeReturn::createBackButton();
    if (back == nullptr ||
        !PageControls::addArrows(this, [this] { showPreviousPage(); }, [this] { showNextPage(); })) {
        return false;
    }
    addChild(back);
    // Must follow the loop that adds the pages, since it finds them by tag. It leaves just the
    // totals showing; until then no page has been hidden.
    Navigate(CumulativeDataMenu);
    HomeReturn::listenForBackKey(this);
    return true;
}

bool ScoreScene::addPage(const int index)
{
    const VisibleArea area = VisibleArea::get();
    const int id = CumulativeDataMenu + index;
    engine::Node* const page = engine::Node::create();
    // With its anchor at the lower left corner and the size of the visible area, the page takes
    // its children at the positions VisibleArea gives.
    page->setAnchor({0.0f, 0.0f});
    page->setContentSize(area.size);
    // The id goes in as the tag, which is how Navigate finds the page later.
    addChild(page, 0, id);
    // The title is the one label whose failure stops the page; a row's label that fails is simply
    // left out.
    if (addText(*page, pageTitle(id), Global::lgFont, 72, area.at(0.5f, 14.0f / 16.0f)) == nullptr) {
        return false;
    }
    if (id == CumulativeDataMenu) {
        fillTotalsPage(*page);
    } else {
        fillGamesPage(*page, id);
    }
    page->addChild(PageControls::createDots(PageCount));
    page->addChild(PageControls::createCurrentDot(index, PageCount));
    return true;
}

void ScoreScene::fillTotalsPage(engine::Node& page) const
{
    std::uint32_t level = 1;
    std::uint32_t experience = 0;
    if (!UserData::Load(level, experience)) {
        // A player without a readable record is shown at level 1. The experience is read because
        // Load returns both, but it is not displayed.
        level = 1;
    }
    PlayData totals;
    if (!CumulativeData::Load(totals)) {
        totals.Clear();
    }
    const std::vector<std::pair<const char*, std::uint32_t>> rows = {
        {TextResource::cumulative_PlayerLevel, level},
        {TextResource::cumulative_PlayCount, totals.playCount},
        {TextResource::cumulative_TotalLines, totals.totalLine},
        {TextResource::cumulative_TotalScore, totals.totalScore},
        {TextResource::cumulative_ErasedBlocks, totals.GetShaveBlockAll()},
        {TextResource::cumulative_DroppedBlocks, totals.GetFallBlockAll()},
        {TextResource::cumulative_ErasedBlocksOf7, totals.GetShaveBlock(7)},
        {TextResource::cumulative_DroppedBlocksOf7, totals.GetFallBlock(7)},
        {TextResource::cumulative_AllClear, totals.allClear},
        {TextResource::cumulative_ErasedXBlocksAtOnce, totals.GetMultiShave(5, true)},
        {TextResource::cumulative_DroppedXBlocksAtOnce, totals.GetMultiFall(5, true)},
        {TextResource::cumulative_ErasedManyBlocks, totals.GetMultiShaveTop(1)},
        {TextResource::cumulative_DroppedManyBlocks, totals.GetMultiFallTop(1)},
    };
    const VisibleArea area = VisibleArea::get();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // Thirteen rows run down from 12.5/16 of the height in steps of 0.75/16, so the last (i =
        // 12) sits at 3.5/16. A further row would move closer to the page dots and buttons.
        const float y = (12.5f - 0.75f * static_cast<float>(i)) / 16.0f;
        // The caption is anchored at its left edge and the number at its right edge, so that
        // numbers of different lengths end on the same line.
        addText(page, rows[i].first, Global::ttFont, 48, area.at(1.0f / 16.0f, y), {0.0f, 0.5f});
        addText(page, formatCount(rows[i].second), Global::ttFont, 48, area.at(15.0f / 16.0f, y), {1.0f, 0.5f});
    }
}

void ScoreScene::fillGamesPage(engine::Node& page, const int id) const
{
    const VisibleArea area = VisibleArea::get();
    const float y = area.at(0.0f, 12.0f / 16.0f).y;
    const char* const headings[] = {"SCORE", "LINE", "RANK"};
    // Starts at 1 because column 0, the row numbers, has no heading; hence the c - 1 into the
    // array.
    for (int c = 1; c <= 3; ++c) {
        addText(page, headings[c - 1], Global::ttFont, 48, {columnX(area, c), y});
    }
    for (int row = 0; row < GameRows; ++row) {
        // Loaded once and used for both the row's text and its replay, so the two cannot tell of
        // different games.
        const PlayData game = loadGame(id, row);
        addGameRow(page, row, game);
        addReplayButton(page, id, row, game);
    }
}

// A game whose replay is on the shelf opens it from its row: a tap on the row, or
// the focus outline and Enter. The "▶" at the row's end says which rows can.
void ScoreScene::addReplayButton(engine::Node& page, const int id, const int row, const PlayData& game)
{
    // Made non-const because Load fills it in; from then on it is shared as const, without copying
    // the replay.
    auto replay = std::make_shared<ReplayData>();
    std::string why;
    const std::string path = ReplayShelf::pathFor(modeOf(id), game);
    // The order matters: the path must exist before the file is read, and the replay must be
    // loaded before it is checked. The reason in `why` is dropped, as a row without a usable
    // replay just gets no button and no "▶".
    if (path.empty() || !ReplayFile::Load(path, *replay, why) || !ReplaySession::check(*replay, why)) {
        return;
    }
    const VisibleArea area = VisibleArea::get();
    // The same formula as in addGameRow: 11/16 of the height for row 0, down to 4.25/16 for row 9.
    // Change both together, or the button leaves its text.
    const float y = area.at(0.0f, (11.0f - 0.75f * static_cast<float>(row)) / 16.0f).y;
    const engine::Size size{area.size.width - 16.0f, 84.0f};
    // Two layers of one size: fully transparent at rest, faintly white when selected, so that the
    // row itself lights up. The callback owns a share of the replay, which keeps the data alive as
    // long as the item may be pressed.
    engine::MenuItem* const item = engine::MenuItem::create(
        engine::ColorLayer::create({255, 255, 255, 0}, size), engine::ColorLayer::create({255, 255, 255, 48}, size),
        [id, replay = std::shared_ptr<const ReplayData>(replay)](engine::MenuItem*) {
            // Captures the page id and not this scene, which has been replaced by the time the
            // viewer goes back. A new records screen is built and turned to the same page, so that
            // a replay opened from page 104 returns to 104.
            const ReplayScene::Back back = [id] {
                ScoreScene* const scores = ScoreScene::create();
                if (scores != nullptr) {
                    scores->Navigate(id);
                }
                return scores;
            };
            // The empty braces are a default View: frame 0, running, at speed 1.
            engine::Director::getInstance().replaceSceneWithFade(ReplayScene::create(replay, back, {}), 0.5f,
                                                                 engine::Rgb::Black);
        });
    if (item == nullptr) {
        return;
    }
    item->setName("replay_row");
    engine::Menu* const menu = engine::Menu::create(item);
    menu->setPosition(area.at(0.5f, 0.0f).x, y);
    page.addChild(menu);
    addText(page, "▶", Global::ttFont, 36, {area.origin.x + area.size.width - 12.0f, y}, {1.0f, 0.5f});
}

void ScoreScene::addGameRow(engine::Node& page, const int row, const PlayData& game) const
{
    const VisibleArea area = VisibleArea::get();
    const float y = area.at(0.0f, (11.0f - 0.75f * static_cast<float>(row)) / 16.0f).y;
    const auto column = [&area](const int c) { return columnX(area, c); };
    char number[16];
    // Padded to two places, so row 0 reads " 1:" and row 9 reads "10:".
    std::snprintf(number, sizeof number, "%2d:", row + 1);
    char rank[64];
    // The evaluation is shown with two decimals, 7.5 as "7.50". A text too long for the buffer is
    // cut short, not written past its end.
    std::snprintf(rank, sizeof rank, "%s (%3.2f)", game.GetEvaluationText().c_str(),
                  static_cast<double>(game.GetEvaluation()));
    addText(page, number, Global::ttFont, 48, {column(0), y});
    addText(page, formatCount(game.totalScore), Global::ttFont, 48, {column(1), y});
    addText(page, formatCount(game.totalLine), Global::ttFont, 48, {column(2), y});
    // Only the rank takes the evaluation's colour; the other cells stay white.
    if (engine::Label* const mark = addText(page, rank, Global::ttFont, 48, {column(3), y})) {
        const PlayData::Color color = game.GetEvaluationTextColor();
        mark->setTextColor({color.r, color.g, color.b, color.a});
    }
}

void ScoreScene::Navigate(const int id)
{
    // Walks the whole id range rather than just hiding the current page, so it also works on the
    // first call, when every page is still visible.
    for (int v = CumulativeDataMenu; v <= EndlessHistoryMenu; ++v) {
        if (engine::Node* const page = findChildByTag(v)) {
            page->setVisible(v == id);
        }
    }
    // Stored even when no page has this id. From NoMenu (100) the arrows still recover: previous
    // leads to 105, next to 101.
    current_ = id;
}

void ScoreScene::showPreviousPage()
{
    // Wraps from the first page to the last: 101 goes to 105, and 103 goes to 102.
    Navigate(current_ < StandardHighscoreMenu ? EndlessHistoryMenu : current_ - 1);
}

void ScoreScene::showNextPage()
{
    // Wraps the other way: 105 goes to 101.
    Navigate(current_ >= EndlessHistoryMenu ? CumulativeDataMenu : current_ + 1);
}

// The way back leads home, which draws a picture this screen does not (the
// dialogs' sheet); not asked for before the entry fade is over, since the clean-up
// of the home screen left behind would drop it.
void ScoreScene::onEntryTransitionDone()
{
    Scene::onEntryTransitionDone();
    engine::TextureCache::getInstance().preload(HomeScene::pictures());
}
