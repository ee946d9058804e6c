/*
 * Walks a tree of nodes, gathers its visible labels with the panel each is drawn on and the
 * rectangle its pixels fill, and compares these in world coordinates. `collect` does the walk with
 * the help of `holderOf` and `inkBox`, and `measure` judges the result. Its checks do not stop a
 * test, so one run lists each caption that does not fit. The tests bring up a screen or dialog,
 * step frames until it stands, and call `measure` for each state; the suite runs once per
 * language, set before a screen is built.
 */
#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "ScreenFixture.h"
#include "ads/AdScene.h"
#include "ads/sdk/HouseAdsBannerStrip.h"
#include "ads/sdk/HouseAdsCard.h"
#include "platform/draw/ColorLayer.h"
#include "platform/host/Director.h"
#include "platform/draw/GradientLayer.h"
#include "platform/draw/NineSliceSprite.h"
#include "platform/draw/Sprite.h"
#include "platform/sdl/TextRenderer.h"
#include "play/GameBanners.h"
#include "play/GameMainScene.h"
#include "records/Language.h"
#include "records/PlayData.h"
#include "screens/AchievementScene.h"
#include "records/DailyClock.h"
#include "records/DailyRecords.h"
#include "rules/CalendarDay.h"
#include "screens/DailyScene.h"
#include "screens/GameSelectScene.h"
#include "ui/DailyText.h"
#include "screens/HelpScene.h"
#include "screens/HomeScene.h"
#include "screens/ScoreScene.h"
#include "screens/TitleScene.h"
#include "ui/InformationDialog.h"
#include "ui/MessageDialog.h"
#include "ui/OperationDialog.h"
#include "ui/PauseDialog.h"
#include "ui/TextResource.h"
#include "ui/TipsResource.h"

// Every caption of every screen and dialog, in both languages, measured against
// what holds it: a label stays inside the panel, button or picture it sits on
// (or inside the screen when it sits on none), and two labels on the same panel
// never cover each other. English runs longer than Japanese, so this is where a
// translation that does not fit its button shows.
namespace {

// Edges in world coordinates with y upwards. The checks rely on left <= right and bottom <= top,
// which `worldBox` sees to by sorting the corners.
struct Box {
    float left, bottom, right, top;

