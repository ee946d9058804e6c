/*
 * Turns the names the game uses into paths of existing files, or an empty string when there is
 * none. Assets come from one data folder, picked from an ordered search path and kept for the rest
 * of the run. font() tries that folder before the game's font table, which has to be set first for
 * its names to resolve; systemFont() skips both and picks by the look of the name. fallbackFonts()
 * works from the path of a font already found.
 */
#include "platform/host/AssetResolver.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>
#include <utility>

namespace engine {

namespace {

namespace fs = std::filesystem;

constexpr const char* mplusDir = "/usr/share/fonts/opentype/mplus/";
constexpr const char* dejavuDir = "/usr/share/fonts/truetype/dejavu/";
constexpr const char* proportional = "Mplus1-Medium.otf";
constexpr const char* monospaced = "Mplus1Code-Medium.otf";
constexpr const char* monospacedPrefix = "Mplus1Code-";
constexpr const char* proportionalPrefix = "Mplus1-";
constexpr const char* cjkFallback = "/usr/share/fonts/truetype/droid/DroidSansFallbackFull.ttf";

// With the error_code overload a path that cannot be examined gives false instead of an exception.
bool isFile(const fs::path& path)
{
    std::error_code error;
    return fs::is_regular_file(path, error);
}

// Empty when the link cannot be read, which leaves searchPath() with the source tree alone.
fs::path executableDir()
{
    std::error_code error;
    const fs::path self = fs::read_symlink("/proc/self/exe", error);
    return error ? fs::path() : self.parent_path();
}

// A folder holds the game's data when its image sheets are in it: a folder that
// merely exists (left over, or only its sounds) is not the game's data, one with a
// sheet missing still is, and says so at start-up rather than borrowing the sheet.
bool holdsImageSheets(const std::string& dir)
{
    std::error_code error;
    // A folder that is missing or fails part way ends the loop through `error` and counts as
    // holding no sheets, unless one was found before.
    for (fs::directory_iterator entry(dir, error), end; !error && entry != end; entry.increment(error)) {
        if (entry->path().extension() == ".webp" && isFile(entry->path())) {
            return true;
        }
    }
    return false;
}

bool looksMonospaced(std::string name)
{
    // tolower() is undefined for most negative values, hence the unsigned char: bytes of a UTF-8
    // name may be negative as plain char.
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
    for (const char* hint : {"mono", "consolas", "courier", "code"}) {
        if (name.find(hint) != std::string::npos) {
            return true;
        }
    }
    return false;
}

}  // namespace

std::vector<AssetResolver::GameFont> AssetResolver::gameFonts_;

void AssetResolver::setGameFonts(std::vector<GameFont> fonts)
{
    gameFonts_ = std::move(fonts);
}

std::string AssetResolver::asset(const std::string& name)
{
    const std::string& dir = dataDir();
    if (name.empty() || dir.empty()) {
        return {};
    }
    const fs::path candidate = fs::path(dir) / name;
    return isFile(candidate) ? candidate.string() : std::string();
}

const std::string& AssetResolver::dataDir()
{
    // A static local, so the folders are searched on the first call only; a data folder that
    // appears later is not noticed.
    static const std::string chosen = chooseDataDir(searchPath());
    return chosen;
}

std::string AssetResolver::chooseDataDir(const std::vector<std::string>& candidates)
{
    const auto holdsData = std::find_if(candidates.begin(), candidates.end(), holdsImageSheets);
    return holdsData == candidates.end() ? std::string() : *holdsData;
}

std::vector<std::string> AssetResolver::searchPath()
{
    return searchPath(executableDir().string());
}

std::vector<std::string> AssetResolver::searchPath(const std::string& executableDir)
{
    if (executableDir.empty()) {
        // Without its own location the game must not guess from the working directory.
        return {QUILLAMO_ASSET_DIR};
    }
    const fs::path self(executableDir);
    // lexically_normal() folds the path as text, without touching the disk: /opt/game/bin joined
    // with ../share would become /opt/game/share.
    return {(self / QUILLAMO_INSTALLED_ASSET_DIR).lexically_normal().string(), (self / "assets").string(),
            QUILLAMO_ASSET_DIR};
}

std::string AssetResolver::font(const std::string& name, std::string& error)
{
    if (std::string bundled = asset(name); !bundled.empty()) {
        return bundled;
    }
    // The name must match a table entry exactly, case included.
    const auto mapping =
        std::find_if(gameFonts_.begin(), gameFonts_.end(), [&](const GameFont& font) { return name == font.name; });
    if (mapping == gameFonts_.end()) {
        error = "Unknown font \"" + name + "\": it is neither under assets/ nor one of the game's fonts";
        return {};
    }
    const fs::path installed = fs::path(mplusDir) / (mapping->monospaced ? monospaced : proportional);
    if (!isFile(installed)) {
        error = "Font \"" + name + "\" needs " + installed.string() +
                ", which is missing: install the Debian package fonts-mplus";
        return {};
    }
    return installed.string();
}

std::string AssetResolver::systemFont(const std::string& name, std::string& error)
{
    const bool mono = looksMonospaced(name);
    // In order of preference: the M+ face wins when installed, DejaVu stands in otherwise.
    const fs::path candidates[] = {fs::path(mplusDir) / (mono ? monospaced : proportional),
                                   fs::path(dejavuDir) / (mono ? "DejaVuSansMono.ttf" : "DejaVuSans.ttf")};
    for (const fs::path& candidate : candidates) {
        if (isFile(candidate)) {
            return candidate.string();
        }
    }
    error = "No system font for \"" + name + "\": install the Debian package fonts-mplus";
    return {};
}

std::vector<std::string> AssetResolver::fallbackFonts(const std::string& path)
{
    std::vector<fs::path> candidates;
    const fs::path primary(path);
    const std::string file = primary.filename().string();
    if (file.starts_with(monospacedPrefix)) {
        // The weight is what follows the prefix: Mplus1Code-Medium.otf leaves Medium.otf and so
        // gives Mplus1-Medium.otf in the same folder.
        candidates.push_back(primary.parent_path() / (proportionalPrefix + file.substr(std::string(monospacedPrefix).size())));
    }
    candidates.emplace_back(cjkFallback);
    std::vector<std::string> installed;
    for (const fs::path& candidate : candidates) {
        // A primary that is itself the CJK face must not be listed as its own fallback.
        if (isFile(candidate) && candidate != primary) {
            installed.push_back(candidate.string());
        }
    }
    return installed;
}

}  // namespace engine
