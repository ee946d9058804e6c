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

    // An image or other file by its name under assets/ ("block.webp"), looked for
    // in the folders of searchPath(). Empty when it is in none.
    static std::string asset(const std::string& name);
    // Where the assets are looked for, in order, for an executable in `executableDir`:
    // the installed data folder (QUILLAMO_INSTALLED_ASSET_DIR relative to it, so an
    // installed game finds its own data wherever its prefix is), then assets/ beside
    // it, then the source tree's assets folder (QUILLAMO_ASSET_DIR) for a
    // development build. The game behaves the same from any working directory;
    // an unknown `executableDir` leaves only the source tree.
    static std::vector<std::string> searchPath(const std::string& executableDir);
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
