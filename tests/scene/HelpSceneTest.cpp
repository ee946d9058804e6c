/*
 * Drives the help screen by taps on its arrows and by direct page changes, and checks what stands
 * on it afterwards: page number, caption, picture and page dots. Each test starts its own
 * HelpScene and keeps the returned pointer, while the child nodes are looked up anew after a page
 * change. The last two tests look at memory instead: a page's picture is either a texture in the
 * cache or a file read ahead and not yet a texture, and both places are compared with the page now
 * shown.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "NodeSearch.h"
#include "ScreenFixture.h"
#include "platform/draw/Sprite.h"
#include "platform/draw/TextureCache.h"
#include "screens/HelpScene.h"
#include "support/ReadAhead.h"
#include "ui/PageControls.h"

namespace {

class HelpSceneTest : public ScreenFixture {
protected:
    static std::string caption(const HelpScene& scene)
    {
        // Looked up on each call, so the text is that of the page shown now. Without a title the
        // result is empty, which fails the comparison in the test rather than crashing it.
        const auto* const label = scene.findChild("dialogLayer")->findChild<engine::Label>("dialogTitle");
        return label == nullptr ? "" : label->text();
    }

    // The arrows lie 96 to either side of x 540, so the taps land at x 444 and x 636, both at
    // height 150.
    void tapPrevious() { tapAt({540.0f - 96.0f, 150.0f}); }
    void tapNext() { tapAt({540.0f + 96.0f, 150.0f}); }
};

TEST_F(HelpSceneTest, OpensOnTheFirstPage)
{
    HelpScene* const scene = start(HelpScene::create());
    EXPECT_EQ(scene->getPage(), 0u);
    EXPECT_EQ(caption(*scene), "【 ゲームの概要 (1) 】");
    const auto* const image = scene->findChild("dialogLayer")->findChild<engine::Sprite>("dialog");
    ASSERT_NE(image, nullptr);
    EXPECT_NE(image->texture(), nullptr) << "the page's own picture";
}

TEST_F(HelpSceneTest, ArrowsWrapAroundTheTenPages)
{
    HelpScene* const scene = start(HelpScene::create());
    struct Step {
        bool next;
        std::uint32_t page;
        const char* caption;
    };
    // The rows build on each other, starting from page 0: the first tap back wraps to 9, the next
    // one forward wraps to 0 again. A row moved or left out changes the page that the rows after
    // it expect.
    const Step steps[] = {{false, 9, "【 タッチ操作 】"}, {true, 0, "【 ゲームの概要 (1) 】"},
                          {true, 1, "【 ゲームの概要 (2) 】"}, {false, 0, "【 ゲームの概要 (1) 】"},
                          {false, 9, "【 タッチ操作 】"}, {false, 8, "【 スワイプ操作 】"},
                          {false, 7, "【 キーとゲームパッド 】"}};
    for (const Step& step : steps) {
        step.next ? tapNext() : tapPrevious();
        EXPECT_EQ(scene->getPage(), step.page);
        EXPECT_EQ(caption(*scene), step.caption);
        const engine::Node& layer = *scene->findChild("dialogLayer");
        // Counted over all children, because a search by name would stop at one match and not show
        // a second picture left behind.
        int pictures = 0;
        for (const engine::Node* child : layer.children()) {
            pictures += child->name() == "dialog" ? 1 : 0;
        }
        EXPECT_EQ(pictures, 1) << "the old page's picture is gone";
        const engine::Node& numbers = *scene->findChild("pageNumberLayer");
        EXPECT_EQ(numbers.children().size(), 2u) << "the dots and the one lit dot";
        EXPECT_NE(numbers.findChild("pageNumber"), nullptr);
    }
}

TEST_F(HelpSceneTest, MissingPictureBecomesANamedSquare)
{
    start(HelpScene::create());
    engine::Node* const square = HelpScene::createPageImage("help_missing.webp");
    ASSERT_NE(square, nullptr);
    EXPECT_EQ(square->contentSize(), engine::Size(1080.0f, 1080.0f));
    EXPECT_EQ(square->color(), engine::Rgb::Black);
    EXPECT_EQ(square->opacity(), 128);
    EXPECT_EQ(nodesearch::countLabels(*square, "help_missing.webp"), 1);

    // The counterpart: a picture that exists carries no label with its name, so the label marks
    // the missing ones alone.
    engine::Node* const picture = HelpScene::createPageImage("help_touch.webp");
    EXPECT_EQ(nodesearch::countLabels(*picture, "help_touch.webp"), 0);
}

TEST_F(HelpSceneTest, NavigateIgnoresPagesThatDoNotExist)
{
    HelpScene* const scene = start(HelpScene::create());
    // Page 3 comes first so that a jump back to page 0 would show. PageCount is one past the last
    // index, the smallest number that has to be ignored.
    scene->Navigate(3);
    scene->Navigate(HelpScene::PageCount);
    EXPECT_EQ(scene->getPage(), 3u);
    EXPECT_EQ(caption(*scene), "【 ゲームの概要 (4) 】");
}

// The pages either side of the one shown are read ahead (on the decoder's thread),
// and a page turned to is taken from there.
TEST_F(HelpSceneTest, ThePagesEitherSideAreReadAhead)
{
    engine::TextureCache& cache = engine::TextureCache::getInstance();
    const auto file = [](std::uint32_t page) { return std::string(HelpScene::pages[page].image.get()); };
    HelpScene* const scene = start(HelpScene::create());
    EXPECT_TRUE(ReadAhead::heldBecomes(ReadAhead::bytesOf({file(8), file(1)})));
    EXPECT_EQ(cache.find(file(1)), nullptr) << "read, not yet a texture";

    tapNext();
    EXPECT_EQ(scene->getPage(), 1u);
    EXPECT_NE(cache.find(file(1)), nullptr);
    EXPECT_TRUE(ReadAhead::heldBecomes(ReadAhead::bytesOf({file(2)})))
        << "page 0 is a texture already, page 2 is read next, and page 9, two pages away now, is let go";
}

// Turning through every page keeps the pictures of the page shown and of its
// neighbours, and lets go of the others (4 MB each), read ahead or drawn before.
TEST_F(HelpSceneTest, TurningThroughThePagesHoldsOnlyThePageShownAndItsNeighbours)
{
    engine::TextureCache& cache = engine::TextureCache::getInstance();
    const auto file = [](std::uint32_t page) { return std::string(HelpScene::pages[page].image.get()); };
    HelpScene* const scene = start(HelpScene::create());
    // The first PageCount steps go forward from page 0 and end there again, the others go back the
    // same way, so each page is entered from both sides.
    for (int step = 0; step < 2 * static_cast<int>(HelpScene::PageCount); ++step) {
        step < static_cast<int>(HelpScene::PageCount) ? tapNext() : tapPrevious();
        const std::uint32_t shown = scene->getPage();
        // The pages form a ring: before page 0 comes the last one, and after the last one page 0.
        // The end is tested first because the numbers are unsigned, and 0 - 1 would become a huge
        // page number.
        const std::uint32_t before = shown == 0 ? HelpScene::PageCount - 1 : shown - 1;
        const std::uint32_t after = shown + 1 == HelpScene::PageCount ? 0 : shown + 1;
        std::vector<std::string> ahead;
        for (std::uint32_t page = 0; page < HelpScene::PageCount; ++page) {
            if (file(page).empty()) {
                continue;
            }
            const bool near = page == before || page == after;
            if (page == shown) {
                EXPECT_NE(cache.find(file(page)), nullptr) << "page " << page << " is drawn";
            } else if (!near) {
                EXPECT_EQ(cache.find(file(page)), nullptr) << "page " << page << " while page " << shown << " is shown";
            } else if (cache.find(file(page)) == nullptr) {
                // A neighbour that is already a texture, such as the page just left, is not
                // expected among the files read ahead.
                ahead.push_back(file(page));
            }
        }
        EXPECT_TRUE(ReadAhead::heldBecomes(ReadAhead::bytesOf(ahead))) << "at page " << shown << ": only neighbours are read ahead";
    }
}

}  // namespace
