// The daily challenge's screen: what it says of today and the days played, its
// calendar's months, the game it starts, and the way back.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>

#include "ScreenFixture.h"
#include "condition/DailyCondition.h"
#include "platform/draw/Label.h"
#include "play/GameMainScene.h"
#include "records/DailyClock.h"
#include "records/DailyRecords.h"
#include "records/DailyReplays.h"
#include "records/DailySuspend.h"
#include "records/ReplayFile.h"
#include "rules/CalendarDay.h"
#include "screens/DailyScene.h"
#include "screens/GameSelectScene.h"
#include "ui/DailyText.h"
#include "ui/MessageDialog.h"
#include "ui/TextResource.h"

namespace {

// Opens the daily screen under a clock fixed at 12 January 2027 and checks what it shows and where
// its buttons lead. Tests write the records, snapshot or replay they need first and call open()
// afterwards, so the screen is built from stored data; a test that changes the data midway opens
// the screen again. Nodes are looked up by name, and text is compared as the player sees it. The
// clock and DailyCondition::day outlive a scene, so TearDown() resets both before the base
// fixture's own teardown.
class DailyScreen : public ScreenFixture {
protected:
    void SetUp() override
    {
        ScreenFixture::SetUp();
        today = *CalendarDay::of(2027, 1, 12);
        DailyClock::fix(today);
    }

    void TearDown() override
    {
        DailyClock::release();
        DailyCondition::day = DailyCondition::NoDay;
        ScreenFixture::TearDown();
    }

    // Today twice, the three days before it, and a day of the month before.
    void playSomeDays()
    {
        DailyRecords records;
        const std::int32_t t = today.number();
        records.addAttempt(t, 187650, 100);
        records.addAttempt(t, 54000, 40);
        // Scores grow with the distance from today: 11 January gets 1000, 10 January 2000, 9
        // January 3000, and 20 days back, 23 December 2026, gets 20000. Together with today that
        // makes a streak of four days, broken by the gap on 8 January.
        for (const std::int32_t back : {1, 2, 3, 20}) {
            records.addAttempt(t - back, 1000u * static_cast<std::uint32_t>(back), 10);
        }
        ASSERT_TRUE(records.Save());
    }

    std::string label(const char* name, const char* parent = nullptr)
    {
        engine::Node* root = parent ? running()->findChild(parent) : running();
        // A missing parent comes back as text such as "<no daily_summary>", so the comparison
        // fails with the name of what was not found.
        return root ? textOf(root->findChild(name)) : "<no " + std::string(parent) + ">";
    }

    DailyScene* open()
    {
        DailyScene* scene = start(DailyScene::create());
        // The guard is waited out here, so a test can tap a button straight after open().
        waitForTheGuard();
        return scene;
    }

