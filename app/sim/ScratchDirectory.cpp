/*
 * Makes a uniquely named directory on construction and removes it on destruction, ignoring errors.
 */
#include "ScratchDirectory.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

ScratchDirectory::ScratchDirectory()
{
    std::error_code error;
    std::string pattern = (std::filesystem::temp_directory_path(error) / "quillamo-sim-XXXXXX").string();
    // mkdtemp fills in the six X's in place, so pattern then holds the real name.
    if (!error && mkdtemp(pattern.data()) != nullptr) {
        path_ = pattern;
    }
}

ScratchDirectory::~ScratchDirectory()
{
    if (!path_.empty()) {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
}
