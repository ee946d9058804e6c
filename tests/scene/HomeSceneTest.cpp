/*
 * Checks the home screen against the stored records and drives its buttons, dialogs and language
 * switch. A test writes the records it needs, then creates HomeScene, steps frames and reads the
 * nodes by name. Two stored values meet here: the lifetime experience in CumulativeData and the
 * level and experience of the profile in UserData. The gap between them is what home announces,
 * counts up on the bar and writes back to the profile. Tests that need a changed store or setting
 * create home again, so `home` is the screen created last.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "NodeSearch.h"
#include "ScreenFixture.h"
#include "condition/DebugSetting.h"
#include "platform/draw/NineSliceSprite.h"
#include "platform/input/TextButton.h"
#include "records/CumulativeData.h"
#include "records/Language.h"
#include "records/SuspendData.h"
#include "records/UserData.h"
#include "rules/ExpTable.h"
#include "screens/HomeScene.h"
#include "ui/InformationDialog.h"
#include "ui/MessageDialog.h"
#include "ui/OperationDialog.h"
#include "ui/TextResource.h"
#include "ui/TipsResource.h"

namespace {

// The helpers read through `home`, so a test has to set it before it calls them. They search the
// tree on each call and keep no node, which lets a test create home several times.
class HomeScreen : public ScreenFixture {
protected:
    // The rest of the totals keeps its default values. A failed save ends this helper, not the
    // test that called it.
    static void storeLifetimeExperience(const std::uint32_t experience)
    {
        PlayData totals;
        totals.exp = experience;
        ASSERT_TRUE(CumulativeData::Save(totals));
    }

    engine::Node* profile() const { return home->findChild("profile_frame"); }
    std::string level() const { return textOf(profile()->findChild("profile_level")); }
    std::string progress() const { return textOf(profile()->findChild("profile_progress_label")); }
    // The filling of the bar is told by the width of its front piece, from 0 when empty to 464
    // when full.
    float barWidth() const
    {
        return profile()
            ->findChild("profile_bar_frame")
            ->findChild("profile_bar_back")
            ->findChild("profile_bar_front")
            ->contentSize()
            .width;
    }

    // The progress text of each of the next frames.
    std::vector<std::string> progressOverFrames(const int frames)
    {
        // The step comes before the reading, so the first entry is the text after one more frame,
        // not the text at the call.
        std::vector<std::string> shown;
        for (int i = 0; i < frames; ++i) {
            step();
            shown.push_back(progress());
        }
        return shown;
    }

    HomeScene* home = nullptr;
};

TEST_F(HomeScreen, FirstStartShowsLevelOneAndAnEmptyBar)
{
    home = start(HomeScene::create());
    // Some frames pass first, so that a count-up or a notice starting late would be seen.
    step(10);
    EXPECT_EQ(level(), "1");
    EXPECT_EQ(progress(), "0 / 1000");
    EXPECT_FLOAT_EQ(barWidth(), 0.0f);
    EXPECT_EQ(home->findChild("notify_exp"), nullptr);
    EXPECT_EQ(MessageDialog::getDialog(home), nullptr);
}

// A store that cannot save is said on every visit; a store file that could not be
// read and was kept aside, once, in a message box.
TEST_F(HomeScreen, RecordsThatCannotBeKeptAreSaid)
{
    home = start(HomeScene::create());
    EXPECT_EQ(home->findChild("store_notice"), nullptr);

    // The store is closed before its file is overwritten, so that home has to open it anew and
    // meets 4096 bytes that are no store.
    store().close();
    std::ofstream(store().getFilePath(), std::ios::binary) << std::string(4096, 'x');
    home = start(HomeScene::create());
    MessageDialog* told = MessageDialog::getDialog(home);
    ASSERT_NE(told, nullptr);
    EXPECT_FALSE(store().setAsideFile().empty());
    EXPECT_EQ(home->findChild("store_notice"), nullptr) << "the fresh store saves";
    home = start(HomeScene::create());
    EXPECT_EQ(MessageDialog::getDialog(home), nullptr) << "said once";

    // Comes last, since from here on no visit could save. Two visits show that this notice is
    // repeated, unlike the message box above.
    makeStoreUnwritable();
    for (int visit = 0; visit < 2; ++visit) {
        home = start(HomeScene::create());
        EXPECT_EQ(textOf(home->findChild("store_notice")), TextResource::store_unwritable.get()) << visit;
    }
}

TEST_F(HomeScreen, FiftyNewPointsAreAnnouncedAndCountedOneAFrame)
{
    // The profile stands at 0 and the totals at 50, so the difference to announce is 50.
    ASSERT_TRUE(UserData::Save(1, 0));
    storeLifetimeExperience(50);
    home = start(HomeScene::create());
    EXPECT_EQ(textOf(home->findChild("notify_exp")), "Exp +50");

    // Fifty frames are needed at one point each; the other ten show that the count stops at 50.
    const std::vector<std::string> shown = progressOverFrames(60);
    // However the first frame falls, the text grows by one each frame until 50.
    const std::size_t first = std::stoul(shown[0]);
    // The number before the slash is the start: with "1 / 1000" first, `i` runs from 0 to 48 and
    // expects 1 to 49. The final 50 is checked on its own below.
    for (std::size_t i = 0; i + first < 50; ++i) {
        EXPECT_EQ(shown[i], std::to_string(first + i) + " / 1000") << i;
    }
    EXPECT_EQ(shown.back(), "50 / 1000");
    EXPECT_EQ(MessageDialog::getDialog(home), nullptr);

    // The profile has caught up with the totals in the store too, so that the next visit has no
    // difference left to announce.
    std::uint32_t storedLevel = 0;
    std::uint32_t storedExperience = 0;
    ASSERT_TRUE(UserData::Load(storedLevel, storedExperience));
    EXPECT_EQ(storedLevel, 1u);
    EXPECT_EQ(storedExperience, 50u);
}

TEST_F(HomeScreen, TwelveHundredPointsCountByTenAndCrossIntoLevelTwo)
{
    ASSERT_TRUE(UserData::Save(1, 0));
    storeLifetimeExperience(1200);
    // Experience 1000 is the start of level 2. Its span is taken from the table, so the expected
    // texts follow the table when it changes.
    const ExpTable::Entry second = ExpTable::getInstance().Find(1000);
    ASSERT_EQ(second.level, 2u);
    const std::string secondSpan = " / " + std::to_string(second.span);

    home = start(HomeScene::create());
    EXPECT_EQ(textOf(home->findChild("notify_exp")), "Exp +1200");
    EXPECT_NE(MessageDialog::getDialog(home), nullptr);

    // At ten points a frame 1200 points take 120 frames, which leaves ten to see the count stand
    // still.
    const std::vector<std::string> shown = progressOverFrames(130);
    // Gives the first frame that showed the text, or -1 if none did.
    const auto at = [&shown](const std::string& text) {
        for (std::size_t i = 0; i < shown.size(); ++i) {
            if (shown[i] == text) {
                return static_cast<int>(i);
            }
        }
        return -1;
    };
    // The text counts within a level: after "990 / 1000" the total reaches 1000, which is 0 in
    // level 2, and then 10. The end is 1200 - 1000 = 200. The frame is searched for, as the number
    // of frames before the count starts is not fixed.
    const int beforeCrossing = at("990 / 1000");
    ASSERT_GE(beforeCrossing, 0);
    EXPECT_EQ(at("980 / 1000"), beforeCrossing - 1);
    EXPECT_EQ(shown[beforeCrossing + 1], "0" + secondSpan);
    EXPECT_EQ(shown[beforeCrossing + 2], "10" + secondSpan);
    EXPECT_EQ(shown.back(), "200" + secondSpan);
    EXPECT_EQ(level(), "2");
}

// The last level has no span and no next threshold: the bar is full and its number
// is the lifetime experience, before and after a count-up.
TEST_F(HomeScreen, TheLastLevelShowsTheLifetimeExperience)
{
    const ExpTable& table = ExpTable::getInstance();
    // The last entry has no threshold to use, so the start of the last level is taken from the
    // entry before it. The assertion on level 100 below confirms this reading of the table.
    const std::uint32_t lastStart = table.getEntry(ExpTable::EntryCount - 2).threshold;
    ASSERT_EQ(table.Find(lastStart).level, 100u);
    ASSERT_TRUE(UserData::Save(100, lastStart));
    storeLifetimeExperience(lastStart);
    home = start(HomeScene::create());
    step(5);
    EXPECT_EQ(level(), "100");
    EXPECT_EQ(progress(), std::to_string(lastStart));
    EXPECT_FLOAT_EQ(barWidth(), 464.0f);

    storeLifetimeExperience(lastStart + 50);
    home = start(HomeScene::create());
    const std::vector<std::string> shown = progressOverFrames(60);
    for (const std::string& text : shown) {
        // At the last level the text is a bare number. Each frame must lie above the old total and
        // at most 50 over it, so neither the old number nor an overshoot may appear.
        const unsigned long value = std::stoul(text);
        EXPECT_TRUE(value > lastStart && value <= lastStart + 50) << text;
    }
    EXPECT_EQ(shown.back(), std::to_string(lastStart + 50));
}

TEST_F(HomeScreen, AProfileAheadOfTheTotalsIsLoweredWithoutNotice)
{
    // The profile claims 20000 while the totals hold 3000. The totals win: level and experience
    // are taken from 3000, and a fall is neither announced nor celebrated.
    ASSERT_TRUE(UserData::Save(9, 20000));
    storeLifetimeExperience(3000);
    const ExpTable::Entry entry = ExpTable::getInstance().Find(3000);

    home = start(HomeScene::create());
    step(5);
    EXPECT_EQ(home->findChild("notify_exp"), nullptr);
    EXPECT_EQ(MessageDialog::getDialog(home), nullptr);
    EXPECT_EQ(level(), std::to_string(entry.level));
    std::uint32_t storedLevel = 0;
    std::uint32_t storedExperience = 0;
    ASSERT_TRUE(UserData::Load(storedLevel, storedExperience));
    EXPECT_EQ(storedLevel, entry.level);
    EXPECT_EQ(storedExperience, 3000u);
}

TEST_F(HomeScreen, TwoQuickTapsOnTheHintChangeTheTipOnce)
{
    home = start(HomeScene::create());
    step(30);
    // The tip on show is not fixed, so its position is read first and the expectation is worked
    // out from it.
    const int before = TipsResource::position();
    const engine::Node* panel = home->findChild("hint_frame");
    const engine::Vec2 centre = panel->toWorld({panel->contentSize().width / 2.0f, panel->contentSize().height / 2.0f});
    tapAt(centre);
    step(3);
    tapAt(centre);
    step(60);
    // Positions run from 1 to `count`, so the last one is followed by 1, not 0. The second tap
    // comes three frames after the first, while the change is still going on, and must not add
    // another step.
    EXPECT_EQ(TipsResource::position(), before == TipsResource::count ? 1 : before + 1);

    // A tap after the change has ended must work again, so the second tap was ignored only for a
    // time.
    tapAt(centre);
    step(60);
    EXPECT_NE(TipsResource::position(), before == TipsResource::count ? 1 : before + 1);
}

TEST_F(HomeScreen, TheHintShowsTheTipInBrackets)
{
    home = start(HomeScene::create());
    const std::string title = textOf(home->findChild("hint_frame")->findChild("hint_title"));
    // Searching backwards from position 0 can match at the very start only, so this tests what the
    // title begins with.
    EXPECT_EQ(title.rfind(TextResource::hint_openBrackets.get(), 0), 0u) << title;
}

TEST_F(HomeScreen, BackClosesAnOpenBoxAndNothingElse)
{
    home = start(HomeScene::create());
    tap(findButton(home, TextResource::home_icon_exit));
    ASSERT_NE(MessageDialog::getDialog(home), nullptr);
    // Counted with the box open, so one less is home without it. The second press of back must
    // leave that number alone: no box comes back and nothing else is removed.
    const std::size_t withBox = home->children().size();

    pressBack();
    EXPECT_EQ(MessageDialog::getDialog(home), nullptr);
    EXPECT_EQ(home->children().size(), withBox - 1);
    pressBack();
    // Gives a change of scene or an exit the time to show, had the press started one.
    step(30);
    EXPECT_EQ(home->children().size(), withBox - 1);
    EXPECT_EQ(running(), home);
    EXPECT_FALSE(engine::Director::getInstance().hasEnded());
}

TEST_F(HomeScreen, BackLeavesTheOperationAndInformationDialogsOpen)
{
    home = start(HomeScene::create());
    const std::pair<const char*, const char*> cases[] = {
        {TextResource::home_icon_operation, OperationDialog::LayerName},
        {TextResource::home_icon_info, InformationDialog::LayerName},
    };
    for (const auto& [icon, layer] : cases) {
        tap(findButton(home, icon));
        // The back key is pressed right after opening, and the dialog must still be found
        // afterwards; it goes away by its own OK.
        pressBack();
        engine::Node* dialog = home->findChild(layer);
        ASSERT_NE(dialog, nullptr) << layer;
        waitForTheGuard();
        tap(findButton(dialog, "OK"));
        EXPECT_EQ(home->findChild(layer), nullptr) << layer;
    }
}

// The controls dialog is built while home idles and its labels are rendered in the
// spare time of drawn frames, so the frame that opens it renders none; it opens
// with the scheme chosen by then and its guard against a tap that goes on.
TEST_F(HomeScreen, TheControlsDialogOpensBuiltAheadWithItsLabelsRenderedAndTheSchemeOfNow)
{
    for (const SchemeCase& c : schemeCases) {
        // The scheme is set before home is created and changed again before the dialog opens, so a
        // dialog that kept the scheme it was built with would be caught.
        GameSetting::operationMode = c.builtWith;
        home = start(HomeScene::create());
        // Drawn frames are needed here, as the labels are rendered in their spare time.
        stepDrawn(60);
        GameSetting::operationMode = c.openedWith;
        tap(findButton(home, TextResource::home_icon_operation));
        engine::Node* const dialog = home->findChild(OperationDialog::LayerName);
        expectControlsOpenedReady(dialog, c.openedWith);
        ASSERT_NE(dialog, nullptr);
        waitForTheGuard();
        tap(findButton(dialog, "OK"));
        EXPECT_EQ(home->findChild(OperationDialog::LayerName), nullptr);
    }
}

// Closed, the dialog is built again: the second opening is as ready as the first.
TEST_F(HomeScreen, TheControlsDialogIsBuiltAgainAfterItCloses)
{
    home = start(HomeScene::create());
    for (int opening = 0; opening < 2; ++opening) {
        // In the second round these frames follow the OK of the first, and so give home the time
        // to build the dialog again.
        stepDrawn(60);
        tap(findButton(home, TextResource::home_icon_operation));
        engine::Node* const dialog = home->findChild(OperationDialog::LayerName);
        ASSERT_NE(dialog, nullptr) << opening;
        EXPECT_EQ(labelsToRender(dialog), std::vector<std::string>{}) << opening;
        waitForTheGuard();
        // Touch is chosen in each round and has to be the stored scheme after the last dialog is
        // gone.
        tap(findButton(dialog, TextResource::touch));
        tap(findButton(dialog, "OK"));
    }
    EXPECT_EQ(GameSetting::operationMode, GameSetting::TOUCH);
}

// The information dialog's page buttons stand where the information icon was: the
// second tap of a double click must not open a page.
TEST_F(HomeScreen, ADoubleTapOnTheInformationIconOpensNoPage)
{
    home = start(HomeScene::create());
    // The position is taken before the dialog opens, so both taps land on the same spot whatever
    // lies there by then.
    const engine::Vec2 at = findButton(home, TextResource::home_icon_info)->toWorld({0.0f, 0.0f});
    tapAt(at);
    engine::Node* dialog = home->findChild(InformationDialog::LayerName);
    ASSERT_NE(dialog, nullptr);
    // Counting starts after the first tap, so the tap that opened the dialog is not among the
    // presses.
    countPresses(dialog, {TextResource::info_privacypolicy, TextResource::info_support, TextResource::info_review,
                          TextResource::info_etc});
    step();
    tapAt(at);
    EXPECT_EQ(presses, 0);

    // Under the icon lies a button this build leaves disabled; the privacy policy
    // answers once the guard is over.
    waitForTheGuard();
    // Shows that the counter does work, so the 0 above means that the tap was held back and not
    // that it went unnoticed.
    tapAt(findButton(dialog, TextResource::info_privacypolicy)->toWorld({0.0f, 0.0f}));
    EXPECT_EQ(presses, 1);
}

// Debug mode is a setting shared by the whole process. It is switched off after each test, or
// later tests would find the toolbar on their home screen.
class HomeToolbar : public HomeScreen {
protected:
    void TearDown() override
    {
        DebugSetting::isDebugMode = false;
        HomeScreen::TearDown();
    }

    // Read from the store and not from the screen, so a button has to save what it changes.
    static std::uint32_t lifetimeExperience()
    {
        PlayData totals;
        CumulativeData::Load(totals);
        return totals.exp;
    }

    // The toolbar's buttons lie two levels below home and are told by their title. The first match
    // is returned, or null if there is none, which is what the test without debug mode expects.
    engine::TextButton* toolbarButton(const std::string& title) const
    {
        for (engine::Node* child : home->children()) {
            for (engine::Node* item : child->children()) {
                auto* button = dynamic_cast<engine::TextButton*>(item);
                if (button && button->title() == title) {
                    return button;
                }
            }
        }
        return nullptr;
    }
};

TEST_F(HomeToolbar, ShowsOnlyInDebugMode)
{
    home = start(HomeScene::create());
    EXPECT_EQ(toolbarButton("[Exp +]"), nullptr);
}

TEST_F(HomeToolbar, ButtonsMoveTheLifetimeExperienceByALevelAndRebuildHome)
{
    // A step up adds the span of the present level: from 0 that is 1000, from 1500 the span of
    // level 2. A step down stops at 0, as from 500, and does not go below it.
    const struct {
        const char* button;
        std::uint32_t before;
        std::uint32_t after;
    } cases[] = {
        {"[Exp +]", 0, 1000},
        {"[Exp +]", 1500, 1500 + static_cast<std::uint32_t>(ExpTable::getInstance().Find(1500).span)},
        {"[Exp -]", 500, 0},
        {"[Exp -]", 600000, 600000 - 9999},
        {"[Exp Reset]", 7000, 0},
    };
    DebugSetting::isDebugMode = true;
    for (const auto& c : cases) {
        // A profile up to date, so that no level-up box covers the toolbar.
        storeLifetimeExperience(c.before);
        UserData::Save(ExpTable::getInstance().Find(c.before).level, c.before);
        home = start(HomeScene::create());
        engine::TextButton* button = toolbarButton(c.button);
        ASSERT_NE(button, nullptr) << c.button;
        const engine::Size size = button->contentSize();
        // The middle of the button, worked out from its size, because its own origin is a corner.
        tapAt(button->toWorld({size.width / 2.0f, size.height / 2.0f}));
        EXPECT_EQ(lifetimeExperience(), c.after) << c.button << " from " << c.before;
        step(40);
        // Home is rebuilt as a new scene, so the running one must be a HomeScene but not the one
        // that was tapped.
        EXPECT_NE(running(), home) << c.button;
        EXPECT_NE(dynamic_cast<HomeScene*>(running()), nullptr) << c.button;
    }
    // Checked after the reset, the last row: no stored profile is left, although one was saved
    // ahead of each tap.
    EXPECT_FALSE(UserData::Exists());
}

TEST_F(HomeScreen, TheLanguageSwitchRebuildsHomeInTheOtherLanguageAndKeepsTheChoice)
{
    home = start(HomeScene::create());
    waitForTheGuard();
    // Captioned with the language it leads to, in that language.
    tap(findButton(home, "English"));
    step(30);
    auto* english = dynamic_cast<HomeScene*>(running());
    ASSERT_NE(english, nullptr);
    EXPECT_NE(english, home);
    EXPECT_EQ(Language::current(), Language::EN);
    EXPECT_NE(findButton(english, "Play"), nullptr);
    EXPECT_NE(findButton(english, "How to Play"), nullptr);
    // The switch now offers the way back and no longer the language in use.
    EXPECT_EQ(findButton(english, "English"), nullptr);
    const std::string title = textOf(english->findChild("hint_frame")->findChild("hint_title"));
    EXPECT_EQ(title.find("\xe3\x80\x90"), 0u) << title;  // 【, then a tip title in English
    // In UTF-8 these bytes begin the common kanji, from U+4000 to U+9FFF. \xe3 is left out, as the
    // brackets around the title begin with it.
    EXPECT_EQ(title.find_first_of("\xe4\xe5\xe6\xe7\xe8\xe9"), std::string::npos) << title;

    // Japanese is set first, so that loading has to bring English back from the store.
    Language::set(Language::JA);
    Language::Load();
    EXPECT_EQ(Language::current(), Language::EN) << "the choice was stored";

    waitForTheGuard();
    tap(findButton(english, "日本語"));
    step(30);
    auto* japanese = dynamic_cast<HomeScene*>(running());
    ASSERT_NE(japanese, nullptr);
    EXPECT_EQ(Language::current(), Language::JA);
    // Asks for the Japanese text by name, whatever language is set.
    EXPECT_NE(findButton(japanese, TextResource::home_gameplay.in(Language::JA)), nullptr);
    Language::Load();
    EXPECT_EQ(Language::current(), Language::JA);
}

} // namespace

// The notice of a kept game stands between the icons' captions and the play
// button, touching neither, in either language.
TEST_F(HomeScreen, TheSuspendNoticeStandsClearOfThePlayButton)
{
    // A state with default values is enough to make home show the notice. It has to be stored
    // before home is created.
    ASSERT_TRUE(SuspendData::Save(SuspendData::State{}));
    for (const Language::ID language : {Language::JA, Language::EN}) {
        Language::set(language);
        home = start(HomeScene::create());
        // The label is found by its text, which is that of the language set above.
        const engine::Label* label = nullptr;
        for (const engine::Node* child : home->children()) {
            for (const engine::Node* part : child->children()) {
                const auto* text = dynamic_cast<const engine::Label*>(part);
                if (text && text->text() == TextResource::home_suspend_game.get()) {
                    label = text;
                }
            }
        }
        ASSERT_NE(label, nullptr) << Language::code(language);
        const engine::Rect notice = label->boundsInWorld();
        const engine::Rect play = findButton(home, TextResource::home_gameplay)->item()->boundsInWorld();
        const engine::Rect caption = findButton(home, TextResource::home_icon_help)
                                         ->normalImage()
                                         ->findChild<engine::Label>("title_text")
                                         ->boundsInWorld();
        // y grows upwards: the notice's lower edge must lie above the play button's top, and its
        // upper edge below the captions.
        EXPECT_GT(notice.y, play.top()) << Language::code(language);
        EXPECT_LT(notice.top(), caption.y) << Language::code(language) << ": into the icons' captions";
    }
}
