#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "platform/base/Device.h"
#include "support/FakeBrowser.h"

using engine::Device;

namespace {

TEST(DeviceTest, OnlyWebAddressesAreHandedToTheBrowser)
{
    // None of these may reach xdg-open: a path opens a local file, a leading dash
    // would be read as one of its options.
    for (const char* refused : {"", "file:///etc/passwd", "-h", "--manual", "javascript:alert(1)", "http://",
                                "/usr/bin/true", "ftp://example.org/"}) {
        EXPECT_FALSE(Device::openUrl(refused)) << refused;
    }
}

// xdg-open starts whether or not a browser will show the page; how it ended is
// told afterwards, once.
TEST(DeviceTest, ABrowserThatStartsAndFailsIsToldOnce)
{
    for (const int status : {3, 0}) {
        SCOPED_TRACE(status);
        const FakeBrowser browser(status);
        ASSERT_TRUE(Device::openUrl("https://example.org/privacy"));
        ASSERT_TRUE(FakeBrowser::waitFor([&] { return browser.ran(); }));
        if (status != 0) {
            EXPECT_TRUE(FakeBrowser::waitFor([] { return Device::takeBrowserFailure(); }));
        } else {
            std::this_thread::sleep_for(std::chrono::milliseconds(200));  // for it to be reaped
            EXPECT_FALSE(Device::takeBrowserFailure());
        }
        EXPECT_FALSE(Device::takeBrowserFailure()) << "told once";
    }
}

TEST(DeviceTest, VersionIsTheProjectVersion)
{
    EXPECT_EQ(Device::appVersion(), QUILLAMO_VERSION);
    EXPECT_FALSE(Device::appVersion().empty());
}

}  // namespace
