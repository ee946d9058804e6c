#include <gtest/gtest.h>

#include "platform/host/AssetResolver.h"

// The engine knows no font of its own: the game hands its table over at start-up.
// The engine's tests draw with the game's three fonts, so they hand over the same.
namespace {

class GameFonts : public ::testing::Environment {
public:
    void SetUp() override
    {
        engine::AssetResolver::setGameFonts({
            {"fonts/rounded-mplus-1c-medium.ttf", false},
            {"fonts/mplus-1c-medium.ttf", false},
            {"fonts/rounded-mplus-1m-medium.ttf", true},
        });
    }
};

const ::testing::Environment* const registered = ::testing::AddGlobalTestEnvironment(new GameFonts);

}  // namespace