    CalendarDay today;
};

TEST_F(DailyScreen, SaysTodaysBestTheStreakAndEachDaysBest)
{
    playSomeDays();
    open();
    // The higher of today's two games, 187650 and 54000, counts as the best, though the lower one
    // was added last.
    EXPECT_EQ(label("daily_best", "daily_summary"), "187,650");
    EXPECT_EQ(label("daily_streak", "daily_summary"), "4日");
    EXPECT_EQ(label("daily_date"), "2027年1月12日（火）  UTC");
    engine::Node* calendar = running()->findChild("daily_calendar");
    ASSERT_NE(calendar, nullptr);
    EXPECT_EQ(textOf(calendar->findChild("daily_month")), "2027年1月");
    EXPECT_EQ(textOf(calendar->findChild("day_11")->findChild("day_best")), "1,000");
    EXPECT_EQ(calendar->findChild("day_8")->findChild("day_best"), nullptr) << "a day not played has no best";
    EXPECT_NE(findButton(running(), DailyText::playAgain), nullptr);
}

TEST_F(DailyScreen, ANewPlayerSeesNothingPlayedAndNoOtherMonth)
{
    DailyScene* scene = open();
    EXPECT_EQ(label("daily_best", "daily_summary"), std::string(DailyText::notPlayed));
    EXPECT_EQ(label("daily_streak", "daily_summary"), "0日");
    EXPECT_FALSE(scene->findChild("daily_previous")->isVisible());
    EXPECT_FALSE(scene->findChild("daily_next")->isVisible());
    press(engine::Key::Left);
    EXPECT_EQ(scene->shownMonth(), 1);
    EXPECT_NE(findButton(scene, DailyText::play), nullptr);
}

TEST_F(DailyScreen, TheMonthsTurnFromTheFirstPlayedToTodays)
{
    playSomeDays();
    DailyScene* scene = open();
    EXPECT_TRUE(scene->findChild("daily_previous")->isVisible());
    EXPECT_FALSE(scene->findChild("daily_next")->isVisible());
    // The first day played is 23 December 2026, so one step back crosses the year and a second one
    // must change nothing.
    press(engine::Key::Left);
    EXPECT_EQ(scene->shownYear(), 2026);
    EXPECT_EQ(scene->shownMonth(), 12);
    EXPECT_EQ(textOf(scene->findChild("daily_calendar")->findChild("daily_month")), "2026年12月");
    EXPECT_NE(scene->findChild("daily_calendar")->findChild("day_23")->findChild("day_best"), nullptr);
    press(engine::Key::Left);
    EXPECT_EQ(scene->shownMonth(), 12) << "nothing was played before";
    tap(static_cast<DialogButton*>(scene->findChild("daily_next")));
    EXPECT_EQ(scene->shownYear(), 2027);
    EXPECT_EQ(scene->shownMonth(), 1);
}

TEST_F(DailyScreen, PlayStartsTodaysGameOnItsFixedCondition)
{
    DailyScene* scene = open();
    tap(findButton(scene, DailyText::play));
    step(40);
    EXPECT_NE(dynamic_cast<GameMainScene*>(running()), nullptr);
    EXPECT_EQ(DailyCondition::day, today.number());
    auto* game = dynamic_cast<GameMainScene*>(running());
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(game->session().condition(), DailyCondition::condition());
    EXPECT_EQ(game->session().playData.totalLine, 0) << "a new game";
}

TEST_F(DailyScreen, TodaysGameLeftInPlayIsOfferedAndYesterdaysIsOver)
{
    SuspendData::State state;
    state.gameCondition = DailyCondition::condition();
    state.playData.totalLine = 42;
    // Filed under yesterday's number, so the snapshot is already out of date when the screen
    // opens. Opening the screen is what removes it, along with the replay in progress.
    ASSERT_TRUE(DailySuspend::Save(today.number() - 1, state));
    ReplayData inProgress;
    inProgress.condition = DailyCondition::condition();
    inProgress.segments.push_back({1, {}, {{10, 0}}});
    ASSERT_TRUE(DailyReplays::keepInProgress(inProgress));
    open();
    std::int32_t day = 0;
    EXPECT_FALSE(DailySuspend::LoadDay(day)) << "yesterday's game went with its day";
    EXPECT_FALSE(DailyReplays::loadInProgress(inProgress)) << "and so did its replay so far";

    // The same state under today's number: now Play asks a question instead of starting at once,
    // and yes brings back the 42 lines. A new game would show 0.
    ASSERT_TRUE(DailySuspend::Save(today.number(), state));
    DailyScene* scene = open();
    tap(findButton(scene, DailyText::play));
    ASSERT_NE(MessageDialog::getDialog(scene), nullptr);
    waitForTheGuard();
    tap(findButton(MessageDialog::getDialog(scene), TextResource::yes));
    step(40);
    auto* game = dynamic_cast<GameMainScene*>(running());
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(game->session().playData.totalLine, 42) << "today's game left in play goes on";
}

TEST_F(DailyScreen, BackLeadsToTheGameSelectionWhichClearsTheDayForAnOrdinaryGame)
{
    open();
    pressBack();
    step(40);
    auto* select = dynamic_cast<GameSelectScene*>(running());
    ASSERT_NE(select, nullptr);
    step(10);
    waitForTheGuard();
    tap(findButton(select, DailyText::homeIcon));
    step(40);
    ASSERT_NE(dynamic_cast<DailyScene*>(running()), nullptr) << "the selection's daily icon opens the screen";
    // Set by hand, as if a daily game had been chosen; the day must hold a value here, or the last
    // check would pass without the selection having cleared anything.
    DailyCondition::day = today.number();
    tap(findButton(running(), TextResource::back));
    step(40);
    select = dynamic_cast<GameSelectScene*>(running());
    ASSERT_NE(select, nullptr);
    step(10);
    select->Navigate(GameSelectScene::GameStartMenu);
    waitForTheGuard();
    tap(findButton(select, TextResource::gameStart));
    EXPECT_EQ(DailyCondition::day, DailyCondition::NoDay);
}

TEST_F(DailyScreen, TodaysBestReplayIsSavedToTheHomeFolderUnderItsDate)
{
    DailyScene* scene = open();
    EXPECT_EQ(static_cast<DialogButton*>(scene->findChild("daily_export"))->status(), DialogButton::DISABLED)
        << "no game today, no replay";

    ReplayData replay;
    replay.condition = DailyCondition::condition();
    replay.segments.push_back({1234, {}, {{60, 0}}});
    replay.finished = true;
    replay.result.score = 5000;
    DailyRecords records;
    // The day gets both a record and a finished replay before the screen is opened again; the
    // screen opened earlier had its export button disabled.
    records.addAttempt(today.number(), 5000, 10);
    ASSERT_TRUE(records.Save());
    ASSERT_TRUE(DailyReplays::keepFinished(today.number(), replay));

    const char* homeBefore = std::getenv("HOME");
    // Copied into a string because setenv() may make the pointer from getenv() invalid. The
    // pointer itself is used later only to tell whether HOME was set at all.
    const std::string home = homeBefore ? homeBefore : "";
    // The export goes to the home folder, so HOME points at the test's own folder while the button
    // is tapped.
    setenv("HOME", dir.c_str(), 1);
    scene = open();
    auto* button = static_cast<DialogButton*>(scene->findChild("daily_export"));
    ASSERT_EQ(button->status(), DialogButton::ENABLED);
    tap(button);
    const std::string saved = dir + "/quillamo-daily-2027-01-12.replay";
    ReplayData exported;
    std::string why;
    EXPECT_TRUE(ReplayFile::Load(saved, exported, why)) << why;
    EXPECT_EQ(exported.segments, replay.segments);
    EXPECT_EQ(exported.result.score, 5000u);
    ASSERT_NE(MessageDialog::getDialog(scene), nullptr) << "the screen says where it went";
    if (homeBefore) {
        setenv("HOME", home.c_str(), 1);
    } else {
        unsetenv("HOME");
    }
}

} // namespace
