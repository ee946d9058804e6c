#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ads/sdk/HouseAdsBannerStrip.h"
#include "ads/sdk/HouseAdsCard.h"
#include "ads/sdk/HouseAdsCatalog.h"
#include "ads/sdk/HouseAdsScreen.h"
#include "ads/sdk/HouseAdsStage.h"
#include "platform/host/Director.h"
#include "platform/host/HeadlessRunner.h"
#include "platform/input/Key.h"
#include "platform/draw/Label.h"
#include "platform/scene/Scene.h"
#include "platform/input/TouchListener.h"
#include "records/Language.h"

namespace {

// The stage drawing a screen that the test fills directly, as the SDK's thread would.
struct StageBed {
    StageBed()
    {
        HouseAdsStage::install(&screen);
        director.runScene(engine::Scene::create());
        runner.step();
    }
    // Runs before the members are destroyed, so the stage lets go while the screen and the runner
    // still exist.
    ~StageBed() { HouseAdsStage::uninstall(); }

    // The first direct child of the overlay that is a T, or null while none is drawn.
    template <typename T>
    T* drawn() const
    {
        for (engine::Node* child : director.overlay().children()) {
            if (auto* const node = dynamic_cast<T*>(child)) {
                return node;
            }
        }
        return nullptr;
    }

    // The bed's own address stands for the banner's owner; hideBanner() is given the same one.
    void showBanner() { screen.showBanner(this, {true, true, HouseAdsSize::standardBanner(), 0}); }

    // The touches that reach the running scene itself.
    const int& countTouchesBelow()
    {
        // The listener hangs on the scene running at this moment, so a later scene change would
        // leave it behind. The count is returned by reference, so the caller sees it grow.
        engine::TouchListener* const below = engine::TouchListener::create();
        below->onBegan = [this](const engine::Touch&) {
            ++touchesBelow;
            return true;
        };
        director.runningScene()->addListener(below);
        return touchesBelow;
    }

