#include <gtest/gtest.h>

#include <deque>

#include "ScreenFixture.h"
#include "play/GameMainScene.h"
#include "records/SuspendData.h"
#include "screens/GameSelectScene.h"
#include "screens/HomeScene.h"
#include "screens/MessageDialog.h"
#include "screens/TextResource.h"

namespace {

class GameSelection : public ScreenFixture {
protected:
    void open()
    {
        select = start(GameSelectScene::create());
        step();
    }

    void choose(const char* caption)
    {
        DialogButton* button = findButton(visibleLayer(), caption);
        ASSERT_NE(button, nullptr) << caption;
        tap(button);
    }

    // The one menu layer that shows.
    engine::Node* visibleLayer() const
    {
        engine::Node* shown = nullptr;
        for (const char* name : {"layer_GameSelectMenu", "layer_LevelSelectMenu", "layer_GameStartMenu"}) {
            engine::Node* layer = select->findChild(name);
            if (layer->isVisible()) {
                EXPECT_EQ(shown, nullptr) << "two menus show";
                shown = layer;
            }
        }
        return shown;
    }

    using History = std::deque<GameSelectScene::MENU_ID>;

    GameSelectScene* select = nullptr;
};

TEST_F(GameSelection, TheFirstMenuShowsAfterTheEntry)
{
    select = start(GameSelectScene::create());
    EXPECT_EQ(select->currentMenu(), GameSelectScene::GameSelectMenu);
    EXPECT_EQ(visibleLayer()->name(), "layer_GameSelectMenu");
}

TEST_F(GameSelection, BackWalksTheHistoryThenLeavesForHome)
{
    open();
    choose(TextResource::standard);
    choose(TextResource::easy);
    EXPECT_EQ(select->currentMenu(), GameSelectScene::GameStartMenu);
    EXPECT_EQ(select->history(), (History{GameSelectScene::GameSelectMenu, GameSelectScene::LevelSelectMenu}));

    pressBack();
    EXPECT_EQ(select->currentMenu(), GameSelectScene::LevelSelectMenu);
    EXPECT_EQ(visibleLayer()->name(), "layer_LevelSelectMenu");
    EXPECT_EQ(select->history(), History{GameSelectScene::GameSelectMenu});

    tap(findButton(visibleLayer(), TextResource::back));
    EXPECT_EQ(select->currentMenu(), GameSelectScene::GameSelectMenu);
    EXPECT_TRUE(select->history().empty());

    pressBack();
    step(40);
    EXPECT_NE(dynamic_cast<HomeScene*>(running()), nullptr);
}

TEST_F(GameSelection, GoBackWithoutHistoryChangesNothing)
{
    open();
    EXPECT_FALSE(select->GoBack());
    EXPECT_EQ(select->currentMenu(), GameSelectScene::GameSelectMenu);
    EXPECT_EQ(visibleLayer()->name(), "layer_GameSelectMenu");
}

TEST_F(GameSelection, EndlessThenStandardKeepsTheDifficulty)
{
    GlobalControlData::gameCondition.difficulty = GameDifficulty::HARD;
    open();
    choose(TextResource::endless);
    EXPECT_EQ(GlobalControlData::gameCondition.gameMode, GameMode::ENDLESS);
    EXPECT_EQ(GlobalControlData::gameCondition.successCondition, ConditionType::NONE);
    pressBack();
    choose(TextResource::standard);
    const GameCondition& condition = GlobalControlData::gameCondition;
    EXPECT_EQ(condition.gameMode, GameMode::STANDARD);
    EXPECT_EQ(condition.difficulty, GameDifficulty::HARD);
    EXPECT_EQ(condition.successCondition, ConditionType::REACH_LINES);
    EXPECT_EQ(condition.successValue, 100);
    EXPECT_EQ(condition.failureCondition, ConditionType::NONE);
    EXPECT_EQ(condition.failureValue, 0);
}

TEST_F(GameSelection, StartPageNamesTheChoices)
{
    open();
    const struct {
        GameMode mode;
        GameDifficulty difficulty;
        const char* modeText;
        const char* difficultyText;
    } cases[] = {
        {GameMode::STANDARD, GameDifficulty::EASY, TextResource::standard, TextResource::easy},
        {GameMode::ENDLESS, GameDifficulty::HARD, TextResource::endless, TextResource::hard},
        {GameMode::SCORE_ATTACK, GameDifficulty::NIGHTMARE, "--ERROR--", "NIGHTMARE"},
        {static_cast<GameMode>(9), static_cast<GameDifficulty>(9), "--ERROR--", "--ERROR--"},
    };
    engine::Node* frame = select->findChild("layer_GameStartMenu")->findChild("conditions_frame");
    for (const auto& c : cases) {
        GlobalControlData::gameCondition.gameMode = c.mode;
        GlobalControlData::gameCondition.difficulty = c.difficulty;
        select->UpdateGameStartMenu();
        EXPECT_EQ(textOf(frame->findChild("gamemode_label")), c.modeText);
        EXPECT_EQ(textOf(frame->findChild("difficulty_label")), c.difficultyText);
    }
}

TEST_F(GameSelection, NoToResumingStartsANewGame)
{
    GlobalControlData::gameCondition.gameMode = GameMode::STANDARD;
    ASSERT_TRUE(SuspendData::Save(SuspendData::State{}));
    GlobalControlData::gameCondition = GameCondition{};
    GlobalControlData::resumeFromSuspendData = true;
    open();
    DialogButton* standard = findButton(visibleLayer(), TextResource::standard);
    ASSERT_NE(standard, nullptr);
    EXPECT_GT(standard->children().size(), 2u) << "the suspend notice is missing";

    tap(standard);
    MessageDialog* question = MessageDialog::getDialog(select);
    ASSERT_NE(question, nullptr);
    tap(findButton(question, TextResource::no));
    EXPECT_EQ(select->currentMenu(), GameSelectScene::LevelSelectMenu);
    EXPECT_TRUE(SuspendData::Exists(GameMode::STANDARD));

    choose(TextResource::easy);
    choose(TextResource::gameStart);
    EXPECT_FALSE(GlobalControlData::resumeFromSuspendData);
    step(40);
    EXPECT_NE(dynamic_cast<GameMainScene*>(running()), nullptr);
}

TEST_F(GameSelection, BackClosesTheResumeQuestionAndNothingElse)
{
    GlobalControlData::gameCondition.gameMode = GameMode::STANDARD;
    ASSERT_TRUE(SuspendData::Save(SuspendData::State{}));
    open();
    choose(TextResource::standard);
    ASSERT_NE(MessageDialog::getDialog(select), nullptr);
    pressBack();
    step(40);
    EXPECT_EQ(MessageDialog::getDialog(select), nullptr);
    EXPECT_EQ(select->currentMenu(), GameSelectScene::GameSelectMenu);
    EXPECT_EQ(running(), select);
}

TEST_F(GameSelection, YesToResumingContinuesTheSuspendedGame)
{
    GlobalControlData::gameCondition.gameMode = GameMode::ENDLESS;
    ASSERT_TRUE(SuspendData::Save(SuspendData::State{}));
    open();
    choose(TextResource::endless);
    tap(findButton(MessageDialog::getDialog(select), TextResource::yes));
    EXPECT_TRUE(GlobalControlData::resumeFromSuspendData);
    step(40);
    EXPECT_NE(dynamic_cast<GameMainScene*>(running()), nullptr);
}

} // namespace
