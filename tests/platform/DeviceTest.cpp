#include <gtest/gtest.h>

#include "platform/Device.h"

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

TEST(DeviceTest, VersionIsTheProjectVersion)
{
    EXPECT_EQ(Device::appVersion(), QUILLAMO_VERSION);
    EXPECT_FALSE(Device::appVersion().empty());
}

}  // namespace
