// The screens ask for the pictures of the screens they lead to once they are in:
// read on the decoder's thread, waiting in the texture cache.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "ScreenFixture.h"
#include "platform/draw/TextureCache.h"
#include "screens/HelpScene.h"
#include "screens/HomeScene.h"
#include "screens/ScoreScene.h"
#include "support/ReadAhead.h"

namespace {

class ReadAheadTest : public ScreenFixture {};

TEST_F(ReadAheadTest, EachScreenHasTheNextScreensPicturesReadAhead)
{
    struct Case {
        const char* screen;
        std::function<engine::Scene*()> create;
        std::vector<std::string> ahead;  // the pictures of the screen it leads to
    };
    const Case cases[] = {
        {"home", [] { return HomeScene::create(); }, HelpScene::pictures()},
        {"score", [] { return ScoreScene::create(); }, HomeScene::pictures()},
    };
    engine::TextureCache& cache = engine::TextureCache::getInstance();
    for (const Case& c : cases) {
        cache.clear();
        start(c.create());
        std::set<std::string> notDrawnHere;  // a list may name a file twice
        for (const std::string& file : c.ahead) {
            if (cache.find(file) == nullptr) {
                notDrawnHere.insert(file);
            }
        }
        EXPECT_TRUE(ReadAhead::heldBecomes(ReadAhead::bytesOf({notDrawnHere.begin(), notDrawnHere.end()}))) << c.screen;
        EXPECT_FALSE(notDrawnHere.empty()) << c.screen << " draws none of them itself";
    }
}

}  // namespace
