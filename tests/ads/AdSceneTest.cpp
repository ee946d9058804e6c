#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "ads/AdScene.h"
#include "ads/AdvertiseManager.h"
#include "platform/host/Director.h"
#include "platform/host/HeadlessRunner.h"
#include "platform/draw/Label.h"
#include "platform/draw/RadialProgress.h"
#include "platform/scene/Scene.h"
#include "scene/NodeSearch.h"
#include "screens/HomeScene.h"
#include "support/TempDataDir.h"

namespace {

constexpr float EntryFadeSeconds = 0.5f;
constexpr int EntryFadeFrames = 30;
constexpr int FillFrames = 90;

// The ad-loading screen as the title's start button brings it in: through a fade
// from the screen before it, with an empty store for the home screen it leads to.
class AdSceneTest : public TempDataDir {
protected:
    void SetUp() override
    {
        TempDataDir::SetUp();
        runner = std::make_unique<engine::HeadlessRunner>();
        director.runScene(engine::Scene::create());
        runner->step();
        scene = AdScene::create();
        scene->retain();
        director.replaceSceneWithFade(scene, EntryFadeSeconds);
    }

    void TearDown() override
    {
        scene->release();
        runner.reset();
        TempDataDir::TearDown();
    }

    void step(const int frames) { runner->step(frames); }
    float indicator() const { return scene->findChild<engine::RadialProgress>("progress")->percentage(); }
    std::string caption() const { return scene->findChild<engine::Label>("progress_text")->text(); }

    std::unique_ptr<engine::HeadlessRunner> runner;
    engine::Director& director = engine::Director::getInstance();
    AdScene* scene = nullptr;
};

TEST_F(AdSceneTest, BuildingItSwitchesTheAdsOn)
{
    EXPECT_TRUE(AdvertiseManager::getInstance()->isEnabled());
}

TEST_F(AdSceneTest, NothingMovesBeforeTheEntryFadeHasFinished)
{
    step(EntryFadeFrames - 1);
    EXPECT_EQ(scene->progressValue(), -1.0f);
    EXPECT_EQ(indicator(), 0.0f);
    EXPECT_EQ(caption(), "0");
}

// The ads were never started here: the screen goes home whatever their state.
TEST_F(AdSceneTest, FillsInNinetyFramesThenCrossFadesHome)
{
    step(EntryFadeFrames);
    ASSERT_EQ(scene->progressValue(), 0.0f);

    step(FillFrames - 1);
    EXPECT_LT(scene->progressValue(), 100.0f);
    step(1);
    EXPECT_EQ(scene->progressValue(), 100.0f);
    EXPECT_EQ(director.runningScene(), scene);

    step(2); // shows 100, then waits two frame intervals
    EXPECT_EQ(indicator(), 100.0f);
    EXPECT_EQ(caption(), "100");
    step(2);
    EXPECT_NE(dynamic_cast<HomeScene*>(director.runningScene()), nullptr);
    EXPECT_TRUE(director.isInTransition());
    // The ring does not cross-fade over the home screen's middle icon.
    for (const char* part : {"progress_backdrop", "progress_disc", "progress", "progress_text"}) {
        ASSERT_NE(scene->findChild(part), nullptr) << part;
        EXPECT_FALSE(scene->findChild(part)->isVisible()) << part;
    }
}

// Home is built before the ring is full, so the cross-fade, which shows it whole
// from its first frame, finds its labels rendered in the spare time of the frames
// before it rather than rendering them all in that frame.
TEST_F(AdSceneTest, HomeIsBuiltBeforeTheRingIsFullAndComesInWithItsLabelsRendered)
{
    step(EntryFadeFrames);
    // Drawn while the ring fills, as a window draws them; from its last frame on, not
    // drawn, so the frame that starts the cross-fade renders nothing itself.
    while (scene->progressValue() < 100.0f) {
        director.runFrame(engine::HeadlessRunner::FrameSeconds, true);
    }
    while (!director.isInTransition()) {
        step(1);
    }
    auto* const home = dynamic_cast<HomeScene*>(director.runningScene());
    ASSERT_NE(home, nullptr);
    const std::vector<const engine::Label*> labels = nodesearch::allLabels(*home);
    for (const engine::Label* const label : labels) {
        EXPECT_TRUE(label->upToDate()) << label->text();
    }
    EXPECT_GT(labels.size(), 10U);
}

} // namespace
