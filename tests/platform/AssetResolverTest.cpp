/*
 * Checks how names turn into paths on disk: fonts and system fonts to installed faces, image names
 * to files, and the executable's folder to a list of places to look. A lookup that fails gives an
 * empty path, and the font lookups also take a string for the reason. The last fixture builds such
 * a list of folders under a temporary root and checks which one chooseDataDir() picks.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/host/AssetResolver.h"
#include "support/TempDataDir.h"

using engine::AssetResolver;

namespace {

TEST(AssetResolverTest, GameFontsMapToInstalledMPlusFaces)
{
    struct Case {
        const char* name;
        const char* file;
    };
    // A rounded name and its plain counterpart share one face, while the 1m name goes to the Code
    // face.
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
    // The message has to carry the name asked for, since the empty path alone doesn't tell which
    // font failed.
    EXPECT_NE(error.find("fonts/comic.ttf"), std::string::npos);
}

TEST(AssetResolverTest, SystemFontsPickProportionalOrMonospacedFaces)
{
    std::string error;
    // Just the face name is searched for, so the folder and extension are free to differ here.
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
    // The Code face falls back first to the Mplus1 face of its own weight, Bold to Bold, and then
    // to the CJK face. The CJK face ends the chain and gets no fallback, so it is not listed
    // behind itself.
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
    // An empty name joined to a folder would give the folder itself, which exists, so it needs its
    // own case.
    EXPECT_EQ(AssetResolver::asset(""), "");
}

TEST(AssetResolverTest, InstalledDataComesBeforeTheExecutablesFolderAndTheSourceTree)
{
    struct Case {
        std::string executableDir;
        std::vector<std::string> path;
    };
    // The installed folder is found relative to the executable: /opt/game/bin leads to
    // /opt/game/share/quillamo. With no executable folder known, both entries derived from it drop
    // out and just the source tree is left.
    const Case cases[] = {
        {"/usr/bin", {"/usr/share/quillamo", "/usr/bin/assets", QUILLAMO_ASSET_DIR}},
        {"/opt/game/bin", {"/opt/game/share/quillamo", "/opt/game/bin/assets", QUILLAMO_ASSET_DIR}},
        {"", {QUILLAMO_ASSET_DIR}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(AssetResolver::searchPath(c.executableDir), c.path) << c.executableDir;
    }
}

// The three folders of searchPath() under a temporary root, each filled or not,
// and the folder the resolver settles on: one folder for every file.
class DataDirChoiceTest : public TempDataDir {
protected:
    enum class Fill { None, Empty, SoundsOnly, Images, ImagesButOne };

    // Returns the path even for None, where nothing is created, so a candidate list can hold a
    // folder that doesn't exist.
    std::string folder(const std::string& name, Fill fill) const
    {
        namespace fs = std::filesystem;
        const fs::path path = fs::path(dir) / name;
        if (fill != Fill::None) {
            fs::create_directories(path);
        }
        if (fill == Fill::SoundsOnly) {
            fs::create_directories(path / "sounds");
            std::ofstream(path / "sounds" / "go.wav") << "RIFF";
        }
        if (fill == Fill::Images || fill == Fill::ImagesButOne) {
            // Four bytes are no picture: the choice has to rest on which files are present, not on
            // decoding them.
            std::ofstream(path / "block.webp") << "RIFF";
        }
        if (fill == Fill::Images) {
            std::ofstream(path / "title.webp") << "RIFF";
        }
        return path.string();
    }
};

TEST_F(DataDirChoiceTest, TheFirstFolderHoldingTheImageSheetsIsTheOnlyOne)
{
    using F = Fill;
    struct Case {
        const char* what;
        Fill installed, beside, source;
        int chosen;  // index into {installed, beside, source}; -1 for none
    };
    const Case cases[] = {
        {"installed present", F::Images, F::Images, F::Images, 0},
        {"installed with a sheet missing", F::ImagesButOne, F::Images, F::Images, 0},
        {"beside the executable present", F::None, F::Images, F::Images, 1},
        {"installed folder left empty", F::Empty, F::Images, F::Images, 1},
        {"installed folder with sounds only", F::SoundsOnly, F::None, F::Images, 2},
        {"only the source tree", F::None, F::None, F::Images, 2},
        {"none", F::None, F::Empty, F::None, -1},
    };
    int n = 0;
    for (const Case& c : cases) {
        // A root of its own for each case keeps the files of earlier cases out of the later ones.
        const std::string root = "case" + std::to_string(n++) + "/";
        const std::vector<std::string> candidates = {folder(root + "share/quillamo", c.installed),
                                                     folder(root + "bin/assets", c.beside),
                                                     folder(root + "source/assets", c.source)};
        EXPECT_EQ(AssetResolver::chooseDataDir(candidates), c.chosen < 0 ? "" : candidates[c.chosen]) << c.what;
    }
}

}  // namespace