    // The slack is in the inner box's favour: with 2, a label may end at 102 in a panel that ends
    // at 100.
    bool contains(const Box& inner, const float slack) const
    {
        return inner.left >= left - slack && inner.right <= right + slack && inner.bottom >= bottom - slack &&
               inner.top <= top + slack;
    }
    bool containsPoint(const engine::Vec2& p) const
    {
        return p.x >= left && p.x <= right && p.y >= bottom && p.y <= top;
    }
    // Here the slack has to be exceeded in both directions before boxes count as covering each
    // other. With 2, spans of 0 to 50 and 49 to 90 pass, while 0 to 50 and 47 to 90 overlap.
    bool overlaps(const Box& other, const float slack) const
    {
        return left + slack < other.right && other.left + slack < right && bottom + slack < other.top &&
               other.bottom + slack < top;
    }
};

// Two opposite corners describe the box for nodes that are moved, scaled or mirrored; mirroring
// swaps them, hence the min and max.
Box worldBox(const engine::Node& node, const engine::Vec2& from, const engine::Vec2& to)
{
    const engine::Vec2 a = node.toWorld(from);
    const engine::Vec2 b = node.toWorld(to);
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

Box worldBox(const engine::Node& node)
{
    const engine::Size size = node.contentSize();
    return worldBox(node, {0.0f, 0.0f}, {size.width, size.height});
}

// Where a label's pixels are: a line box keeps room for accents and descenders
// that most texts never use, and two stacked lines' boxes may overlap where their
// letters do not. A faint glow does not count as ink.
Box inkBox(const engine::Label& label)
{
    // The text is rendered again in the label's own style, so its pixels can be read. One image
    // pixel is taken as one unit of the label, and `worldBox` applies the scale on screen.
    const engine::Image image = engine::sdl::TextRenderer::getInstance().render(label.text(), label.style());
    // The start values are inside out, so the first pixel found sets all four edges. A `right`
    // still at -1 means that there was none.
    int left = image.width(), right = -1, top = image.height(), bottom = -1;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // Alpha runs to 255, so a pixel counts from somewhat over a third of full strength.
            if (image.pixel(x, y).a >= 96) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    // Without ink the edges are still inside out, so an empty box at the label's origin is
    // returned instead.
    if (right < 0) {
        return worldBox(label, {0.0f, 0.0f}, {0.0f, 0.0f});
    }
    // Image rows run downwards, the label's own y upwards.
    const float h = static_cast<float>(image.height());
    // With an image 40 high and ink in rows 10 to 29, y runs from 40 - 30 = 10 to 40 - 10 = 30.
    // The + 1 takes in the whole of the last row and column.
    return worldBox(label, {static_cast<float>(left), h - static_cast<float>(bottom + 1)},
                    {static_cast<float>(right + 1), h - static_cast<float>(top)});
}

// A node hidden or at opacity 0 hides what is below it, so the whole way up to the root is
// checked. A label that is only partly faded still counts as shown.
bool shown(const engine::Node* node)
{
    for (; node != nullptr; node = node->parent()) {
        if (!node->isVisible() || node->opacity() == 0) {
            return false;
        }
    }
    return true;
}

// These types draw an area of their own. Other nodes only group their children and are passed over
// in the search for a panel.
bool isPanel(const engine::Node* node)
{
    return dynamic_cast<const engine::NineSliceSprite*>(node) || dynamic_cast<const engine::Sprite*>(node) ||
           dynamic_cast<const engine::ColorLayer*>(node) || dynamic_cast<const engine::GradientLayer*>(node);
}

// The panel a label is drawn on: the nearest panel above it that holds its centre.
// A caption hung under an icon belongs to the screen, not to the icon's picture.
const engine::Node* holderOf(const engine::Label& label, const engine::Node* screen)
{
    // The centre decides and not the whole box: a caption too long for its button still has its
    // centre on it, so it is given to that button and reported as leaving it.
    const engine::Vec2 centre = label.toWorld({label.contentSize().width / 2.0f, label.contentSize().height / 2.0f});
    for (const engine::Node* up = label.parent(); up != nullptr && up != screen; up = up->parent()) {
        const engine::Size size = up->contentSize();
        // A panel without size cannot hold a label, so the search goes on above it.
        if (isPanel(up) && size.width > 0.0f && size.height > 0.0f && worldBox(*up).containsPoint(centre)) {
            return up;
        }
    }
    return screen;
}

// The pointers are borrowed from the tree, so a list is good only until nodes are removed;
// `measure` builds and drops it within one call.
struct Placed {
    const engine::Label* label;
    const engine::Node* holder;
    Box box;
};

// Goes depth first and appends to `out`. Labels that hold nothing but spaces and line breaks are
// left out, as they have no ink to measure.
void collect(const engine::Node& node, const engine::Node* screen, std::vector<Placed>& out)
{
    if (const auto* label = dynamic_cast<const engine::Label*>(&node)) {
        if (!label->text().empty() && label->text().find_first_not_of(" \n") != std::string::npos && shown(label)) {
            out.push_back({label, holderOf(*label, screen), inkBox(*label)});
        }
    }
    for (const engine::Node* child : node.children()) {
        collect(*child, screen, out);
    }
}

// Kana, kanji and wide letters left in an English screen; the brackets of the
// hint and help titles and the language switch's "日本語" are meant to be there.
bool untranslated(std::string text)
{
    for (const char* allowed : {"【", "】", "〈", "〉", "\u3000", "日本語"}) {
        // Searched from the start again after each erasure, until no copy is left.
        for (std::size_t at = text.find(allowed); at != std::string::npos; at = text.find(allowed)) {
            text.erase(at, std::string(allowed).size());
        }
    }
    // In UTF-8, \xe3 begins the kana, \xe4 to \xe9 the kanji and \xef the full-width forms. The
    // allowed brackets and the wide space begin with \xe3 as well, so they have to be erased
    // before this check.
    return text.find_first_of("\xe3\xe4\xe5\xe6\xe7\xe8\xe9\xef") != std::string::npos;
}

std::string describe(const Placed& placed)
{
    std::ostringstream out;
    out << '"' << placed.label->text() << "\" [" << placed.box.left << ", " << placed.box.bottom << " – "
        << placed.box.right << ", " << placed.box.top << "]";
    return out.str();
}

// Used for both checks: an overhang or an overlap of up to two units passes.
constexpr float slack = 2.0f;

class LabelFit : public ScreenFixture, public ::testing::WithParamInterface<Language::ID> {
protected:
    void SetUp() override
    {
        // The language is set after the common set-up, so the parameter has the last word, and
        // before the test creates a screen.
        ScreenFixture::SetUp();
        Language::set(GetParam());
    }

    void TearDown() override
    {
        // A test that ends early may leave the director paused. The language, too, is shared by
        // the process and goes back to Japanese for the tests that follow.
        engine::Director::getInstance().resume();
        Language::set(Language::JA);
        ScreenFixture::TearDown();
    }

    // Checks what `root` shows now; `what` names the screen in the failures.
    void measure(const engine::Node& root, const std::string& what)
    {
        const engine::Node* screen = &root;
        const engine::Director& director = engine::Director::getInstance();
        const Box visible{director.visibleOrigin().x, director.visibleOrigin().y,
                          director.visibleOrigin().x + director.visibleSize().width,
                          director.visibleOrigin().y + director.visibleSize().height};
        std::vector<Placed> labels;
        collect(root, screen, labels);
        ++measured_;
        for (const Placed& placed : labels) {
            // A label without a panel is held against the visible part of the screen, not against
            // the root's own size. This is also so when the root is a dialog.
            const Box holder = placed.holder == screen ? visible : worldBox(*placed.holder);
            EXPECT_TRUE(holder.contains(placed.box, slack)) << what << ": " << describe(placed) << " leaves its "
                                                            << (placed.holder == screen ? "screen" : "panel");
            // Japanese text is expected in the Japanese run, so only the English one looks for it.
            if (GetParam() == Language::EN) {
                EXPECT_FALSE(untranslated(placed.label->text())) << what << ": " << describe(placed);
            }
        }
        for (std::size_t i = 0; i < labels.size(); ++i) {
            // Starting at `i + 1` takes each pair once and no label with itself. Labels on
            // different panels may lie over each other, since one panel can cover another.
            for (std::size_t j = i + 1; j < labels.size(); ++j) {
                if (labels[i].holder == labels[j].holder && labels[i].box.overlaps(labels[j].box, slack)) {
                    ADD_FAILURE() << what << ": " << describe(labels[i]) << " covers " << describe(labels[j]);
                }
            }
        }
    }

    // Gives the scene 40 frames before it is measured and hands it back, so the call can stand
    // inside `measure`.
    template <class T>
    T* enter(T* scene)
    {
        start(scene);
        step(40);
        return scene;
    }

    int measured_ = 0;
};

TEST_P(LabelFit, TitleAndAdLoading)
{
    measure(*enter(TitleScene::create()), "title");
    measure(*enter(AdScene::create()), "ad-loading");
}

TEST_P(LabelFit, HomeAndItsDialogs)
{
    HomeScene* home = enter(HomeScene::create());
    for (int tip = 0; tip < TipsResource::count; ++tip) {
        // The loop's number is not passed on, so in a failure it counts the redraws and does not
        // name a tip.
        home->drawHint(0.0f);
        step(2);
        measure(*home, "home, tip " + std::to_string(tip));
    }
    // Placed by hand, so no suspended game has to be stored for it.
    engine::Node* notice = HomeScene::createSuspendNotifySprite();
    notice->setPosition(540.0f, 480.0f);
    home->addChild(notice);
    measure(*home, "home with the suspend notice");

    // The table holds functions and not dialogs, so each dialog is made when its turn comes, after
    // the one before it has been removed.
    const std::vector<std::pair<std::string, std::function<engine::Node*()>>> dialogs = {
        {"operation dialog", [&] { return OperationDialog::createDialog(true, home); }},
        {"information dialog", [&] { return InformationDialog::createDialog(true, home); }},
        {"exit question",
         [&] {
             return MessageDialog::createDialog(nullptr, TextResource::shutdownQuestion, nullptr, true, home,
                                                MessageDialog::TYPE_YES_NO);
         }},
        {"records set aside",
         [&] { return MessageDialog::createDialog(TextResource::store_setAside, nullptr, true, home, MessageDialog::TYPE_OK); }},
        {"level-up notice",
         [&] {
             // Two levels of two digits each make the second line wider than single digits would.
             return MessageDialog::createDialog(std::string(TextResource::levelup) + "\n12        13", nullptr, true,
                                                home, MessageDialog::TYPE_OK);
         }},
    };
    for (const auto& [what, open] : dialogs) {
        engine::Node* dialog = open();
        ASSERT_NE(dialog, nullptr) << what;
        step(30);
        // The dialog is the root here, so the labels of home behind it are not gathered and cannot
        // collide with its own.
        measure(*dialog, what);
        dialog->removeFromParent();
        step();
    }
}

TEST_P(LabelFit, HomeThatCannotSaveRecords)
{
    // Has to come before home is created, as in the tests of the notice itself.
    makeStoreUnwritable();
    measure(*enter(HomeScene::create()), "home with the unwritable store's notice");
}

TEST_P(LabelFit, GameSelection)
{
    GameSelectScene* select = enter(GameSelectScene::create());
    measure(*select, "mode menu");
    // The same scene changes its menu, and the frames after it let the change end before the
    // labels are gathered.
    select->Navigate(GameSelectScene::LevelSelectMenu);
    step(30);
    measure(*select, "difficulty menu");
    select->Navigate(GameSelectScene::GameStartMenu);
    step(30);
    measure(*select, "start menu");
    engine::Node* question = MessageDialog::createDialog(nullptr, nullptr, TextResource::home_resume_game, nullptr,
                                                         true, select, MessageDialog::TYPE_YES_NO);
    ASSERT_NE(question, nullptr);
    step(30);
    measure(*question, "resume question");
}

// Large bests in every cell of a month, a long streak, and the replay-saved note.
TEST_P(LabelFit, DailyChallenge)
{
    const CalendarDay today = *CalendarDay::of(2027, 3, 31);
    // Today is held at the last day of a month with 31 days, so each of its cells can have a
    // result, and the picture does not depend on the day of the run.
    DailyClock::fix(today);
    DailyRecords records;
    for (int day = 1; day <= 31; ++day) {
        for (int attempt = 0; attempt < 3; ++attempt) {
            records.addAttempt(CalendarDay::of(2027, 3, day)->number(), 88888888, 100);
        }
    }
    // One attempt on each of the 399 days before today makes a streak of three digits. The days of
    // March among them already have a higher best, so their cells keep the large number.
    for (int back = 1; back < 400; ++back) {
        records.addAttempt(today.number() - back, 1, 1);
    }
    // Saved before the scene is created, so that the scene finds these records.
    ASSERT_TRUE(records.Save());
    DailyScene* daily = enter(DailyScene::create());
    measure(*daily, "daily challenge");
    MessageDialog* saved = MessageDialog::createDialog(DailyText::replaySaved, nullptr, true, daily, MessageDialog::TYPE_OK);
    saved->addDetail("~/quillamo-daily-2027-03-31.replay");
    step(30);
    measure(*saved, "replay saved");
    // Lets go of the fixed day, which would otherwise hold for the tests that follow.
    DailyClock::release();
}

TEST_P(LabelFit, GameScreenPauseAndResults)
{
    // The condition is shared data and not an argument of the scene, so it is set before the scene
    // is created. A goal of 100 lines gives a number of three digits to fit.
    GlobalControlData::gameCondition =
        GameCondition{GameMode::STANDARD, GameDifficulty::EASY, ConditionType::REACH_LINES, 100, ConditionType::NONE, 0};
    GameMainScene* game = enter(GameMainScene::create({}));
    step(200);
    measure(*game, "game");

    PauseDialog* pause = PauseDialog::createDialog([] {}, true, nullptr);
    ASSERT_NE(pause, nullptr);
    // The dialog was created without a parent, so it is added here, far in front of the game.
    game->addChild(pause, 999);
    step(30);
    measure(*pause, "pause dialog");
    for (const char* question : {TextResource::retireQuestion.get(), TextResource::menuReturnQuestion.get(),
                                 TextResource::shutdownQuestion.get()}) {
        engine::Node* dialog =
            MessageDialog::createDialog(nullptr, question, nullptr, true, pause, MessageDialog::TYPE_YES_NO);
        ASSERT_NE(dialog, nullptr);
        step(30);
        measure(*dialog, question);
        // Each question is removed before the next, so only one at a time lies over the pause
        // dialog.
        dialog->removeFromParent();
    }
    pause->removeFromParent();
    // No button was pressed to leave the pause, so it is ended by hand before the result screens
    // are stepped.
    engine::Director::getInstance().resume();

    PlayData record;
    record.totalScore = 1234567;
    record.totalLine = 100;
    // A cleared game whose records were kept, a failed one whose records were not.
    for (const bool cleared : {true, false}) {
        engine::Scene* scene = enter(engine::Scene::create());
        // The flag goes in twice, once for the game being cleared and once for its records being
        // kept, so two rounds cover both texts of each.
        GameBanners::addResultScreen(*scene, record, cleared, cleared);
        step(120);
        measure(*scene, cleared ? "result, cleared" : "result, failed and not saved");
    }
}

TEST_P(LabelFit, ScoreAchievementsAndHelp)
{
    ScoreScene* score = enter(ScoreScene::create());
    // Relies on the pages being numbered without a gap from the first constant to the last.
    for (int page = ScoreScene::CumulativeDataMenu; page <= ScoreScene::EndlessHistoryMenu; ++page) {
        score->Navigate(page);
        step(10);
        measure(*score, "score page " + std::to_string(page));
    }
    measure(*enter(AchievementScene::create()), "achievements");
    HelpScene* help = enter(HelpScene::create());
    for (std::uint32_t page = 0; page < HelpScene::PageCount; ++page) {
        help->Navigate(page);
        step(30);
        // Pages are counted from 0 in the code and from 1 in the message, so page 0 is reported as
        // "help page 1".
        measure(*help, "help page " + std::to_string(page + 1));
    }
}

TEST_P(LabelFit, HouseAds)
{
    engine::Scene* scene = enter(engine::Scene::create());
    for (int creative = 0; creative < 3; ++creative) {
        HouseAdsScreen::Banner banner;
        banner.visible = true;
        banner.creative = creative;
        HouseAdsBannerStrip* strip = HouseAdsBannerStrip::create(banner);
        ASSERT_NE(strip, nullptr);
        scene->addChild(strip);
        // Banner and card are each measured as the root and removed before the next one is added,
        // so no two of them are compared with each other.
        measure(*strip, "house banner " + std::to_string(creative));
        strip->removeFromParent();
        HouseAdsCard* card = HouseAdsCard::create(nullptr, creative);
        ASSERT_NE(card, nullptr);
        scene->addChild(card);
        measure(*card, "house card " + std::to_string(creative));
        card->removeFromParent();
    }
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, LabelFit, ::testing::Values(Language::JA, Language::EN),
                         [](const ::testing::TestParamInfo<Language::ID>& info) {
                             // These names end the names of the tests, where GoogleTest allows
                             // letters, digits and underscores only.
                             return std::string(info.param == Language::JA ? "Japanese" : "English");
                         });

}  // namespace
