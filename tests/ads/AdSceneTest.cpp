#include <gtest/gtest.h>

#include "ads/AdScene.h"
#include "ads/AdvertiseManager.h"
#include "platform/Director.h"
#include "platform/HeadlessRunner.h"
#include "platform/Label.h"
#include "platform/RadialProgress.h"
#include "platform/Scene.h"

namespace {

constexpr float EntryFadeSeconds = 0.5f;
constexpr int EntryFadeFrames = 30;
constexpr int FillFrames = 90;

// The ad-loading screen as the title's start button brings it in: through a fade
// from a scene before it.
struct AdSceneBed {
    AdSceneBed()
    {
        director.runScene(engine::Scene::create());
        runner.step();
        scene = AdScene::create();
        scene->retain();
        director.replaceSceneWithFade(scene, EntryFadeSeconds);
    }
    ~AdSceneBed() { scene->release(); }

    float indicator() const { return scene->findChild<engine::RadialProgress>("progress")->percentage(); }
    std::string caption() const { return scene->findChild<engine::Label>("progress_text")->text(); }

    engine::HeadlessRunner runner;
    engine::Director& director = engine::Director::instance();
    AdScene* scene = nullptr;
};

TEST(AdScene, BuildingItSwitchesTheAdsOn)
{
    AdSceneBed bed;
    EXPECT_TRUE(AdvertiseManager::getInstance()->isEnabled());
}

TEST(AdScene, NothingMovesBeforeTheEntryFadeHasFinished)
{
    AdSceneBed bed;
    bed.runner.step(EntryFadeFrames - 1);
    EXPECT_EQ(bed.scene->progressValue(), -1.0f);
    EXPECT_EQ(bed.indicator(), 0.0f);
    EXPECT_EQ(bed.caption(), "0");
}

TEST(AdScene, FillsInNinetyFramesThenCrossFadesHome)
{
    AdSceneBed bed;
    bed.runner.step(EntryFadeFrames);
    ASSERT_EQ(bed.scene->progressValue(), 0.0f);

    bed.runner.step(FillFrames - 1);
    EXPECT_LT(bed.scene->progressValue(), 100.0f);
    bed.runner.step(1);
    EXPECT_EQ(bed.scene->progressValue(), 100.0f);
    EXPECT_EQ(bed.director.runningScene(), bed.scene);

    bed.runner.step(2); // shows 100, then waits two frame intervals
    EXPECT_EQ(bed.indicator(), 100.0f);
    EXPECT_EQ(bed.caption(), "100");
    bed.runner.step(2);
    EXPECT_NE(bed.director.runningScene(), bed.scene);
    EXPECT_TRUE(bed.director.isInTransition());
}

} // namespace
