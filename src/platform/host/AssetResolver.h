#pragma once

#include <string>
#include <vector>

namespace engine {

// Finds the files behind the names the game uses.
class AssetResolver {
public:
    // One font of the game's table: the file name the game asks for, and whether the
    // installed M+ face that stands in for it is the monospaced one.
    struct GameFont {
        std::string name;
        bool monospaced = false;
    };
    // The game's font table, handed over at start-up; font() knows no other names.
    static void setGameFonts(std::vector<GameFont> fonts);

    // An image or other file by its name under the data folder ("block.webp").
    // Empty when it is not there: it is never borrowed from another folder.
    static std::string asset(const std::string& name);
    // The one folder every asset comes from, chosen once from this executable's
    // searchPath(); empty when none of them holds the game's data.
    static const std::string& dataDir();
    // The first of `candidates` that holds the game's data (its image sheets, the
    // *.webp files, are in it); empty when none does. An installed game whose data
    // folder lost a file thus reports that file instead of mixing in a source
    // tree's copy.
    static std::string chooseDataDir(const std::vector<std::string>& candidates);
    // Where the data folder is looked for, in order, for an executable in
    // `executableDir`: the installed data folder (QUILLAMO_INSTALLED_ASSET_DIR
    // relative to it, so an installed game finds its own data wherever its prefix
    // is), then assets/ beside it, then the source tree's assets folder
    // (QUILLAMO_ASSET_DIR) for a development build. The game behaves the same from
    // any working directory; an unknown `executableDir` leaves only the source tree.
    static std::vector<std::string> searchPath(const std::string& executableDir);
    // The same for this executable.
    static std::vector<std::string> searchPath();
    // The installed font for a font file name of the game's table; an asset of that
    // name wins when there is one. Empty, with `error` naming the
    // missing file and the package that provides it, when it is not installed.
    static std::string font(const std::string& name, std::string& error);
    // A system font by name ("" = the default; monospaced names such as "Consolas"
    // get a monospaced face).
    static std::string systemFont(const std::string& name, std::string& error);
    // The installed faces that draw what the font file `path` lacks, in the order to
    // try them: for a monospaced M+ face the proportional M+ face of its weight, then
    // the wide CJK fallback face (Debian's fonts-droid-fallback). Missing ones are left out.
    static std::vector<std::string> fallbackFonts(const std::string& path);

private:
    static std::vector<GameFont> gameFonts_;
};

}  // namespace engine
