#include <gtest/gtest.h>

#include "platform/AssetResolver.h"

using engine::AssetResolver;

namespace {

TEST(AssetResolverTest, GameFontsMapToInstalledMPlusFaces)
{
    struct Case {
        const char* name;
        const char* file;
    };
    const Case cases[] = {
        {"fonts/rounded-mplus-1c-medium.ttf", "/usr/share/fonts/opentype/mplus/Mplus1-Medium.otf"},
        {"fonts/mplus-1c-medium.ttf", "/usr/share/fonts/opentype/mplus/Mplus1-Medium.otf"},
        {"fonts/rounded-mplus-1m-medium.ttf", "/usr/share/fonts/opentype/mplus/Mplus1Code-Medium.otf"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_EQ(AssetResolver::font(c.name, error), c.file) << error;
    }
}

TEST(AssetResolverTest, UnknownFontSaysSo)
{
    std::string error;
    EXPECT_EQ(AssetResolver::font("fonts/comic.ttf", error), "");
    EXPECT_NE(error.find("fonts/comic.ttf"), std::string::npos);
}

TEST(AssetResolverTest, SystemFontsPickProportionalOrMonospacedFaces)
{
    std::string error;
    EXPECT_NE(AssetResolver::systemFont("", error).find("Mplus1-Medium"), std::string::npos);
    EXPECT_NE(AssetResolver::systemFont("Consolas", error).find("Mplus1Code-Medium"), std::string::npos);
}

TEST(AssetResolverTest, FallbackFacesFollowTheMonospacedFaceThenTheCjkFace)
{
    const std::string mplus = "/usr/share/fonts/opentype/mplus/";
    const std::string droid = "/usr/share/fonts/truetype/droid/DroidSansFallbackFull.ttf";
    struct Case {
        std::string primary;
        std::vector<std::string> fallbacks;
    };
    const Case cases[] = {
        {mplus + "Mplus1Code-Medium.otf", {mplus + "Mplus1-Medium.otf", droid}},
        {mplus + "Mplus1Code-Bold.otf", {mplus + "Mplus1-Bold.otf", droid}},
        {mplus + "Mplus1-Medium.otf", {droid}},
        {droid, {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(AssetResolver::fallbackFonts(c.primary), c.fallbacks) << c.primary;
    }
}

TEST(AssetResolverTest, ImagesComeFromTheAssetsFolder)
{
    EXPECT_NE(AssetResolver::asset("dialog.webp"), "");
    EXPECT_EQ(AssetResolver::asset("no-such-image.webp"), "");
    EXPECT_EQ(AssetResolver::asset(""), "");
}

TEST(AssetResolverTest, InstalledDataComesBeforeTheExecutablesFolderAndTheSourceTree)
{
    struct Case {
        std::string executableDir;
        std::vector<std::string> path;
    };
    const Case cases[] = {
        {"/usr/bin", {"/usr/share/quillamo", "/usr/bin/assets", QUILLAMO_ASSET_DIR}},
        {"/opt/game/bin", {"/opt/game/share/quillamo", "/opt/game/bin/assets", QUILLAMO_ASSET_DIR}},
        {"", {QUILLAMO_ASSET_DIR}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(AssetResolver::searchPath(c.executableDir), c.path) << c.executableDir;
    }
}

}  // namespace
