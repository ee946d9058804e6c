#include <gtest/gtest.h>

#include "screens/AppDelegate.h"

// The game scene, the pause dialog and the ad-loading screen reach the home screen
// through the factory the application start fills; the scene tests fill it the
// same way before their first test.
namespace {

class RegisteredScenes : public ::testing::Environment {
public:
    void SetUp() override { AppDelegate::registerScenes(); }
};

const ::testing::Environment* const registered = ::testing::AddGlobalTestEnvironment(new RegisteredScenes);

}  // namespace
