#include <gtest/gtest.h>

#include "screens/AppDelegate.h"

// The application start hands the engine the game's fonts and data name and the
// lower layers the way home; the scene tests do the same before their first test.
namespace {

class RegisteredGame : public ::testing::Environment {
public:
    void SetUp() override { AppDelegate::registerGame(); }
};

const ::testing::Environment* const registered = ::testing::AddGlobalTestEnvironment(new RegisteredGame);

}  // namespace