    engine::HeadlessRunner runner;
    engine::Director& director = engine::Director::getInstance();
    HouseAdsScreen screen;
    int touchesBelow = 0;
};

TEST(HouseAdsStage, DrawsTheBannerAsTheTopStripOfTheVisibleArea)
{
    StageBed bed;
    EXPECT_EQ(bed.drawn<HouseAdsBannerStrip>(), nullptr);
    bed.showBanner();
    // The stage follows the screen frame by frame: without this step there would be no strip to
    // find.
    bed.runner.step();

    const HouseAdsBannerStrip* const strip = bed.drawn<HouseAdsBannerStrip>();
    ASSERT_NE(strip, nullptr);
    EXPECT_FLOAT_EQ(strip->contentSize().width, 1080.0f);
    // The 320 × 50 banner is scaled to the full width: 1080 / 320 = 3.375, and 50 × 3.375 =
    // 168.75.
    EXPECT_FLOAT_EQ(strip->contentSize().height, 168.75f);
    EXPECT_FLOAT_EQ(strip->boundsInParent().top(), 1920.0f);
    EXPECT_EQ(strip->zOrder(), HouseAdsStage::AdZOrder);

    bed.screen.hideBanner(&bed);
    bed.runner.step();
    EXPECT_EQ(bed.drawn<HouseAdsBannerStrip>(), nullptr);
}

// The player switches the language on the home screen: the strip showing speaks
// the new one from the next frame, like every other text.
TEST(HouseAdsStage, TheBannerFollowsTheLanguageAtOnce)
{
    StageBed bed;
    // The language is shared by the whole process, so it is put back at the end. The checks in
    // between are EXPECTs, which do not leave the test early and skip that.
    const Language::ID before = Language::current();
    const auto shows = [&bed](const std::string& wanted) {
        const HouseAdsBannerStrip* const strip = bed.drawn<HouseAdsBannerStrip>();
        // With no strip the loop runs over an empty list and the answer is false.
        for (const engine::Node* child : strip != nullptr ? strip->children() : std::vector<engine::Node*>{}) {
            const auto* const label = dynamic_cast<const engine::Label*>(child);
            if (label != nullptr && label->text() == wanted) {
                return true;
            }
        }
        return false;
    };
    bed.showBanner();
    // Three settings make sure of a switch in both directions, whichever language was set before.
    for (const Language::ID language : {Language::JA, Language::EN, Language::JA}) {
        Language::set(language);
        bed.runner.step();
        EXPECT_TRUE(shows(HouseAdsCatalog::banner(0).text.in(language))) << Language::code(language);
    }
    Language::set(before);
}

// The strip lies in the director's overlay, so it is the same strip, in the same
// place, before, during and after every kind of scene change.
TEST(HouseAdsStage, StaysPutThroughEveryKindOfSceneChange)
{
    StageBed bed;
    bed.showBanner();
    bed.runner.step();
    // Kept to compare addresses: finding an equal one later means that the strip was not built
    // anew.
    const HouseAdsBannerStrip* const strip = bed.drawn<HouseAdsBannerStrip>();
    ASSERT_NE(strip, nullptr);
    bed.director.replaceScene(engine::Scene::create());
    bed.runner.step(2);
    EXPECT_EQ(bed.drawn<HouseAdsBannerStrip>(), strip);

    bed.director.replaceSceneWithFade(engine::Scene::create(), 0.5f);
    // A fade of 0.5 s takes 30 frames, so 15 is halfway and the 16 further on are just past its
    // end.
    bed.runner.step(15);
    EXPECT_EQ(bed.drawn<HouseAdsBannerStrip>(), strip);
    bed.runner.step(16);
    EXPECT_EQ(bed.drawn<HouseAdsBannerStrip>(), strip);

    bed.director.replaceSceneWithCrossFade(engine::Scene::create(), 0.5f);
    // Two frames in, the cross-fade is still running.
    bed.runner.step(2);
    EXPECT_EQ(bed.drawn<HouseAdsBannerStrip>(), strip);
}

TEST(HouseAdsStage, TheBannerTakesTheTouchesOnItsStripOnly)
{
    StageBed bed;
    const int& touchesBelow = bed.countTouchesBelow();
    bed.showBanner();
    bed.runner.step();
    // The strip reaches down to 1920 - 168.75 = 1751.25, so this tap at 1840 lands on it and the
    // next, at 1720, falls below.
    bed.runner.tap({540.0f, 1920.0f - 80.0f});
    EXPECT_EQ(touchesBelow, 0);
    bed.runner.tap({540.0f, 1920.0f - 200.0f});
    EXPECT_EQ(touchesBelow, 1);
}

TEST(HouseAdsStage, TheCardTakesEveryTouchUntilThePlayerClosesIt)
{
    StageBed bed;
    const int& touchesBelow = bed.countTouchesBelow();

    bed.screen.openInterstitial(0);
    bed.runner.step();
    ASSERT_NE(bed.drawn<HouseAdsCard>(), nullptr);
    bed.runner.tap({540.0f, 960.0f}); // on the card, not on a close control
    // Gives the stage a frame to act on the tap before the card is checked to be still open.
    bed.runner.step();
    EXPECT_TRUE(bed.screen.state().interstitial.open);
    EXPECT_EQ(touchesBelow, 0);

    bed.screen.closeInterstitial();
    bed.runner.step();
    bed.runner.tap({540.0f, 960.0f});
    // The same tap now arrives, which also proves that the count of 0 above was the card's doing
    // and not a deaf listener.
    EXPECT_EQ(touchesBelow, 1);
}

TEST(HouseAdsStage, TheCardClosesByItsCrossItsButtonOrTheBackKey)
{
    struct Case {
        const char* how;
        // Takes the runner as an argument because the table is built before any case has its bed.
        std::function<void(engine::HeadlessRunner&)> close;
    };
    // The tap positions are written out from the card's layout, so moving its cross or button
    // means changing them here too.
    const Case cases[] = {
        {"cross", [](engine::HeadlessRunner& runner) { runner.tap({976.0f, 1596.0f}); }},
        {"button", [](engine::HeadlessRunner& runner) { runner.tap({540.0f, 458.4f}); }},
        {"back key", [](engine::HeadlessRunner& runner) { runner.pressKey(engine::Key::Escape); }},
        // The first key shows the focus on the close button, the second presses it.
        {"focused button", [](engine::HeadlessRunner& runner) {
             for (const engine::Key key : {engine::Key::Down, engine::Key::Enter}) {
                 runner.pressKey(key);
                 runner.step();
             }
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        StageBed bed;
        bed.screen.openInterstitial(0);
        bed.runner.step();
        c.close(bed.runner);
        bed.runner.step();
        EXPECT_FALSE(bed.screen.state().interstitial.open);
        // Both sides are checked: the screen's state is closed and the stage has removed its node.
        EXPECT_EQ(bed.drawn<HouseAdsCard>(), nullptr);
    }
}

} // namespace

namespace {

// Every label under `node` rendered for its text and style.
bool labelsRendered(const engine::Node& node)
{
    const auto* const label = dynamic_cast<const engine::Label*>(&node);
    if (label != nullptr && !label->upToDate()) {
        return false;
    }
    for (const engine::Node* child : node.children()) {
        if (!labelsRendered(*child)) {
            return false;
        }
    }
    return true;
}

// A card is made as soon as its ad has loaded, its labels rendered in the spare time
// of the frames drawn before it opens: opening it renders no text at once, and it is
// the same card a card made on opening would be.
TEST(HouseAdsStage, MakesALoadedCardAheadAndOpensThatOne)
{
    StageBed bed;
    bed.screen.loadInterstitial(2);
    for (int frame = 0; frame < 30; ++frame) {
        bed.director.runFrame(engine::HeadlessRunner::FrameSeconds, true);
    }
    EXPECT_EQ(bed.drawn<HouseAdsCard>(), nullptr);
    bed.screen.openInterstitial(2);
    bed.runner.step();

    const HouseAdsCard* const card = bed.drawn<HouseAdsCard>();
    ASSERT_NE(card, nullptr);
    EXPECT_TRUE(labelsRendered(*card));
    const engine::Image opened = bed.runner.capture();
    bed.screen.closeInterstitial();
    bed.runner.step();
    bed.screen.openInterstitial(2);  // nothing loaded ahead this time
    bed.runner.step();
    ASSERT_NE(bed.drawn<HouseAdsCard>(), nullptr);
    EXPECT_EQ(opened.bytes(), bed.runner.capture().bytes());
}

}  // namespace
